/*
 * Turns channel pieces by quarter turns and draws a river through them. Trigger contacts feed two
 * records: openings pass water to one another, and pieces list the pieces they touch.
 * AqueductManager draws its line from the pieces' angles and those lists, while AqueductRiver
 * draws from the openings that hold water. A level steps through its pieces, locking each and
 * moving the camera holder on. Angles are degrees with 0 toward +z and 90 toward +x, and a flow
 * angle names where the water is heading, so it enters by the side at flow + 180.
 */
#include "games/words/aqueduct/aqueduct.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace recess::words {
namespace {

constexpr float kSideOffset = 1.6f;

AqueductIO* OpeningOf(Collider& other) {
    if (!other.HasTag("Block")) return nullptr;
    return other.Owner().FindInParents<AqueductIO>().Get();
}

AqueductPart* PartOf(Collider& other) {
    if (!other.HasTag("Block")) return nullptr;
    return other.Owner().FindInParents<AqueductPart>().Get();
}

}

// The remainder takes the sign of the dividend, so -90 and 270 name one direction yet do not
// compare equal.
int Mod360(int angle) {
    return angle % 360;
}

// The receiving side does the work: it records the touching opening as its source and itself as
// that one's target. Testing for water throughout the contact lets water that arrives later still
// get through.
void AqueductIO::OnTriggerStay(Collider& other) {
    AqueductIO* opening = OpeningOf(other);
    if (!opening || !opening->HasWater()) return;
    opening->GiveWaterTo = *this;
    ReceiveWaterFrom = *opening;
}

void AqueductIO::OnTriggerExit(Collider& other) {
    AqueductIO* opening = OpeningOf(other);
    if (!opening) return;
    opening->GiveWaterTo = {};
    ReceiveWaterFrom = {};
}

void AqueductPart::OnFirstFrame() {
    if (io.size() != 2) Log::Error("Aqueduct Part must have exactly 2 IO!!");
}

void AqueductPart::OnClick(Vector3 hitPosition) {
    ClickableGameObject::OnClick(hitPosition);
    Rotate();
}

void AqueductPart::Rotate() {
    Log::Error("R");
    // The stored angle changes at once (270 + 90 wraps to 0) while the model takes 0.25 seconds to
    // catch up.
    CurrentOrientation = Mod360(CurrentOrientation + 90);
    // An earlier turn may still be running, and two tweens would fight over the same rotation.
    CancelTween(tweenId);
    tweenId = TweenEuler(Owner(), Vector3(0, static_cast<float>(CurrentOrientation), 0), 0.25f);
}

void AqueductPart::SetOrientation(int orientation) {
    orientation = Mod360(orientation);
    Owner().SetEuler({0, static_cast<float>(orientation), 0});
    CurrentOrientation = orientation;
}

bool AqueductPart::IsConnected(const AqueductPart& other) const {
    return std::ranges::any_of(CurrentConnectedParts,
                               [&](const Ref<AqueductPart>& part) { return part.Get() == &other; });
}

// Returns the world angle of the side that faces the oncoming water, or -1 if none does. With io
// {0, 90} unturned and flow 180, side 0 matches (0 + 180) and 0 comes back; after a quarter turn
// the sides face 90 and 180, so the result is -1.
int AqueductPart::InputOrientation(int waterFlowOrientation) const {
    for (const int side : io) {
        if (Mod360(side + CurrentOrientation + 180) == Mod360(waterFlowOrientation)) {
            return Mod360(side + CurrentOrientation);
        }
    }
    return -1;
}

// Water that enters by the first side leaves by the second; otherwise the first side is returned,
// even when neither faces the flow. The sum is not wrapped: side 180 on a piece turned 270 gives
// 450, which callers reduce with Mod360.
int AqueductPart::OutputOrientation(int waterFlowOrientation) const {
    if (io.empty()) return waterFlowOrientation;
    if (io.size() >= 2 && Mod360(io[0] + CurrentOrientation + 180) == Mod360(waterFlowOrientation)) {
        return io[1] + CurrentOrientation;
    }
    return io[0] + CurrentOrientation;
}

bool AqueductPart::GetsWater() const {
    return std::ranges::any_of(ioPhysics, [](const Ref<AqueductIO>& point) { return point && point->HasWater(); });
}

bool AqueductPart::GetsWater(int waterFlowOrientation) const {
    return std::ranges::any_of(io, [&](int side) {
        const int difference = waterFlowOrientation - side - CurrentOrientation;
        return difference == 180 || difference == -180;
    });
}

bool AqueductPart::Connectable(int side) const {
    return std::ranges::any_of(ConnectableAngles,
                               [&](int angle) { return Mod360(side) == Mod360(angle + CurrentOrientation); });
}

void AqueductPart::SetRiverStart(AqueductIO& startPoint) {
    CanMove = false;
    // Being fed from outside makes the first opening count as wet, which gives the contacts a
    // source to spread from.
    if (!ioPhysics.empty() && ioPhysics.front()) ioPhysics.front()->ReceiveWaterFrom = startPoint;
}

