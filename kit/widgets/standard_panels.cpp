/*
 * Furnishes the title, game-over and success panels and wires them to a game manager. Both result
 * screens start from a popup card, add their own pictures, and then pass through `Furnish`, which
 * adds the remark and the button and collects the parts. The screens leave their main buttons
 * unwired; `StandardPanels` connects them, and a game that builds a screen by itself does so
 * through the returned parts. Two small components restart themselves whenever their object is
 * enabled: one fires confetti, the other holds back a button.
 */
#include "kit/widgets/standard_panels.h"

#include "engine/input/input.h"
#include "framework/flow/game_manager.h"
#include "kit/effects/effects.h"
#include "kit/shapes.h"
#include "kit/widgets/buttons.h"
#include "kit/widgets/flourishes.h"
#include "kit/widgets/labels.h"
#include "kit/widgets/pictures.h"
#include "kit/widgets/settings_menu.h"

namespace recess::kit {
namespace {

constexpr Vector2 kCardSize{820, 880};
constexpr Spot kEmblem = AtTop(320);
/// A star not earned: its shape stays, greyed and faint.
constexpr Color kUnearnedStar = Color::Hex(0x2A2050, 0.45f);

/// Sets the effects below it off each time it is shown.
class Celebration final : public Component {
    // Enabling just sets the flag. The next frame clears it and fires, so one showing gives one
    // burst.
    void OnEnabled() override { m_Due = true; }
    void OnFrame() override {
        if (!std::exchange(m_Due, false)) return;
        // Every direct child has to carry a particle system; anything else belongs outside this
        // group.
        for (const auto& cannon : Owner().Children()) cannon->Get<ParticleSystem>().Play();
    }

    bool m_Due = false;
};

/// Keeps the button on its object from taking presses for a while each time it is shown.
class PressDelay final : public Component {
public:
    float Seconds = 0;

private:
    void OnEnabled() override {
        Owner().Get<Button>().Interactable = false;
        // Unscaled time, so a slowed or halted game does not lengthen the wait.
        m_ShownAt = Time::PreciseUnscaled();
    }
    void OnFrame() override {
        Button& button = Owner().Get<Button>();
        // Shown at 10.0 with 0.6 seconds, the button stays shut until 10.6, and beyond that while
        // a finger is down. Once open it is left alone until the next showing.
        if (button.Interactable || !Time::UnscaledHasReached(m_ShownAt + Seconds)) return;
        // A touch that ends in this frame is still counted, so its release cannot click the button.
        if (Input::TouchCount() == 0) button.Interactable = true;
    }

    double m_ShownAt = 0;
};

void AddConfettiBehind(Object& card) {
    // The confetti becomes the card's sibling and takes its index, which moves the card one place
    // up and so in front.
    ConfettiOnShow(card.Parent()).SetSiblingIndex(card.SiblingIndex());
}

ResultParts Furnish(UIPanel& panel, Object& card, std::string buttonName, std::string caption, std::string remark) {
    // Looked up before the remark and the button bring labels of their own. The card must already
    // hold its heading.
    Label& heading = *card.FindInChildren<Label>();
    Label& detail = Resize(InkText(card, std::move(remark), AtBottom(330), 64), {700, 130});
    Button& proceed = PrimaryButton(card, std::move(buttonName), std::move(caption), AtBottom(150));
    Pulse(proceed, 0.03f);
    return {panel, heading, card, detail, proceed};
}

}

ResultParts ResultParts::ProceedAfter(float seconds) const {
    // `Seconds` is read in each frame's check, so setting it after `Add` is early enough. The copy
    // returned refers to the same widgets.
    Proceed.Owner().Add<PressDelay>().Seconds = seconds;
    return *this;
}

Object& ConfettiOnShow(ObjectArg parent) {
    Object& cannons = Group(parent, "Celebration");
    cannons.Add<Celebration>();
    for (const float side : {-1.f, 1.f}) {
        Object& cannon = Group(cannons, "Confetti", AtCenter(0, 460 * side)).SetLocalEuler({0, 0, 10 * side});
        OverInterface(Confetti(cannon), 190);
    }
    return cannons;
}

TitleParts TitleScreen(UIPanel& panel, std::string name, std::string howToPlay) {
    Label& logo = Logo(panel, std::move(name));
    Button& play = PrimaryButton(panel, "play", "PLAY", AtBottom(360));
    Pulse(play);
    Hint(panel, std::move(howToPlay));
    SettingsMenu(panel);
    return {panel, logo, play};
}

ResultParts GameOverScreen(UIPanel& panel, std::string heading) {
    Object& card = Popup(panel, std::move(heading), kCardSize, kRed);
    Picture(card, shapes::Circle(), kEmblem, Vector2(320), kSand.WithAlpha(0.6f));
    Sway(Picture(card, Icon::Skull, kEmblem, 240), 6);
    return Furnish(panel, card, "retry", "RETRY", "Have another go!");
}

ResultParts SuccessScreen(UIPanel& panel, std::string heading) {
    Object& card = Popup(panel, std::move(heading), kCardSize, kPurple);
    // With the card at index 1, the rays take 1 and the card moves to 2; the confetti below then
    // takes 2 and the card 3. From back to front that is rays, confetti, card.
    Rays(panel, AtCenter(), 2000, kWhite.WithAlpha(0.5f)).Owner().SetSiblingIndex(card.SiblingIndex());
    std::vector<Ref<Image>> stars;
    for (const float side : {-1.f, 1.f}) {
        Image& star = Picture(card, Icon::Star, AtTop(360, 230 * side), 210);
        star.Owner().SetLocalEuler({0, 0, -16 * side});
        stars.emplace_back(star);
    }
    // Made after its neighbours so that it lies over them.
    Image& middle = Picture(card, Icon::Star, AtTop(300), 290);
    Pulse(middle);
    // The list holds left and right so far. Index 1 puts this star between them, the order by
    // which `EarnStars` counts.
    stars.insert(stars.begin() + 1, Ref<Image>(middle));
    AddConfettiBehind(card);
    ResultParts parts = Furnish(panel, card, "next", "NEXT", "Well done!");
    parts.Stars = std::move(stars);
    return parts;
}

void EarnStars(const std::vector<Ref<Image>>& stars, int earned) {
    for (int i = 0; i < Count(stars); ++i) {
        // With `earned` 2, stars 0 and 1 are lit and star 2 is dimmed. Zero or less dims all, and
        // a number above the count lights all. Both cases set the tint, so it can be called again
        // with another number.
        if (stars[i]) stars[i]->Tint = i < earned ? kWhite : kUnearnedStar;
    }
}

StandardParts StandardPanels(UIController& ui, GameManager& manager, std::string name, std::string howToPlay) {
    const StandardParts parts{
        TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), std::move(name), std::move(howToPlay)),
        Panel(ui, UIPanelName::GAMEPLAY),
        GameOverScreen(Panel(ui, UIPanelName::GAME_OVER)),
        SuccessScreen(Panel(ui, UIPanelName::LEVEL_SUCCESS)),
    };
    parts.Title.Play.OnClick(manager, &GameManager::StartSession);
    parts.GameOver.Proceed.OnClick(manager, &GameManager::Retry);
    parts.Success.Proceed.OnClick(manager, &GameManager::Retry);
    return parts;
}

}
