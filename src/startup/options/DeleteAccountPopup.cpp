/*
 * Sends a prefilled deletion request by mail and reacts to the outcome. The press raises the
 * loading blocker and hides an earlier failure notice; the mail callback lowers the blocker and
 * passes the result to OnMailDone, which closes the popup or shows the notice, leaving the popup
 * open for another try.
 */
#include "startup/options/DeleteAccountPopup.h"

#include "engine/Prelude.h"
#include "framework/ui/UILoadingBlocker.h"
#include "platform/Mail.h"
#include "platform/Settings.h"
#include "startup/options/SystemInfoText.h"

namespace solvanta {

void DeleteAccountPopup::Bind(Binder& bind) {
    SimplePopup::Bind(bind);
    bind.Field("failureNotice", failureNotice);
    bind.Handler("OnPressSendMail", &DeleteAccountPopup::OnPressSendMail);
}

void DeleteAccountPopup::SendToDeleteMessage() {
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    failureNotice->SetActive(false);

    const std::string mailbox = Service<platform::Settings>().Get("operations_mailbox");
    // Sender and recipient are the same mailbox, so only the IDs that SystemInfoText puts in the
    // body tell whose account is meant.
    platform::MailMessage message{.from = mailbox,
                                  .to = mailbox,
                                  .subject = "Delete Account",
                                  .body = "Delete fill in here\n\n\n\n\n\n\n" + SystemInfoText() + "\n\n",
                                  .date = Service<platform::Clock>().UtcNow()};
    const Action<bool> done{this, &DeleteAccountPopup::OnMailDone};
    Service<platform::Mail>().Send(std::move(message), [done](const std::optional<std::string>& error) {
        // Lowered before the result is looked at, so a failed send also gives the screen back.
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        if (error) Log::Error("Failed to send the deletion mail: " + *error);
        done(!error);
    });
}

void DeleteAccountPopup::OnMailDone(bool wasSent) {
    if (wasSent) return CloseWhenCurrent();
    failureNotice->SetActive(true);
    AudioController::Play("sfx_refuse");
}

SOLVANTA_COMPONENT(DeleteAccountPopup);

}  // namespace solvanta
