// Introduces the box mission: its three boxes, how far away each is, what it holds, and the time left.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class STMItemPiece;
class Text;

class PopupSTMInfo final : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void PlayPopupInAnimation() override;
    void ClickPlay() { Close(); }

    // Shows or hides what a box holds; one tip shows at a time.
    void ClickGiftInfoTip(int idx);

private:
    void OnCreate() override;
    void OnDisable() override { RemoveTimer(); }
    void AddTimer();
    void RemoveTimer();
    void Tick(float time);
    void SetInfo();

    Ref<Text> txtTimer;

    // One entry a step.
    std::vector<Ref<Object>> objGifts;
    std::vector<Ref<Text>> objGiftNums;
    std::vector<Ref<Object>> objGiftInfos;
    std::vector<Ref<Text>> txtGiftInfos;

    Ref<STMItemPiece> stmItemFirst;
    Ref<STMItemPiece> stmItemSecond;
    std::vector<Ref<STMItemPiece>> stmItemThird;
};

}  // namespace solvanta
