// For developers: starts the countdown "quest", and offers two listeners that show a countdown's time.
#pragma once

#include "engine/ui/Text.h"

namespace solvanta {

class TimeTest : public Component {
public:
    void Bind(Binder& bind) override;
    void timeCallBack1(float time);
    void timeCallBack2(float time);

private:
    void Start() override;

    Ref<Text> text1;
    Ref<Text> text2;
};

}  // namespace solvanta
