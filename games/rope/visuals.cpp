/*
 * Gathers small visual helpers: the rope's shadow, a count-down caption, an object that follows
 * another and a key for screen pictures. For the shadow, the manager copies one template piece and
 * gives each copy a fixed share of the curve; the copy then looks up its position every late
 * frame, so it keeps up with a curve that moves.
 */
#include "games/rope/visuals.h"

#include <filesystem>

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/render/capture.h"
#include "engine/spline/spline.h"
#include "engine/ui/label.h"

namespace recess::rope {

void Vaski_RopeShadowPart::init(Spline& curve, float distanceRatio) {
    CurveToFollow = curve;
    curveMath = curve.Owner().Find<SplineMeasure>();
    // Without a measure the piece stays where it is, because `OnLateFrame` passes over it.
    if (!curveMath) {
        Log::Error("You must add Math Component to the Curve");
        return;
    }
    distanceOnCurve = distanceRatio;
}

void Vaski_RopeShadowPart::OnLateFrame() {
    if (curveMath) Owner().SetPosition(curveMath->PositionAtRatio(distanceOnCurve));
}

void Vaski_RopeShadowManager::SetCurve(const Ref<Object>& curve) {
    CurveToFollow = curve ? curve->Find<Spline>() : Ref<Spline>();
    InitializeShadowParts();
}

void Vaski_RopeShadowManager::InitializeShadowParts() {
    if (!CurveToFollow) {
        Log::Error("No curve to follow set");
        return;
    }
    if (!ShadowPart) return;
    for (int i = 0; i < ShadowParts; ++i) {
        auto& part = Copy(*ShadowPart, Owner());
        // With 40 pieces the shares are 0, 0.025 and so on up to 0.975; 1 itself is not reached.
        // The casts matter, as whole-number division would give 0 for every piece.
        part.init(*CurveToFollow, static_cast<float>(i) / static_cast<float>(ShadowParts));
        // Switched on after `init`, so that the copy knows its curve before it first shows.
        part.Owner().SetActive(true);
    }
}

void CountDown::OnFirstFrame() {
    text = Owner().Find<Label>();
}
void CountDown::Text1() {
    if (text) text->Text = "1";
}
void CountDown::Text2() {
    if (text) text->Text = "2";
}
void CountDown::Text3() {
    if (text) text->Text = "3";
}
void CountDown::TextJump() {
    if (text) text->Text = "JUMP !";
}

void QuadFollower::OnLateFrame() {
    if (_toFollow) Owner().SetPosition(_toFollow->Position());
}

void TakeScreenshot::OnFrame() {
    if (!Input::KeyPressed(Key::F1)) return;
    // Counts up at least once, then past names already on disk: from 0, with pictures 1 and 2
    // present, it stops at 3.
    do ++screenshotCount;
    while (std::filesystem::exists("screenshot" + ToText(screenshotCount) + ".png"));
    RequestCapture({"screenshot" + ToText(screenshotCount) + ".png"});
}

}
