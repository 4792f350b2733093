// A window: it opens and closes by itself, outside the popup stack.
#pragma once

#include "framework/log/TLog.h"
#include "framework/ui/UIObject.h"

namespace solvanta {

class UIObjectBase : public UIObject {
public:
    virtual void UIOpen() = 0;
    virtual void UIClose() = 0;

protected:
    void OnCreate() override;

    TLog myLog;
};

// A window that the back key closes while it is open.
class UIObjectBackButtonBase : public UIObjectBase {
public:
    void UIOpen() override;
    void UIClose() override { RemoveCloseButtonEvent(); }
};

}  // namespace solvanta
