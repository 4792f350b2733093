// SMTP through libcurl, a worker thread a mail. Nothing is sent, the password least of all, before STARTTLS
// has succeeded with a certificate that checks out.
#pragma once

#include <future>
#include <list>
#include <thread>

#include "platform/Mail.h"

namespace solvanta::platform {

class CurlMail final : public Mail {
public:
    static constexpr int SubmissionPort = 587;

    struct Options {
        std::string host;
        int port = SubmissionPort;
        std::string user;
        std::string password;
        std::string certificateFile;  // Authorities to trust in place of the system's.
    };

    explicit CurlMail(Options options);
    // Gives up on mails that are still on their way.
    ~CurlMail() override;

    void Send(MailMessage message, Completion completion) override;
    void Poll() override;

    // For runs in virtual time: blocks until every mail has its outcome, which the next poll reports.
    void WaitForWorkers();

private:
    struct Job {
        Completion completion;
        std::future<std::optional<std::string>> error;
        std::jthread worker;
    };

    Options options;
    std::list<Job> jobs;
};

}  // namespace solvanta::platform
