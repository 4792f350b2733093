/*
 * Names each window's log and ties its opening to the back key.
 */
#include "framework/ui/UIObjectBase.h"

#include "engine/core/TypeName.h"

namespace solvanta {

void UIObjectBase::OnCreate() {
    // typeid gives the derived class, so the log carries its name.
    myLog = TLog(TypeName(typeid(*this)), true);
}

void UIObjectBackButtonBase::UIOpen() {
    // UIClose is virtual, so the key runs the derived window's version.
    RegisterCloseButtonEvent({this, &UIObjectBackButtonBase::UIClose});
}

}  // namespace solvanta
