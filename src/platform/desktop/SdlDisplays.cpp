/*
 * Provides two displays on top of SdlCanvas: a real window, and one without a screen that exists
 * for captures. The window drains SDL's queue on each TakeEvents, deals with lost textures and
 * size changes itself, and passes on what Translate recognises. Its size makes a round trip: it is
 * loaded before the window is shown, followed while the player resizes it, and saved on
 * destruction. Presenting draws first and then sleeps until the time that the pacer returns.
 */
#include <algorithm>
#include <thread>

#include "platform/FolderLock.h"
#include "platform/FramePacer.h"
#include "platform/WindowSize.h"

#include "platform/desktop/SdlCanvas.h"
#include "platform/desktop/SdlServices.h"

namespace solvanta::platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int SmallestWindowShare = 4;
// A quarter of the logical size each way, a sixteenth of its area. The window is also created at
// this size, until Show picks the real one.
constexpr WindowSize SmallestWindow{LogicalWidth / SmallestWindowShare, LogicalHeight / SmallestWindowShare};

class Window final : public Display {
public:
    Window(const std::string& title, const Bitmap& icon, Files& files)
        : canvas(SdlCanvas::Kind::Window, title, SmallestWindow.width, SmallestWindow.height),
          sizeFile(files),
          pacer(canvas.PresentWaits()) {
        SDL_SetWindowMinimumSize(canvas.Window(), SmallestWindow.width, SmallestWindow.height);
        // The surface only borrows the icon's pixels and is gone at the end of this statement,
        // which is enough because SDL keeps its own copy.
        if (!icon.pixels.empty()) SDL_SetWindowIcon(canvas.Window(), ViewOf(icon).get());
        Show();
    }

    ~Window() override {
        // Without a resize by the player nothing is written, and the stored size stays as it was.
        if (chosen) sizeFile.Save(*chosen);
    }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    std::vector<InputEvent> TakeEvents() override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // The renderer's copies are lost at this event. Once they are dropped, the next draw
            // uploads each texture it needs in full.
            if (event.type == SDL_RENDER_DEVICE_RESET) canvas.ForgetTextures();
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED) NoteSize();
            if (std::optional<InputEvent> known = Translate(event)) events.push_back(std::move(*known));
        }
        if (FolderLock::TakeCallToFront()) ComeForward();
        return events;
    }

    DisplayInfo Info() const override { return canvas.Info(); }
    float PixelScale() const override { return canvas.PixelScale(); }

    bool IsVisible() const override {
        return (SDL_GetWindowFlags(canvas.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    }

    void Present(const DrawList& list) override {
        canvas.Present(list);
        // The refresh rate is asked for every frame, since the window can move to another screen.
        // A time that has already passed makes the sleep return at once.
        std::this_thread::sleep_until(pacer.Presented(FramePacer::Clock::now(), canvas.RefreshRate()));
    }

    Bitmap Capture(const DrawList& list) override { return canvas.Capture(list); }
    void WaitForEvents(double seconds) override {
        // With a null event SDL leaves the event in its queue, where TakeEvents finds it. Seconds
        // are cut to whole milliseconds: 0.25 waits up to 250, and anything below 0.001 does not
        // wait.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
    }

private:
    // Centred in the part of the screen that panels leave free.
    void Show() {
        SDL_Window* window = canvas.Window();
        SDL_Rect usable{};
        // Where SDL cannot tell which part is free, the whole screen is used.
        if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0)
            SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &usable);
        opened = OpeningSize(sizeFile.Load(), {usable.w, usable.h}, SmallestWindow);
        SDL_SetWindowSize(window, opened.width, opened.height);
        // A window larger than the free area starts at its top left corner: 1000 free and 1200
        // wanted would give -100, which becomes 0.
        SDL_SetWindowPosition(window, usable.x + std::max(0, (usable.w - opened.width) / 2),
                              usable.y + std::max(0, (usable.h - opened.height) / 2));
        SDL_ShowWindow(window);

        // The window manager has answered by the time the window is on the screen. One that gave another size
        // sets every size itself, as a tiling one does, and none of them is the player's choice.
        SDL_PumpEvents();
        WindowSize given;
        SDL_GetWindowSize(window, &given.width, &given.height);
        managerSizes = given != opened;
    }

    // A maximised or full-screen window keeps the size that it had before for the next start.
    void NoteSize() {
        if (managerSizes) return;
        if ((SDL_GetWindowFlags(canvas.Window()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0)
            return;
        WindowSize size;
        SDL_GetWindowSize(canvas.Window(), &size.width, &size.height);
        // An event that merely reports the opening size is no choice. After 800 by 600 was opened,
        // a resize to 900 by 600 counts, and from then on so does a return to 800 by 600.
        if (chosen || size != opened) chosen = size;
    }

    // Asked by a copy of the game that was started again, which the player may have done because this
    // one was hidden.
    void ComeForward() {
        if ((SDL_GetWindowFlags(canvas.Window()) & SDL_WINDOW_MINIMIZED) != 0)
            SDL_RestoreWindow(canvas.Window());
        SDL_RaiseWindow(canvas.Window());
    }

    // Gives nothing for events that the game does not use, including all mouse buttons but the
    // left one. Pointer positions are converted to logical ones here.
    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT: return InputEvent{Kind::Quit};
            case SDL_TEXTINPUT: return InputEvent{Kind::Text, {}, event.text.text};
            case SDL_MOUSEMOTION:
                return InputEvent{Kind::Move, canvas.ToLogical(event.motion.x, event.motion.y)};
            case SDL_MOUSEWHEEL:
                return InputEvent{Kind::Scroll, {event.wheel.preciseX, event.wheel.preciseY}};
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return InputEvent{event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                  canvas.ToLogical(event.button.x, event.button.y)};
            // SDL repeats key-down events while a key is held, so holding backspace goes on
            // erasing. Escape is taken on release and gives one Back per press.
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_BACKSPACE) return InputEvent{Kind::Erase};
                if (event.key.keysym.sym == SDLK_RETURN) return InputEvent{Kind::Submit};
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) return InputEvent{Kind::Back};
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Kind::FocusGained};
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Kind::FocusLost};
                break;
        }
        return std::nullopt;
    }

    // Declared first because pacer is initialised from it, and because SDL has to be running
    // before anything else here uses the window.
    SdlCanvas canvas;
    WindowSizeFile sizeFile;
    // The size that Show asked for, against which later sizes are compared.
    WindowSize opened;
    bool managerSizes = false;
    // Empty until the player has resized the window; the destructor saves it.
    std::optional<WindowSize> chosen;
    FramePacer pacer;
};

