/*
 * Gathers aids for development: an overlay with frame time and rewarded video state, and small
 * components that turn objects, write stored keys or save screenshots. AddDeveloperOverlay builds
 * the overlay once, and its two widgets then refresh themselves every frame. The key writer
 * chooses by its type field in SetValue, while its other setters can be called directly.
 */
#include "framework/debug/debug_tools.h"

#include "engine/input/screen.h"
#include "engine/math/date_time.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/platform/settings.h"
#include "engine/render/capture.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/flow/roles.h"

namespace recess {
namespace {

constexpr int kOverlayOrder = 1000;
constexpr Color kDebugRed{1, 0, 0};

}

void AddDeveloperOverlay() {
    if (!Settings::Flag("developer")) return;
    NewObject("FPS").Add<DEBUG_FPSWidget>().SortingOrder = kOverlayOrder;

    Label& state = AddLabel(NewOverlayCanvas("Developer", kOverlayOrder), "RewardedState", {400, 60}, "");
    state.Tint = kDebugRed;
    RectOf(state).Place(Anchor::kBottom, {0, 40});
    // The suite's OnFrame uses this label without a check, so it is assigned as soon as the
    // component is added.
    state.Owner().Add<DEBUG_MonetizationManagerTestSuite>().rewardedStateDisplayer = state;
}

void DEBUG_FPSWidget::OnFrame() {
    constexpr float kSmoothing = 0.1f;
    const auto now = std::chrono::steady_clock::now();
    // The exchange stores the new stamp and hands back the old one, so each frame is measured from
    // the one before.
    const std::chrono::duration<float> elapsed = now - std::exchange(m_LastFrame, now);
    // Closes a tenth of the gap each frame, so one slow frame barely shows: an average of 16 ms
    // followed by a 26 ms frame reads 17. The average starts at 0, so steady 16 ms frames read 1.6
    // at first and climb from there.
    deltaTime += (elapsed.count() - deltaTime) * kSmoothing;
}

std::string DEBUG_FPSWidget::Text() const {
    // The rate comes from the smoothed time, so the two figures always agree.
    return Format(deltaTime * 1000, "0.0") + " ms (" + Format(Ratio(1, deltaTime), "0") + " fps)";
}

void DEBUG_FPSWidget::Draw(DrawList& list) {
    // The text takes 4 percent of the screen's height, rounded down: 43 on a screen 1080 high.
    const TextStyle style{
        .Size = std::floor(Screen::Height() * 4 / 100), .Align = TextAlign::Left, .Vertical = VerticalAlign::Top};
    DrawText(list, LayoutText(Text(), style), glm::translate(Matrix(1), {0, Screen::Height(), 0}), kDebugRed, {},
             false);
}

void DEBUG_MonetizationManagerTestSuite::OnFrame() {
    // While there is no ad source the label keeps its last text.
    if (RewardedAdSource::Instance) rewardedStateDisplayer->Text = RewardedAdSource::Instance->RewardedAdStateName();
}

void DEBUG_ObjectRandomPlacement::SetRandomRotation() {
    Vector3 angles;
    for (int axis = 0; axis < 3; ++axis) angles[axis] = Random().Float(0, 360);
    Owner().SetLocalEuler(angles);
}

void DEBUG_PhysicsTest::OnContactEnter(const Contact& contact) {
    contact.Other.SetActive(false);
}

void DEBUG_StoredKeys::SetValue() {
    if (Key.empty()) return Log::Error("Forgot to set the Key");
    if (IsFloat()) return SetFloat();
    if (IsString()) return SetString();
    // Int is the case left over once Float and String have returned.
    Log::Error(Announcement(ToText(ValueInt)));
    Prefs::SetInt(Key, ValueInt);
}

void DEBUG_StoredKeys::SetInt() {
    Log::Info(Announcement(ToText(ValueInt)));
    Prefs::SetInt(Key, ValueInt);
}

void DEBUG_StoredKeys::SetFloat() {
    Log::Info(Announcement(ToText(ValueFloat)));
    Prefs::SetFloat(Key, ValueFloat);
}

void DEBUG_StoredKeys::SetString() {
    Log::Info(Announcement(ValueString));
    Prefs::SetText(Key, ValueString);
}

void DEBUG_StoredKeys::DeleteAll() {
    Log::Error("All Delete");
    Prefs::DeleteAll();
}

std::string DEBUG_StoredKeys::Announcement(const std::string& value) const {
    return "Setting Key : " + Key + " with value : " + value;
}

void DEBUG_ScreenshotMaker::TakeScreenshot() {
    const DateTime now = Calendar::Now();
    // The counter moves on with each shot, so two taken within the same second still get different
    // names. The first shot named "menu", at 5 minutes 12 seconds, is Screenshot_menu_0_512.png.
    const auto name =
        fmt::format("Screenshot_{}_{}{}{}.png", screenshotName, currentScreenshot++, now.Minute(), now.Second());
    RequestCapture({Files::DataFolder() / name, superSizeScreenshot});
    Log::Info("Screenshot captured");
}

}
