// Asks the maker's common API which other game to promote, fetches its pictures and knows when to show them.
// The first scene holds the one instance, which outlasts scene switches and restarts.
#pragma once

#include "crosspromo/TW_CrossPromotionCondition.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "platform/Record.h"
#include "platform/Url.h"

namespace solvanta {
class DefaultPopup;
}

namespace solvanta::TW_CrossPromotion {

// A switch is on only when it is exactly 1.
struct CrosspromotionData {
    int app_id = 0;
    std::string app_nick;
    int target_app_id = 0;
    int show_lobby_icon_on = 0;
    int show_life_zero_on = 0;
    int show_fail_lobby_on = 0;
    std::string url;
    std::string banner_image;
    std::string icon_image;
    RECORD_FIELDS(app_id, app_nick, target_app_id, show_lobby_icon_on, show_life_zero_on, show_fail_lobby_on,
                  url, banner_image, icon_image)
};

class TW_CrossPromotionBase : public Component {
public:
    static constexpr char IconImageFileName[] = "crossPromotion_icon.png";
    static constexpr char BannerImageFileName[] = "crossPromotion_banner.png";

    // Made here when the scene has none.
    static Ref<TW_CrossPromotionBase> Instance();

    static bool IsReady(CrossPromotionType type);
    static void UpdateAdditionalConditionValue(CrossPromotionType type, int value);

    // Opens the banner popup, after any popup that is on screen.
    static Ref<DefaultPopup> ShowPopup();

    virtual void RequestCrossPromotionInfo(const std::string& apiAddr, const std::string& appKey,
                                           const std::string& cmd);

    // A saved picture, if there is one, and the link to the store, which is empty without an answer.
    Sprite GetCrossPromotionImage(const std::string& fileName, std::string& storeURL) const;
    static Sprite LoadTexture(const std::string& fileName);

protected:
    void OnCreate() override;
    virtual void ParseResponseData(const CrosspromotionData& data) = 0;
    void DownloadImage(const std::string& url, const std::string& fileName,
                       CrossPromotionCondition::Flags flag);

    TW_CrossPromotionCondition conditionManager;

private:
    void RequestInfo(const std::string& apiAddr, const platform::FormFields& fields);
    void OnRequestFinished(const platform::HttpResponse& response);

    CrosspromotionData currentCrossPromotionData;
    std::string myAppKey;
};

}  // namespace solvanta::TW_CrossPromotion

namespace solvanta {
using TW_CrossPromotion::TW_CrossPromotionBase;
}
