/*
 * Acts on a promotion answer by starting two picture downloads and recording the places it is
 * switched on for. The downloads finish later and report through their own conditions, so the
 * places are registered without waiting for them.
 */
#include "crosspromo/CrossPromotionForTressmoorLife.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

namespace solvanta {

using namespace TW_CrossPromotion;

void CrossPromotionForTressmoorLife::ParseResponseData(const CrosspromotionData& data) {
    Log::Info("ParseResponseData : virtual function call");
    DownloadImage(data.banner_image, BannerImageFileName, CrossPromotionCondition::CP_BannerImageReady);
    DownloadImage(data.icon_image, IconImageFileName, CrossPromotionCondition::CP_IconImageReady);
    // Only the value 1 switches a place on; each is tested independently.
    if (data.show_lobby_icon_on == 1) conditionManager.AddCondition(CrossPromotionType::LobbyIcon);
    if (data.show_life_zero_on == 1) conditionManager.AddCondition(CrossPromotionType::LifeZero);
    if (data.show_fail_lobby_on == 1) conditionManager.AddCondition(CrossPromotionType::FailLobby);
}

SOLVANTA_COMPONENT(CrossPromotionForTressmoorLife);

}  // namespace solvanta
