// The data hub: the one way to the player's records. It loads the six cache files, lays the server's replies
// over them, and writes them back when the app loses focus or quits.
//
// The records keep their addresses for the whole run, quitting included; one that was never loaded is empty.
#pragma once

#include <optional>

#include "data/levels/GameLevelDataContainer.h"
#include "data/player/UserInfoContainer.h"
#include "data/state/ContentsData.h"
#include "data/tables/GameInfoContainer.h"
#include "framework/core/Singleton.h"
#include "lobby/progress/AlteredDecorationItemSlotInfoContainer.h"
#include "lobby/progress/EpisodeProgressContainer.h"
#include "lobby/progress/SpecialEpisodeProgressContainer.h"

namespace solvanta {

class UserADLimitInfo;

class DataManager : public Singleton<DataManager> {
public:
    enum class DataManagerReadyFlag {
        None = 0,
        UserInfo = 1,
        GameLevelData = 2,
        GameInfo = 4,
        EpisodeProgress = 8,
        SpecialEpisodeProgress = 16,
        AlteredDecorationSlotInfo = 32,
        Ready = 63,
    };

    static UserInfoContainer& UserInfo();
    static solvanta::UserInfo& MyInfo() { return UserInfo().myInfo; }
    static UserStatisticInfo& StatisticInfo() { return UserInfo().statisticInfo; }
    static const std::string& GetCAUID() { return UserInfo().GetCAUID(); }
    static GameLevelDataContainer& LevelData();
    static GameInfoContainer& GameInfo();
    static LocalGameOption& LocalOption() { return GameInfo().localOption; }
    static EpisodeProgressContainer& EpisodeProgress();
    static SpecialEpisodeProgressContainer& SpecialEpisodeProgress();
    static AlteredDecorationItemSlotInfoContainer& AlteredDecorationItemSlotInfo();
    static ContentsData& ContentsDataInfo();
    static UserADLimitInfo& userAdLimitInfo();
    static bool& IsFirstLobbyOnThisSession();

    // Which list of episodes the lobby shows, the progress through that list, and its current episode.
    static EPISODE_TYPE& CurrentEnteredEpisodeType();
    static EpisodeProgressBase& EnteredEpisodeProgress();
    static int CurrentEpisodeCode() { return EnteredEpisodeProgress().currentEpisodeCode; }

    // Makes the component that listens for focus and quit, and names a preferences file that was set aside.
    static void Init();

    // A file that is missing, or unreadable and then set aside, gives way to the shipped default copy. The
    // sound switches, once loaded, are the run's own and outlast a restart within it.
    static void InitAllData();
    static bool IsReady();
    static void Ready(DataManagerReadyFlag flag);
    static void InitReady();

    // With nothing from the server, the cached record stays.
    static void SetUserDataFromServer(std::optional<UserInfoContainer> container);
    static void SetGameDataFromServer(std::optional<GameInfoContainer> container);
    static void SetEpisodeDataFromServer(std::optional<EpisodeProgressContainer> container);
    static void SetSpecialEpisodeDataFromServer(std::optional<SpecialEpisodeProgressContainer> container);
    static void LoadSpecialEpisodeTextAssets(const SpecialEpisodeProgressContainer& container);

    // Writes nothing in the first two scenes, where the records are not yet the player's.
    static void SaveAllDataToFile();

    // The same for the records that play changes, the player's and the episodes', but in the background.
    // Called whenever they have changed for good, so that a crash costs nothing.
    static void SaveProgress();

    // Whether the player's record could not be read, nor its last good copy: then only a login may bring it
    // back.
    static bool IsPlayerRecordLost();

    // Gives the player the id of an account that was just made for this device. It is kept at once, since the
    // run may end before the player's record is next saved.
    static void AdoptNewAccount(const std::string& ca_uid);

    // Forgets the player, in memory and on disk.
    static void ResetUserInfo();
    // Where a player's record went when it was set aside, and what it held.
    struct SetAsideRecord {
        std::string file;
        int level = 0;
        int coins = 0;
    };

    // Moves the saved record and its last good copy out of the way, for an account that this device can no
    // longer open: under their names plus ".orphaned" and the first number that no record set aside before
    // has taken, so that none is ever overwritten. The player is owed a word on it.
    static void SetUserInfoAside();
    // That word, once.
    static std::optional<SetAsideRecord> TakeSetAsideNotice();
    static bool IsSetAsideNoticeOwed();
    // Whether the record, or its last good copy, is on the disk, whatever it holds.
    static bool HasSavedUserInfo();

    static bool IsAbleToOpenStarterPack();

private:
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
};

}  // namespace solvanta
