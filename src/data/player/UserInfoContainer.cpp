#include "data/player/UserInfoContainer.h"

#include <algorithm>

#include "data/state/DefineValues.h"
#include "platform/RecordJson.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta {

UserInfoToSave::UserInfoToSave()
    : DataContainerBase(DefineValues::UserInfoCompression, DefineValues::DEF_UserInfoCacheFileName) {}

void UserInfoToSave::SaveDataToTextFile() {
    statisticInfo.level_try_all_count_this_session = 0;
    DataContainerBase::SaveDataToTextFile();
}

namespace {

// Whether two statements of the lives, made at different moments, come to the same: the same lives, the same
// unlimited time, and the next life due at the same moment, unless they are full.
bool AreTheSameLives(const LifeInfo& one, const LifeInfo& other) {
    if (one.life_count != other.life_count || one.unlimitedLifeEndDate != other.unlimitedLifeEndDate)
        return false;
    return one.IsFull() || one.remainTime + one.lastUpdatedDate == other.remainTime + other.lastUpdatedDate;
}

}  // namespace

std::string UserInfoToSave::ToJsonText() const {
    if (!savedLives || !AreTheSameLives(lifeData, *savedLives)) {
        savedLives = lifeData;
        return platform::ToJsonText(*this);
    }
    UserInfoToSave saved = *this;
    saved.lifeData = *savedLives;
    return platform::ToJsonText(saved);
}

int UserInfoContainer::GetCurrentGameLevel() const {
    return std::min(myInfo.current_game_level, GameOptionInfo::Get().MaxLevel);
}

bool UserInfoContainer::IsMaxLevelCleared() const {
    return myInfo.current_game_level > GameOptionInfo::Get().MaxLevel;
}

int UserInfoContainer::MoveToNextGameLevel() {
    return IsMaxLevelCleared() ? myInfo.current_game_level : myInfo.IncvreaseCurrentGameLevel();
}

void UserInfoContainer::UpdateTutorialProgress(Enum_TutorialCode code) {
    std::erase(tutorialProgressList, code);
}

bool UserInfoContainer::TutorialAvailibilityCheck(Enum_TutorialCode code) const {
    return std::ranges::count(tutorialProgressList, code) > 0;
}

}  // namespace solvanta
