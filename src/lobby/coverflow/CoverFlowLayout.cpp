/*
 * Lays the cards out in a flat, unrotated row and sizes each by its distance from the focus.
 */
#include "lobby/coverflow/CoverFlowLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Binder.h"

namespace solvanta::CoverFlow {

void CoverFlowLayout::Bind(Binder& bind) {
    CollectionViewLayoutBase::Bind(bind);
    bind.Field("sideGaps", sideGaps);
    bind.Field("centralGap", centralGap);
    bind.Field("sideScale", sideScale);
    bind.Field("centralScale", centralScale);
    bind.Field("wrap", wrap);
}

// With the defaults, the scale is 1.16 at the focus, 1.06 half a card away, and 0.8 from one card
// on.
float CoverFlowLayout::Scaling(float offset) const {
    const float distance = std::abs(offset);
    if (distance >= 1) return sideScale;
    return centralScale + (centralScale - sideScale) * (sideScale - std::min(distance, sideScale));
}

SOLVANTA_COMPONENT(CoverFlowLayout);

}  // namespace solvanta::CoverFlow
