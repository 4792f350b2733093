// Stands in for a mail server: each mail becomes a numbered file in a folder, and nothing leaves the machine.
#pragma once

#include <vector>

#include "platform/Files.h"
#include "platform/Mail.h"
#include "platform/Settings.h"

namespace solvanta::standin {

class OutboxMail final : public platform::Mail {
public:
    static platform::Path Folder(const platform::Files& files) { return files.Persistent() / "outbox"; }

    // Makes up the mailboxes that are not set.
    static void Configure(platform::Settings& settings);

    explicit OutboxMail(platform::Files& files) : files(files) {}

    void Send(platform::MailMessage message, Completion completion) override;
    void Poll() override;

private:
    std::optional<std::string> Keep(const platform::MailMessage& message);

    platform::Files& files;
    std::vector<std::pair<platform::MailMessage, Completion>> waiting;
};

}  // namespace solvanta::standin
