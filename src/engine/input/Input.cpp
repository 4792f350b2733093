/*
 * Turns queued platform events into the state of one finger, the back key and the focused field.
 * Process takes events from the queue once a frame and passes pointer events to Finger, which
 * finds its targets by HitTest and NearestTarget and calls their handlers. HitTest walks the draw
 * order from the front, so taps follow what is seen. All state lives in RunState and ends with the
 * run.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/core/RunState.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/InputField.h"

namespace solvanta {
namespace {

using Kind = platform::InputEvent::Kind;

// How far the finger may wander before a press becomes a drag.
constexpr float DragThreshold = 14;

// Climbs from the hit object through its parents and skips targets that are disabled or do not
// want this kind of event. So a press on a button inside a scrolling list can find the button for
// taps and the list for drags.
Ref<PointerTarget> NearestTarget(const Ref<Graphic>& hit, bool (PointerTarget::*wants)() const) {
    for (Ref<Object> object = hit ? &hit->Self() : nullptr; object; object = object->Parent()) {
        for (const Ref<Component>& component : object->Components()) {
            const auto target = component.As<PointerTarget>();
            if (target && target->IsEnabled() && ((*target).*wants)()) return target;
        }
    }
    return {};
}

class Finger {
public:
    TouchPhase phase = TouchPhase::None;
    Pointer pointer;
    bool overUi = false;

    void BeginFrame() {
        phase = down ? TouchPhase::Stationary : TouchPhase::None;
        pointer.delta = {};
    }

    void Press(Vec2 point) {
        // A second press without a release first ends the old one, so its targets still hear their
        // closing events.
        if (down) Release(pointer.position);
        down = true;
        wandered = false;
        phase = TouchPhase::Began;
        pointer = {point, point, {}};

        const Ref<Graphic> hit = Input::HitTest(point);
        overUi = static_cast<bool>(hit);
        pressed = NearestTarget(hit, &PointerTarget::WantsTaps);
        dragged = NearestTarget(hit, &PointerTarget::WantsDrags);
        // Focus is dropped before the target hears of the press, so a field that takes focus in
        // OnPress keeps it.
        Input::Focus({});
        Tell(pressed, &PointerTarget::OnPress);
    }

    void Move(Vec2 point) {
        if (down && point != pointer.position) {
            // Moves add up: steps of 3 and 4 in one frame give a delta of 7. BeginFrame sets it
            // back to zero.
            pointer.delta += point - pointer.position;
            phase = TouchPhase::Moved;
        }
        // Followed even while the finger is up, since Scroll aims at this position.
        pointer.position = point;
    }

    // Once a frame, however many moves came in.
    void Drag() {
        if (phase != TouchPhase::Moved) return;
        if (!wandered && glm::distance(pointer.position, pointer.pressPosition) > DragThreshold) {
            wandered = true;
            // Once a list takes over the drag, the button under the finger is released and
            // forgotten, so it gets no tap later. If one target wants both, it stays pressed until
            // the finger lifts.
            if (dragged && pressed != dragged) Tell(std::exchange(pressed, {}), &PointerTarget::OnRelease);
            Tell(dragged, &PointerTarget::OnDragBegin);
        }
        if (wandered) Tell(dragged, &PointerTarget::OnDrag);
    }

    void Release(Vec2 point) {
        if (!down) return;
        // The last stretch is delivered as a drag before the phase becomes Ended; after that, the
        // Drag at the end of Process does nothing.
        Move(point);
        Drag();
        down = false;
        phase = TouchPhase::Ended;

        const Ref<Graphic> hit = Input::HitTest(point);
        overUi = static_cast<bool>(hit);
        // Wandering with nothing to drag is no drag, so such a press may still end as a tap if it
        // lifts over the same target.
        const bool wasDrag = wandered && dragged;
        const bool tapped = !wasDrag && pressed && StillOnPressed(hit);
        Tell(pressed, &PointerTarget::OnRelease);
        // Tell checks the target again for each event, because the OnRelease handler may have
        // destroyed or disabled it.
        if (tapped) Tell(pressed, &PointerTarget::OnTap);
        if (wasDrag) Tell(dragged, &PointerTarget::OnDragEnd);
    }

private:
    // A pressed button shrinks, and must not slip from under a finger that rests on its edge.
    bool StillOnPressed(Ref<Graphic> hit) const {
        Object& object = pressed->Self();
        // Hit tests once more with the object at full size, then puts the squash back. The finger
        // may have left the shrunken shape while still being inside the full one.
        if (object.squash != 1) {
            const float squash = std::exchange(object.squash, 1);
            hit = Input::HitTest(pointer.position);
            object.squash = squash;
        }
        return NearestTarget(hit, &PointerTarget::WantsTaps) == pressed;
    }

    void Tell(const Ref<PointerTarget>& target, void (PointerTarget::*event)(const Pointer&)) const {
        if (target && target->IsActiveAndEnabled()) Guarded([&] { ((*target).*event)(pointer); });
    }

    Ref<PointerTarget> pressed;
    Ref<PointerTarget> dragged;
    bool down = false;
    bool wandered = false;
};

struct InputState {
    std::deque<platform::InputEvent> queue;
    Finger finger;
    Ref<InputField> focusedField;
    bool backReleased = false;
    Action<> backCapture;
};

InputState& State() {
    return RunState<InputState>();
}

void Scroll(Vec2 turns) {
    const auto target = NearestTarget(Input::HitTest(Input::Touch().position), &PointerTarget::WantsDrags);
    if (target) Guarded([&] { target->OnScroll(turns); });
}

void Edit(const platform::InputEvent& event) {
    // Text that arrives while no active field has the focus is dropped.
    const Ref<InputField> field = Input::FocusedField();
    if (!field) return;
    if (event.kind == Kind::Text) field->Type(event.text);
    if (event.kind == Kind::Erase) field->EraseLast();
    if (event.kind == Kind::Submit) field->onSubmit(field->GetText());
}

}  // namespace

TouchPhase Input::Phase() {
    return State().finger.phase;
}

const Pointer& Input::Touch() {
    return State().finger.pointer;
}

bool Input::WasBackReleased() {
    return State().backReleased;
}

bool Input::IsOverUi() {
    return State().finger.overUi;
}

Ref<Graphic> Input::HitTest(Vec2 point) {
    const std::vector<DrawOrder::Entry>& entries = DrawOrder::Collect();
    // Entries run from back to front, so the first match from the end is the topmost.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->takesTaps || !entry->graphic->blocksTaps) continue;
        if (entry->clip && !entry->clip->Contains(point)) continue;
        // The point is brought into the graphic's own space. Collect leaves out flat transforms,
        // so there is an inverse to apply.
        if (entry->graphic->Covers(entry->transform.Inverse().Apply(point))) return entry->graphic;
    }
    return {};
}

Ref<PointerTarget> Input::TapTargetAt(Vec2 point) {
    return NearestTarget(HitTest(point), &PointerTarget::WantsTaps);
}

void Input::CaptureBack(Action<> action) {
    State().backCapture = std::move(action);
}

void Input::Post(platform::InputEvent event) {
    State().queue.push_back(std::move(event));
}

void Input::PostTap(Vec2 point) {
    Post({Kind::Press, point});
    Post({Kind::Release, point});
}

bool Input::HasQueuedEvents() {
    return !State().queue.empty();
}

Ref<InputField> Input::FocusedField() {
    const Ref<InputField> field = State().focusedField;
    // A field that is inactive for now only reads as unfocused; the stored focus remains and
    // counts again when the field comes back.
    return field && field->IsActiveAndEnabled() ? field : nullptr;
}

void Input::Focus(Ref<InputField> field) {
    State().focusedField = field;
}

std::vector<Kind> Input::Process() {
    InputState& state = State();
    state.finger.BeginFrame();
    state.backReleased = false;

    std::vector<Kind> appEvents;
    // Stops after a press, a release or an uncaptured back key and leaves the rest for later
    // frames. So PostTap shows Began in one frame and Ended in the next, and code that polls once
    // a frame sees both.
    while (!state.queue.empty() && !WasPressed() && !WasReleased() && !state.backReleased) {
        const platform::InputEvent event = std::move(state.queue.front());
        state.queue.pop_front();
        switch (event.kind) {
            case Kind::Press: state.finger.Press(event.point); break;
            case Kind::Move: state.finger.Move(event.point); break;
            case Kind::Release: state.finger.Release(event.point); break;
            case Kind::Scroll: Scroll(event.point); break;
            case Kind::Back:
                // Settled before the action runs. A captured key leaves this false, so the loop
                // goes on to the next event.
                state.backReleased = !state.backCapture;
                Guarded(state.backCapture);
                break;
            case Kind::Text:
            case Kind::Erase:
            case Kind::Submit: Edit(event); break;
            case Kind::FocusGained:
            case Kind::FocusLost:
            case Kind::Quit: appEvents.push_back(event.kind); break;
        }
    }
    // Runs after the loop, so several moves make one OnDrag with their summed delta.
    state.finger.Drag();
    return appEvents;
}

}  // namespace solvanta
