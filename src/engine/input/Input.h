// The one finger and the back key, as they stand in this frame.
#pragma once

#include "engine/ui/PointerTarget.h"
#include "platform/Display.h"

namespace solvanta {

class InputField;

// A touch is still present, as Ended, in the frame of its release.
enum class TouchPhase { None, Began, Moved, Stationary, Ended };

class Input {
public:
    static TouchPhase Phase();
    static const Pointer& Touch();
    static bool WasPressed() { return Phase() == TouchPhase::Began; }
    static bool WasReleased() { return Phase() == TouchPhase::Ended; }
    static bool IsDown() { return Phase() != TouchPhase::None && !WasReleased(); }
    static bool WasBackReleased();

    // While the action's owner lives, the back key runs it and the game does not see the key.
    static void CaptureBack(Action<> action);

    // Whether something that blocks taps was under the finger when it last went down or came up.
    static bool IsOverUi();

    // The topmost graphic that blocks taps at a point, and the target that a tap there would go to.
    static Ref<Graphic> HitTest(Vec2 point);
    static Ref<PointerTarget> TapTargetAt(Vec2 point);

    // Queues an event as if the display had reported it. A press and a release never share a frame.
    static void Post(platform::InputEvent event);
    static void PostTap(Vec2 point);
    static bool HasQueuedEvents();

    static Ref<InputField> FocusedField();
    static void Focus(Ref<InputField> field);

private:
    friend class Engine;

    // Handles this frame's share of the queue, and returns the events that concern the whole app.
    static std::vector<platform::InputEvent::Kind> Process();
};

}  // namespace solvanta
