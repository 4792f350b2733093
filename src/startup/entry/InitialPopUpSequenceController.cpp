/*
 * Runs the lobby's popup checks as a queue that advances by itself. CheckStart fills the queue and
 * calls Next, which takes out one check; the check either opens a popup, whose closing calls Next,
 * or calls Next at once. A check that did neither would stall the sequence, and one that did both
 * would advance it twice. When the queue is empty, the stored action runs. The conditions are
 * evaluated as each turn comes, so they see what has changed since the sequence began.
 */
#include "startup/entry/InitialPopUpSequenceController.h"

#include <fmt/chrono.h>

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "data/state/GameGlobalData.h"
#include "data/time/Now.h"
#include "data/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/Preferences.h"
#include "services/analytics/AppEventForAppsFlyer.h"
#include "services/analytics/AppEventManager.h"
#include "shop/offers/PopUpBlackFriday.h"
#include "shop/offers/PopupSpecialOffer.h"
#include "shop/piggy/PopUpPiggyBank.h"
#include "shop/purchase/IAPManager.h"
#include "shop/sale/SaleSystem.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta {

namespace {

using GlobalFunctions::IsOffline;

// Names of saved preferences: under a changed name the device would count the popup as never
// shown.
constexpr const char* PartyTimeShownKey = "PartyTimePopUp";
constexpr const char* DailyADShownKey = "PopUpDailyRewardAD";

platform::Preferences& Preferences() {
    return Service<platform::Preferences>();
}

// LoginScene sets the flag just before it switches to the lobby, which makes the visit after a
// login count as LOGIN.
Enum_Purchase_Access_Type AccessType() {
    return DataManager::IsFirstLobbyOnThisSession() ? Enum_Purchase_Access_Type::LOGIN
                                                    : Enum_Purchase_Access_Type::AFTER_LEVEL;
}

// A store that is not up is connected for the next visit.
bool CanSell() {
    // Offline comes first so that no connection is tried without a network. After Initialize the
    // answer is still no: nothing here waits for the store.
    if (IsOffline()) return false;
    if (IAPManager::Instance()->IsReady()) return true;
    IAPManager::Instance()->Initialize();
    return false;
}

// The sale and the seasonal pack share one turn a run.
bool CanShowSeasonal() {
    return !IsOffline() && !DataManager::ContentsDataInfo().IsBlackFridaySessionPopUp;
}

// While the first tutorial is due the lobby opens with the story, which an advertisement must not cover.
bool CanPopupCrossPromotionNew() {
    return DataManager::MyInfo().GetCurrentGameLevel() == 1 &&
           DataManager::EpisodeProgress().currentEpisodeCode == DefineValues::FirstCareerEpisodeCode &&
           !DataManager::UserInfo().TutorialAvailibilityCheck(Enum_TutorialCode::FirstSlot);
}

bool CanaPopupSale() {
    return CanShowSeasonal() && SaleSystem::Instance()->IsAbleToShowSale();
}

bool CanPopupSpecialOfferPopup() {
    const int frequency = GameOptionInfo::Get().Special_Offer_Popup_Freq;
    // Zero turns the offer off and has to be tested before the remainder, which is undefined for
    // it. With a frequency of 3 the offer can come at play counts 0, 3 and 6.
    return CanSell() && frequency != 0 && GameGlobalData::Get().playCount % frequency == 0 &&
           PopupSpecialOffer::IsOnOffer();
}

bool CanPopUpStartPackPopUp() {
    if (!CanSell()) return false;
    UserStatisticInfo& statistics = DataManager::StatisticInfo();
    // The request to force the pack is used up here and passes over both tests below. It is read
    // after CanSell, so a visit without the store leaves it for later.
    if (std::exchange(statistics.forceOpenStarterPackPopup, false)) return true;
    return !statistics.didOpenStarterPackPopup && DataManager::IsAbleToOpenStarterPack();
}

bool CanPopupSTMInfoPopup() {
    UserInfo& player = DataManager::MyInfo();
    return !IsOffline() && player.IsAvailableToStartSTM() &&
           TimeManager::getRemainTime(DefineValues::STM_TIMER) > 0 && !player.GetSTMData().GetIsStarted();
}

bool CanPopupDailyRewardAD() {
    const auto& event = DataManager::UserInfo().ev_dailyADInfo;
    if (IsOffline() || !event || !event->IsDailyRewardADAvailable()) return false;
    if (event->watchedCount.Value() >= DailyRewardADContainer::MaxWatchCount) return false;

    // The format must stay the one LocalNowAsText writes. A text that cannot be read counts as
    // never shown. The wait is a full day, not a new date: shown at 18:00, the popup is due from
    // 18:00 the next day.
    const auto lastShown = ParseDate(Preferences().GetString(DailyADShownKey), "%Y-%m-%d %H:%M:%S");
    return !lastShown || LocalNow() - *lastShown >= std::chrono::days(1);
}

std::string LocalNowAsText() {
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(LocalNow()).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

}  // namespace

void InitialPopUpSequenceController::CheckStart(Action<> onComplete) {
    using Self = InitialPopUpSequenceController;
    // Stored before Next, because with nothing due all the checks run inside this call, and so
    // does the action.
    onSequenceComplete = std::move(onComplete);
    for (const auto check :
         {&Self::CheckCrossPromotionNewPopup, &Self::CheckSalePopup, &Self::CheckSpecialOfferPopup,
          &Self::CheckStartPackPopUp, &Self::CheckPartyTimePopUp, &Self::CheckPiggyBankPopUp,
          &Self::CheckBlackFridayPopUp, &Self::CheckSTMInfoPopup, &Self::CheckDailyRewardADPopUp}) {
        RegisterAction(check);
    }
    Next();
}

void InitialPopUpSequenceController::RegisterAction(void (InitialPopUpSequenceController::*check)()) {
    actionQueue.emplace(this, check);
}

void InitialPopUpSequenceController::Next() {
    if (actionQueue.empty()) return Complete();
    // Copied and removed before it runs, since a check with nothing to show calls Next from within
    // and would otherwise meet itself at the front.
    const Action<> check = actionQueue.front();
    actionQueue.pop();
    check();
}

void InitialPopUpSequenceController::Complete() {
    // Emptied before the call, so that the action may start a new sequence without the new action
    // being wiped afterwards.
    std::exchange(onSequenceComplete, nullptr)();
}

Ref<Object> InitialPopUpSequenceController::Open(const Template& popup, Turn turn) {
    const auto shown = PopupManager::ShowPopup<DefaultPopup>(
        popup, {.showAfterActiveIsClosed = turn == Turn::AfterActivePopup});
    shown->SetPopupClosedAction({this, &InitialPopUpSequenceController::Next});
    return shown->Self();
}

void InitialPopUpSequenceController::CheckCrossPromotionNewPopup() {
    if (!CanPopupCrossPromotionNew()) return Next();
    Open(Popups().CrossPromotionPopup, Turn::AfterActivePopup);
}

void InitialPopUpSequenceController::CheckSalePopup() {
    if (!CanaPopupSale()) return Next();
    Open(Popups().PopupSale, Turn::Now);
}

void InitialPopUpSequenceController::CheckSpecialOfferPopup() {
    if (!CanPopupSpecialOfferPopup()) return Next();
    Open(Popups().PopupSpecialOffer, Turn::Now)->Get<PopupSpecialOffer>()->SetAccessType(AccessType());
}

void InitialPopUpSequenceController::CheckStartPackPopUp() {
    if (!CanPopUpStartPackPopUp()) return Next();
    Open(Popups().PopUpStaterPack, Turn::Now);
}

void InitialPopUpSequenceController::CheckPartyTimePopUp() {
    if (Preferences().HasKey(PartyTimeShownKey) || !DataManager::ContentsDataInfo().IsPartyTimeAvailable())
        return Next();
    // The key's presence is what counts, not its value, so the popup opens once for as long as the
    // preferences are kept.
    Preferences().SetInt(PartyTimeShownKey, 1);
    Open(Popups().PopUpPartyTime, Turn::Now);
}

void InitialPopUpSequenceController::CheckPiggyBankPopUp() {
    PiggyBankInfo& bank = DataManager::ContentsDataInfo().PiggyBankInfo();
    if (IsOffline() || !bank.CanUsePiggy() || !bank.CanAutoPopUpByCache()) return Next();
    bank.SaveIsNewMemberCache();
    Open(Popups().PopUpPiggyBank, Turn::AfterActivePopup)->Get<PopUpPiggyBank>()->SetAccessType(AccessType());
}

void InitialPopUpSequenceController::CheckBlackFridayPopUp() {
    if (!CanShowSeasonal() || !PopUpBlackFriday::IsOnOffer()) return Next();
    Open(Popups().PopUpBlackFriday, Turn::AfterActivePopup)
        ->Get<PopUpBlackFriday>()
        ->SetAccessType(AccessType());
}

void InitialPopUpSequenceController::CheckSTMInfoPopup() {
    if (!CanPopupSTMInfoPopup()) return Next();
    DataManager::MyInfo().GetSTMData().SetIsStarted(true);
    AppEventManager::AppEvent_STM_Started();
    Open(Popups().PopupSTMInfo, Turn::Now);
}

void InitialPopUpSequenceController::CheckDailyRewardADPopUp() {
    if (!CanPopupDailyRewardAD()) return Next();
    // The day counts from the opening, whether or not an ad is then watched.
    Preferences().SetString(DailyADShownKey, LocalNowAsText());
    Open(Popups().PopUpDailyRewardAD, Turn::AfterActivePopup);
}

void InitialPopUpSequenceController::CheckCrossPromotionPopUp() {
    if (IsOffline() || !TW_CrossPromotionBase::IsReady(CrossPromotionType::FailLobby)) return Next();
    AppEventForAppsFlyer::SendCrossPromotionEvent("af_FailtoLobby_Popup");
    Open(Popups().CrossPromotionPopup, Turn::AfterActivePopup);
}

SOLVANTA_COMPONENT(InitialPopUpSequenceController);

}  // namespace solvanta
