// Shows the banner for a cleared level and then raises "complete". A clear on the last move is a super clear.
#pragma once

#include "framework/events/EventDispatcher.h"

namespace solvanta {

class LevelClearTextEffect : public EventDispatcher {
public:
    void Bind(Binder& bind) override;
    void Play();

private:
    void OnCreate() override { HideBanners(); }
    void HideBanners();
    void Finish();

    Ref<Object> NormalClear;
    Ref<Object> SuperClear;
    Ref<Object> Blocker;
};

}  // namespace solvanta
