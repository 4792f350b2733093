/*
 * Keeps one bar for the whole run, found through RunState, and drives its counters, its slide and
 * its lift over popups. The static lift and restore go through the lobby's HUD where there is one
 * and otherwise straight to the bar. Counters are either written directly from DataManager or
 * counted up after a reward. Each lift needs its restore, because the lift switches off the
 * buttons and remembers which objects it hid.
 */
#include "lobby/hud/UITopUIGroupInfo.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "framework/tween/NumberAutoCountEffect.h"
#include "framework/util/GlobalFunctions.h"
#include "levelflow/life/UILifeTimer.h"
#include "lobby/LobbyScene.h"
#include "lobby/hud/CurrencyFlight.h"
#include "lobby/hud/UILobbyMain.h"
#include "services/analytics/AppEventManager.h"
#include "shop/purchase/IAPManager.h"
#include "shop/sale/SaleSystem.h"
#include "shop/sale/UISaleIcon.h"

namespace solvanta {
namespace {

constexpr float MoveSize = 180;
constexpr float CountSeconds = 0.5f;
constexpr int MostJewelIcons = 10;
constexpr int OrderAbovePopups = 100;

// The counter itself must carry a NumberAutoCountEffect and its parent an Animator. The starting
// number is set first, so the count does not begin from whatever the text showed.
void CountUp(Text& counter, int from, int to, Action<> onComplete = {}) {
    counter.SetNumber(from);
    counter.Self().Parent()->Get<Animator>()->Play("Gain");
    counter.Self().Get<NumberAutoCountEffect>()->Play(from, to, CountSeconds, std::move(onComplete));
}

void ShowInTurn(const Template& popup) {
    PopupManager::ShowPopup(popup, {.showAfterActiveIsClosed = true});
}

}  // namespace

Ref<UITopUIGroupInfo> UITopUIGroupInfo::Instance() {
    return RunState<Ref<UITopUIGroupInfo>>();
}

void UITopUIGroupInfo::TopUI_UpFront() {
    // With a lobby HUD the lift is its business. Elsewhere the bar may be slid out, so it is first
    // brought in with fresh numbers.
    if (const auto hud = UILobbyMain::Instance()) return hud->TopUISortingOrder_UpFront();
    if (const auto bar = Instance()) {
        bar->ShowObjects(true);
        bar->TopUISortingOrder_UpFront();
    }
}

void UITopUIGroupInfo::TopUI_Restore() {
    if (const auto hud = UILobbyMain::Instance()) return hud->TopUISortingOrder_Restore();
    if (const auto bar = Instance()) {
        bar->HideObjects();
        bar->TopUISortingOrder_Restore();
    }
}

void UITopUIGroupInfo::Bind(Binder& bind) {
    bind.Field("heartCount", heartCount);
    bind.Field("coinCount", coinCount);
    bind.Field("cashCount", cashCount);
    bind.Field("lifeTimer", lifeTimer);
    bind.Field("btnCapture", btnCapture);
    bind.Field("cashIcon", cashIcon);
    bind.Field("saleTag", saleTag);
    bind.Field("topObjects", topObjects);
    bind.Field("jewelEffect", jewelEffect);
    bind.Field("goOptionButton", goOptionButton);
    bind.Handler("OnOptionButton", &UITopUIGroupInfo::OnOptionButton);
    bind.Handler("OnOpenJewelShop", &UITopUIGroupInfo::OnOpenJewelShop);
    bind.Handler("OnScreenShot", &UITopUIGroupInfo::OnScreenShot);
}

void UITopUIGroupInfo::OnCreate() {
    RunState<Ref<UITopUIGroupInfo>>() = this;
    // Stays hidden until InitSaleTag asks the sale system.
    saleTag->Self().SetActive(false);
}

void UITopUIGroupInfo::InitTopUI() {
    lifeTimer->InitLifeTimer();
}

void UITopUIGroupInfo::InitSaleTag() {
    saleTag->SetSaleButton(SaleSystem::Instance()->IsAbleToShowSale());
}

void UITopUIGroupInfo::HideObjects() {
    // 0 is the resting place, and an offset of 180 takes the bar out of the way.
    tween::MoveY(topObjects, MoveSize, TweenDuration);
}

void UITopUIGroupInfo::ShowObjects(bool updateInfo) {
    tween::MoveY(topObjects, 0, TweenDuration);
    if (updateInfo) UpdateInfo();
}

void UITopUIGroupInfo::setCaptureButtonActive(bool isActive) {
    btnCapture->SetActive(isActive);
}

void UITopUIGroupInfo::UpdateInfo() {
    heartCount->SetNumber(DataManager::UserInfo().lifeData.life_count);
    coinCount->SetNumber(DataManager::MyInfo().coin);
    UpdateCashInfo();
}

void UITopUIGroupInfo::UpdateCashInfo() {
    cashCount->SetNumber(DataManager::MyInfo().cash);
}

void UITopUIGroupInfo::PlayCoinObtainCountEffect(int prevCoin, int totalCoin) {
    CountUp(*coinCount, prevCoin, totalCoin);
}

void UITopUIGroupInfo::PlayJewelObtainEffect(int obtainAmount) {
    if (obtainAmount > 0) StartRoutine(CoJewelCollectEffect(obtainAmount));
}

Routine UITopUIGroupInfo::CoJewelCollectEffect(int obtainAmount) {
    // The balance already holds the new jewels, so the old one is worked out backwards: 120 held
    // after gaining 20 counts from 100 to 120. It is read before the flight, so a purchase or
    // expense meanwhile does not shift the count.
    const int prevCash = DataManager::MyInfo().cash - obtainAmount;
    // 3 jewels fly as 3 icons, but 50 fly as 10.
    Routine flight = FlyCurrency(jewelEffect, std::min(obtainAmount, MostJewelIcons), Self(),
                                 Self().PositionFor({}), cashIcon);
    co_await flight;
    // The closing UpdateInfo replaces the counted number with the actual balance, in case it
    // changed on the way.
    CountUp(*cashCount, prevCash, prevCash + obtainAmount, {this, &UITopUIGroupInfo::UpdateInfo});
}

void UITopUIGroupInfo::TopUISortingOrder_UpFront() {
    Self().layer = Layer::Popup;
    Self().order = OrderAbovePopups;
    ShowOnlyMainInfo(true);
}

void UITopUIGroupInfo::TopUISortingOrder_Restore() {
    Self().layer = Layer::Hud;
    Self().order.reset();
    ShowOnlyMainInfo(false);
}

void UITopUIGroupInfo::ShowOnlyMainInfo(bool bSet) {
    // Set on every call, even on a second lift that leaves formerState alone.
    SetButtonsEnabled(!bSet);
    if (!bSet) {
        // States were saved in the order of goOptionButton, so the indices match. Without an
        // earlier lift formerState is empty and no object is touched.
        for (size_t i = 0; i < formerState.size(); ++i) goOptionButton[i]->SetActive(formerState[i]);
        formerState.clear();
    } else if (formerState.empty()) {  // A second lift would remember them all as hidden.
        for (const Ref<Object>& object : goOptionButton) {
            formerState.push_back(object->IsActiveSelf());
            object->SetActive(false);
        }
    }
}

void UITopUIGroupInfo::SetButtonsEnabled(bool enable) {
    for (const Ref<Button>& button : Self().GetAllInChildren<Button>()) button->SetEnabled(enable);
}

void UITopUIGroupInfo::OnOptionButton() {
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::Option);
    ShowInTurn(Popups().OptionPopup);
}

