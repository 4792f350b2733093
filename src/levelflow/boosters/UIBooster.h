// The toggle of one start booster. It only previews the choice: the level's start takes the booster.
#pragma once

#include "data/player/BOOSTER_IID.h"
#include "engine/scene/Object.h"

namespace solvanta {

class Text;

class UIBooster : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows the booster unselected, unless its unlimited time is running.
    void Init();
    void OnSelectBooster();

    bool IsOn() const { return isOn; }

private:
    void OnEnable() override { Init(); }
    void OnDisable() override;

    int OwnedCount() const;
    void CheckLock();
    void SetUse(bool use);
    void SetLimitTime();
    void TickLimitTime(float time);
    void SetPartyTimeMode();
    void OpenShop();

    BOOSTER_IID iid = BOOSTER_IID::ROCKET;
    int PartyTimeStep = 0;  // The step of the win streak from which the booster comes free.
    Ref<Object> goCount;
    Ref<Text> txtCount;
    Ref<Object> goLock;
    Ref<Object> goIconCheck;
    Ref<Object> limitTimeObject;
    Ref<Text> txtTime;

    bool isLock = false;
    bool isOn = false;
    bool canUseTimeLimit = false;
};

}  // namespace solvanta
