// Asks the operations team, by mail, to delete the account. It closes only once that mail has gone out.
#pragma once

#include "framework/popup/SimplePopup.h"

namespace solvanta {

class DeleteAccountPopup : public SimplePopup {
public:
    void Bind(Binder& bind) override;
    void OnPressSendMail() { SendToDeleteMessage(); }

private:
    void SendToDeleteMessage();
    void OnMailDone(bool wasSent);

    Ref<Object> failureNotice;
};

}  // namespace solvanta
