#pragma once

#include <optional>
#include <vector>

#include "engine/physics/surface.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"

namespace recess {

class FeedbackManager;

}

namespace recess::sheep {

class GameManager_Hinto;

/// The ground that fences are drawn on, and the layer of the sheep that a fence may not be built over.
Layer FloorLayer();
Layer AnimalLayer();
/// Spawn areas and triggers lie on a layer that the rays of the finger and of the sheep pass through.
Layer UnseenLayer();
/// The walls of the fences, which those rays pass through too: a finger drawing on past the wall it has just built
/// still finds the ground under it.
Layer FenceLayer();
LayerMask RayLayers();

/// A fence drawn under the finger: a chain of short walls, each with its panel and posts.
class Line : public Component {
public:
    Surface matCollider;
    Ref<LineRenderer> lineRenderer;
    float distanceBetweenPoints = 0.2f;
    float distanceMax = 0.3f;
    float hauteurLineRenderer = 3;
    Ref<Object> fence;
    Ref<Object> FencePoteau;
    Ref<FeedbackManager> feedBackM;
    std::optional<std::vector<Vector2>> points;
    LayerMask layerMaskObstacles;
    Ref<Object> tmpWall;
    std::vector<Ref<Object>> listWall;
    bool firstFence = true;
    // What the whole-fence builder keeps.
    int counterWallBuild = 0;
    float timeSpawnFense = 1;
    float lastSpawn = 0;
    std::vector<Vector3> listPoteauPos;

    /// Adds the finger's ground point; false when the fence has ended and a new one must begin.
    bool UpdateWall(Vector2 point);
    /// Adds a point to the drawn line alone, when it lies far enough from the last one; no wall is built.
    void UpdateLine(Vector2 point);
    /// Builds the walls of the whole drawn line at once. The fence is gone if one of them would stand on a sheep.
    void CreateWall();
    void DrawLine(Vector2 point);
    void StopDrawing();
    void SpawnFenceMiddle(Object& wall);
    void SpawnFencePoteau(Vector3 position, Object& wall);
    void SetPointWall(Vector2 point) { points->push_back(point); }
    /// Appends a point, and a position to the line drawing.
    void SetPoint(Vector2 point);

private:
    void OnFirstFrame() override;
    /// A wall from `a` to `b`, with its box, under this fence.
    Object& AddWall(Vector3 a, Vector3 b);
    bool StandsOnASheep(const Object& wall) const;
    /// The box's material and the tag that turns the sheep.
    void Finish(Object& wall) const;
};

/// The full-screen surface on which fences are drawn; the end of the first stroke of a field starts its play.
class ControlManager_Hinto : public Singleton<ControlManager_Hinto>, public PointerHandler {
public:
    Ref<Line> lineTemplate;
    Ref<Line> activeLine;
    std::vector<Ref<Line>> listActiveLine;
    Ref<GameManager_Hinto> gm;
    Ref<Camera> mainCamera;
    bool gameStart = false;
    bool canPlay = true;

    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void RestartControl();

private:
    void OnFirstFrame() override;
    Ref<Line> NewLine();
};

}
