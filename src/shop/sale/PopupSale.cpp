/*
 * Runs the sale popup from opening to bonus. Start copies the buy list, fills or hides a panel for
 * each step and sets the progress. A tap on a step reserves its pid in SaleSystem, and success
 * records the pid there before OnStepTaken animates the panel away and moves the progress on. At
 * StepCount the blocker goes and the final box appears, whose bonus OnClickGetBonus claims. Taken
 * and pending steps live in SaleSystem, not here, so a reply can settle its step after the popup
 * has closed.
 */
#include "shop/sale/PopupSale.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "engine/ui/Slider.h"
#include "lobby/hud/UILobbyMain.h"
#include "shop/goods/PackageView.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/Purchase.h"
#include "shop/sale/DownloadTexture_Sale.h"
#include "shop/sale/SaleSystem.h"

namespace solvanta {

namespace {

// Position of the gift in the buy list. The paid steps follow at 1 and 2, and their views sit at
// index - 1.
constexpr size_t Gift = 0;
// Indexed by step, so the order must match the buy list. Step 2 sets the third flag whatever
// discount tag its record carries.
constexpr const char* StepTakenFlags[SaleSystem::StepCount] = {
    "FX_PopupChristmasSale_Free", "FX_PopupChristmasSale_75off", "FX_PopupChristmasSale_80off"};
constexpr const char* BoxIdleFlag = "FX_PopupChristmasSaleBox_idle";

SaleSystem& Sale() {
    return *SaleSystem::Instance();
}

// A step named "abc" gives "zq_abc". The price lookup and the purchase both go through here, so
// they name the same product.
std::string ProductIdOf(const ExposeList& step) {
    return "zq_" + step.name;
}

void GiveCoins(int coins) {
    DataManager::MyInfo().EarnCoin(coins);
    UILobbyMain::UpdateTopUIInfo();
}

}  // namespace

void PopupSale::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("imgTitle", imgTitle);
    bind.Field("imgBG", imgBG);
    bind.Field("imgSymbols", imgSymbols);
    bind.Field("imgItemBgs", imgItemBgs);
    bind.Field("itemObjects", itemObjects);
    bind.Field("takenObjects", takenObjects);
    bind.Field("freeCoinText", freeCoinText);
    bind.Field("itemViews", itemViews);
    bind.Field("priceTexts", priceTexts);
    bind.Field("saleTagTexts", saleTagTexts);
    bind.Field("processSlider", processSlider);
    bind.Field("processText", processText);
    bind.Field("blockerObject", blockerObject);
    bind.Field("popupAni", popupAni);
    bind.Field("boxAni", boxAni);
    bind.Field("finalBoxAni", finalBoxAni);
    bind.Handler("OnClickFreeItem", &PopupSale::OnClickFreeItem);
    bind.Handler("OnClickItem1", &PopupSale::OnClickItem1);
    bind.Handler("OnClickItem2", &PopupSale::OnClickItem2);
    bind.Handler("OnClickGetBonus", &PopupSale::OnClickGetBonus);
}

void PopupSale::Start() {
    DataManager::ContentsDataInfo().IsBlackFridaySessionPopUp = true;
    InitSaleItem();
}

void PopupSale::InitSaleItem() {
    // A copy, so the indexes used by the panels and the purchases hold even if the sale record is
    // replaced while the popup is open.
    buyList = Sale().GetBuyList();
    if (buyList.empty()) return CloseWhenCurrent();

    finalBoxAni->Self().SetActive(false);
    boxAni->SetFlag(BoxIdleFlag);
    LoadArtwork();
    for (size_t index = 0; index < itemObjects.size(); ++index) ShowStep(index);
    // Counts the panels that the loop has just hidden, so it has to come after it.
    CheckItemObject();
}

void PopupSale::LoadArtwork() {
    imgTitle->SetImage(Sale().GetTitleImageUrl());
    imgBG->SetImage(Sale().GetIllustImageUrl());
    for (const auto& image : imgSymbols) image->SetImage(Sale().GettagImageUrl());
    for (const auto& image : imgItemBgs) image->SetImage(Sale().GetBGImageUrl());
}

// A taken step hides its panel and leaves its mark, and a panel with no step hides without one.
// With two steps listed and the first taken, panel 0 shows its mark, panel 1 is filled from paid
// views 0, and panel 2 is simply hidden.
void PopupSale::ShowStep(size_t index) {
    const bool taken = index < buyList.size() && Sale().IsTaken(buyList[index].pid);
    takenObjects[index]->SetActive(taken);
    if (index >= buyList.size() || taken) return itemObjects[index]->SetActive(false);

    const ExposeList& step = buyList[index];
    if (index == Gift) return freeCoinText->SetNumber(step.bundle_1_cnt);

    const size_t paid = index - 1;
    itemViews[paid]->Show(step.cash, step, GetSaleLineLabel);
    priceTexts[paid]->SetText(IAPManager::Instance()->GetProductMoneyString(ProductIdOf(step)));
    saleTagTexts[paid]->SetText(step.discountrate_tag + "%");
}

