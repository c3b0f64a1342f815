#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace recess {

/// What one picture cost, shadows and blur included.
struct DrawStats {
    int DrawCalls = 0;
    /// Those sent to the screen; the ones that are drawn again for shadows count once.
    int Triangles = 0;
    double Milliseconds = 0;
};

/// A finished picture of the screen.
struct Screenshot {
    int Width = 0;
    int Height = 0;
    /// Red, green, blue and alpha bytes, the bottom row first.
    std::vector<std::uint8_t> Pixels;

    /// The colour at a position in game-screen pixels.
    Color At(float x, float y) const;
    /// False when the file could not be written in full.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
    /// A JPEG where the file's name ends in .jpg or .jpeg, else a PNG.
    [[nodiscard]] bool Save(const std::filesystem::path& file) const;

private:
    bool Write(const std::filesystem::path& file, bool jpeg) const;
};

/// Draws the running scene without a window. It may outlive a run and serve the next.
class OffscreenRenderer {
public:
    /// Null when the machine has no OpenGL ES 3.0, with a plain sentence in `error`.
    static std::unique_ptr<OffscreenRenderer> Open(std::string& error);
    virtual ~OffscreenRenderer() = default;

    /// Readies what the first picture in a window of that size needs, as the game's window does while a scene loads.
    virtual void Prepare(int width, int height) = 0;
    /// Draws the part of a window of that size that the game screen fills, and waits until it is done.
    virtual DrawStats Draw(int width, int height) = 0;
    /// What `Draw` drew last.
    virtual Screenshot Read() = 0;
};

/// A wish from inside the game to have the screen saved.
struct CaptureRequest {
    std::filesystem::path File;
    /// Times the size at which the screen is shown.
    int SizeFactor = 1;
};

/// The window saves a PNG of its next picture; without a window nothing happens.
void RequestCapture(CaptureRequest request);
/// For the window: the latest request not yet served.
std::optional<CaptureRequest> TakeCaptureRequest();

}
