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

std::string UserInfoToSave::ToJsonText() const {
    return platform::ToJsonText(*this);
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
