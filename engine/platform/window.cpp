#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "engine/core/journal.h"
#include "engine/input/input_feed.h"
#include "engine/input/screen.h"
#include "engine/platform/window_input.h"
#include "engine/platform/window_watch.h"
#include "engine/render/gl/renderer.h"

namespace recess {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kUsualHeight = 960;
constexpr float kMostOfDesktop = 0.9f;
/// A software driver draws no wider than this and the picture is stretched, so that a large window stays playable.
constexpr float kWidestSoftwarePicture = 640;
/// When slow pictures outnumber the others by this many, a software driver is spared the finer touches.
constexpr int kSlowPicturesBorne = 30;
constexpr Uint64 kSlowPictureMilliseconds = 55;
constexpr int kHiddenWaitMilliseconds = 500;

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

/// SDL's video, for as long as this lasts.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        HasDisplay = Start() && !ShowsNothing(SDL_GetCurrentVideoDriver());
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    bool HasDisplay;

private:
    /// Without a display SDL falls back on a driver that shows nothing.
    static bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

    /// Tries the drivers one by one, as SDL would, but leaves out a Wayland that has nowhere to look for its
    /// server: trying it only prints a warning of the system's own before our plain sentence.
    static bool Start() {
        if (SDL_getenv(SDL_HINT_VIDEODRIVER) != nullptr) return SDL_Init(SDL_INIT_VIDEO) == 0;
        const char* server = SDL_getenv("WAYLAND_DISPLAY");
        const bool waylandReachable = SDL_getenv("XDG_RUNTIME_DIR") != nullptr || (server && server[0] == '/');
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            const std::string_view driver = SDL_GetVideoDriver(i);
            if (ShowsNothing(driver)) break;
            if (driver == "wayland" && !waylandReachable) continue;
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.data());
            if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        }
        return false;
    }
};

glm::ivec2 UsualSize() {
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int height = known ? std::min(kUsualHeight, FloorToInt(desktop.h * kMostOfDesktop)) : kUsualHeight;
    return {RoundToInt(height * Screen::kWidth / Screen::kBaseHeight), height};
}

/// A driver that draws in software starts a thread per core. Beyond eight they gain little on a picture this small and
/// take the rest of a large machine; fewer than that miss thirty pictures a second in the busier scenes. Only such a
/// driver reads this, and only when its context is made; a choice of the user's stands.
void LimitSoftwareThreads() {
    constexpr unsigned kMostSoftwareThreads = 8;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostSoftwareThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
}

/// A touchpad reports its fingers too, but they are nowhere on the screen.
bool IsTouchpadPress(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
}

class SdlWindow final : public Window {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override {
        Join();
        m_Renderer.reset();
        m_Context.reset();
        m_Window.reset();
        WindowWatch::Settle();
    }

    /// Answers what went wrong, if anything.
    std::optional<std::string> Start(const std::string& title, std::optional<glm::ivec2> wantedSize) {
        if (!m_Video.HasDisplay) return "there is no display to open a window on";
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        LimitSoftwareThreads();
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        const glm::ivec2 size = wantedSize.value_or(UsualSize());
        m_Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (m_Window) m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
        if (!m_Context)
            return fmt::format("the game needs OpenGL ES 3.0, which this display lacks ({})", SDL_GetError());

        WindowWatch::Watch(m_Window.get());
        SDL_SetWindowMinimumSize(m_Window.get(), kSmallestSide, kSmallestSide);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        FitScreen();
        MakeRendererApart();
        return std::nullopt;
    }

