// The promoted game's icon in the lobby. It hides itself when there is nothing to promote.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {
class Image;
}

namespace solvanta::TW_CrossPromotion {

class TW_CrossPromotionIcon : public Component {
public:
    void Bind(Binder& bind) override;
    void OnClick();

private:
    void OnCreate() override;
    void Start() override;
    bool LoadPicture();

    Ref<Image> iconImage;
    bool isFirstVisitEver = false;
};

}  // namespace solvanta::TW_CrossPromotion
