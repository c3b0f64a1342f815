#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace recess {

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over everything. World positions below it are screen pixels.
    Camera,   ///< Fills a camera's view from a plane in front of it, so things in the world can cover it.
    World,    ///< Stands wherever its object is put.
};

/// The root of a tree of interface elements. It draws them in tree order; a higher `SortingOrder` lies on top.
///
/// A 3D model below it is drawn in its turn among the images, in the canvas's units: scale it by 200 or so.
/// Canvases are not meant to be nested.
class Canvas final : public Drawable {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    /// Outside overlay mode: the camera that it is seen and touched through. Empty means the main one.
    Ref<Camera> Eye;
    float PlaneDistance = 10;
    /// Outside world mode, it is scaled to be this wide in its own units.
    Vector2 ReferenceResolution{1080, 1920};

    /// The live canvases, back to front.
    static std::vector<Ref<Canvas>> All();
    /// The frame loop's step: fits every canvas and arranges what is on it.
    static void LayOutAll();

    /// Matches the screen or the camera now, without waiting for the end of the frame.
    void Fit();
    /// None when its camera is missing.
    std::optional<Viewpoint> View() const;

    DrawStage Stage() const override { return Mode == CanvasMode::Overlay ? DrawStage::Overlay : DrawStage::World; }
    bool DrawsChildren() const override { return true; }
    void Draw(DrawList& list) override;

private:
    void OnEnabled() override;
};

// Each makes an object on the interface layer with a canvas, already fitted.
Canvas& NewOverlayCanvas(std::string name, int sortingOrder = 0);
Canvas& NewCameraCanvas(std::string name, Camera& camera, float planeDistance = 10);
/// `size` is in the canvas's own units, `unitsPerMetre` of which make one world unit.
Canvas& AddWorldCanvas(ObjectArg parent, std::string name, Vector2 size, float unitsPerMetre = 100);

/// The upright screen rectangle round an element, as seen from `view`.
Rect ScreenBounds(const UIRect& element, const Viewpoint& view);

}
