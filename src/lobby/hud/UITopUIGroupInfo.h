// The top bar: lives, coins and jewels. The login scene makes it and it outlasts scene switches, so that a
// store can show it over a level too.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace solvanta {

class Text;
class UILifeTimer;
class UISaleIcon;

class UITopUIGroupInfo : public Component {
public:
    static constexpr float TweenDuration = 0.5f;

    // Empty before the login scene.
    static Ref<UITopUIGroupInfo> Instance();

    // Lifts the bar over a popup, with only its counters showing, and puts it back. For every scene.
    static void TopUI_UpFront();
    static void TopUI_Restore();

    void Bind(Binder& bind) override;

    // Starts the life timer.
    void InitTopUI();
    void InitSaleTag();

    void HideObjects();
    void ShowObjects(bool updateInfo);
    void setCaptureButtonActive(bool isActive);

    void UpdateInfo();
    void UpdateCashInfo();
    void PlayCoinObtainCountEffect(int prevCoin, int totalCoin);
    // For jewels that the player has been given already.
    void PlayJewelObtainEffect(int obtainAmount);

    void TopUISortingOrder_UpFront();
    void TopUISortingOrder_Restore();
    void ShowOnlyMainInfo(bool bSet);

    void OnOptionButton();
    void OnOpenJewelShop();
    void OnScreenShot();

protected:
    void OnCreate() override;

private:
    void SetButtonsEnabled(bool enable);
    Routine CoJewelCollectEffect(int obtainAmount);

    Ref<Text> heartCount;
    Ref<Text> coinCount;
    Ref<Text> cashCount;
    Ref<UILifeTimer> lifeTimer;
    Ref<Object> btnCapture;
    Ref<Object> cashIcon;
    Ref<UISaleIcon> saleTag;
    Ref<Object> topObjects;
    Template jewelEffect;

    // Hidden while the bar is lifted, and how each was before that.
    std::vector<Ref<Object>> goOptionButton;
    std::vector<bool> formerState;
};

}  // namespace solvanta
