/*
 * Mirrors the input that reaches the game into Prefs, where another process can read it. Build
 * makes one scene with a button, a text field and a touch area, and the button's clicks, the
 * field's text and the end of a drag all finish as stored values. Values are overwritten by the
 * latest, except clicks and keys, which add up.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"

namespace recess {
namespace {

/// Stores what reaches the game, where a test in another process can read it.
class Probe : public Component {
public:
    Ref<TextField> Field;

    void CountClick() { Prefs::SetInt("clicks", Prefs::GetInt("clicks") + 1); }

private:
    void OnFrame() override {
        Prefs::SetInt("frame", static_cast<int>(Time::Frame()));
        Prefs::SetInt("height", RoundToInt(Screen::Height()));
        Prefs::SetInt("held", Input::PointerHeld());
        Prefs::SetInt("x", RoundToInt(Input::PointerPosition().x));
        Prefs::SetInt("y", RoundToInt(Input::PointerPosition().y));
        Prefs::SetText("typed", Field->Text());
        Prefs::SetInt("editing", Field->IsFocused());
        // Names are appended so that a slow reader misses no press: Space and then 7 store "Space
        // 7 ". Each name has to be one that KeyNamed knows, as its result is dereferenced.
        for (const char* name : {"Escape", "Space", "Left", "L", "7"}) {
            if (Input::KeyPressed(*KeyNamed(name))) Prefs::SetText("keys", Prefs::GetText("keys") + name + " ");
        }
        if (Input::KeyPressed(Key::P)) RequestCapture({Files::DataFolder() / "capture.png", 2});
    }

    void OnFocus(bool focused) override { Prefs::SetText("focus", focused ? "gained" : "lost"); }
    void OnQuit() override { Prefs::SetInt("quit", 1); }
};

/// Recognises an upward flick as the games do.
class FlickZone : public Component, public PointerHandler {
    void OnDrag(const PointerEvent& event) override { m_LastHeight = event.Position.y; }
    // A release above the height of the last drag counts as a flick: 520 after 500 stores 1, and
    // 500 after 500 stores 0.
    void OnDragEnd(const PointerEvent& event) override { Prefs::SetInt("flicked", event.Position.y > m_LastHeight); }

    float m_LastHeight = 0;
};

void Build() {
    NewObject("Camera").Add<Camera>();
    auto& probe = NewObject("Probe").Add<Probe>();
    Canvas& canvas = NewOverlayCanvas("Canvas");
    canvas.Owner().Add<TouchArea>();
    canvas.Owner().Add<FlickZone>();

    Image& button = AddImage(canvas, "button", {120, 120}, {}, Color{1, 0, 0});
    RectOf(button).Place(Anchor::kBottomLeft, {900, 300});
    button.Owner().Add<Button>().OnClick(probe, &Probe::CountClick);

    Image& field = AddImage(canvas, "field", {400, 120});
    RectOf(field).Place(Anchor::kBottomLeft, {300, 900});
    // Has to be set before the first frame, because OnFrame reads the field's text each time.
    probe.Field = field.Owner().Add<TextField>();
    probe.Field->Display = AddRect(field, "text").Owner().Add<Label>();
}

const SceneList kScenes{{"probe", "Reports its input.", Build}};

}
}
