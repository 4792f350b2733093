// Sends mail from the game itself, without the player's mail program.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Service.h"

namespace solvanta::platform {

struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;  // ASCII.
    std::string body;     // UTF-8.
    TimePoint date{};

    // As it goes over the wire. The body is quoted-printable, so that its trailing blanks arrive too.
    std::string Encode() const;
};

class Mail : public Service {
public:
    // Hears why the mail was not sent, or nothing when it was. Never runs inside Send.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual void Send(MailMessage message, Completion completion) = 0;
};

}  // namespace solvanta::platform
