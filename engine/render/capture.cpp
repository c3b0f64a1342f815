/*
 * Reads colours out of a finished picture, encodes it to a file, and holds one pending capture
 * request. Both save methods go through `Write`, which streams the encoder's output into the file.
 * The request lives in a run-scoped slot that `RequestCapture` fills and `TakeCaptureRequest`
 * empties.
 */
#include "engine/render/capture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/run_scoped.h"
#include "engine/input/screen.h"

namespace recess {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 85;

RunScoped<std::optional<CaptureRequest>> g_Request;

}

Color Screenshot::At(float x, float y) const {
    if (Pixels.empty()) return kClear;
    const float scale = Width / Screen::kWidth;
    // The clamp brings positions on or past an edge back to the last pixel: in a picture 100 wide,
    // column 100 becomes 99.
    const int column = Clamp(FloorToInt(x * scale), 0, Width - 1), row = Clamp(FloorToInt(y * scale), 0, Height - 1);
    const std::uint8_t* pixel = &Pixels[(static_cast<std::size_t>(row) * Width + column) * kChannels];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
    return Write(file, false);
}

bool Screenshot::Save(const std::filesystem::path& file) const {
    std::string extension = file.extension().string();
    // Taking `unsigned char` matters, since `tolower` is undefined for negative values other than
    // EOF.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return Write(file, extension == ".jpg" || extension == ".jpeg");
}

bool Screenshot::Write(const std::filesystem::path& file, bool jpeg) const {
    if (Pixels.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // Rows are stored bottom first but image files start at the top. The setting is global to stb
    // and stays on.
    stbi_flip_vertically_on_write(1);
    // A JPEG has no alpha, which the writer leaves out.
    const bool encoded =
        jpeg ? stbi_write_jpg_to_func(write, &out, Width, Height, kChannels, Pixels.data(), kJpegQuality)
             : stbi_write_png_to_func(write, &out, Width, Height, kChannels, Pixels.data(), Width * kChannels);
    // Closing flushes what is still buffered, so a late write failure shows in `good()`.
    out.close();
    return encoded && out.good();
}

// A newer request replaces one that is still waiting.
void RequestCapture(CaptureRequest request) {
    *g_Request = std::move(request);
}

std::optional<CaptureRequest> TakeCaptureRequest() {
    // Empties the slot as it reads it, so a request is served once.
    return std::exchange(*g_Request, std::nullopt);
}

}
