#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/vector.h"

namespace recess {

/// The game's window: it shows the screen between side bars and feeds the player's input to the running scene.
class Window {
public:
    /// Without a size, as large a portrait as suits the desktop. Null when there is no display or no OpenGL ES 3.0,
    /// with a plain sentence in `error`.
    static std::unique_ptr<Window> Open(const std::string& title, std::optional<glm::ivec2> size, std::string& error);
    virtual ~Window() = default;

    /// Takes in what has happened since the last call. While the window is hidden, this waits for something to happen.
    virtual void ReadEvents() = 0;
    /// Draws the running scene and shows it.
    virtual void Draw() = 0;

    /// True when pictures cost the machine dearly, as with a driver that draws in software: then fewer are drawn.
    virtual bool DrawsSlowly() const = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool HasFocus() const = 0;
};

}
