// The deletion mail: into the stand-in's outbox, and to a real mail server.

#include <gmock/gmock.h>

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "framework/ui/UILoadingBlocker.h"
#include "platform/DeviceInfo.h"
#include "standin/sdk/OutboxMail.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

// Takes one connection. See smtp_server.py.
class SmtpServer {
public:
    // StartTls offers encryption with a certificate that the client must be told to trust; Plain
    // offers none.
    enum class Kind { StartTls, Plain };

    // Starts the script with its output on a pipe and blocks until the first line, which is the
    // port. The port is empty if the script ends without printing one.
    explicit SmtpServer(Kind kind = Kind::StartTls) {
        const auto script = SourceFolder() / "tests/startup/smtp_server.py";
        output = popen(fmt::format("/usr/bin/python3 '{}' '{}' {}", script.string(), folder.Path().string(),
                                   kind == Kind::Plain ? "plain" : "")
                           .c_str(),
                       "r");
        port = ReadLine();
    }
    // pclose waits for the script to end. The folder is a member, so it is removed only after
    // that.
    ~SmtpServer() { pclose(output); }

    std::string Certificate() const { return folder.Path() / "certificate.pem"; }
    // Blocks until the script prints its next line or ends, so call it after the mail has been
    // tried. Output that is not JSON, such as none at all, throws from value().
    platform::Json Heard() { return platform::Json::Parse(ReadLine()).value(); }

    std::string port;

private:
    std::string ReadLine() {
        std::string line;
        // fgetc returns an int, which keeps EOF apart from a byte of 255; the cast waits until
        // that test is done.
        for (int letter; (letter = fgetc(output)) != EOF && letter != '\n';)
            line += static_cast<char>(letter);
        return line;
    }

    TempFolder folder;
    FILE* output;
};

class DeleteAccount : public LobbyTest {
protected:
    static constexpr char Mailbox[] = "operations@example.com";
    static constexpr char Password[] = "only-for-this-test";

    // Replaces the whole settings map, so further settings must be added after this call, and all
    // of them before PressSend enters the lobby.
    void Use(const SmtpServer& server) {
        options.settings = {{"mail_host", "127.0.0.1"},
                            {"mail_port", server.port},
                            {"operations_mailbox", Mailbox},
                            {"mail_password", Password}};
    }

    // Shared by success and failure: in both, the loading blocker must be gone after the wait and
    // the password must not have reached the log.
    void PressSend() {
        EnterLobby();
        Drive("tap Options \n tap DeleteAccount \n tap Send \n wait 2");
        EXPECT_FALSE(UILoadingBlocker::Instance()->IsShown());
        EXPECT_EQ(CountLogged(Password), 0);
    }
};

TEST_F(DeleteAccount, TheMailArrivesOverStartTls) {
    SmtpServer server;
    Use(server);
    // Without this setting the same kind of server is refused, as the UntrustedCertificate case
    // shows.
    options.settings["mail_certificate_file"] = server.Certificate();
    PressSend();
    EXPECT_FALSE(Shows("PopupDeleteAccount"));

    const auto device = platform::DeviceInfo::Read();
    const std::string body = fmt::format(
        "Delete fill in here\n\n\n\n\n\n\nSystem Info\nVer.{} \nOs.android Lorimesh:Solvanta Life "
        "\nDevice:{} {} \n"
        "Language:{} \nDeviceID:{} \nUID:{} \n\n\n",
        DefineValues::Version(), device.model, device.name, device.language, DefineValues::DeviceUniqueID(),
        Server().GetAccount().id);
    // The mailbox logs in and writes to itself, so it stands as user, sender and recipient alike.
    const auto expected = platform::Json::Object({{"user", Mailbox},
                                                  {"password", Password},
                                                  {"sender", Mailbox},
                                                  {"recipient", Mailbox},
                                                  {"subject", "Delete Account"},
                                                  {"body", body}});
    EXPECT_EQ(server.Heard().Dump(), expected.Dump());
}

// One whose certificate we have no reason to trust, and one that would take the password in the clear.
class DeletionMailRefused : public DeleteAccount, public testing::WithParamInterface<SmtpServer::Kind> {};

TEST_P(DeletionMailRefused, AServerThatCannotBeTrustedHearsNothingAndThePlayerIsTold) {
    SmtpServer server(GetParam());
    Use(server);
    PressSend();
    // An empty object means that neither the login nor any part of the mail was given away.
    EXPECT_EQ(server.Heard().Dump(), "{}");
    EXPECT_TRUE(Shows("SendFailed"));

    // The popup must stay usable after a failure. The log then holds two entries, one from
    // PressSend and one from this second tap.
    Drive("tap Send \n wait 1 \n expect SendFailed");
    EXPECT_EQ(CountLogged("Failed to send the deletion mail"), 2);
}

INSTANTIATE_TEST_SUITE_P(, DeletionMailRefused,
                         testing::Values(SmtpServer::Kind::StartTls, SmtpServer::Kind::Plain),
                         [](const auto& kind) {
                             // These names become part of the test names, where GoogleTest wants
                             // letters and digits only.
                             return kind.param == SmtpServer::Kind::Plain ? "WithoutTls"
                                                                          : "UntrustedCertificate";
                         });

// Use is not called, so no mail_host is set. A missing 1.eml reads as an empty string and fails
// the match.
TEST_F(DeleteAccount, WithoutAMailHostItStaysInTheOutbox) {
    PressSend();
    const auto& files = Service<platform::Files>();
    EXPECT_THAT(files.Read(standin::OutboxMail::Folder(files) / "1.eml").value_or(""),
                testing::HasSubstr("Subject: Delete Account\r\n"));

    Drive("network off \n tap DeleteAccount \n expect PopUpConnectionLost");
}

}  // namespace
}  // namespace solvanta::test
