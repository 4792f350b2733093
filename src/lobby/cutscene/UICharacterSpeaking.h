// One line of a cutscene: the speaker's picture and name, and a balloon with what is said.
#pragma once

#include <string>

#include "engine/render/Atlas.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIObjectWithEffectBase.h"

namespace solvanta {

class Animator;
class Image;
class Text;
struct CutsceneScript;

class UICharacterSpeaking : public UIObjectWithEffectBase {
public:
    // Special episodes are written for any pair of leads. This puts in the names of ours.
    static std::string TranslateCharacterName(std::string targetString);

    void Bind(Binder& bind) override;
    void SetInfo(const CutsceneScript& info);
    void KeepClearOf(Vec2 subject);

    // False while a line is still appearing.
    bool IsAbleToMoveNext() const { return isAbleToSkip; }

    void UIClose() override;
    void PlayOpenAnimation(Action<>) override {}
    void PlayCloseAnimation(Action<> endAnimation) override;
    void OnProgress(float fProgress);

protected:
    void OnCreate() override;

private:
    // A pose that no atlas has leaves the previous picture.
    void SetCharacterImage(const CutsceneScript& info);
    Tween TypeMessage(float seconds);

    Ref<Object> messageBG;
    Ref<Text> speakerName;
    Ref<Text> messageText;
    Ref<Image> characterImage;
    Ref<Object> tweenTextBaloon;
    Ref<Object> tweenCharacter;
    Ref<Animator> lineAnimator;
    Vec2 characterLeftPos{-700, 0};
    Vec2 balloonPos{};
    Vec2 raisedBalloonPos{};
    float raiseBelow = 0;  // For a subject lower on the screen than this.

    Tween inSequence;
    Vec2 defaultTextBaloonScale{};
    Vec2 defaultCharacterScale{};
    Atlas characterLegacyAtlas;
    Atlas characterIntergratedAtlas;
    bool isAbleToSkip = false;
};

}  // namespace solvanta