void PopupSale::OnClickFreeItem() {
    const ExposeList gift = buyList.at(Gift);
    // Reserving the pid before the request makes a second tap return here while the first is still
    // waiting.
    if (!Sale().BeginStep(gift.pid)) return;

    NetworkMessageFunctions::Net_SaleFree_Get(Always([gift](bool granted) {
        // Released before the answer is looked at, so a refused gift can be asked for again. A
        // granted one is then closed for good by the recorded pid.
        Sale().EndStep(gift.pid);
        if (!granted) return;
        Sale().SetPurchaseList({gift.pid});
        GiveCoins(gift.bundle_1_cnt);
        // The popup that asked may have been closed, and another opened since.
        if (const auto popup = FindOfType<PopupSale>()) popup->OnStepTaken(Gift);
    }));
}

void PopupSale::BuyStep(size_t index) {
    const ExposeList step = buyList.at(index);
    // The reservation comes last because it alone leaves something behind: made before the offline
    // check, it would stay set with no purchase to release it.
    if (Sale().IsTaken(step.pid) || LeaveIfOffline(*this) || !Sale().BeginStep(step.pid)) return;

    Purchase purchase{.productID = ProductIdOf(step)};
    // Runs on copies of the step and index. The goods and the taken mark do not depend on the
    // popup, which is tested before it is told.
    purchase.credit = [step, index, popup = Ref(this)] {
        CreditPackage(step.cash, step);
        DataManager::MyInfo().AddPayCount();
        UILobbyMain::PlayJewelObtainEffect(step.cash);
        Sale().SetPurchaseList({step.pid});
        if (popup) popup->OnStepTaken(index);
    };
    // Until this runs, BeginStep refuses the step.
    purchase.onEnd = [pid = step.pid] { Sale().EndStep(pid); };
    purchase.Start();
}

void PopupSale::OnClickGetBonus() {
    // Also turns away repeated taps, as the first one raises the claimed flag. EndBonus lowers it
    // again when no reward comes back.
    if (!Sale().BeginBonus()) return;

    NetworkMessageFunctions::Net_SaleExtra_Get(Always([](std::optional<NetSaleExtraReardData> reward) {
        Sale().EndBonus(reward.has_value());
        if (!reward) return;
        GiveCoins(BonusCoins);
        if (const auto popup = FindOfType<PopupSale>()) popup->CloseWhenCurrent();
    }));
}

// The pid must already be in the purchase list, since the progress is counted from there.
void PopupSale::OnStepTaken(size_t index) {
    takenObjects[index]->SetActive(true);
    popupAni->SetFlag(StepTakenFlags[index]);
    StartRoutine(SetObject(itemObjects[index]));
    CheckItemObjectAni();
}

void PopupSale::CheckItemObject() {
    int taken = 0;
    // Stops at the shorter list so that a panel without a step does not count as taken: with two
    // steps, one of them taken, panels 0 and 2 are hidden but the count is 1.
    for (size_t index = 0; index < std::min(buyList.size(), itemObjects.size()); ++index)
        taken += !itemObjects[index]->IsActiveSelf();
    processSlider->SetValue(static_cast<float>(taken));
    ShowProgress(taken);
}

void PopupSale::CheckItemObjectAni() {
    constexpr float FillSeconds = 0.667f;
    // Counted from the record, because the panel just taken stays active for another second. The
    // cap keeps four records from reading "4/3".
    const int taken = std::min(static_cast<int>(Sale().GetBuyedList().size()), SaleSystem::StepCount);
    boxAni->SetFlag("FX_PopupChristmasSaleBox");
    // Starts from the value now shown, so a step taken while the bar is still filling carries on
    // from there.
    tween::Value(this, processSlider->Value(), static_cast<float>(taken), FillSeconds,
                 {processSlider, &Slider::SetValue})
        .OnComplete({this, [this] { boxAni->SetFlag(BoxIdleFlag); }});
    ShowProgress(taken);
}

// The text and the blocker change at once, even while the bar is still moving. Two steps taken
// give "2/3" and keep the box locked.
void PopupSale::ShowProgress(int stepsTaken) {
    processText->SetText(fmt::format("{}/{}", stepsTaken, SaleSystem::StepCount));
    const bool complete = stepsTaken >= SaleSystem::StepCount;
    blockerObject->SetActive(!complete);
    if (complete) StartRoutine(ShowFinalBox());
}

// Taken by value so that the coroutine holds its own reference through the wait.
Routine PopupSale::SetObject(Ref<Object> obj) {
    co_await Seconds(1);
    obj->SetActive(false);
}

Routine PopupSale::ShowFinalBox() {
    co_await Seconds(0.3f);
    finalBoxAni->Self().SetActive(true);
    // The object is active for a moment before its animator gets the flag.
    co_await Seconds(0.1f);
    finalBoxAni->SetFlag("FX_ChristmasSale_RewardBox_Open");
}

SOLVANTA_COMPONENT(PopupSale);

}  // namespace solvanta
