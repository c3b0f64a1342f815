/*
 * Drives buttons, sliders, text fields and on-screen buttons with simulated touches and keys, and
 * checks what they report and what they leave for the game. Controls sit on the fixture's canvas,
 * mostly at its middle, where the touches land. Later tests also check the lists of reachable
 * buttons and visible labels against the many ways in which a control can be out of reach or
 * sight.
 */
#include "engine/input/input.h"
#include "engine/ui/queries.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/virtual_button.h"
#include "tests/engine/ui/ui_test.h"

namespace recess {
namespace {

using testing::ElementsAre;

// Counts clicks on the button's own object, so a copied button brings a counter of its own.
struct Tally : Component {
    int Clicks = 0;
    void Count() { ++Clicks; }
};

class Controls : public UITest {
protected:
    static Button& AddButton(ObjectArg parent, std::string name, Vector2 offset = Vector2(0)) {
        Object& box = AddBox(parent, std::move(name), offset);
        return box.Add<Button>().OnClick(box.Add<Tally>(), &Tally::Count);
    }
    static int Clicks(ObjectArg button) { return button->Get<Tally>().Clicks; }

    // Typed text is only fed in here; the frame that follows lets the focused field take it.
    void Type(std::string_view text) {
        InputFeed::Type(text);
        Frames();
    }
};

TEST_F(Controls, AButtonClicksWhenLetGoOverItAndOnlyWhileInteractable) {
    UIRect& panel = AddRect(m_Canvas, "panel");
    auto& group = panel.Owner().Add<CanvasGroup>();
    Button& button = AddButton(panel, "play");

    Down(kMiddle);
    Move(kMiddle + 30.f);
    EXPECT_LT(button.DrawnScale(), 1);
    // The finger has moved by 30 each way but is still over the button, so letting go counts. At
    // 300 it is outside, and nothing is clicked.
    Up(kMiddle + 30.f);
    EXPECT_EQ(Clicks(button), 1);

    Down(kMiddle);
    Up(kMiddle + 300.f);
    button.Interactable = false;
    Tap(kMiddle);
    button.Interactable = true;
    group.Interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(Clicks(button), 1);
    // The button eases back to its full size, so the exact 1 is only reached after some time.
    Play(0.3f);
    EXPECT_EQ(button.DrawnScale(), 1);
}

TEST_F(Controls, ACopiedButtonCallsItsOwnCopy) {
    Button& original = AddButton(m_Canvas, "item");
    Button& copy = Copy(original, m_Canvas->Owner());
    // The copy was added later and lies over the original at the same place, so the tap lands on
    // it. Its click must reach its own Tally and not the one it was copied from.
    Tap(kMiddle);
    EXPECT_EQ(Clicks(copy), 1);
    EXPECT_EQ(Clicks(original), 0);
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddBox(m_Canvas, "volume").Add<Slider>();
    slider.Fill = AddRect(slider, "fill").Stretch();
    slider.SetRange(-10, 10);
    Down(kMiddle + Vector2(50, 0));
    // The box is 200 wide, so 50 right of its middle is 150 of 200, or 0.75 of the range: -10 +
    // 0.75 * 20 = 5. The fill then spans 150, from 440 to 590.
    EXPECT_NEAR(slider.Value(), 5, 0.01f);
    EXPECT_THAT(slider.Fill->WorldCorners()[0], IsNear({440, 860, 0}));
    EXPECT_THAT(slider.Fill->WorldCorners()[2], IsNear({590, 1060, 0}, 0.1f));
    Move({0, 0});
    EXPECT_EQ(slider.Value(), -10);

    // A range without length must still give a finite value and an empty fill.
    slider.SetRange(3, 3);
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(slider.Fill->Size().x, 0);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersAndKeepsKeysFromTheGame) {
    auto& field = AddBox(m_Canvas, "name").Add<TextField>();
    field.Display = AddLabel(field, "text", Vector2(200), "");
    field.CharacterLimit = 4;
    field.SetText("PLAYER");
    std::vector<std::string> finished;
    field.Finished.Add(field, [&](const std::string& text) { finished.push_back(text); });
    Type("ignored");
    // The limit of 4 holds for typing and not for SetText, and a field without focus takes no
    // typed text.
    EXPECT_EQ(field.Display->Text, "PLAYER");

    Tap(kMiddle);
    InputFeed::KeyDown(Key::L);
    Type("Lé\tüñé!");
    EXPECT_FALSE(Input::KeyPressed(Key::L));
    // The first typing after the tap replaces PLAYER. The tab is skipped, and the limit counts
    // characters: these four take seven bytes. Backspace then removes the whole last letter, not
    // one byte of it.
    EXPECT_EQ(field.Text(), "Léüñ");
    InputFeed::KeyDown(Key::Backspace);
    Frames();
    EXPECT_EQ(field.Display->Text, "Léü");

    InputFeed::KeyDown(Key::Escape);
    Frames();
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    Tap(kMiddle);
    Tap({10, 10});
    // Escape ends the first edit and a tap elsewhere the second. Each reports the text once, even
    // though the second changed nothing.
    EXPECT_THAT(finished, ElementsAre("Léü", "Léü"));
    InputFeed::KeyDown(Key::L);
    Frames();
    EXPECT_TRUE(Input::KeyPressed(Key::L));
}

TEST_F(Controls, OnlyButtonsThatATapWouldClickAreListed) {
    AddButton(m_Canvas, "covered", {0, 600});
    AddBox(m_Canvas, "lid", {0, 600});
    AddButton(m_Canvas, "off screen", {900, 0});
    AddButton(m_Canvas, "disabled", {0, -600}).Interactable = false;
    Button& peeking = AddButton(m_Canvas, "peeking");
    // This lid covers the button's centre but leaves a strip 60 wide on its left. The listed
    // position therefore has to be a point in that strip, or the tap below would hit the lid.
    AddBox(m_Canvas, "lid", {60, 0});

    const auto buttons = ReachableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].Name, "peeking");
    Tap(buttons[0].Position);
    EXPECT_EQ(Clicks(peeking), 1);
}

