/*
 * Brings a launched game to the point where its records are loaded and the server can be asked, by
 * running it until a condition holds. The order matters: launch, load the records, set the options
 * from them, wait out the replay, start the network thread, and then log in.
 */
#include "data/DataFixture.h"

#include "data/network/NetworkClient.h"
#include "platform/RecordJson.h"
#include "platform/Signature.h"
#include "shop/purchase/AOSReceipt.h"

namespace solvanta::test {

using platform::ToJsonText;

void StartData(drive::Driver& driver) {
    DataManager::InitAllData();
    GameOptionInfo::InitGameOption(DataManager::GameInfo().optionList);
    driver.WaitUntil([] { return !NetworkClient::Instance()->IsSyncingOfflineData(); }, "the replay");
    NetworkClient::Instance()->StartNetworkThread();
}

void LogIn(drive::Driver& driver) {
    bool answered = false;
    Send::Net_Login(Always([&](bool) { answered = true; }), "android", "");
    driver.WaitUntil([&] { return answered; }, "the login");
    // Set again, since the login may have brought another option list than the loaded one.
    GameOptionInfo::InitGameOption(DataManager::GameInfo().optionList);
}

void Settle(drive::Driver& driver) {
    driver.WaitUntil([] { return NetworkClient::Instance()->Core().IsIdle(); }, "the transport to rest");
}

std::string Receipt(const standin::Server& server, const std::string& productId) {
    const std::string purchase =
        ToJsonText(PayLoadJson{"order 1", "game", productId, 5000000000, 0, "", "token"});
    // The signature covers this exact text, so the same string is embedded, not serialised a
    // second time.
    const Payload payload{purchase,
                          platform::Sign(server.GetKeys().storeSigningKey, purchase),
                          {ToJsonText(SKUDetails{.productId = productId})}};
    return ToJsonText(NewReceipt{"Test", "1", ToJsonText(payload)});
}

void DataTest::Start() {
    Launch("Stage");
    StartData(Driver());
}

void DataTest::StartOnline() {
    Start();
    LogIn();
}

void DataTest::StartOffline() {
    App().SetNetwork(false);
    Start();
}

std::string DataTest::Saved(const std::string& name) const {
    // A missing file also reads as empty; HasSaved tells the two apart.
    return platform::Files({}).Read(dataFolder.Path() / name).value_or("");
}

void DataTest::PutSaved(const std::string& name, std::string_view bytes) const {
    platform::Files({}).Write(dataFolder.Path() / name, bytes);
}

}  // namespace solvanta::test
