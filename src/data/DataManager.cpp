/*
 * Keeps the player's records in one Hub of run state, which the static methods reach through
 * Records(). InitAllData fills it from the cache files, the setters for the server's replies then
 * replace whole containers but carry over what only this device knows, and SaveAllDataToFile and
 * SaveProgress write the result back. The containers that have a file sit in a Cached, whose
 * isPresent decides whether they may be written. Beside them, the preferences hold two facts that
 * must outlast the run even without a player's record: a new account's id and the loss of the
 * record.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/CacheFile.h"
#include "data/content/DownloadLanguageText.h"
#include "data/player/BOOSTER_IID.h"
#include "data/state/DefineValues.h"
#include "data/time/Now.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/log/TLog.h"
#include "framework/scene/EnumSceneNames.h"
#include "framework/text/LocalizationText.h"
#include "platform/Preferences.h"
#include "shop/ads/UserADLimitInfo.h"
#include "startup/push/QuilloLifePushMessages.h"

namespace solvanta {
namespace {

using Flag = DataManager::DataManagerReadyFlag;

// AdoptNewAccount writes the id under this key, InitAllData takes it when the loaded record has
// none, and ResetUserInfo deletes it.
constexpr const char* NewAccountKey = "NewAccountID";
// Set while the player's record is only the shipped copy because the saved one was damaged beyond its last
// good copy. It outlasts the run, since the next start finds no file at all.
constexpr const char* LostRecordKey = "PlayerRecordLost";
constexpr const char* NoEpisodeData =
    "Failed to get EpisodeProgressContainer from the server, set with the cached file data";

// A container, and whether it holds anything: an empty one must never be saved over a real file.
template <class Container>
struct Cached {
    Container value;
    bool isPresent = false;
    SavedCopy saved = SavedCopy::None;  // At the last load.

    // Nothing given leaves a default container and blocks saving. The value is assigned in place,
    // so references that UserInfo() and its like gave out earlier stay valid but show the new
    // content. Presence must be read before the container is moved from.
    void Set(std::optional<Container> container) {
        isPresent = container.has_value();
        value = std::move(container).value_or(Container());
    }
    void Load() { Set(LoadDataFromCache<Container>(value.IsCompressed(), value.FileName(), saved)); }
    void Save() {
        // A refused write is logged and does not throw, so SaveAllDataToFile still gets to the
        // containers after this one.
        if (isPresent) TryFileChange([this] { value.SaveDataToTextFile(); });
    }
    void SaveSoon() const {
        if (isPresent) value.SaveDataToTextFileSoon();
    }
};

struct Hub {
    Cached<UserInfoContainer> userInfoContainer;
    Cached<GameLevelDataContainer> gameLevelData;
    Cached<GameInfoContainer> gameInfo;
    Cached<EpisodeProgressContainer> episodeProgress;
    Cached<SpecialEpisodeProgressContainer> specialEpisodeProgress;
    Cached<AlteredDecorationItemSlotInfoContainer> alteredDecorationItemSlotInfo;
    ContentsData contentsData;
    UserADLimitInfo userAdLimitInfo;
    EPISODE_TYPE currentEnteredEpisodeType = EPISODE_TYPE::CAREER;
    bool isFirstLobbyOnThisSession = false;
    // Bits of DataManagerReadyFlag, gathered by Ready and cleared by InitReady.
    int isDataReady = 0;
    bool isPreferencesChecked = false;
    bool isPlayerRecordLost = false;
    // Filled by SetUserInfoAside and emptied by TakeSetAsideNotice. It lives in memory only, so a
    // notice not taken in this run is gone.
    std::optional<DataManager::SetAsideRecord> untoldSetAside;
    TWGFramework::TLog myLog{"DataManager", true};
};

Hub& Records() {
    return RunState<Hub>();
}

// Before the lobby the records are not yet the player's.
bool HoldsPlayersRecords() {
    const std::string& scene = Scenes::ActiveName();
    return scene != ToString(EnumSceneNames::_0_Init) && scene != ToString(EnumSceneNames::_1_Login);
}

// Play on the shipped copy would pay the account once more for what it already has, so only the server's
// record will do then. The record held the account id, so whether there is an account cannot be told.
void NoteWhetherThePlayerRecordIsLost(SavedCopy saved) {
    auto& preferences = Service<platform::Preferences>();
    if (saved == SavedCopy::Damaged) preferences.SetInt(LostRecordKey, 1);
    if (saved == SavedCopy::Read) preferences.DeleteKey(LostRecordKey);
    // The key decides, not `saved`: SavedCopy::None changes nothing, so a loss noted in an earlier
    // run still counts when this one finds no file.
    Records().isPlayerRecordLost = preferences.HasKey(LostRecordKey);
}

void UpdateLives() {
    // A record that was never loaded has only default lives, which are left alone.
    if (Records().userInfoContainer.isPresent) DataManager::UserInfo().lifeData.UpdateLifeInfo();
}

}  // namespace

UserInfoContainer& DataManager::UserInfo() {
    return Records().userInfoContainer.value;
}

GameLevelDataContainer& DataManager::LevelData() {
    return Records().gameLevelData.value;
}

GameInfoContainer& DataManager::GameInfo() {
    return Records().gameInfo.value;
}

EpisodeProgressContainer& DataManager::EpisodeProgress() {
    return Records().episodeProgress.value;
}

SpecialEpisodeProgressContainer& DataManager::SpecialEpisodeProgress() {
    return Records().specialEpisodeProgress.value;
}

AlteredDecorationItemSlotInfoContainer& DataManager::AlteredDecorationItemSlotInfo() {
    return Records().alteredDecorationItemSlotInfo.value;
}

ContentsData& DataManager::ContentsDataInfo() {
    return Records().contentsData;
}

UserADLimitInfo& DataManager::userAdLimitInfo() {
    return Records().userAdLimitInfo;
}

bool& DataManager::IsFirstLobbyOnThisSession() {
    return Records().isFirstLobbyOnThisSession;
}

EPISODE_TYPE& DataManager::CurrentEnteredEpisodeType() {
    return Records().currentEnteredEpisodeType;
}

EpisodeProgressBase& DataManager::EnteredEpisodeProgress() {
    // Any type other than SPECIAL falls through to the career episodes.
    if (CurrentEnteredEpisodeType() == EPISODE_TYPE::SPECIAL) return SpecialEpisodeProgress();
    return EpisodeProgress();
}

void DataManager::Init() {
    // Comes before the early return, so that every call makes sure of the component, while the
    // damage is logged just once in a run.
    Instance();
    // The preferences were read before there was a log to name a damaged file in.
    if (std::exchange(Records().isPreferencesChecked, true)) return;
    for (const std::string& damage : Service<platform::Preferences>().Damage())
        Records().myLog.LogError(damage);
}

void DataManager::InitAllData() {
    Init();
    Hub& hub = Records();
    // These two have no cache file here, so a restart within the run must empty them by hand.
    hub.contentsData = {};
    hub.userAdLimitInfo = {};

    hub.gameLevelData.Load();
    hub.userInfoContainer.Load();
    // Needs the record loaded first, since an id in the record wins over the one in the
    // preferences. The latter serves when the run ended after AdoptNewAccount but before the
    // record was saved.
    if (GetCAUID().empty()) UserInfo().SetCAUID(Service<platform::Preferences>().GetString(NewAccountKey));
    NoteWhetherThePlayerRecordIsLost(hub.userInfoContainer.saved);
    // The statistics are part of the user record, so this must follow its load.
    StatisticInfo().Init();
    // A restart within the run reads the file again, which may be older than the sound switches.
    const std::optional<LocalGameOption> switches =
        hub.gameInfo.isPresent ? std::optional(LocalOption()) : std::nullopt;
    hub.gameInfo.Load();
    if (switches) LocalOption() = *switches;
    hub.episodeProgress.Load();
    hub.specialEpisodeProgress.Load();
    hub.alteredDecorationItemSlotInfo.Load();
    hub.alteredDecorationItemSlotInfo.isPresent = true;  // No overrides is a state worth keeping.
    AlteredDecorationItemSlotInfo().InitData();
    // Sets all six bits in one go: 1 + 2 + 4 + 8 + 16 + 32 = 63.
    Ready(Flag::Ready);
}

bool DataManager::IsReady() {
    // Asks for the full set of bits. With AlteredDecorationSlotInfo still missing the value is 31,
    // which is not ready.
    return Records().isDataReady == static_cast<int>(Flag::Ready);
}

void DataManager::Ready(Flag flag) {
    Records().isDataReady |= static_cast<int>(flag);
}

void DataManager::InitReady() {
    Records().isDataReady = static_cast<int>(Flag::None);
}

// The server owns the goods and the level. Lives, statistics, the box mission and the boosters' unlimited
// time are only known here.
void DataManager::SetUserDataFromServer(std::optional<UserInfoContainer> container) {
    if (!container) return;
    // Clears the mark in memory only. The key in the preferences stays until a load reads a saved
    // record, so if the run ends before the new record is written, the next one still counts the
    // old one as lost.
    Records().isPlayerRecordLost = false;
    // The old record must be taken out before Set writes over it, as the lines below copy from it.
    UserInfoContainer cached = std::move(UserInfo());
    Records().userInfoContainer.Set(std::move(container));

    UserInfoContainer& user = UserInfo();
    user.lifeData = cached.lifeData;
    // Has to follow the copy of lifeData, which replaces the whole of it.
    user.lifeData.UpdateUnlimitedLifeFromServer();
    user.statisticInfo = cached.statisticInfo;
    cached.myInfo.UpdateSTMRemainTime();  // Or the time it had at the last login would start all over.
    user.myInfo.SetSTMData(cached.myInfo.mySTMData);
    user.myInfo.SetRegDate();
    if (user.ev_dailyADInfo) user.ev_dailyADInfo->InitData();
    for (const BOOSTER_IID booster : AllBoosters) {
        const int iid = static_cast<int>(booster);
        // Only the end date is carried over; the rest of the item stays as the server sent it.
        user.myInfo.Item(iid).unlimitedItemEndDate = cached.myInfo.Item(iid).unlimitedItemEndDate;
    }
}

void DataManager::SetGameDataFromServer(std::optional<GameInfoContainer> container) {
    if (!container) return;
    // Set replaces the whole container, so the device's own options are put into the new one
    // first.
    container->localOption = LocalOption();
    Records().gameInfo.Set(std::move(container));
}

void DataManager::SetEpisodeDataFromServer(std::optional<EpisodeProgressContainer> container) {
    if (!container) return Records().myLog.LogError(NoEpisodeData);
    container->episodeType = EPISODE_TYPE::CAREER;
    Records().episodeProgress.Set(std::move(container));
}

void DataManager::SetSpecialEpisodeDataFromServer(std::optional<SpecialEpisodeProgressContainer> container) {
    if (!container) return Records().myLog.LogError(NoEpisodeData);
    // A current episode of 0 stands for none chosen yet, and the first special episode takes its
    // place.
    if (container->currentEpisodeCode == 0)
        container->currentEpisodeCode = DefineValues::FirstSpecialEpisodeCode;
    Records().specialEpisodeProgress.Set(std::move(container));
    EpisodeProgress().episodeType = EPISODE_TYPE::SPECIAL;
    // Reads the stored container, because the parameter has been moved from by now.
    LoadSpecialEpisodeTextAssets(SpecialEpisodeProgress());
}

void DataManager::LoadSpecialEpisodeTextAssets(const SpecialEpisodeProgressContainer& container) {
    for (const EpisodeProgressInfo& episode : container.episodeProgressInfo) {
        const int code = episode.episodeCode;
        // An opened episode 3 without a cached text file goes to CheckAndUpdateEpisodeText. The
        // same episode goes to LoadTextData if its file is there or if it is not open, and so does
        // any code below 1.
        if (code >= 1 && episode.isOpened && !LocalizationText::IsCachedEpisodeScriptTextFile(code)) {
            DownloadLanguageText::Instance()->CheckAndUpdateEpisodeText(code);
        } else {
            DownloadLanguageText::Instance()->LoadTextData(code);
        }
    }
}

// Writes before it returns, unlike SaveProgress, because it is called when focus is lost or the
// game quits, and the run may not last long enough for background work. The lives are brought up
// to date first, so that the file holds their present state.
void DataManager::SaveAllDataToFile() {
    if (!HoldsPlayersRecords()) return;

    UpdateLives();
    Hub& hub = Records();
    hub.userInfoContainer.Save();
    hub.gameLevelData.Save();
    hub.gameInfo.Save();
    hub.episodeProgress.Save();
    hub.specialEpisodeProgress.Save();
    hub.alteredDecorationItemSlotInfo.Save();

    QuilloLifePushMessages::Instance()->InitLocalPushNotification();
    QuilloLifePushMessages::Instance()->SetAllNotifications();
}

// Should the run end between two of the writes, a slot is built and its coins are still there; the server's
// word puts that right at the next login.
void DataManager::SaveProgress() {
    if (!HoldsPlayersRecords()) return;
    Hub& hub = Records();
    hub.episodeProgress.SaveSoon();
    hub.specialEpisodeProgress.SaveSoon();
    hub.userInfoContainer.SaveSoon();
}

bool DataManager::IsPlayerRecordLost() {
    return Records().isPlayerRecordLost;
}

// The id goes to two places: the record serves this run, and the preferences serve the next one
// should the record never be written.
void DataManager::AdoptNewAccount(const std::string& ca_uid) {
    UserInfo().SetCAUID(ca_uid);
    auto& preferences = Service<platform::Preferences>();
    preferences.SetString(NewAccountKey, ca_uid);
    preferences.Save();
}

void DataManager::ResetUserInfo() {
    // Were the key left, the next InitAllData would find a record without an id and give it the
    // old account again.
    Service<platform::Preferences>().DeleteKey(NewAccountKey);
    // Also clears isPresent, so that SaveAllDataToFile on losing focus does not put an empty
    // record back on the disk.
    Records().userInfoContainer.Set(std::nullopt);
    auto& files = Service<platform::Files>();
    TryFileChange([&] { files.Remove(files.Persistent() / UserInfo().FileName()); });
}

namespace {

// The record comes first and its last good copy second; SetUserInfoAside relies on this order when
// it names the file in its notice.
std::array<platform::Path, 2> SavedUserInfoFiles() {
    const platform::Path record =
        Service<platform::Files>().Persistent() / DataManager::UserInfo().FileName();
    return {record, platform::LastCopyOf(record)};
}

}  // namespace

void DataManager::SetUserInfoAside() {
    auto& files = Service<platform::Files>();
    const std::array<platform::Path, 2> saved = SavedUserInfoFiles();
    std::vector<platform::Path> asides;
    for (const platform::Path& path : saved) asides.push_back(platform::Path(path) += ".orphaned");
    // One suffix is chosen for both names, so the record and its copy remain recognisable as a
    // pair.
    const std::string suffix = platform::FreeSuffix(asides);
    std::optional<std::string> kept;
    for (size_t index = 0; index < saved.size(); ++index) {
        const platform::Path aside = asides[index].string() + suffix;
        // Either file may be missing, and a failed move does not stop the other. The notice names
        // the first that was moved, which is the record itself whenever that succeeded.
        if (files.Exists(saved[index]) && TryFileChange([&] { files.Move(saved[index], aside); }) && !kept)
            kept = aside.string();
    }
    // With nothing moved there is nothing to tell the player, and an earlier notice stays as it
    // was.
    if (!kept) return;
    // Level and coins come from the record in memory, not from the moved file, so this must run
    // before ResetUserInfo empties it.
    const solvanta::UserInfo& player = MyInfo();
    Records().untoldSetAside = SetAsideRecord{*kept, player.GetCurrentGameLevel(), player.coin};
    Log::Error(fmt::format("The player's record, at level {}, is set aside as {}",
                           player.GetCurrentGameLevel(), *kept));
}

std::optional<DataManager::SetAsideRecord> DataManager::TakeSetAsideNotice() {
    // The exchange hands over the notice and clears it in one step, so a second call gives
    // nothing.
    return std::exchange(Records().untoldSetAside, std::nullopt);
}

bool DataManager::IsSetAsideNoticeOwed() {
    return Records().untoldSetAside.has_value();
}

bool DataManager::HasSavedUserInfo() {
    return std::ranges::any_of(SavedUserInfoFiles(), [](const platform::Path& path) {
        return Service<platform::Files>().Exists(path);
    });
}

bool DataManager::IsAbleToOpenStarterPack() {
    // Level 23 is still without the offer and level 24 is the first that can have it, for a player
    // who is not yet a payment user.
    constexpr int LastLevelWithoutOffer = 23;
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(LocalNow()));
    const int dayOfMonth = static_cast<int>(static_cast<unsigned>(today.day()));
    return MyInfo().GetCurrentGameLevel() > LastLevelWithoutOffer && !MyInfo().IsPaymentUser() &&
           StatisticInfo().starter_back_last_close_day != dayOfMonth;
}

void DataManager::OnAppFocus(bool focused) {
    if (focused) {
        // Brings the lives up to date on return. When focus is lost, SaveAllDataToFile does the
        // same itself before it writes.
        UpdateLives();
    } else {
        SaveAllDataToFile();
    }
}

void DataManager::OnAppQuit() {
    Singleton::OnAppQuit();
    // Saving after the base class has handled the quit works because the records belong to the
    // run's state and not to this component.
    SaveAllDataToFile();
}

}  // namespace solvanta
