// The body of a reply, read as the answer to each request that the game sends.

#include "data/network/messages/AccountMessages.h"
#include "data/network/messages/EpisodeMessages.h"
#include "data/network/messages/LevelMessages.h"
#include "data/network/messages/ShopMessages.h"
#include "fuzz/Records.h"

namespace solvanta::fuzz {

using namespace TWGFramework::Network;

// Turns a list of requests into the list of their Reply types, so a request joins the test by
// being named below. The error message is tried on every body as well, not just on those that no
// reply accepts.
template <class... Requests>
void ReadAsReplyTo(std::string_view body) {
    // The body is parsed once for all the types, and one that is not JSON is dropped here.
    ReadAsEach<NetErrorMessage, typename Requests::Reply...>(body);
}

void Fuzz(std::string_view input) {
    ReadAsReplyTo<Net_CheckVersion, Net_AuthDevice, Net_Login, Net_EpisodeProgressInfo,
                  Net_SpecialEpisodeProgressInfo, Net_SelectEpisodeSlot, Net_EpisodeClear, Net_LevelLoad,
                  Net_LoadNewLevels, Net_LevelStart, Net_LevelEnd, Net_LevelEnd_ExtraCoins,
                  Net_IngameItemPurchase, Net_UseJewel, Net_ADView, Net_ADReward, Net_Purchase_HardCurrency,
                  Net_PiggyBank, Net_PartyTime, Net_STM, Net_STMReward, Net_STMReset, Net_SaleFree,
                  Net_SaleExtra>(input);
}

}  // namespace solvanta::fuzz
