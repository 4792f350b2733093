// Turns presses and releases on the level screen into moves.
#pragma once

#include <optional>

#include "board/BoardTypes.h"
#include "framework/core/Singleton.h"

namespace solvanta {

class IngameTouchManager : public Singleton<IngameTouchManager> {
public:
    void Lock() { isLock = true; }
    void Unlock() { isLock = false; }
    bool IsLock() const { return isLock; }

    // Whether a tap on a tile would reach it now.
    bool TakesTaps() const;

private:
    void Update() override;
    void Press(Vec2 point);
    void CastRay(Vec2 point);
    bool IsMeantForUI() const;

    bool isLock = false;
    bool isPressOnPopup = false;  // The back key can pause over an armed item or a tutorial step.
    std::optional<Coordi> lastCell;
    double pressTime = 0;
};

}  // namespace solvanta
