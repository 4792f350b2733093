// The sale's time left: a lobby button with the sale's own picture, or a tag without one on the top bar.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class DownloadTexture_Sale;
class Text;

class UISaleIcon : public Component {
public:
    void Bind(Binder& bind) override;

    void SetSaleButton(bool show);
    void SetLeagueTimeText(int time);
    void OnClickSaleIcon();

private:
    Ref<Text> saleTimeText;
    Ref<DownloadTexture_Sale> saleIcon;
};

}  // namespace solvanta
