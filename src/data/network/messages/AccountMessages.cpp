/*
 * Sends the start-up requests and hands their answers to the caller and the data hub. The version
 * check and the login wait in the queue and have a rule for failure; the device authorisation goes
 * out directly and has none, so its caller must be ready to hear nothing.
 */
#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/network/messages/Message.h"
#include "engine/Engine.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/Preferences.h"

namespace solvanta {

namespace Network = TWGFramework::Network;
using Network::Message;

std::string Network::Net_Login_Result::ToString() const {
    return fmt::format("result:{}, msgIdx:{}, ca_uid:{}, fb_", result, messageIdx,
                       data ? data->GetCAUID() : "");
}

bool NetworkMessageFunctions::CheckNetworkStatusAndAlert() {
    if (!GlobalFunctions::IsOffline()) return true;
    PopupManager::ShowPopup(Popups().PopUpConnectionLost);
    return false;
}

void NetworkMessageFunctions::Net_CheckVersion(Action<const Net_CheckVersion_Result::Data&> onComplete) {
    Message(Network::Net_CheckVersion{})
        .OnReply([=](auto& reply) { onComplete(*reply.data); })
        .OnFailed([=] {
            // Every other field keeps its default, so a failed check reports version 0 and
            // force_update 0 along with the stored bundle version.
            onComplete({.bundle_ver = Service<platform::Preferences>().GetInt("AssetBundleVersion")});
        })
        .Enqueue();
}

// The cache is waiting for this answer, so the request passes as one of the cache's own and skips the queue.
void NetworkMessageFunctions::Net_AuthDevice(Action<const std::string&> onComplete) {
    Message message(Network::Net_AuthDevice{});
    message.OnReply([=](auto& reply) {
        // A known device gets the restart answer even if the reply carries an id, so that id is
        // not passed on.
        onComplete(reply.data->is_new ? reply.data->ca_uid : Network::NetworkCore::RestartAnswer);
    });
    // Must be set before the event is moved away in the next statement.
    message.event.isFromFailedCache = true;
    NetworkClient::Instance()->SendToServerImmidiately(std::move(message.event));
}

void NetworkMessageFunctions::Net_Login(Action<bool> onComplete, std::string adID, std::string fbUID) {
    Message(Network::Net_Login{std::move(adID), std::move(fbUID)})
        .OnReply([=](auto& reply) {
            // Both parts are moved out of the reply, so nothing after these two lines may read
            // them. Either may be absent. The hub has them before the caller is told, so the
            // caller can already read the new player.
            DataManager::SetUserDataFromServer(std::move(reply.data));
            DataManager::SetGameDataFromServer(std::move(reply.game_spec));
            onComplete(true);
        })
        .OnFailed([=] { onComplete(false); })
        .Enqueue();
}

}  // namespace solvanta
