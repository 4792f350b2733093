// The support button: opens the player's mail program with an inquiry to fill in.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class SendMailToCS : public Component {
public:
    void Bind(Binder& bind) override;
    void SendMail();
};

}  // namespace solvanta
