// Shows the promoted game's banner, which leads to its store page.
#pragma once

#include "crosspromo/TW_CrossPromotionCondition.h"
#include "framework/popup/DropInPopup.h"

namespace solvanta {
class Image;
}

namespace solvanta::TW_CrossPromotion {

class TW_CrossPromotionPopup : public DropInPopup {
public:
    CrossPromotionType callerType = CrossPromotionType::LobbyIcon;

    TW_CrossPromotionPopup() : DropInPopup(2) {}

    void Bind(Binder& bind) override;
    void PlayPopupInAnimation() override;

    // Without a link it only closes.
    void OnOpen();

    void SetValueFromWhere(CrossPromotionType type) { callerType = type; }
    static std::string GetAppEventStringByType(CrossPromotionType type);

private:
    void Start() override;

    Ref<Image> bannerImage;
    Ref<Object> backing;     // Stands in for a missing banner.
    Ref<Object> openButton;  // Shown with a link, and okButton without one.
    Ref<Object> okButton;
    std::string targetStoreURL;
};

}  // namespace solvanta::TW_CrossPromotion
