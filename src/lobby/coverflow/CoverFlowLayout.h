// A row of cards in which the focused one is the largest.
#pragma once

#include "lobby/coverflow/CollectionViewLayoutBase.h"

namespace solvanta::CoverFlow {

class CoverFlowLayout final : public CollectionViewLayoutBase {
public:
    // In screen widths: from card to card, and from the layout's origin to the focused card.
    float sideGaps = 0.2f;
    float centralGap = 0.3f;
    float sideScale = 0.8f;
    float centralScale = 1;
    bool wrap = false;

    void Bind(Binder& bind) override;

    bool IndexWrap() const override { return wrap; }
    float EulerAngle(float, int) const override { return 0; }
    Vec2 Position(float indexOffset, int) const override { return {TranslationX(indexOffset), 0}; }
    Vec2 Scale(float indexOffset, int) const override { return Vec2(Scaling(indexOffset)); }

    float TranslationX(float offset) const { return (sideGaps * offset + centralGap) * ScreenExtent.x; }
    float Scaling(float offset) const;
};

}  // namespace solvanta::CoverFlow
