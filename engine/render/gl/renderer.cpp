/*
 * Draws a frame of the game into `m_Picture`, from which `Present` and `Read` take it. `Draw`
 * gathers the live drawables once; each camera, and then the overlay, picks its own from them into
 * `m_List`, has `m_Batches` built from that, uploads the result and issues the calls. Drawing goes
 * to the target that `m_Current` points at: the small draft while a blur is still to come, and the
 * canvas after that. `ContinueOn` changes the target and carries the picture over, so the order of
 * these steps matters.
 */
#include "engine/render/gl/renderer.h"

#include <GLES3/gl3.h>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/environment.h"
#include "engine/text/glyph_atlas.h"

namespace recess::gl {
namespace {

constexpr int kSamples = 4;
constexpr int kShadowMapSide = 2048;
constexpr int kSoftwareShadowMapSide = 1024;
/// What is to be blurred is drawn this wide and then blurred at half that, whatever the window's size.
constexpr int kDraftWidth = 360;
constexpr int kBlurWidth = kDraftWidth / 2;
constexpr Color kBarColor = Color::Hex(0x2d2a55);
/// Behind a scene that has no camera.
constexpr Color kBackdrop = Color::Hex(0x6cc4ff);

/// The light on models inside panels: from the upper left, over the viewer's shoulder.
const Environment kStudio{.SunDirection = {0.4f, -0.6f, 0.7f}, .Fog = false};

/// A software driver builds machine code for each way of drawing when it is first used, at about a hundredth of a
/// second each. These are the ways most scenes draw in, each drawn once with nothing to show.
enum class WarmTarget { Canvas, Overlay, ShadowMap };

// One combination to draw in: a shader variant, the target it goes on, and the format of the
// texture for slot 0, which is bound only when `Textures` is above 0.
struct WarmUpWay {
    Shader Source;
    WarmTarget On;
    int Textures = 0;
    Texture::Format Format = Texture::Format::Rgba;
    bool RoundClip = false;
};

// `WarmUp` starts at the front and may be stopped after any of these, so what is needed soonest
// comes first.
constexpr std::array kWarmUpWays{
    // Nearly every first picture: text and pictures on the overlay, and shadowed models under a sky.
    WarmUpWay{Shader::Brush, WarmTarget::Overlay, 1},
    WarmUpWay{Shader::Brush, WarmTarget::Overlay, 1, Texture::Format::DistanceField},
    WarmUpWay{Shader::ShadowCaster, WarmTarget::ShadowMap},
    WarmUpWay{Shader::Surface, WarmTarget::Canvas},
    WarmUpWay{Shader::Sky, WarmTarget::Canvas},
    // Often first drawn in a scene's later moments, such as a panel that opens: plain shapes, round clips, and
    // sprites and text in the world.
    WarmUpWay{Shader::Brush, WarmTarget::Overlay},
    WarmUpWay{Shader::Brush, WarmTarget::Overlay, 0, Texture::Format::Rgba, true},
    WarmUpWay{Shader::Brush, WarmTarget::Canvas},
    WarmUpWay{Shader::Brush, WarmTarget::Canvas, 1},
    WarmUpWay{Shader::Brush, WarmTarget::Canvas, 1, Texture::Format::DistanceField},
};

Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // A clear obeys the depth mask, which earlier drawing may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Null both for a camera without a blur and for one whose blur is not live, so callers need a
// single test.
Ref<CameraBlur> BlurOf(const Camera& camera) {
    const auto blur = camera.Owner().Find<CameraBlur>();
    return blur && blur->IsLive() ? blur : nullptr;
}

Vector3 SunDirection(const Environment& air) {
    const Vector3 direction = Unit(air.SunDirection);
    // A direction of zero has no way to travel, so the light then falls straight down.
    return direction == Vector3(0) ? kDown : direction;
}

SceneUniforms UniformsFor(const Viewpoint& view, const Environment& air, Color background, int pictureHeight) {
    // The sun is the difference between shade and full light, so a sun of no intensity leaves the sky's light.
    const Vector4 fullLight = ToVector(air.SunColor) * 1.04f, shade = ToVector(air.SkyLight);
    // One over the depth of the fog: from 45 to 160 it is 1 / 115. The floor keeps an end at or
    // before the start from giving a division by zero or a negative rate, and 0 turns fog off.
    const float thickening = air.Fog ? 1 / std::max(air.FogEnd - air.FogStart, 0.001f) : 0;
    // The fourth part of `Ahead` takes off the eye's own distance along the view. With the eye at
    // z = 5 looking along +z, a point at z = 12 gives 12 - 5 = 7.
    return {.ViewProjection = view.ViewProjection(),
            .Eye = view.Orthographic ? Vector4(-view.Forward, 0) : Vector4(view.Position, 1),
            .Ahead = Vector4(view.Forward, -Dot(view.Forward, view.Position)),
            .TowardsSun = Vector4(-SunDirection(air), 0),
            .SunLight = glm::mix(shade, fullLight, air.SunIntensity),
            .SkyLight = shade,
            .GroundLight = ToVector(air.GroundLight),
            .SkyTop = ToVector(background),
            .SkyBottom = ToVector(air.HazeUnder(background)),
            .Fog = {air.FogStart, thickening, 1.f / static_cast<float>(pictureHeight), 0}};
}

}

// Members are initialised in the order the header declares them, so `m_Software` is known by the
// time it picks the side of the shadow map. The attributes take shader locations from 0 up in the
// order listed, and `true` marks bytes that reach the shader as 0 to 1.
Renderer::Renderer()
    : m_Software(DriverDrawsInSoftware()),
      m_Surfaces(sizeof(SurfaceVertex), {{3, false, offsetof(SurfaceVertex, Position)},
                                         {3, false, offsetof(SurfaceVertex, Normal)},
                                         {2, false, offsetof(SurfaceVertex, Uv)},
                                         {4, true, offsetof(SurfaceVertex, Tint)},
                                         {4, true, offsetof(SurfaceVertex, EmissionAndGloss)},
                                         {4, true, offsetof(SurfaceVertex, Traits)}}),
      m_Brushes(sizeof(BrushVertex), {{3, false, offsetof(BrushVertex, Position)},
                                      {2, false, offsetof(BrushVertex, Uv)},
                                      {3, false, offsetof(BrushVertex, Field)},
                                      {4, true, offsetof(BrushVertex, Tint)},
                                      {4, true, offsetof(BrushVertex, Outline)},
                                      {4, true, offsetof(BrushVertex, Traits)}}),
      m_ShadowMap(Target::ShadowMap(m_Software ? kSoftwareShadowMapSide : kShadowMapSide)) {
    // Equal depth passes too, so something drawn at the very far end still shows on a freshly
    // cleared buffer.
    glDepthFunc(GL_LEQUAL);
    // The source is added whole, so its colour must already be multiplied by its alpha, as the
    // texture cache does for pictures.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Texture::PaintAhead();
}

bool Renderer::DriverDrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The name is null when no context is current, and a string view cannot be made from null.
    const std::string_view driver = name ? name : "";
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

void Renderer::Prepare(glm::ivec2 size) {
    Resize(size);
    m_Canvas.Bind();
    ClearColor(kBackdrop);
    // Set by hand so that `ContinueOn` sees a move away from the canvas, which is what makes it
    // copy.
    m_Current = &m_Canvas;
    ContinueOn(m_Picture);
}

// `m_WarmUps` remembers how far this got, so that `Draw` can go on from there. `wanted` is read
// between two ways, so one that has begun is finished first.
void Renderer::WarmUp(const std::atomic<bool>& wanted) {
    while (m_Software && m_WarmUps < kWarmUpWays.size() && !wanted) WarmUpOne(m_WarmUps++);
}

DrawStats Renderer::Draw(glm::ivec2 size) {
    m_Stats = {};
    Resize(size);
    // The list is filtered again for each camera, so one walk of the trees is enough. It holds
    // plain pointers and is made anew for each picture, as objects may be gone by the next.
    m_Drawables.clear();
    for (Object* root : {&KeptRoot(), &SceneRoot()}) {
        ForEachDrawable(*root, [this](Drawable& drawable) { m_Drawables.push_back(&drawable); });
    }

    // Null tells the first `ContinueOn` that there is nothing to bring along from the last
    // picture.
    m_Current = nullptr;
    DrawCameras();
    DrawOverlay();
    ContinueOn(m_Picture);
    // A panel that opens or a count that grows finds most of its glyphs painted, and its pictures on the card.
    if (!std::exchange(m_FirstDrawn, true)) PaintFieldsAhead();
    // Binding is what sends a texture to the card, so this uploads it before a draw needs it.
    if (const TexturePtr painted = Texture::TakePaintedAhead()) m_Textures.Bind(painted, 0);
    // The canvas has been copied to the picture by now, so a way that fills it, as the sky does,
    // spoils nothing.
    if (m_Software && m_WarmUps < kWarmUpWays.size()) WarmUpOne(m_WarmUps++);
    m_Textures.Sweep();
    return m_Stats;
}

void Renderer::Present(glm::ivec2 corner, glm::ivec2 size) {
    // Framebuffer 0 is the window's own. All of it gets the colour of the bars, and the picture
    // then covers its part.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearColor(kBarColor);
    m_Picture.CopyTo(0, corner, size);
}

Screenshot Renderer::Read() const {
    Screenshot shot{m_Picture.Size.x, m_Picture.Size.y};
    shot.Pixels.resize(static_cast<std::size_t>(shot.Width) * shot.Height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Picture.Framebuffer);
    // Rows come bottom first, as OpenGL keeps them. At four bytes a pixel they meet its default
    // row alignment at any width, so there are no gaps between them.
    glReadPixels(0, 0, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
    // Whatever alpha the drawing left is overwritten, so that the shot is opaque.
    for (std::size_t alpha = 3; alpha < shot.Pixels.size(); alpha += 4) shot.Pixels[alpha] = 255;
    return shot;
}

void Renderer::DrawRoughly() {
    m_Rough = true;
    // Dropping the picture makes the next `Resize` see another size and remake the targets, now
    // without multisampling.
    m_Picture = {};
}

void Renderer::Resize(glm::ivec2 size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // A size of zero, or one beyond the card's limit, would make targets that cannot be drawn on.
    size = glm::clamp(size, 1, largest);
    if (size == m_Picture.Size) return;
    m_Canvas = Target::Multisampled(size, m_Rough ? 0 : kSamples);
    m_Picture = Target::Picture(size);
    // Keeps the shape of the picture: at 1920 by 1080 the draft is 360 by 360 * 1080 / 1920 = 202,
    // and the blur targets are 180 by 101.
    const auto withWidth = [&](int width) { return glm::ivec2(width, Clamp(width * size.y / size.x, 1, largest)); };
    m_Draft = Target::PictureWithDepth(withWidth(kDraftWidth));
    for (Target& target : m_Blurred) target = Target::Picture(withWidth(kBlurWidth));
}

void Renderer::DrawCameras() {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // With three cameras and a blur on the second, the first two are drawn on the draft and the
    // third on the canvas, sharp, over the blurred picture.
    auto blursToCome = std::ranges::count_if(cameras, [](const auto& camera) { return BlurOf(*camera) != nullptr; });
    const auto nextTarget = [&]() -> const Target& { return blursToCome > 0 ? m_Draft : m_Canvas; };
    ContinueOn(nextTarget());
    // A sky of the first camera fills the target anyway, so the clear is needed only without one.
    if (cameras.empty() || !cameras.front()->DrawsSky) ClearColor(kBackdrop);
    for (const auto& camera : cameras) {
        // Does nothing unless the camera before was blurred, which left one of the blur targets
        // current.
        ContinueOn(nextTarget());
        DrawCamera(*camera);
        if (const auto blur = BlurOf(*camera)) {
            // This takes in all that is drawn so far, the work of earlier cameras included.
            Blur(blur->Radius);
            --blursToCome;
        }
    }
}

// The canvas is left by a blit, which also merges its samples. A blit cannot write to a
// multisampled target, so a picture held in a texture is drawn across the new target instead.
void Renderer::ContinueOn(const Target& target) {
    const Target* previous = std::exchange(m_Current, &target);
    if (previous == &target) return;
    // Within a frame the canvas is left only for the picture, which has its size; a blit from a
    // multisampled source needs equal rectangles.
    if (previous == &m_Canvas) m_Canvas.CopyTo(target.Framebuffer, {0, 0}, target.Size);
    target.Bind();
    if (!previous || previous == &m_Canvas) return;
    glDisable(GL_DEPTH_TEST);
    BindTexture(previous->Contents, 0);
    m_Programs.Use({Shader::Stretch});
    FillPicture();
}

void Renderer::Collect(const Viewpoint& view, DrawStage stage, LayerMask layers) {
    m_List.Reset(view);
    for (Drawable* drawable : m_Drawables) {
        if (drawable->Stage() == stage && layers.Has(drawable->Owner().GetLayer())) m_List.AddDrawable(*drawable);
    }
    m_List.Sort();
}

void Renderer::DrawCamera(const Camera& camera) {
    const Environment& air = Environment::Current();
    const Viewpoint view = camera.View();
    Collect(view, DrawStage::World, camera.CullingMask);
    const ShadowRequest shadows{SunDirection(air), air.ShadowDistance, m_ShadowMap.Size.x};
    const bool wantsShadows = air.ShadowStrength > 0 && air.ShadowDistance > 0;
    m_Batches.BuildWorld(m_List, wantsShadows ? std::optional(shadows) : std::nullopt);

    SceneUniforms uniforms = UniformsFor(view, air, camera.BackgroundColor, m_Current->Size.y);
    if (const auto& frame = m_Batches.Shadows) {
        uniforms.SunViewProjection = frame->ViewProjection;
        uniforms.Shadow = {Clamp01(air.ShadowStrength), 1 / air.ShadowDistance, frame->TexelSize,
                           1.f / shadows.MapSize};
    }
    Upload(uniforms);
    // This reads the sun's matrix and the indices just uploaded, so it comes after them. It binds
    // a target of its own, so the current one is bound again below.
    if (m_Batches.Shadows) DrawShadowMap();

    m_Current->Bind();
    // Each camera starts with fresh depth and so draws over what earlier ones left, however near
    // that was.
    ClearDepth();
    const std::span<const Batch> calls = m_Batches.Calls;
    DrawCalls(calls.first(m_Batches.OpaqueCalls));
    // After the opaque things, so that the sky's hidden pixels fail the depth test, and before
    // those that blend and need it behind them.
    if (camera.DrawsSky) DrawSky();
    DrawCalls(calls.subspan(m_Batches.OpaqueCalls));
}

void Renderer::DrawOverlay() {
    const Viewpoint view = Viewpoint::OfScreen(Screen::Size());
    Collect(view, DrawStage::Overlay, kAllLayers);
    m_Batches.BuildOverlay(m_List);
    // Sprites and text bring smooth edges of their own, and blending one sample a pixel is far cheaper in software.
    ContinueOn(m_Software && m_Batches.ModelRuns == 0 ? m_Picture : m_Canvas);
    Upload(UniformsFor(view, kStudio, kBackdrop, m_Canvas.Size.y));
    // Models on the overlay must not be hidden by depth that the last camera left on the canvas.
    if (m_Batches.ModelRuns > 0) ClearDepth();
    DrawCalls(m_Batches.Calls);
}

void Renderer::DrawShadowMap() {
    // A texture must not be open to reading while it is drawn on, so it leaves its unit until the
    // map is done.
    BindTexture(0, Programs::kShadowUnit);
    m_ShadowMap.Bind();
    ClearDepth();
    glEnable(GL_DEPTH_TEST);
    m_Programs.Use({Shader::ShadowCaster});
    // `Upload` put the shadow indices last: with 900 in all, 300 of them for shadows, this draws
    // 300 from number 600 on.
    m_Surfaces.Draw(m_Batches.Indices.size() - m_Batches.ShadowIndices.size(), m_Batches.ShadowIndices.size());
    ++m_Stats.DrawCalls;
    BindTexture(m_ShadowMap.Depth, Programs::kShadowUnit);
}

void Renderer::DrawSky() {
    m_Programs.Use({Shader::Sky});
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    FillPicture();
}

void Renderer::Blur(float radius) {
    // Two rounds of the bell curve spread a point by about this many of its steps.
    constexpr float kStepsPerRadius = 4;
    glDisable(GL_DEPTH_TEST);
    m_Programs.Use({Shader::Blur});
    // The radius is in screen pixels and the step a fraction of the picture, so the targets' size
    // does not matter: a radius of 8 on a screen 1600 wide gives 8 / 4 / 1600 = 0.00125.
    const Vector2 step = radius / kStepsPerRadius / Screen::Size();
    // Passes 0 and 2 blur sideways into the first target, 1 and 3 upright into the second, so no
    // pass reads what it writes and the result ends in the second.
    for (int pass = 0; pass < 4; ++pass) {
        const Target& target = m_Blurred[pass % 2];
        target.Bind();
        // The source is the target drawn last, which is the draft at first, and the new one
        // becomes current.
        BindTexture(std::exchange(m_Current, &target)->Contents, 0);
        m_Programs.Set("uStep", pass % 2 == 0 ? Vector4(step.x, 0, 0, 0) : Vector4(0, step.y, 0, 0));
        FillPicture();
    }
}

void Renderer::Upload(const SceneUniforms& uniforms) {
    m_Programs.SetScene(uniforms);
    // Added at the end, so that the calls' own `FirstIndex` values still hold. Both streams below
    // get the whole list, and a call's range fits either.
    m_Batches.Indices.insert(m_Batches.Indices.end(), m_Batches.ShadowIndices.begin(), m_Batches.ShadowIndices.end());
    m_Surfaces.Fill(std::as_bytes(std::span(m_Batches.SurfaceVertices)), m_Batches.Indices);
    m_Brushes.Fill(std::as_bytes(std::span(m_Batches.BrushVertices)), m_Batches.Indices);
    m_Stats.Triangles += m_Batches.Triangles;
}

void Renderer::DrawCalls(std::span<const Batch> calls) {
    for (const Batch& call : calls) {
        const Batch::State& state = call.Setup;
        const bool surfaces = state.Draws == Batch::Kind::Surfaces;
        m_Programs.Use({.Source = surfaces ? Shader::Surface : Shader::Brush,
                        .Textures = Count(call.Textures),
                        .ShadowReads = surfaces && m_Batches.Shadows ? (m_Rough ? 1 : 4) : 0,
                        .RoundClip = state.Clip && state.Clip->CornerRadius > 0});
        for (int slot = 0; slot < Count(call.Textures); ++slot) m_Textures.Bind(call.Textures[slot], slot);
        Switch(GL_BLEND, state.Blends);
        Switch(GL_DEPTH_TEST, state.TestsDepth);
        glDepthMask(state.WritesDepth);
        if (state.ModelRun > 0) {
            // Each run of models gets a slice of depth in front of the last, in place of a clear.
            const float slice = 1.f / m_Batches.ModelRuns;
            // Depth 1 is farthest. With two runs, the first gets 0.5 to 1 and the second 0 to 0.5,
            // so all of the second lies in front.
            glDepthRangef(1 - state.ModelRun * slice, 1 - (state.ModelRun - 1) * slice);
        }
        // Comes after `Use`, since it sets uniforms of the program in use.
        Clip(state.Clip);
        (surfaces ? m_Surfaces : m_Brushes).Draw(call.FirstIndex, call.IndexCount);
        ++m_Stats.DrawCalls;
    }
    // The clears and full-picture passes elsewhere count on these states: a scissor would cut them
    // short, and blending would mix them with old contents.
    glDepthRangef(0, 1);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Renderer::Clip(const std::optional<ClipRegion>& region) const {
    Switch(GL_SCISSOR_TEST, region.has_value());
    if (!region) return;
    // From screen units to the target's pixels: on a screen 1600 wide and a target of 800, a
    // region from 100 to 300 becomes 50 to 150.
    const Vector2 picture(m_Current->Size), scale = picture / Screen::Size();
    const Vector2 low = region->Min * scale, high = region->Max * scale, half = (high - low) / 2.f;
    const glm::ivec2 from(glm::round(glm::clamp(low, Vector2(0), picture)));
    const glm::ivec2 to(glm::round(glm::clamp(high, Vector2(0), picture)));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    // Sent as centre and half size, and not clamped, so that round corners stay in place when the
    // region runs off the picture.
    m_Programs.Set("uClipBox", Vector4(low + half, half));
    // Beyond half the shorter side the corners would overlap.
    m_Programs.Set("uClipRadius", Vector4(std::min({region->CornerRadius * scale.x, half.x, half.y})));
}

/// Draws in one of those ways with the states that the real drawing sets.
void Renderer::WarmUpOne(std::size_t way) {
    static const auto colour = std::make_shared<Texture>(2, 2);
    static const auto field = std::make_shared<Texture>(2, 2, Texture::Format::DistanceField);
    const WarmUpWay& warm = kWarmUpWays[way];
    // Put back at the end, so that warming up does not show in the picture's counts.
    const DrawStats stats = m_Stats;
    const std::array<std::uint32_t, 3> indices{0, 1, 2};
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    switch (warm.On) {
        case WarmTarget::ShadowMap:
            BindTexture(0, Programs::kShadowUnit);
            m_ShadowMap.Bind();
            break;
        case WarmTarget::Canvas:
            BindTexture(m_ShadowMap.Depth, Programs::kShadowUnit);
            m_Canvas.Bind();
            break;
        // The overlay is drawn straight onto the picture.
        case WarmTarget::Overlay:
            m_Picture.Bind();
            glDisable(GL_DEPTH_TEST);
            break;
    }
    if (warm.Source == Shader::Brush) {
        // Sprites and text blend, and test depth in the world without writing it.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    }
    Switch(GL_SCISSOR_TEST, warm.RoundClip);
    m_Programs.Use({.Source = warm.Source,
                    .Textures = warm.Textures,
                    .ShadowReads = warm.Source == Shader::Surface ? 4 : 0,
                    .RoundClip = warm.RoundClip});
    if (warm.Textures > 0) m_Textures.Bind(warm.Format == Texture::Format::Rgba ? colour : field, 0);
    if (warm.Source == Shader::Sky) {
        glDepthMask(GL_FALSE);
        FillPicture();
    } else {
        // Zero bytes put all three corners at one point, so the triangle covers no pixel. There is
        // room for three of the larger vertex, so either stream can read it.
        const std::array<std::byte, std::max(sizeof(SurfaceVertex), sizeof(BrushVertex)) * 3> nowhere{};
        Stream& stream = warm.Source == Shader::Brush ? m_Brushes : m_Surfaces;
        stream.Fill(nowhere, indices);
        stream.Draw(0, indices.size());
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    m_Picture.Bind();
    m_Stats = stats;
}

void Renderer::FillPicture() {
    // This layout has no attributes, so the shader has only the vertex number to place the corners
    // by.
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Stats.DrawCalls;
}

}
