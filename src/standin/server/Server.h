// Stands in for everything the game reaches over HTTP: the game API, the content host, analytics, the
// common API and the web pages. It knows no transport (see SocketFront and MemoryHttp) and is thread-safe.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "standin/server/Keys.h"
#include "standin/server/Router.h"
#include "standin/server/Tables.h"
#include "standin/server/state/Account.h"

namespace solvanta::platform {
class Settings;
}

namespace solvanta::standin {

struct Backend;

class Server {
public:
    static constexpr size_t MaxBodyBytes = 8 << 20;

    // Where the server keeps its data, inside the game's process and by itself alike.
    static platform::Path DataFolder(const platform::Folders& folders) {
        return folders.persistent / "standin";
    }

    // Throws std::runtime_error when the data folder or the tables cannot be used.
    Server(const platform::Clock& clock, const platform::Path& dataFolder, const platform::Path& shareFolder);
    ~Server();

    // Never throws, and every reply has a body. Links in a reply lead to the host named in the request's URL.
    platform::HttpResponse Handle(const platform::HttpRequest& request);

    const Keys& GetKeys() const;

    // The settings that send a game to this server at the given address: server_url, content_url,
    // analytics_url, analytics_api_key, common_api_url, privacy_url, terms_url, faq_url, store_page_url,
    // tool_server_url and those of the cross-promotion SDK.
    std::map<std::string, std::string> SettingsFor(std::string_view address) const;

    // Sets those of them that are not set yet.
    void Configure(platform::Settings& settings, std::string_view address) const;

    // The rest is for tests and tools.

    // The account that played last, or the one with that id. Throws std::runtime_error when there is none.
    Account GetAccount(std::string_view id = {});

    // Changes that same account. Before anyone has played, it makes one that the first device will be given.
    void EditAccount(const std::function<void(Account&)>& edit, std::string_view id = {});

    // These last until the server is destroyed, and reach the game at its next login.
    void SetOption(Option option, int value);
    void EditTables(const std::function<void(Tables&)>& edit);

    // Waits until the last good copy of the database holds every change committed so far.
    void SettleCopy();

    // The bodies of the analytics events received, oldest first.
    std::vector<platform::Json> AnalyticsEvents();

private:
    std::mutex mutex;
    std::unique_ptr<Backend> backend;
    Router router;
};

}  // namespace solvanta::standin
