/*
 * Adds two things to the collection view: a short, quick swipe moves on by one card instead of
 * snapping to the nearest, and a click marked as a confirmation is reported to the registered
 * action with its episode numbers.
 */
#include "lobby/coverflow/UICoverFlowView.h"

#include <cmath>

#include "data/state/DefineValues.h"
#include "engine/assets/Binder.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/util/MathUtil.h"

namespace solvanta {
namespace {

constexpr double MinFlickSeconds = 0.05;
constexpr double MaxFlickSeconds = 0.3;
constexpr float MinFlickDistance = 2;
constexpr float MaxFlickDistance = 600;

}  // namespace

void UICoverFlowView::OnCellClickEvent(CoverFlow::UICoverflowCellBase& sender, CellClickParam args) {
    UICollectionView::OnCellClickEvent(sender, args);
    // Confirmations are passed on even where the base ignores the click, as it does during a drag.
    if (args.IsConfirmation) onSwitchEpisode(args.episodeID, args.episodeSubID, true);
}

bool UICoverFlowView::CheckFastDrag() {
    // The base also calls this on frames without a touch, when the stored start belongs to an
    // earlier one.
    if (Input::Phase() == TouchPhase::None) return false;
    const float totalMoveX = (dragStartPos.x - Input::Touch().position.x) / DefineValues::CanvasScaleFactor();
    const bool isFlick = MathUtil::IsRange(MinFlickSeconds, MaxFlickSeconds, Time::Now() - fDragTime) &&
                         MathUtil::IsRange(MinFlickDistance, MaxFlickDistance, std::abs(totalMoveX));
    // The drag has already shifted the focus: from 3, a swipe left may have reached 3.2, and
    // StepRight then lands on 4.
    if (isFlick) totalMoveX < 0 ? StepLeft() : StepRight();
    return isFlick;
}

SOLVANTA_COMPONENT(UICoverFlowView);

}  // namespace solvanta
