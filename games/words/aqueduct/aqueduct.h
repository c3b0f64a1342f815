#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/scene_clicks.h"

namespace recess::words {

class AqueductPart;

/// The remainder that keeps the sign of `angle`: -90 stays -90.
int Mod360(int angle);

/// An opening of a piece: a trigger that passes water on to the opening that it touches.
class AqueductIO final : public Component {
public:
    Ref<AqueductIO> ReceiveWaterFrom;
    Ref<AqueductIO> GiveWaterTo;

    bool HasWater() const { return static_cast<bool>(ReceiveWaterFrom); }

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A piece of the aqueduct with two openings, turned a quarter turn by a click.
class AqueductPart final : public ClickableGameObject {
public:
    bool CanMove = true;
    std::vector<int> io;
    std::vector<Ref<AqueductIO>> ioPhysics;
    std::vector<Ref<AqueductPart>> CurrentConnectedParts;
    std::vector<int> ConnectableAngles;
    int CurrentOrientation = 0;
    TweenId tweenId = kNoTween;

    void OnClick(Vector3 hitPosition) override;
    void Rotate();
    void SetOrientation(int orientation);
    bool IsConnected(const AqueductPart& other) const;
    int InputOrientation(int waterFlowOrientation) const;
    int OutputOrientation(int waterFlowOrientation) const;
    bool GetsWater() const;
    bool GetsWater(int waterFlowOrientation) const;
    bool Connectable(int side) const;
    int CurrentAngle() const { return CurrentOrientation; }
    void SetWaterfallState(bool /*state*/) {}
    void SetRiverStart(AqueductIO& startPoint);
    Vector3 WaterInPosition() const;
    Vector3 WaterMiddlePosition() const { return Owner().Position(); }
    Vector3 WaterOutPosition() const;
    /// Whether water can run through it: a piece without two openings ends every river.
    bool HasTwoSides() const { return io.size() >= 2; }

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A handmade level: its pieces in river order, the first being the start.
class AqueductLevel final : public Component {
public:
    Ref<AqueductPart> StartPart;
    Ref<AqueductPart> EndPart;
    std::vector<Ref<AqueductPart>> PartsInLevel;
    int currentPartIndex = 0;
    Ref<Object> cam;

    void StartLevel();
    void RotateCurrentPart();
    void ValidateCurrentPart();
    AqueductPart* CurrentPart() const;

private:
    void OnFirstFrame() override;
};

/// Picks a level, draws the river through the pieces that touch, and takes the developer's keys.
class AqueductManager final : public Component {
public:
    static inline Ref<AqueductManager> Instance;

    Ref<Object> CameraHolder;
    Ref<LineRenderer> River;
    float RiverStartHeight = 50;
    float StandardRiverHeight = 15.1f;
    float RiverEndHeight = -50;
    float GridSize = 4;
    std::vector<Ref<AqueductPart>> AvailableParts;
    std::vector<Ref<AqueductPart>> PartsInLevel;
    std::vector<Ref<AqueductLevel>> HandmadeLevels;
    Ref<AqueductLevel> CurrentLevel;

    AqueductPart* StartPart() const { return PartsInLevel.empty() ? nullptr : PartsInLevel.front().Get(); }
    int CurrentRiverOrientation() const;
    Vector3 CurrentRiverEndPosition() const;
    static Vector3 GetOffsetForOrientation(int orientation);
    Vector3 GetPartPositionOffsetForOrientation(int orientation) const;
    void UpdateRiver();
    void AddPartToLevel();
    void GenerateLevel() const;
    /// How many pieces after the start the river runs through.
    int RiverLength() const { return m_RiverLength; }

private:
    void OnCreated() override { Instance = *this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    int m_RiverLength = 0;
};

/// A river drawn from the openings' water rather than from the pieces' angles.
class AqueductRiver final : public Component {
public:
    Ref<LineRenderer> River;
    float RiverStartHeight = 50;
    float RiverEndHeight = -50;
    float StandardRiverHeight = 15.1f;
    Ref<AqueductIO> RiverStartPoint;
    std::vector<Ref<AqueductPart>> PartsInRiver;

    AqueductPart* StartPart() const { return PartsInRiver.empty() ? nullptr : PartsInRiver.front().Get(); }

private:
    void OnCreated() override { River = Owner().Find<LineRenderer>(); }
    void OnFirstFrame() override;
    void OnFrame() override;
};

}
