// Plays the real game without a window and in virtual time, through the same input as a finger.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

#include "app/Application.h"
#include "drive/DriveError.h"
#include "engine/scene/Object.h"

namespace solvanta::drive {

// Everything here throws DriveError when it fails, and as soon as the game reports a fault.
class Driver {
public:
    // Seconds of game time that the driver waits for something.
    static constexpr double Patience = 30;

    explicit Driver(AppOptions options, int framesPerSecond = 60);

    Application& App() { return application; }

    // A command a line. The error of a line that fails names it.
    void RunScript(std::istream& script, std::string_view scriptName);
    // A relative path that names no file here is taken from the running script's folder, so that a script
    // finds what lies beside it wherever it is run.
    std::filesystem::path Resolve(const std::filesystem::path& path) const;

    // Launches the game the first time, and throws once it has quit.
    void RequireGame();
    void Launch();
    void Quit();

    void Step();
    void Wait(double seconds);

    // Steps until the condition holds. The error reads "waited in vain for " and then `what`.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience = Patience);
    bool TryWaitUntil(const std::function<bool()>& condition, double patience);

    // A name may be a path: "Shop/Close" is a Close anywhere below a Shop.
    Ref<Object> Expect(std::string_view name, double patience = Patience);

    // Waits until the object is on screen, at rest, and would really take the tap.
    void Tap(std::string_view name);

    // Points are measured from the screen's centre, y up.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Back();

    // The window loses the focus, the wall clock moves on, and the focus comes back.
    void LookAway(double seconds);

    // Steps until the game has read all input.
    void DeliverInput();
    void CheckFaults();

private:
    Application application;
    double frameSeconds;
    bool wasLaunched = false;
    std::filesystem::path scriptFolder;
};

}  // namespace solvanta::drive