Vector3 AqueductPart::WaterInPosition() const {
    for (const auto& point : ioPhysics) {
        if (point && point->HasWater()) return point->Owner().Position();
    }
    return Owner().Position();
}

// In and out are told apart by water alone: wet is in, dry is out. With both wet, the way out
// falls back to the piece's centre.
Vector3 AqueductPart::WaterOutPosition() const {
    for (const auto& point : ioPhysics) {
        if (point && !point->HasWater()) return point->Owner().Position();
    }
    return Owner().Position();
}

void AqueductPart::OnTriggerEnter(Collider& other) {
    AqueductPart* part = PartOf(other);
    const AqueductIO* opening = OpeningOf(other);
    if (!part || part == this || !opening || !opening->HasWater() || IsConnected(*part)) return;
    Log::Info("ENTER WITH : " + other.Name());
    CurrentConnectedParts.emplace_back(*part);
}

// Entering links only to a wet opening, but staying in contact links to any touching piece, wet or
// dry. The IsConnected test keeps each neighbour listed once.
void AqueductPart::OnTriggerStay(Collider& other) {
    AqueductPart* part = PartOf(other);
    if (!part || part == this || IsConnected(*part)) return;
    Log::Info("STAY WITH : " + other.Name());
    CurrentConnectedParts.emplace_back(*part);
}

void AqueductPart::OnTriggerExit(Collider& other) {
    AqueductPart* part = PartOf(other);
    if (!part || !IsConnected(*part)) return;
    Log::Info("EXIT WITH : " + other.Name());
    std::erase_if(CurrentConnectedParts, [&](const Ref<AqueductPart>& listed) { return listed.Get() == part; });
}

// Instance must already be set: the manager sets it on creation and calls this from its first
// frame.
void AqueductLevel::StartLevel() {
    cam = AqueductManager::Instance->CameraHolder;
    if (cam && StartPart) cam->SetPosition(StartPart->Owner().Position());
}

void AqueductLevel::OnFirstFrame() {
    if (StartPart) StartPart->CanMove = false;
    if (EndPart) EndPart->CanMove = false;
}

// The index rests one past the last piece once that piece has been validated; null then tells the
// callers to do nothing.
AqueductPart* AqueductLevel::CurrentPart() const {
    if (currentPartIndex < 0 || currentPartIndex >= Count(PartsInLevel)) return nullptr;
    return PartsInLevel[static_cast<std::size_t>(currentPartIndex)].Get();
}

void AqueductLevel::RotateCurrentPart() {
    // Past the last piece there is nothing to turn.
    if (AqueductPart* part = CurrentPart()) part->Rotate();
}

void AqueductLevel::ValidateCurrentPart() {
    AqueductPart* part = CurrentPart();
    if (!part) return;
    part->CanMove = false;
    ++currentPartIndex;
    AqueductPart* next = CurrentPart();
    if (!next || !cam) return;
    CancelTweens(*cam);
    TweenPosition(*cam, next->Owner().Position(), 0.25f).Ease(Ease::InOutSine);
}

void AqueductManager::OnFirstFrame() {
    if (!HandmadeLevels.empty()) {
        for (const auto& level : HandmadeLevels) level->Owner().SetActive(false);
        CurrentLevel = HandmadeLevels[static_cast<std::size_t>(Random().Int(0, Count(HandmadeLevels)))];
        CurrentLevel->Owner().SetActive(true);
        CurrentLevel->StartLevel();
        // This copies the list, so a piece added later must go into both; AddPartToLevel does
        // that.
        PartsInLevel = CurrentLevel->PartsInLevel;
    }
    UpdateRiver();
}

void AqueductManager::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) ReloadScene();
    if (Input::KeyPressed(Key::A)) AddPartToLevel();
    // Without a level the keys have nothing to act on.
    if (Input::KeyPressed(Key::V) && CurrentLevel) CurrentLevel->ValidateCurrentPart();
    if (Input::KeyPressed(Key::Space) && CurrentLevel) CurrentLevel->RotateCurrentPart();
    UpdateRiver();
}

// Follows angles alone and ignores whether pieces touch. The loop includes the start: with io {0,
// 180}, a flow of 180 enters side 0 and leaves at 180, unchanged.
int AqueductManager::CurrentRiverOrientation() const {
    const AqueductPart* start = StartPart();
    if (!start || !start->HasTwoSides()) return 0;
    int flow = start->io[1];
    for (const auto& part : PartsInLevel) {
        if (!part->HasTwoSides()) break;
        flow = part->OutputOrientation(flow);
    }
    return flow;
}

Vector3 AqueductManager::CurrentRiverEndPosition() const {
    return PartsInLevel.empty() ? Vector3(0) : PartsInLevel.back()->Owner().Position();
}

