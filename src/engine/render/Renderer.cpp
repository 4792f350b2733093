/*
 * Turns the ordered graphics into one draw list, which is kept for the run and refilled on each
 * build. Presenting and capturing both begin with a full rebuild, so neither relies on the other
 * having run.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"

namespace solvanta {
namespace {

struct RenderState {
    platform::DrawList list;
    Signal<platform::DrawList&> postEffects;
};

}  // namespace

const platform::DrawList& Renderer::BuildDrawList() {
    platform::DrawList& list = RunState<RenderState>().list;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();

    // The painter sizes its footprints by the batches in the list, so it is made only after the
    // clearing.
    Painter painter(list, Service<platform::Display>().PixelScale());
    for (const DrawOrder::Entry& entry : DrawOrder::Collect()) {
        if (entry.alpha <= 0 || (entry.clip && entry.clip->IsEmpty())) continue;
        painter.Place(entry.transform, entry.alpha, entry.clip);
        Guarded([&] { entry.graphic->Draw(painter); });
    }
    PostEffects()(list);
    return list;
}

platform::Bitmap Renderer::Capture() {
    return Service<platform::Display>().Capture(BuildDrawList());
}

Signal<platform::DrawList&>& Renderer::PostEffects() {
    return RunState<RenderState>().postEffects;
}

void Renderer::Present() {
    auto& display = Service<platform::Display>();
    // A display that is not visible costs no rebuild.
    if (display.IsVisible()) display.Present(BuildDrawList());
}

}  // namespace solvanta
