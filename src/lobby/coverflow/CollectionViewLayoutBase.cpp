/*
 * Turns CurrentIndex into a set of live cards and a place for each. Layout first lets PrepareCells
 * drop the cards out of range and make the missing ones, then works out each card's signed
 * distance from the focus. The derived class maps that distance to position, rotation and scale,
 * which Place applies at once and Glide approaches with tweens.
 */
#include "lobby/coverflow/CollectionViewLayoutBase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"
#include "lobby/coverflow/CellPoolService.h"

namespace solvanta::CoverFlow {
namespace {

// Nearer than this, the tweens that are already running finish the job.
constexpr float PositionTolerance = 0.05f;
constexpr float Tolerance = 0.001f;

}  // namespace

void CollectionViewLayoutBase::Bind(Binder& bind) {
    bind.Field("animTime", animTime);
    bind.Field("maxCells", maxCells);
}

void CollectionViewLayoutBase::RegisterCell(const Template& cell,
                                            UICoverflowCellBase::ClickHandler onCellClick) {
    CellInUse = CellPoolService::Instance()->RegisterCell(cell);
    // Registering without a handler keeps the one already set.
    if (onCellClick) OnCellClick = std::move(onCellClick);
}

int CollectionViewLayoutBase::NearestIndex() const {
    return static_cast<int>(std::lrint(CurrentIndex));
}

// Takes half the needed cards on each side of the focus. With 20 items, 16 needed and the focus at
// 10, that is 2 to 18. Without wrapping, a range that runs over an end is shifted back inside:
// focus 3 gives -5 to 11, which becomes 0 to 16.
std::vector<int> CollectionViewLayoutBase::LiveIndices(int count) const {
    if (count == 0) return {};
    const int needed = std::min(TotalCellsNeeded(), count);
    int first = NearestIndex() - needed / 2;
    int last = NearestIndex() + needed / 2;
    if (!IndexWrap()) {
        if (first < 0) {
            first = 0;
            last = needed;
        }
        if (last >= count) {
            first = std::max(0, count - 1 - maxCells);
            last = count - 1;
        }
    }
    std::vector<int> indices;
    // The double modulo brings negative positions into range. A wrapped row of 4 around 0 yields
    // 2, 3, 0, 1, 2; PrepareCells finds the card for the second 2 already there and makes no
    // other.
    for (int position = first; position <= last; ++position)
        indices.push_back((position % count + count) % count);
    return indices;
}

void CollectionViewLayoutBase::PrepareCells(const DataList& data, CellList& cells) {
    const std::vector<int> live = LiveIndices(static_cast<int>(data.size()));
    for (const Ref<UICoverflowCellBase>& cell : cells) {
        cell->Snap = false;
        if (std::ranges::count(live, cell->Index) == 0) cell->SetActive(false);
    }
    std::erase_if(cells, [](const auto& cell) { return !cell->IsActive; });

    for (const int index : live) {
        const auto kept = std::ranges::find(cells, index, [](const auto& cell) { return cell->Index; });
        if (kept != cells.end()) {
            // A kept card takes new data only when its own is empty; replacing the item in the
            // list does not reach it.
            if (!(*kept)->Data.has_value()) (*kept)->SetData(data[index]);
            continue;
        }
        const Ref<UICoverflowCellBase> cell = CellPoolService::Instance()->CreateCell(CellInUse, Self());
        cell->Self().position = {};
        cell->Index = index;
        // A new card starts at the origin, so it is placed outright instead of sliding in from
        // there. The next pass clears the mark.
        cell->Snap = true;
        cell->SetData(data[index]);
        cell->OnClickEvent.Add(OnCellClick);
        cells.push_back(cell);
    }
}

void CollectionViewLayoutBase::Layout(const DataList& data, CellList& cells, bool dragging) {
    PrepareCells(data, cells);
    PreLayout(data, cells, dragging);

    const auto count = static_cast<float>(data.size());
    const float half = std::floor(count / 2);
    for (const Ref<UICoverflowCellBase>& cell : cells) {
        float offset = static_cast<float>(cell->Index) - CurrentIndex;
        // Takes the shorter way round: of 10 cards with the focus at 1, card 9 lies at 8 - 10 =
        // -2.
        if (IndexWrap() && std::abs(offset) > half) offset -= std::copysign(count, offset);
        // A card that goes from offset 5 to -4 in that row has changed ends, and would otherwise
        // glide across the whole view.
        const bool crossedSeam = IndexWrap() && std::abs(cell->FlowIndexOffset - offset) > half;
        cell->FlowIndexOffset = offset;
        InstantLayout || cell->Snap || crossedSeam ? Place(*cell) : Glide(*cell, dragging);
    }

    PostLayout(data, cells, dragging);
    // Cleared last, so that both hooks can still read the flags.
    RequiresRelayout = InstantLayout = false;
}

void CollectionViewLayoutBase::Place(UICoverflowCellBase& cell) {
    Object& card = cell.Self();
    // A tween still running would pull the card away from the place set below.
    tween::KillAll(card);
    card.position = Position(cell.FlowIndexOffset, cell.Index);
    card.rotation = EulerAngle(cell.FlowIndexOffset, cell.Index);
    card.scale = Scale(cell.FlowIndexOffset, cell.Index);
    cell.CurrentFocused(cell.Index == NearestIndex());
    cell.SetActive(true);
}

// Every pass adds tweens and kills none: the newest moves the card, and the oldest, as it ends, tells the
// card whether it has the focus.
void CollectionViewLayoutBase::Glide(UICoverflowCellBase& cell, bool dragging) {
    Object& card = cell.Self();
    const Vec2 position = Position(cell.FlowIndexOffset, cell.Index);
    const float rotation = EulerAngle(cell.FlowIndexOffset, cell.Index);
    const Vec2 scale = Scale(cell.FlowIndexOffset, cell.Index);

    if (glm::distance(card.position, position) > PositionTolerance) {
        Tween move = tween::Move(card, position, animTime);
        // No focus is reported for moves begun during a drag. The nearest index is read when the
        // tween ends, not when it starts.
        if (!dragging)
            move.OnComplete({this, [this, &cell] { cell.CurrentFocused(cell.Index == NearestIndex()); }});
    }
    if (std::abs(card.rotation - rotation) > Tolerance) tween::Rotate(card, rotation, animTime);
    if (glm::distance(card.scale, scale) > Tolerance) tween::Scale(card, scale, animTime);
}

}  // namespace solvanta::CoverFlow
