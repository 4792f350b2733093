// What the routes work with. The server lets one request at it at a time, inside one transaction.
#pragma once

#include "platform/Clock.h"
#include "standin/server/Keys.h"
#include "standin/server/Tables.h"
#include "standin/server/state/AccountStore.h"
#include "standin/server/state/Database.h"
#include "standin/server/state/KeptDatabase.h"

namespace solvanta::standin {

class Router;

struct Backend {
    const platform::Clock& clock;
    platform::Path content;  // The served part of the share folder.
    Tables tables;
    KeptDatabase store;  // Before the keys, which tell that the server has kept data here before.
    Keys keys;
    Database& database = store.database;
    AccountStore accounts{database};
};

// Each service adds its own routes, and creates the database tables that only it uses.
void AddGameApi(Router& router, Backend& backend);
void AddStaticFiles(Router& router, Backend& backend);
void AddCommonApi(Router& router, Backend& backend);
void AddAnalytics(Router& router, Backend& backend);
void AddAdServer(Router& router, Backend& backend);
void AddToolServer(Router& router, Backend& backend);

std::vector<platform::Json> ReceivedAnalyticsEvents(Database& database);

}  // namespace solvanta::standin
