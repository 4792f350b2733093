/*
 * Hands the threshold to the image once, at Start; changing the field later does not reach the
 * image.
 */
#include "framework/render/ImageRayIgnoreAlpha.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Image.h"

namespace solvanta {

void ImageRayIgnoreAlpha::Bind(Binder& bind) {
    bind.Field("threshold", threshold);
}

void ImageRayIgnoreAlpha::Start() {
    Self().Get<Image>()->alphaThreshold = threshold;
}

SOLVANTA_COMPONENT(ImageRayIgnoreAlpha);

}  // namespace solvanta
