/*
 * Draws fences on the ground under the finger. A press copies the line template, and drag steps
 * cast a ray to the floor and hand the ground point to the active line, which builds a wall once
 * the finger has moved far enough. When a line reports that it has ended, through a jump or a
 * sheep in the way, the surface replaces it with a fresh copy. Lines stay listed after their
 * stroke, so that a restart can remove them.
 */
#include "games/fruit_tennis_sheep/sheep/fences.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/feedback/feedback_manager.h"
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"

namespace recess::sheep {

Layer FloorLayer() {
    return Layer::Named("Floor");
}

Layer AnimalLayer() {
    return Layer::Named("Animal");
}

Layer UnseenLayer() {
    return Layer::Named("Unseen");
}

Layer FenceLayer() {
    return Layer::Named("Fence");
}

LayerMask RayLayers() {
    return ~LayerMask({UnseenLayer(), FenceLayer()});
}

// A fence

void Line::OnFirstFrame() {
    feedBackM = FeedbackManager::Instance;
    layerMaskObstacles = AnimalLayer();
    if (!lineRenderer) lineRenderer = Owner().Find<LineRenderer>();
}

bool Line::UpdateWall(Vector2 p) {
    const float h = hauteurLineRenderer;
    if (!points) {
        points = std::vector<Vector2>{p};
        lineRenderer->SetEnabled(true);
        lineRenderer->Points = {{p.x, h, p.y}, {p.x, h, p.y}};
        return true;
    }
    const Vector2 last = points->back();
    const float d = Distance(last, p);
    if (d > distanceBetweenPoints && d < distanceMax) {
        SetPointWall(p);
        const Vector3 a{last.x, h, last.y}, b{p.x, h, p.y};
        Object& wall = AddWall(a, b);
        // The test comes before the panel and posts are made, so a refused wall leaves neither
        // behind. The walls built earlier stay.
        if (StandsOnASheep(wall)) {
            StopDrawing();
            listWall.pop_back();
            DestroyNow(wall);
            return false;
        }
        SpawnFenceMiddle(wall);
        // Each later wall begins where the previous one put its end post, so only the first needs
        // a post at its start.
        if (firstFence) {
            SpawnFencePoteau(a, wall);
            firstFence = false;
        }
        SpawnFencePoteau(b, wall);
        Finish(wall);
        // The fixed end of the drawing moves to the new post, while `DrawLine` keeps the other end
        // under the finger.
        lineRenderer->Points[0] = b;
        return true;
    }
    if (d > distanceMax) {
        StopDrawing();
        return false;
    }
    return true;
}

// The object sits halfway between the ends and turns its forward axis along them, so the box's z
// size is the wall's length. From x = 0 to x = 0.25, the centre is at 0.125 and the length is
// 0.25.
Object& Line::AddWall(Vector3 a, Vector3 b) {
    Object& wall = NewObject("Wall").SetLayer(FenceLayer());
    listWall.emplace_back(wall);
    tmpWall = wall;
    wall.SetPosition(a + (b - a) / 2.f);
    wall.TurnAbout(kUp, SignedAngle(wall.Forward(), b - a, kUp));
    wall.Add<BoxCollider>(Vector3(lineRenderer->StartWidth, 1, Distance(a, b)));
    wall.SetParent(Owner());
    return wall;
}

// The overlap query takes half sizes. Its mask holds the animal layer alone, so neighbouring walls
// and the wall itself do not count.
bool Line::StandsOnASheep(const Object& wall) const {
    const Vector3 halfSize = wall.Get<BoxCollider>().Size() / 2.f;
    return !Physics::OverlapBox(wall.Position(), halfSize, wall.Rotation(), layerMaskObstacles).empty();
}

void Line::Finish(Object& wall) const {
    wall.Get<BoxCollider>().Material = matCollider;
    wall.SetTag("Block");
}

void Line::SetPoint(Vector2 point) {
    points->push_back(point);
    lineRenderer->Points.push_back({point.x, hauteurLineRenderer, point.y});
}

void Line::UpdateLine(Vector2 point) {
    if (!points) {
        points = std::vector<Vector2>{point};
        // The drawing starts where the line does.
        lineRenderer->SetEnabled(true);
        lineRenderer->Points = {{point.x, hauteurLineRenderer, point.y}};
        return;
    }
    if (Distance(points->back(), point) > distanceBetweenPoints) SetPoint(point);
}

// Starts at the second point, since a wall needs two; with no points, or just one, nothing is
// built. The walls are children of this object, so destroying it on a refusal takes the earlier
// walls along.
void Line::CreateWall() {
    const float h = hauteurLineRenderer;
    const std::vector<Vector2> drawn = points.value_or(std::vector<Vector2>{});
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const Vector3 a{drawn[i - 1].x, h, drawn[i - 1].y}, b{drawn[i].x, h, drawn[i].y};
        Object& wall = AddWall(a, b);
        if (StandsOnASheep(wall)) {
            Destroy(Owner());
            return;
        }
        // Only the first wall is furnished; the ends of the others are kept for their posts.
        if (counterWallBuild == 0) {
            SpawnFenceMiddle(wall);
            SpawnFencePoteau(a, wall);
            SpawnFencePoteau(b, wall);
            lastSpawn = Time::SinceLoad();
        } else {
            listPoteauPos.push_back(b);
        }
        ++counterWallBuild;
        Finish(wall);
    }
    lineRenderer->Points.clear();
}

