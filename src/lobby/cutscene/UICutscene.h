// Plays a cutscene between letterbox bars, a line a tap, and holds back what has to wait for its end.
#pragma once

#include <deque>

#include "engine/tween/Tween.h"
#include "framework/ui/UIObjectBase.h"
#include "lobby/cutscene/CutsceneDataContainer.h"

namespace solvanta {

class Image;
class Text;
class UICharacterSpeaking;

class UICutscene : public UIObjectBase {
public:
    void Bind(Binder& bind) override;
    void SetCutSceneInfo(CutsceneDataContainer info);
    void UIOpen() override;
    void UIClose() override;

    // Runs the action now and returns true, or else queues it. Each cutscene's end runs one queued action.
    bool AddNextOrPlay(Action<> nextAction);

    // The three steps above in one. The balloon keeps clear of the subject, a point of the screen.
    void Play(const CutsceneDataContainer& info, Action<> nextAction, Vec2 subject = {});

    // From the opening until the bars have slid out.
    bool IsPlaying() const { return isPlaying; }

    void OnClick();
    void OnSkipButton();

private:
    Tween SlideBars(float inwards);
    void OnCompleteBlockerTween();
    void ShowCharacterSpeaking();
    void OnClosed();
    bool HasLinesLeft() const { return nCurrentCutsceneIdx < cutsceneInfo.cutsceneScripts.size(); }

    float CoverMoveSize = 150;
    Ref<Image> blocker;
    Ref<Object> topBlocker;
    Ref<Object> bottomBlocker;
    Ref<Object> tapAnywhereText;
    Ref<UICharacterSpeaking> uiCharacterSpeaking;
    Ref<Text> skipText;

    Tween inSequence;
    CutsceneDataContainer cutsceneInfo;
    size_t nCurrentCutsceneIdx = 0;
    std::deque<Action<>> nextActionQueue;
    bool isPlaying = false;
    bool isClosing = false;
};

}  // namespace solvanta
