/*
 * Slides the lobby's buttons in and out around the stage and shows what the player has just
 * earned. HideObjects and ShowObjects move the bottom bar, the two side columns and the top bar
 * together, and share inSequence so that a new slide replaces the last. On the first showing,
 * earned coins fly to their counter before it counts up. The top bar is optional, so its uses are
 * guarded.
 */
#include "lobby/hud/UILobbyMain.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "engine/core/Random.h"
#include "framework/pooling/ParticlePoolManager.h"
#include "lobby/episode/UIBluePrintEffect.h"
#include "lobby/hud/CurrencyFlight.h"
#include "lobby/hud/UITopUIGroupInfo.h"
#include "services/analytics/AppEventManager.h"
#include "shop/goods/PackageGoods.h"
#include "shop/sale/SaleSystem.h"
#include "shop/sale/UISaleIcon.h"

namespace solvanta {
namespace {

// Shared with the top bar, so that all the parts arrive together.
constexpr float TweenDuration = UITopUIGroupInfo::TweenDuration;
constexpr float BottomMoveSize = 240;
constexpr float ColumnMoveSize = 400;

constexpr char CoinTarget[] = "CoinCollectEffectTarget";
constexpr int CoinsAnIcon = 100;
constexpr Vec2 CoinsAppearAt{0, -500};

Ref<Object> MakeRewardIcon(int code, Ref<Object> parent) {
    constexpr int Scatter = 100;
    constexpr Vec2 Size{150};
    const Ref<Object> icon = Object::Create("MissionReward", parent);
    icon->Add<SpriteRenderer>()->sprite = GetGoodsIcon(GetEnumPackageItemPieceType(code));
    icon->SetSize(Size);
    icon->SetWorldPosition(
        {Random::Shared().Range(-Scatter, Scatter), Random::Shared().Range(-Scatter, Scatter)});
    return icon;
}

}  // namespace

Ref<UILobbyMain> UILobbyMain::Instance() {
    // OnCreate stores the instance here, so callers have to come after it.
    return RunState<Ref<UILobbyMain>>();
}

void UILobbyMain::UpdateTopUIInfo() {
    if (const auto bar = UITopUIGroupInfo::Instance()) bar->UpdateInfo();
}

void UILobbyMain::UpdateCashInfo() {
    if (const auto bar = UITopUIGroupInfo::Instance()) bar->UpdateCashInfo();
}

void UILobbyMain::PlayJewelObtainEffect(int obtainJewel) {
    if (const auto bar = UITopUIGroupInfo::Instance()) bar->PlayJewelObtainEffect(obtainJewel);
}

void UILobbyMain::Bind(Binder& bind) {
    bind.Field("bottomObjects", bottomObjects);
    bind.Field("lobbyContentsButtons", lobbyContentsButtons);
    bind.Field("lobbyEventButtons", lobbyEventButtons);
    bind.Field("btnMaxLevel", btnMaxLevel);
    bind.Field("bluePrintEffect", bluePrintEffect);
    bind.Field("saleButton", saleButton);
    bind.Handler("OnShowBluePrint", &UILobbyMain::OnShowBluePrint);
}

void UILobbyMain::OnCreate() {
    RunState<Ref<UILobbyMain>>() = this;
    topUIGroupInfo = UITopUIGroupInfo::Instance();
    if (topUIGroupInfo) topUIGroupInfo->InitSaleTag();
    SetSaleButton();
}

void UILobbyMain::HideObjects() {
    inSequence.Kill();
    inSequence = tween::MoveY(bottomObjects, -BottomMoveSize, TweenDuration)
                     .OnComplete({this, &UILobbyMain::DisableColliders});
    if (topUIGroupInfo) topUIGroupInfo->HideObjects();
    SlideColumns(ColumnMoveSize);
}

void UILobbyMain::ShowObjects(bool isFirstInLobby) {
    // Stops a hide still under way, whose completion would otherwise disable the colliders of a
    // bar that has just been brought back.
    inSequence.Kill();
    inSequence =
        tween::MoveY(bottomObjects, 0, TweenDuration).OnComplete({this, &UILobbyMain::EnableColliders});
    // Decided before the top bar is shown, which needs the answer. When this is not the first
    // showing, the earned coins are not even asked for.
    const bool coinsFly = isFirstInLobby && CheckAndShowCoinEffect();
    if (topUIGroupInfo) topUIGroupInfo->ShowObjects(!coinsFly);  // The flight ends with its own count.
    SlideColumns(0);
    ControlRandomLevelStartButton();
}

void UILobbyMain::SlideColumns(float outwards) {
    // The columns leave on opposite sides: 400 sends the contents to x = 400 and the events to x =
    // -400, and 0 brings both back.
    tween::MoveX(lobbyContentsButtons, outwards, TweenDuration);
    tween::MoveX(lobbyEventButtons, -outwards, TweenDuration);
}

void UILobbyMain::SetButtonsEnabled(bool enable) {
    for (const Ref<Button>& button : Self().GetAllInChildren<Button>()) button->SetEnabled(enable);
}

void UILobbyMain::TopUISortingOrder_UpFront() {
    DisableColliders();
    if (topUIGroupInfo) topUIGroupInfo->TopUISortingOrder_UpFront();
}

void UILobbyMain::TopUISortingOrder_Restore() {
    EnableColliders();
    if (topUIGroupInfo) topUIGroupInfo->TopUISortingOrder_Restore();
}

bool UILobbyMain::CheckAndShowCoinEffect() {
    const int lastEarnCoin = DataManager::MyInfo().GetLastEarnCoinForEffect();
    if (lastEarnCoin > 0) StartRoutine(CoCoinCollectEffect(lastEarnCoin));
    // True means that the routine has been started, not that the coins have arrived.
    return lastEarnCoin > 0;
}

Routine UILobbyMain::CoCoinCollectEffect(int lastEarnCoin) {
    if (const Ref<Object> target = FindObject(CoinTarget)) {
        // The division drops the remainder: 250 coins make two icons, and fewer than 100 make
        // none, though the count still follows. Without a target the flight is left out and the
        // count comes at once.
        Routine flight = FlyCurrency(ParticlePoolManager::Instance()->FX_UICoinCollect,
                                     lastEarnCoin / CoinsAnIcon, target, CoinsAppearAt, target);
        co_await flight;
    }
    // The player may have spent some of them by now.
    const int coin = DataManager::MyInfo().coin;
    // With 300 earned and 1000 in hand it counts from 700 to 1000. If spending has left 200, the
    // start would be -100, so it counts from 0.
    if (topUIGroupInfo) topUIGroupInfo->PlayCoinObtainCountEffect(std::max(0, coin - lastEarnCoin), coin);
}

void UILobbyMain::CheckAndShowSTMRewardFX() {
    // Taking the reward also clears it, so a second call finds nothing and the same reward is not
    // shown twice.
    const auto reward = std::exchange(DataManager::MyInfo().GetSTMData().tempLastRewardInfo, std::nullopt);
    if (!reward) return;
    const Ref<Object> lives = FindObject("IconLife");
    const Ref<Object> startButton = FindObject("Button_GameStart");
    const Ref<Object> parent = FindObject(CoinTarget);
    if (!lives || !startButton || !parent) return;

    for (const GoodsLine& line : reward->Lines()) {
        if (line.count == 0) continue;
        // Unlimited lives fly to the life icon, everything else to the start button. Each line has
        // its own routine, so the icons fly at the same time.
        StartRoutine(ShowFXRoutine(MakeRewardIcon(line.id, parent),
                                   IsUnlimitedLifeItem(line.id) ? lives : startButton));
    }
}

Routine UILobbyMain::ShowFXRoutine(Ref<Object> icon, Ref<Object> target) {
    constexpr float RestSeconds = 0.5f;
    constexpr float FlightSeconds = 1.3f;
    constexpr float ScaleOnArrival = 0.9f;
    co_await Seconds(RestSeconds);
    // Both tweens run for FlightSeconds, and the wait below lasts as long, so the icon is
    // destroyed on arrival. By then its size of 150 has shrunk to 135.
    tween::Move(icon, target->WorldPosition(), FlightSeconds, tween::Space::World).SetEase(Ease::InSine);
    tween::Scale(icon, ScaleOnArrival, FlightSeconds);
    co_await Seconds(FlightSeconds);
    icon->Destroy();
}

void UILobbyMain::ControlRandomLevelStartButton() {
    // Checked at each ShowObjects, so the button appears once the player comes back from clearing
    // the last level.
    btnMaxLevel->SetActive(DataManager::UserInfo().IsMaxLevelCleared());
}

void UILobbyMain::SetSaleButton() {
    saleButton->SetSaleButton(SaleSystem::Instance()->IsAbleToShowSale());
}

void UILobbyMain::OnShowBluePrint() {
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::BluePrint);
    bluePrintEffect->UIOpen();
}

SOLVANTA_COMPONENT(UILobbyMain);

}  // namespace solvanta
