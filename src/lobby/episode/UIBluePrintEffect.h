// Unrolls the episode's blueprint over the room for a few seconds.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIObjectBase.h"

namespace solvanta {

class Image;

class UIBluePrintEffect : public UIObjectBase {
public:
    static constexpr float OpenTweenTime = 2;
    static constexpr float CloseTweenTime = 1;
    static constexpr float AutoCloseTime = 4;

    void Bind(Binder& bind) override;
    void SetImage(Sprite front);
    void UIOpen() override;
    void UIClose() override;

protected:
    void OnCreate() override;

private:
    void MoveCorner(Vec2 to, float seconds, Action<> onArrival = {});
    void OnRolledUp();

    Ref<Object> goBlocker;
    Ref<Object> _Front;  // The page's loose corner. The page lies flat when that is at its parent's origin.
    Ref<Image> imageBack;
    Vec2 _originPos{};
    Tween autoClose;
};

}  // namespace solvanta