// Does nothing with fewer than two positions, as after `StopDrawing` has cleared them.
void Line::DrawLine(Vector2 point) {
    if (lineRenderer && lineRenderer->Points.size() >= 2)
        lineRenderer->Points[1] = {point.x, hauteurLineRenderer, point.y};
}

void Line::StopDrawing() {
    if (!lineRenderer) return;
    lineRenderer->Points.clear();
    lineRenderer->SetEnabled(false);
}

void Line::SpawnFenceMiddle(Object& wall) {
    if (!fence) return;
    Object& panel = Copy(*fence, wall.Position(), wall.Rotation(), wall);
    panel.SetActive(true);
    const Vector3 scale = panel.LocalScale();
    // The z scale is replaced by the wall's length, so a panel model one unit long spans it from
    // post to post.
    panel.SetLocalScale({scale.x, scale.y, wall.Get<BoxCollider>().Size().z});
    if (feedBackM && feedBackM->SpawnFX) feedBackM->PlaySpawnFX(panel.Position());
}

void Line::SpawnFencePoteau(Vector3 position, Object& wall) {
    if (!FencePoteau) return;
    Copy(*FencePoteau, position, wall.Rotation(), wall).SetActive(true);
}

// The drawing surface

void ControlManager_Hinto::OnFirstFrame() {
    gm = GameManager_Hinto::Instance();
    mainCamera = Camera::Main();
}

Ref<Line> ControlManager_Hinto::NewLine() {
    auto& line = Copy(*lineTemplate);
    line.Owner().SetActive(true);
    listActiveLine.emplace_back(line);
    return line;
}

void ControlManager_Hinto::OnPress(const PointerEvent&) {
    if (canPlay) activeLine = NewLine();
}

void ControlManager_Hinto::OnDrag(const PointerEvent& event) {
    if (!activeLine || !mainCamera) return;
    const auto hit = Physics::CastRay(mainCamera->ScreenPointToRay(event.Position), kInfinity, RayLayers());
    // A ray stopped by something other than the floor, such as a sheep, adds no point; the line
    // waits for a step that finds ground.
    if (!hit || !hit->Target || hit->Target->Owner().GetLayer() != FloorLayer()) return;
    const Vector2 p{hit->Point.x, hit->Point.z};
    // A fence that has ended gives way to a new one, which begins at the next drag step.
    if (!activeLine->UpdateWall(p)) activeLine = NewLine();
    activeLine->DrawLine(p);
}

void ControlManager_Hinto::OnDragEnd(const PointerEvent&) {
    if (!activeLine) return;
    activeLine->StopDrawing();
    activeLine = {};
    if (!gameStart) {
        // Set once per field, so later strokes add fences without starting the game again.
        // `RestartControl` clears it.
        gameStart = true;
        gm->StartGame();
    }
}

void ControlManager_Hinto::RestartControl() {
    activeLine = {};
    gameStart = false;
    for (const auto& line : listActiveLine)
        if (line) Destroy(line->Owner());
    listActiveLine.clear();
}

}
