#pragma once

#include <atomic>

#include "engine/core/layer.h"
#include "engine/render/batches.h"
#include "engine/render/capture.h"
#include "engine/render/gl/programs.h"

namespace recess {

class Camera;
class Drawable;
enum class DrawStage;

namespace gl {

/// Draws the running scene with the OpenGL ES 3.0 context that is current when it is made.
class Renderer {
public:
    Renderer();

    /// Whether the driver of the context that is current draws in software.
    static bool DriverDrawsInSoftware();

    /// Readies what a first picture of that size will need before there is anything to draw: its targets, and a
    /// software driver's code for copying between them.
    void Prepare(glm::ivec2 size);
    /// Has a software driver build its code for the usual ways of drawing until `wanted` is set; those left are then
    /// built one a picture.
    void WarmUp(const std::atomic<bool>& wanted);
    /// Draws the game screen into a picture of that many pixels. The card may still be at work when this returns.
    DrawStats Draw(glm::ivec2 size);
    /// Shows the last picture in part of the window, and bars around it.
    void Present(glm::ivec2 corner, glm::ivec2 size);
    Screenshot Read() const;

    /// Whether the processor does the card's work, so that every pixel is dear.
    bool IsSoftware() const { return m_Software; }
    /// Gives up smooth edges and soft shadows for good, to draw much faster.
    void DrawRoughly();

private:
    void Resize(glm::ivec2 size);
    void Collect(const Viewpoint& view, DrawStage stage, LayerMask layers);
    void DrawCameras();
    /// Makes a target the one that is drawn on, bringing the picture so far along.
    void ContinueOn(const Target& target);
    void DrawCamera(const Camera& camera);
    void DrawOverlay();
    void DrawShadowMap();
    void DrawSky();
    void Blur(float radius);
    void Upload(const SceneUniforms& uniforms);
    void DrawCalls(std::span<const Batch> calls);
    void Clip(const std::optional<ClipRegion>& region) const;
    void FillPicture();
    void WarmUpOne(std::size_t way);

    bool m_Software;
    bool m_Rough = false;
    bool m_FirstDrawn = false;
    std::size_t m_WarmUps = 0;
    Programs m_Programs;
    TextureCache m_Textures;
    Stream m_Surfaces;
    Stream m_Brushes;
    Name m_NoVertices{Name::Kind::VertexArray};
    /// Smooths edges.
    Target m_Canvas;
    /// Small and rough, for what will be blurred anyway.
    Target m_Draft;
    Target m_Picture;
    Target m_ShadowMap;
    std::array<Target, 2> m_Blurred;
    /// Which of them holds the picture so far.
    const Target* m_Current = nullptr;

    std::vector<Drawable*> m_Drawables;
    DrawList m_List;
    Batches m_Batches;
    DrawStats m_Stats;
};

}

}
