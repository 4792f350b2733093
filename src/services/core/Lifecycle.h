// The moments that a manager can ask its host to tell it about.
#pragma once

namespace solvanta::Halvex {

struct ILifecycle {
    virtual ~ILifecycle() = default;
};

struct IPreInitializable : virtual ILifecycle {
    virtual void PreInitialize() = 0;
};

struct IInitializable : virtual ILifecycle {
    virtual void Initialize() = 0;
};

struct ITick : virtual ILifecycle {
    virtual void Tick() = 0;
};

struct IApplicationFocus : virtual ILifecycle {
    virtual void OnFocusChanged(bool hasFocus) = 0;
};

struct IApplicationPause : virtual ILifecycle {
    virtual void OnPauseChanged(bool pauseStatus) = 0;
};

struct IApplicationQuit : virtual ILifecycle {
    virtual void OnQuit() = 0;
};

struct IDisposable : virtual ILifecycle {
    virtual void Dispose() = 0;
};

}  // namespace solvanta::Halvex
