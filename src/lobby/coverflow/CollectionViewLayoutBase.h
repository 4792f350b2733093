// Keeps alive the cards around the focus, and moves each to the place that a derived class gives it.
#pragma once

#include "lobby/coverflow/UICoverflowCellBase.h"

namespace solvanta::CoverFlow {

using DataList = std::vector<std::any>;
using CellList = std::vector<Ref<UICoverflowCellBase>>;

class CollectionViewLayoutBase : public Component {
public:
    float animTime = 1;
    int maxCells = 16;
    float CurrentIndex = 0;  // Fractional while the row is dragged.
    bool RequiresRelayout = false;
    bool InstantLayout = false;

    static int Sign(float x) { return (x > 0) - (x < 0); }

    void Bind(Binder& bind) override;
    void RegisterCell(const Template& cell, UICoverflowCellBase::ClickHandler onCellClick);
    void PrepareCells(const DataList& data, CellList& cells);

    // Halfway between two cards, the even one.
    int NearestIndex() const;

    virtual int TotalCellsNeeded() const { return maxCells; }
    virtual bool IndexWrap() const { return false; }
    virtual void Layout(const DataList& data, CellList& cells, bool dragging);
    virtual float EulerAngle(float indexOffset, int cellIndex) const = 0;
    virtual Vec2 Position(float indexOffset, int cellIndex) const = 0;
    virtual Vec2 Scale(float indexOffset, int cellIndex) const = 0;
    virtual float Alpha(float /*indexOffset*/, int /*cellIndex*/) const { return 1; }

protected:
    virtual void PreLayout(const DataList&, CellList&, bool /*dragging*/) {}
    virtual void PostLayout(const DataList&, CellList&, bool /*dragging*/) {}

private:
    std::vector<int> LiveIndices(int count) const;
    void Place(UICoverflowCellBase& cell);
    void Glide(UICoverflowCellBase& cell, bool dragging);

    std::string CellInUse;
    UICoverflowCellBase::ClickHandler OnCellClick;
};

}  // namespace solvanta::CoverFlow
