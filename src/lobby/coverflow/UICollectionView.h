// A list shown as cards, which the finger drags along and which snaps to the nearest card when let go.
#pragma once

#include "lobby/coverflow/CollectionViewLayoutBase.h"

namespace solvanta::CoverFlow {

class UICollectionView : public Component {
public:
    enum class DragState { None, Starting, Dragging };

    bool tapSelectEnabled = true;
    bool dragEnabled = true;

    void Bind(Binder& bind) override;

    const DataList& Data() const { return data; }
    void SetData(DataList newData);
    const CellList& Cells() const { return cells; }
    void UpdateAllCellsData();

    void Relayout() { Dirty = true; }
    void SelectCellIndex(int nIdx);
    void StepLeft();
    void StepRight();

    // As the frame's own drag handling, but it leaves a row that nobody touches alone.
    void MouseDrag();

protected:
    void OnCreate() override;
    virtual void OnCellClickEvent(UICoverflowCellBase& sender, CellClickParam args);

    // True when the touch that is ending has moved the focus by itself, so that there is nothing to snap.
    virtual bool CheckFastDrag() { return false; }

    Vec2 dragStartPos{};
    double fDragTime = 0;

private:
    void Update() override;
    void TouchDrag();
    void StartDrag(Vec2 touch);
    void Drag(Vec2 touch);
    void StopDrag();
    void Focus(float index);
    float Count() const { return static_cast<float>(data.size()); }
    float Wrapped(float index) const;

    Template cell;
    Ref<CollectionViewLayoutBase> layout;
    float dragSpeed = 1;  // Cards for a screen's width of travel.

    // Shares of the screen: the travel that turns a touch into a drag, and the most that one frame counts.
    float minDragAmount = 0.05f;
    float maxDragAmount = 0.2f;

    DragState dragState = DragState::None;
    Vec2 lastScreenPos{};
    Vec2 totalDrag{};
    bool Dirty = false;
    DataList data;
    CellList cells;
};

}  // namespace solvanta::CoverFlow
