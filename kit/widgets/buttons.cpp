/*
 * Buttons are built in layers: `Face` makes the tinted image with its shadow, white rim and click
 * handling, then `AddCaption` and `AddIcon` hang a label and a picture on it under fixed names.
 * The specialised buttons choose a colour, size or sprite and pass them down to `PillButton` or
 * `IconButton`. `CaptionOf` and `IconOf` later find the parts by those names. `TextButton` and
 * `TapAnywhere` have no face and catch touches with a `TouchArea`. `Toggle` keeps its own state
 * and shows it by tinting its track and moving a knob.
 */
#include "kit/widgets/buttons.h"

#include "engine/ui/virtual_button.h"
#include "framework/settings/sound_manager.h"
#include "kit/shapes.h"
#include "kit/widgets/labels.h"
#include "kit/widgets/pictures.h"

namespace recess::kit {
namespace {

/// The thickness of a button's lower edge; what is on its face sits half of that above the centre.
constexpr float kLip = 14;
// `CaptionOf` and `IconOf` search for these names, so a part that is renamed is no longer found.
constexpr const char* kIconName = "Icon";
constexpr const char* kCaptionName = "Caption";

Button& MakeClickable(Object& object) {
    auto& button = object.Add<Button>();
    // The sound manager is looked up at the click, not here, so a button can be made before there
    // is one and stays silent without it.
    return button.OnClick(button, [] {
        if (const auto sounds = SoundManager::Instance) sounds->Play(sounds->ClickSound);
    });
}

/// The button's own image is its face, so that a game can tint it.
Button& Face(ObjectArg parent, std::string name, Spot spot, Vector2 size, Color color) {
    const float radius = std::min(size.x, size.y) / 2;
    const bool round = size.x == size.y;
    Image& face = Place(AddImage(parent, std::move(name), size, shapes::Raised(), color), spot);
    // Scales the sprite's border to give the corners the wanted radius. Equal sides make a full
    // circle: 140 by 140 gets 70. Otherwise the radius stops at 72, so 620 by 170 gets 72 instead
    // of 85.
    face.BorderScale = (round ? radius : std::min(radius, 72.f)) / face.Picture.Border.Left;
    face.TouchMargin = Vector2(8);
    face.Owner().Add<DropShadow>().Tint = kInk.WithAlpha(0.25f);
    auto& rim = face.Owner().Add<Outline>();
    rim.Tint = kWhite;
    rim.Width = 8;
    return MakeClickable(face.Owner());
}

/// `left` is the room kept free at that end.
void AddCaption(Button& button, std::string text, float left, Color color) {
    // A height of 170 gives a margin of 40 and letters of 78.2; a height of 140 gives 33.6 and
    // 64.4.
    const float height = RectOf(button).Size().y, margin = std::min(height * 0.24f, 40.f);
    Label& caption = Text(button, std::move(text), {}, std::min(height * 0.46f, 84.f));
    caption.Owner().SetName(kCaptionName);
    OutlineToSuit(caption, color);
    // Half of `left` widens both side margins and the shift moves the label by the same half, so
    // the left margin becomes `margin + left` and the right one stays `margin`. Likewise the lip
    // leaves 21 free below and 7 above.
    RectOf(caption).Stretch({margin + left / 2, kLip}).SetAnchoredPosition({left / 2, kLip / 2});
}

Image& AddIcon(Button& button, Sprite sprite, Spot spot, float size) {
    Image& icon = Picture(button, std::move(sprite), spot, Vector2(size));
    icon.Owner().SetName(kIconName).Add<DropShadow>().Offset = {0, -4};
    return icon;
}

}

Button& PillButton(ObjectArg parent, std::string name, std::string caption, Spot spot, Color color, Vector2 size) {
    Button& button = Face(parent, std::move(name), spot, size, color);
    AddCaption(button, std::move(caption), 0, color);
    return button;
}

Button& PillButton(ObjectArg parent, std::string name, Sprite icon, std::string caption, Spot spot, Color color,
                   Vector2 size) {
    Button& button = Face(parent, std::move(name), spot, size, color);
    const float iconSize = std::min(size.y * 0.64f, 120.f);
    // On a height of 170 the icon is 108.8 wide and ends about 152 from the left; the caption
    // starts at about 160.
    AddIcon(button, std::move(icon), AtLeft(iconSize * 0.9f, kLip / 2), iconSize);
    AddCaption(button, std::move(caption), iconSize * 1.1f, color);
    return button;
}

Button& PrimaryButton(ObjectArg parent, std::string name, std::string caption, Spot spot) {
    return PillButton(parent, std::move(name), std::move(caption), spot, kGreen);
}

Button& SecondaryButton(ObjectArg parent, std::string name, std::string caption, Spot spot) {
    return PillButton(parent, std::move(name), std::move(caption), spot, kBlue, {520, 140});
}

Button& VideoButton(ObjectArg parent, std::string name, std::string caption, Spot spot) {
    return PillButton(parent, std::move(name), IconSprite(Icon::Video), std::move(caption), spot, kOrange);
}

Button& TextButton(ObjectArg parent, std::string name, std::string caption, Spot spot) {
    Object& area = Group(parent, std::move(name), spot, {520, 130});
    // With no image behind the words, this makes the whole 520 by 130 respond to a finger.
    area.Add<TouchArea>();
    Stretch(Text(area, std::move(caption), {}, 56)).Owner().SetName(kCaptionName);
    return MakeClickable(area);
}

Button& IconButton(ObjectArg parent, std::string name, Glyph glyph, Spot spot, Color color, float size) {
    // Equal sides make `Face` draw a circle. No caption is added, so `CaptionOf` has nothing to
    // find here.
    Button& button = Face(parent, std::move(name), spot, Vector2(size), color);
    AddIcon(button, IconSprite(glyph), AtCenter(kLip / 2), size * 0.56f);
    return button;
}

Button& InputButton(ObjectArg parent, std::string inputButton, Glyph glyph, Spot spot, Color color, float size) {
    std::string name = inputButton;
    // `std::tolower` is undefined for negative values, which a plain char may hold, hence the
    // unsigned parameter. Only the copy is lowered: "Jump" keeps its case for the `VirtualButton`,
    // on an object named "jump".
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Button& button = IconButton(parent, std::move(name), glyph, spot, color, size);
    button.Owner().Add<VirtualButton>(std::move(inputButton));
    return button;
}

Button& CloseButton(ObjectArg parent, Spot spot) {
    return IconButton(parent, "close", Glyph::Close, spot, kRed, 130);
}

Button& TapAnywhere(ObjectArg parent, std::string name) {
    Object& area = SendToBack(Group(parent, std::move(name)));
    area.Add<TouchArea>();
    auto& button = area.Add<Button>();
    // A scale of 1 keeps the area, and whatever is put on it, from squashing. It also bypasses
    // `MakeClickable`, so it has no click sound.
    button.PressedScale = 1;
    return button;
}

// The button must come from a builder that adds a caption. `PillButton` creates the label even for
// an empty text, so it can be filled later.
Label& CaptionOf(ObjectArg button) {
    return button->FindChild(kCaptionName)->Get<Label>();
}

Image& IconOf(ObjectArg button) {
    return button->FindChild(kIconName)->Get<Image>();
}

void Toggle::SetOn(bool on) {
    m_On = on;
    Owner().Get<Image>().Tint = on ? kGreen : kGrey;
    // Half the track's height centres the knob in the rounded end: 50 on a track 100 high, which
    // leaves 10 around a knob of 80. `Knob` must be set before this runs.
    const float inset = RectOf(this).Size().y / 2;
    Place(*Knob, on ? AtRight(inset) : AtLeft(inset));
}

void Toggle::Flip() {
    // The state changes before the event, so a listener that asks `IsOn` gets the new value.
    SetOn(!m_On);
    Changed.Raise(m_On);
}

Toggle& ToggleSwitch(ObjectArg parent, std::string name, Spot spot, bool on) {
    Image& track = Place(AddImage(parent, std::move(name), {190, 100}, shapes::Pill()), spot);
    track.TouchMargin = Vector2(16);
    auto& toggle = track.Owner().Add<Toggle>();
    toggle.Knob = Picture(track, shapes::Circle(), {}, Vector2(80));
    toggle.Knob->Owner().Add<DropShadow>().Offset = {0, -4};
    // Comes after `Knob` is assigned, because it places the knob as well as tinting the track.
    toggle.SetOn(on);
    MakeClickable(track.Owner()).OnClick(toggle, &Toggle::Flip);
    return toggle;
}

}
