/*
 * Holds mails from Send until Poll writes each to a file and hands its completion the result:
 * nothing on success, the error text on failure.
 */
#include "standin/sdk/OutboxMail.h"

#include <fmt/format.h>

#include <utility>

namespace solvanta::standin {

void OutboxMail::Configure(platform::Settings& settings) {
    settings.SetIfAbsent("operations_mailbox", "operations@solvanta.invalid");
    settings.SetIfAbsent("support_mailbox", "support@solvanta.invalid");
}

void OutboxMail::Send(platform::MailMessage message, Completion completion) {
    waiting.emplace_back(std::move(message), std::move(completion));
}

void OutboxMail::Poll() {
    // The list is emptied before the first completion runs, so a mail sent from inside one waits
    // for the next Poll.
    for (const auto& [message, completion] : std::exchange(waiting, {})) completion(Keep(message));
}

std::optional<std::string> OutboxMail::Keep(const platform::MailMessage& message) {
    const auto pathOf = [this](int number) { return Folder(files) / fmt::format("{}.eml", number); };
    // Takes the lowest free number: beside 1.eml and 3.eml the new mail becomes 2.eml.
    int number = 1;
    while (files.Exists(pathOf(number))) ++number;
    try {
        files.Write(pathOf(number), message.Encode());
        return std::nullopt;
    } catch (const platform::FileError& error) {
        return error.what();
    }
}

}  // namespace solvanta::standin
