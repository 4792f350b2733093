// Says that the store has a newer version. When the update is forced, the store is the only way on.
#pragma once

#include "framework/popup/SimplePopup.h"

namespace solvanta {

class Text;

class ForceUpdatePopup : public SimplePopup {
public:
    void Bind(Binder& bind) override;

    // The title and the context are text keys.
    void Init(bool isForcePopup, std::string_view title, std::string_view context, std::string link);
    void OnOpenStore();

    void PlayPopupInAnimation() override;
    Tween PlayPopupOutAnimation() override;
    // The shared block on the back key is not enough: the loading blocker lifts it when it closes.
    bool IgnoreBackButton() const override { return true; }

private:
    Ref<Object> closeButton;
    Ref<Text> titleText;
    Ref<Text> contextText;
    std::string storeURL;
};

}  // namespace solvanta
