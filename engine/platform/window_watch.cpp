/*
 * Records the watched X11 window in g_Watched and learns of its end in three ways: a failed
 * request reaches OnError, SDL hands an event to Follow, or CheckGone asks the server. Each sets
 * Gone, which stays set until Settle puts the previous error handler back and clears the record.
 * Where Watch finds no X11 or lacks a library call, the record stays empty and Gone stays false.
 */
#include "engine/platform/window_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace recess::WindowWatch {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

/// The calls of the display library, in the copy that SDL opened, perhaps at run time.
struct Library {
    Library() {
        void* library = SDL_LoadObject("libX11.so.6");
        if (!library) return;
        SetErrorHandler = reinterpret_cast<decltype(SetErrorHandler)>(SDL_LoadFunction(library, "XSetErrorHandler"));
        Sync = reinterpret_cast<decltype(Sync)>(SDL_LoadFunction(library, "XSync"));
        CheckTypedWindowEvent =
            reinterpret_cast<decltype(CheckTypedWindowEvent)>(SDL_LoadFunction(library, "XCheckTypedWindowEvent"));
    }

    // Watch records nothing unless this holds, so the functions that test Connection can call
    // these pointers without a check.
    bool Complete() const { return SetErrorHandler && Sync && CheckTypedWindowEvent; }

    ErrorHandler (*SetErrorHandler)(ErrorHandler) = nullptr;
    int (*Sync)(Display*, int) = nullptr;
    int (*CheckTypedWindowEvent)(Display*, ::Window, int, XEvent*) = nullptr;
};

/// The display library's state is the process's, and so is this.
struct Watched {
    Display* Connection = nullptr;
    ::Window Window = 0;
    bool Gone = false;
    ErrorHandler Previous = nullptr;
};

Watched g_Watched;

const Library& X() {
    static const Library library;
    return library;
}

int OnError(Display* display, XErrorEvent* error) {
    const bool aboutTheWindow = g_Watched.Window != 0 && error->resourceid == g_Watched.Window;
    if (aboutTheWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        g_Watched.Gone = true;
        return 0;
    }
    // Errors about other resources, or of another kind, are left to the handler that was installed
    // before.
    return g_Watched.Previous ? g_Watched.Previous(display, error) : 0;
}

}

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fails the query below unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !X().Complete()) return;
    g_Watched = {info.info.x11.display, info.info.x11.window, false, X().SetErrorHandler(OnError)};
    // SDL leaves these events off by default, and Follow depends on them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Follow(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& shown = event.syswm.msg->msg.x11.event;
    if (shown.type == DestroyNotify && shown.xdestroywindow.window == g_Watched.Window) g_Watched.Gone = true;
}

bool IsGone() {
    return g_Watched.Gone;
}

bool CheckGone() {
    if (!g_Watched.Connection || g_Watched.Gone) return g_Watched.Gone;
    // Returns once the server has handled all requests sent so far, so a destruction it already
    // knows of is in the queue for the next check. False keeps the queued events.
    X().Sync(g_Watched.Connection, False);
    XEvent destroyed;
    if (X().CheckTypedWindowEvent(g_Watched.Connection, g_Watched.Window, DestroyNotify, &destroyed)) {
        g_Watched.Gone = true;
    }
    return g_Watched.Gone;
}

void Settle() {
    if (!g_Watched.Connection) return;
    // Errors still on their way must arrive while OnError is installed, so this comes before the
    // handler is restored.
    X().Sync(g_Watched.Connection, False);
    X().SetErrorHandler(g_Watched.Previous);
    g_Watched = {};
}

}