TEST_F(Controls, AnOnScreenButtonHoldsItsInputButtonInTheFramesOfItsTouch) {
    Object& box = AddBox(m_Canvas, "jump");
    box.Add<VirtualButton>();
    std::string trace;
    const auto note = [&] {
        trace += Input::ButtonPressed("Jump")    ? 'P'
                 : Input::ButtonHeld("Jump")     ? 'H'
                 : Input::ButtonReleased("Jump") ? 'R'
                                                 : '.';
    };
    Down(kMiddle + 90.f);
    note();
    // The finger leaves the button, yet the input stays held, because the touch belongs to the
    // button until it is lifted.
    Move(kMiddle + 400.f);
    note();
    Up(kMiddle + 400.f);
    note();
    Tap({10, 10});
    note();
    Down(kMiddle);
    Frames();
    note();
    box.SetActive(false);
    // No frame passes between switching the box off and this note, so the release has to show at
    // once. One frame later it is over.
    note();
    Frames();
    note();
    EXPECT_EQ(trace, "PHR.HR.") << "switched off under the finger, it lets go";
}

TEST_F(Controls, OnlyTextsThatShowAreListed) {
    const auto add = [&](const char* text) -> Label& { return AddLabel(m_Canvas, "label", Vector2(200), text); };
    // A depth scale of 0 hides nothing, since a label is flat anyway; the label scaled to 0 on all
    // axes below is left out.
    add("<size=90>shown</size>").Owner().SetLocalScale({1, 1, 0});
    add("");
    add("disabled").SetEnabled(false);
    add("inactive").Owner().SetActive(false);
    add("clear").Tint.a = 0;
    add("faded").Owner().Add<CanvasGroup>().Alpha = 0;
    add("shrunk").Owner().SetLocalScale(0);
    add("slid away").Owner().SetLocalPosition({3000, 0, 0});
    EXPECT_THAT(VisibleLabelTexts(), ElementsAre("<size=90>shown</size>"));
}

}
}