    void ReadEvents() override {
        if (InputFeed::IsKeyboardCaptured() != (SDL_IsTextInputActive() == SDL_TRUE)) {
            InputFeed::IsKeyboardCaptured() ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        if (IsHidden()) SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) m_Closed = true;
            WindowWatch::Follow(event);
            if (event.type == SDL_WINDOWEVENT) Follow(event.window);
            if (!IsTouchpadPress(event)) m_Input.Feed(event, m_Size);
        }
    }

    void Draw() override {
        gl::Renderer& renderer = Ready();
        const Rect area = ShownArea();
        if (const auto request = TakeCaptureRequest()) Capture(*request, area.Size());
        const Uint64 began = SDL_GetTicks64();
        renderer.Draw(PictureSize(area));
        // As late as can be, since the driver asks the window for its size as soon as the picture goes into it.
        if (WindowWatch::CheckGone()) return;
        renderer.Present(area.Min, area.Size());
        SDL_GL_SwapWindow(m_Window.get());
        if (m_Software) WatchSpeed(SDL_GetTicks64() - began);
    }

    bool DrawsSlowly() const override { return m_Software; }
    bool IsClosed() const override { return m_Closed || WindowWatch::IsGone(); }
    bool IsHidden() const override {
        return SDL_GetWindowFlags(m_Window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    }
    bool HasFocus() const override { return m_Focused && !IsHidden(); }

private:
    /// The renderer is made, and its first picture readied, on a thread of its own that holds the context meanwhile,
    /// while the game builds its scene: a software driver spends a good part of the first picture building code.
    void MakeRendererApart() {
        const Rect area = ShownArea();
        m_Software = gl::Renderer::DriverDrawsInSoftware();
        SDL_GL_MakeCurrent(m_Window.get(), nullptr);
        m_Making = std::async(std::launch::async, [this, area] {
            SDL_GL_MakeCurrent(m_Window.get(), m_Context.get());
            m_Renderer.emplace();
            m_Renderer->Prepare(PictureSize(area));
            m_Renderer->Present(area.Min, area.Size());
            m_Renderer->WarmUp(m_Wanted);
            SDL_GL_MakeCurrent(m_Window.get(), nullptr);
        });
    }

    /// Waits for the renderer to be made, and takes the context back onto this thread.
    void Join() {
        if (!m_Making.valid()) return;
        m_Wanted = true;
        m_Making.get();
        SDL_GL_MakeCurrent(m_Window.get(), m_Context.get());
    }

    gl::Renderer& Ready() {
        Join();
        return *m_Renderer;
    }

    Rect ShownArea() const {
        glm::ivec2 pixels;
        SDL_GL_GetDrawableSize(m_Window.get(), &pixels.x, &pixels.y);
        return Screen::AreaInWindow(pixels);
    }

    glm::ivec2 PictureSize(const Rect& area) const {
        const float scale = m_Software ? std::min(1.f, kWidestSoftwarePicture / area.Width()) : 1;
        return glm::round(area.Size() * scale);
    }

    void Follow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: m_Focused = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: m_Focused = false; [[fallthrough]];
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: m_Input.ReleaseAll(); break;
            default: break;
        }
    }

    void WatchSpeed(Uint64 milliseconds) {
        if (m_SlowPictures == kSlowPicturesBorne) return;
        m_SlowPictures = std::max(0, m_SlowPictures + (milliseconds > kSlowPictureMilliseconds ? 1 : -1));
        if (m_SlowPictures < kSlowPicturesBorne) return;
        Log::Info("Drawing is slow, so edges are no longer smoothed");
        Ready().DrawRoughly();
    }

    void FitScreen() {
        SDL_GetWindowSize(m_Window.get(), &m_Size.x, &m_Size.y);
        Screen::FitWindow(m_Size.x, m_Size.y);
    }

    void Capture(const CaptureRequest& request, glm::ivec2 shownSize) {
        constexpr int kLargestFactor = 4;
        Ready().Draw(shownSize * Clamp(request.SizeFactor, 1, kLargestFactor));
        if (!Ready().Read().SavePng(request.File)) {
            Log::Error(fmt::format("Cannot save the screenshot {}", request.File.string()));
        }
    }

    Video m_Video;
    WindowHandle m_Window{nullptr, SDL_DestroyWindow};
    ContextHandle m_Context{nullptr, SDL_GL_DeleteContext};
    std::optional<gl::Renderer> m_Renderer;
    /// While the renderer is being made, and told to be quick once it is wanted.
    std::future<void> m_Making;
    std::atomic<bool> m_Wanted = false;
    bool m_Software = false;
    WindowInput m_Input;
    glm::ivec2 m_Size{0};
    int m_SlowPictures = 0;
    bool m_Focused = true;
    bool m_Closed = false;
};

}

std::unique_ptr<Window> Window::Open(const std::string& title, std::optional<glm::ivec2> size, std::string& error) {
    auto window = std::make_unique<SdlWindow>();
    const auto problem = window->Start(title, size);
    if (!problem) return window;
    error = *problem;
    return nullptr;
}

}