// Answers everything but Capture from the two numbers it was given, so SDL's video starts only
// with the first capture. A DisplayError therefore comes from there and not from the constructor.
class OffscreenDisplay final : public Display {
public:
    OffscreenDisplay(int width, int height) : width(width), height(height) {}

    std::vector<InputEvent> TakeEvents() override { return {}; }
    DisplayInfo Info() const override { return {.width = width, .height = height, .renderer = "offscreen"}; }

    float PixelScale() const override {
        // The smaller ratio, because the viewport is fitted by the tighter side. For a logical
        // size of 2000 by 1000, an output of 1000 by 400 would give min(0.5, 0.4) = 0.4.
        return std::min(static_cast<float>(width) / LogicalWidth, static_cast<float>(height) / LogicalHeight);
    }

    bool IsVisible() const override { return false; }
    void Present(const DrawList&) override {}
    void WaitForEvents(double) override {}

    Bitmap Capture(const DrawList& list) override {
        // Kept for later captures, which then reuse the textures already uploaded.
        if (!canvas) canvas.emplace(SdlCanvas::Kind::Offscreen, "", width, height);
        return canvas->Capture(list);
    }

private:
    int width;
    int height;
    std::optional<SdlCanvas> canvas;
};

}  // namespace

// SDL allows this call before its video has started, so it also works when OpenWindow has thrown.
bool ShowStartFailure(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

std::shared_ptr<Display> OpenWindow(const std::string& title, Files& files, const Bitmap& icon) {
    return std::make_shared<Window>(title, icon, files);
}

std::shared_ptr<Display> OpenOffscreenDisplay(int width, int height) {
    return std::make_shared<OffscreenDisplay>(width, height);
}

}  // namespace solvanta::platform