// Angles that do not reduce to 0, 90, 180 or 270 give zero, among them -90 and the -1 from
// InputOrientation.
Vector3 AqueductManager::GetOffsetForOrientation(int orientation) {
    switch (Mod360(orientation)) {
        case 0: return {0, 0, kSideOffset};
        case 90: return {kSideOffset, 0, 0};
        case 180: return {0, 0, -kSideOffset};
        case 270: return {-kSideOffset, 0, 0};
        default: return Vector3(0);
    }
}

Vector3 AqueductManager::GetPartPositionOffsetForOrientation(int orientation) const {
    // Stretches an opening's offset to a whole cell: 1.6 * (4 / 1.6) = 4 with the default grid.
    return GetOffsetForOrientation(orientation) * (GridSize / kSideOffset);
}

void AqueductManager::UpdateRiver() {
    m_RiverLength = 0;
    const AqueductPart* start = StartPart();
    if (!River || !start || !start->HasTwoSides()) return;
    const Vector3 p = start->Owner().Position();
    const std::vector<int>& sides = start->io;
    std::vector<Vector3>& points = River->Points;
    points = {p + GetOffsetForOrientation(sides[0]) + kUp * RiverStartHeight,
              p + GetOffsetForOrientation(sides[0]) + kUp * StandardRiverHeight, p + kUp * StandardRiverHeight,
              p + GetOffsetForOrientation(sides[1]) + kUp * StandardRiverHeight,
              p + GetOffsetForOrientation(sides[1]) + kUp * RiverEndHeight};
    int flow = 180;
    for (std::size_t k = 1; k < PartsInLevel.size(); ++k) {
        const AqueductPart& b = *PartsInLevel[k];
        // A piece without its two openings passes no water on.
        if (!b.HasTwoSides() || !b.IsConnected(*PartsInLevel[k - 1])) break;
        const Vector3 q = b.Owner().Position();
        // The last point was the drop at the former end; the river now goes on, so it is
        // overwritten and a new drop follows. Each piece thus adds three points: two joined pieces
        // make 5 + 6 = 11.
        points.back() = q + GetOffsetForOrientation(b.InputOrientation(flow)) + kUp * StandardRiverHeight;
        points.push_back(q + kUp * StandardRiverHeight);
        points.push_back(q + GetOffsetForOrientation(b.OutputOrientation(flow)) + kUp * StandardRiverHeight);
        points.push_back(q + Vector3(0, RiverEndHeight, -kSideOffset) + kUp * RiverEndHeight);
        // Updated last, since both offsets above need the incoming flow.
        flow = b.OutputOrientation(flow);
        ++m_RiverLength;
    }
}

void AqueductManager::AddPartToLevel() {
    if (AvailableParts.empty() || PartsInLevel.empty()) return;
    // Read before the new piece is appended, or its own angle would already count.
    const int flow = CurrentRiverOrientation();
    Log::Info(fmt::format("RIVER : {}", flow));
    AqueductPart& part =
        Copy(*AvailableParts[static_cast<std::size_t>(Random().Int(0, Count(AvailableParts)))], Owner());
    part.Owner().SetActive(true);
    part.Owner().SetPosition(CurrentRiverEndPosition() + GetPartPositionOffsetForOrientation(flow));
    if (!part.io.empty()) {
        // Any opening may become the entry. For flow 0 and side 270, 0 + 180 - 270 = -90 wraps to
        // 270; the side then faces 540, that is 180, against the flow.
        const int side = part.io[static_cast<std::size_t>(Random().Int(0, Count(part.io)))];
        // This turn makes the chosen side the one that takes the river in; it is kept within a turn, since a
        // negative angle has no offsets.
        part.SetOrientation(((flow + 180 - side) % 360 + 360) % 360);
    }
    PartsInLevel.emplace_back(part);
    if (CurrentLevel) CurrentLevel->PartsInLevel.emplace_back(part);
}

void AqueductManager::GenerateLevel() const {
    Log::Info(fmt::format("START RIVER : {}", CurrentRiverOrientation()));
}

void AqueductRiver::OnFirstFrame() {
    if (AqueductPart* start = StartPart(); start && RiverStartPoint) start->SetRiverStart(*RiverStartPoint);
}

// Heights come from the openings themselves. The line stops at the first piece without a wet
// opening; each wet one replaces the last drop and adds three points, as in UpdateRiver.
void AqueductRiver::OnFrame() {
    const AqueductPart* start = StartPart();
    if (!start || !River) return;
    std::vector<Vector3>& points = River->Points;
    points = {start->WaterInPosition() + kUp * RiverStartHeight, start->WaterInPosition(), start->WaterMiddlePosition(),
              start->WaterOutPosition(), start->WaterOutPosition() + kUp * RiverEndHeight};
    for (std::size_t k = 1; k < PartsInRiver.size(); ++k) {
        const AqueductPart& part = *PartsInRiver[k];
        if (!part.GetsWater()) break;
        points.back() = part.WaterInPosition();
        points.push_back(part.WaterMiddlePosition());
        points.push_back(part.WaterOutPosition());
        points.push_back(part.WaterOutPosition() + kUp * RiverEndHeight);
    }
}

}
