/*
 * Keeps a list of data and a fractional focus index, and lets a layout place the cards around that
 * focus. Touches, taps and steps change only the layout's CurrentIndex and set Dirty; the next
 * Update runs the layout once for all of them. A touch goes from None to Starting, and to Dragging
 * once it has travelled far enough; letting go snaps the focus to a whole card.
 */
#include "lobby/coverflow/UICollectionView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace solvanta::CoverFlow {

void UICollectionView::Bind(Binder& bind) {
    bind.Optional("cell", cell);
    bind.Optional("layout", layout);
    bind.Field("tapSelectEnabled", tapSelectEnabled);
    bind.Field("dragEnabled", dragEnabled);
    bind.Field("dragSpeed", dragSpeed);
    bind.Field("minDragAmount", minDragAmount);
    bind.Field("maxDragAmount", maxDragAmount);
}

void UICollectionView::OnCreate() {
    if (!cell || !layout) return;
    const UICoverflowCellBase::ClickHandler onClick{this, &UICollectionView::OnCellClickEvent};
    layout->RegisterCell(cell, onClick);
    // Other layouts on the same object learn of the card template too, not only the one in use.
    // The bound layout is skipped because it has just been registered.
    for (const Ref<Component>& component : Self().Components()) {
        const auto other = component.As<CollectionViewLayoutBase>();
        if (other && other != layout) other->RegisterCell(cell, onClick);
    }
}

void UICollectionView::Update() {
    if (dragEnabled) TouchDrag();
    if (!layout || !(Dirty || layout->RequiresRelayout)) return;
    layout->Layout(data, cells, dragState == DragState::Dragging);
    Dirty = false;
}

void UICollectionView::SetData(DataList newData) {
    data = std::move(newData);
    Dirty = true;
    // New data is placed at once, without moving over from the old arrangement.
    if (layout) layout->InstantLayout = true;
}

void UICollectionView::UpdateAllCellsData() {
    for (const Ref<UICoverflowCellBase>& card : cells) {
        // After the list has shrunk, a card may still carry an index past its end until the next
        // layout pass.
        if (card->Index < std::ssize(data)) card->SetData(data[card->Index]);
    }
}

void UICollectionView::SelectCellIndex(int nIdx) {
    if (!layout) return Log::Error("SelectCellIndex error layout is null" + std::to_string(nIdx));
    Focus(static_cast<float>(nIdx));
}

void UICollectionView::Focus(float index) {
    layout->CurrentIndex = index;
    Dirty = true;
}

float UICollectionView::Wrapped(float index) const {
    if (!layout->IndexWrap()) return index;
    // Corrects by one turn at most. In a looping row of 10, -0.4 becomes 9.6 and 10.2 becomes 0.2.
    return index < 0 ? index + Count() : index >= Count() ? index - Count() : index;
}

void UICollectionView::StepLeft() {
    // Rounding up first makes a half-dragged row step to the card on its left: 2.4 goes to 2, and
    // 2 goes to 1. From 0 a looping row goes to the last card, and any other row stays at 0.
    if (layout) Focus(std::max(Wrapped(std::ceil(layout->CurrentIndex) - 1), 0.f));
}

void UICollectionView::StepRight() {
    if (layout) Focus(std::min(Wrapped(std::floor(layout->CurrentIndex) + 1), Count() - 1));
}

void UICollectionView::OnCellClickEvent(UICoverflowCellBase& sender, CellClickParam) {
    if (!tapSelectEnabled || dragState == DragState::Dragging || !layout) return;
    // StopDrag may snap the focus to the nearest card, so it has to come before the tapped card is
    // selected.
    StopDrag();
    SelectCellIndex(sender.Index);
}

void UICollectionView::TouchDrag() {
    // With no touch on the screen this runs StopDrag every frame, so a drag whose release was
    // missed still ends and snaps.
    Input::Phase() == TouchPhase::None ? StopDrag() : MouseDrag();
}

void UICollectionView::MouseDrag() {
    if (!layout || data.empty()) return;
    const Vec2 touch = Input::Touch().position;
    if (dragState == DragState::None) {
        if (Input::WasPressed()) StartDrag(touch);
    } else if (Input::Phase() == TouchPhase::Moved) {
        Drag(touch);
    } else if (Input::WasReleased()) {
        StopDrag();
    }
}

void UICollectionView::StartDrag(Vec2 touch) {
    dragState = DragState::Starting;
    totalDrag = {};
    lastScreenPos = dragStartPos = touch;
    fDragTime = Time::Now();
}

void UICollectionView::Drag(Vec2 touch) {
    // Last position minus the new one: a finger moving left gives a positive travel and raises the
    // index.
    const Vec2 travel = glm::clamp((lastScreenPos - touch) / ScreenExtent, -maxDragAmount, maxDragAmount);
    lastScreenPos = touch;
    if (dragState == DragState::Starting) {
        // Adds up distance, not displacement, on each axis. With a threshold of 0.05, three frames
        // of 0.02 start the drag on the third, and only that frame's travel moves the focus.
        totalDrag += glm::abs(travel);
        if (std::max(totalDrag.x, totalDrag.y) < minDragAmount) return;
        dragState = DragState::Dragging;
    }
    Focus(Wrapped(layout->CurrentIndex + travel.x * dragSpeed));
}

void UICollectionView::StopDrag() {
    dragState = DragState::None;
    totalDrag = lastScreenPos = {};
    Dirty = true;
    // The empty check also protects the clamp below, whose upper bound would be -1, under its
    // lower one.
    if (CheckFastDrag() || !layout || data.empty()) return;
    // In a row of 10, a nearest index of 10 wraps to 0 if the row loops and is clamped to 9 if
    // not.
    Focus(std::clamp(Wrapped(static_cast<float>(layout->NearestIndex())), 0.f, Count() - 1));
}

SOLVANTA_COMPONENT(UICollectionView);

}  // namespace solvanta::CoverFlow
