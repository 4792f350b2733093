#include "framework/ui/UnsavedNotice.h"

#include "engine/Prelude.h"
#include "platform/Files.h"

namespace solvanta {

using platform::WriteFault;

void UnsavedNotice::Bind(Binder& bind) {
    bind.Field("banner", banner);
    bind.Field("diskFull", diskFull);
    bind.Field("notAllowed", notAllowed);
    bind.Field("deviceFault", deviceFault);
    bind.Field("otherFault", otherFault);
}

void UnsavedNotice::Update() {
    const std::optional<platform::FileError> unsaved = Service<platform::Files>().Unsaved();
    banner->SetActive(unsaved.has_value());
    if (!unsaved) return;
    const WriteFault fault = platform::WriteFaultOf(*unsaved);
    diskFull->SetActive(fault == WriteFault::DiskFull);
    notAllowed->SetActive(fault == WriteFault::NotAllowed);
    deviceFault->SetActive(fault == WriteFault::DeviceFault);
    otherFault->SetActive(fault == WriteFault::Other);
}

SOLVANTA_COMPONENT(UnsavedNotice);

}  // namespace solvanta
