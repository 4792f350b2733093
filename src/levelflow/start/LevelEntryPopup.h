// What the three ways into a level share: the goals, the characters, the ad for three moves, and the start.
#pragma once

#include "board/obstacles/BlockSpec.h"
#include "data/levels/LevelData.h"
#include "framework/popup/DefaultPopup.h"
#include "levelflow/RewardedAd.h"
#include "levelflow/goals/GoalList.h"
#include "services/ads/Enum_AD_Type.h"

namespace solvanta {

class FX_PartyTimeCharacter;
class PopupTween;
class STMCharacter;
class UIGoalItem;

class LevelEntryPopup : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void PlayPopupInAnimation() override;

    // The play button. A popup starts one level at most.
    void OnStartLevel();
    virtual void ShowRewardAD();

protected:
    static constexpr char NoLifeLine[] = "라이프 부족";

    void OnEnable() override;

    // Sets the level and its goals. Runs once, though the popup may come back from behind another.
    virtual void SetLevelInfo() = 0;
    virtual void AnnounceWinStreak() = 0;

    // From the lobby: closes the popup, spends a life and enters the level scene.
    virtual void StartLevel();

    void RequestMovesAd(Enum_AD_Type placement);
    void MapToDefaultCodes();

    // False, with an error popup, for a level that the board would refuse.
    bool CheckLevel() const;

    // The life has been spent. enterScene runs once the server has answered, or has failed to.
    void SendLevelStart(Action<> enterScene);

    LevelData level;
    GoalList goals;
    Ref<FX_PartyTimeCharacter> partyTimeCharacter;
    bool hasStarted = false;

private:
    void HandOverLevel() const;
    void ShowMissionCharacter();
    void RewardADResult(bool isRewarded);

    Ref<PopupTween> tween;
    Ref<UIGoalItem> goalObjects;
    AdButtons adButtons;
    Ref<Object> ADButtonPanel;
    BlockCodeTable goalCodeTable;
    Ref<STMCharacter> stmCharacter;
    bool hasOpened = false;
};

}  // namespace solvanta