void UITopUIGroupInfo::OnOpenJewelShop() {
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::Jewel);
    if (GlobalFunctions::IsOffline()) return ShowInTurn(Popups().PopUpConnectionLost);
    // The tap only reports the lost connection and starts the initialization; the shop has to be
    // tapped again.
    if (!IAPManager::Instance()->IsReady()) {
        ShowInTurn(Popups().PopUpConnectionLost);
        return IAPManager::Instance()->Initialize();
    }

    // The player is to see the sale, then the starter pack, then the jewel store. With no popup
    // open, the sale shows at once and only the other two are reversed, so the queue gets store,
    // then pack. With one open, all three wait and are queued as store, pack, sale. The store is
    // always in the list, so skipping one element stays within it.
    std::vector<Template> popups;
    if (SaleSystem::Instance()->IsAbleToShowSale()) popups.push_back(Popups().PopupSale);
    if (DataManager::IsAbleToOpenStarterPack()) popups.push_back(Popups().PopUpStaterPack);
    popups.push_back(Popups().PopUpJewelStore);

    // Those that have to wait come back newest first.
    std::reverse(popups.begin() + (PopupManager::GetActivePopup() ? 0 : 1), popups.end());
    for (const Template& popup : popups) ShowInTurn(popup);
}

void UITopUIGroupInfo::OnScreenShot() {
    // Does nothing where there is no lobby scene.
    if (const auto lobby = FindOfType<LobbyScene>()) lobby->ScreenShotShare();
}

SOLVANTA_COMPONENT(UITopUIGroupInfo);

}  // namespace solvanta
