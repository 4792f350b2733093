/*
 * Binds each of the handle's signals under its own name, so that a Binder can reach them, after
 * the base class's bindings.
 */
#include "engine/ui/DragHandle.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void DragHandle::Bind(Binder& bind) {
    PointerTarget::Bind(bind);
    bind.Event("onPress", onPress);
    bind.Event("onRelease", onRelease);
    bind.Event("onTap", onTap);
    bind.Event("onDragBegin", onDragBegin);
    bind.Event("onDrag", onDrag);
    bind.Event("onDragEnd", onDragEnd);
}

SOLVANTA_COMPONENT(DragHandle);

}  // namespace solvanta
