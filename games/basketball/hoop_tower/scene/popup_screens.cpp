#include "games/basketball/hoop_tower/scene/popup_screens.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/basketball/hoop_tower/popups/popup.h"
#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "games/basketball/hoop_tower/rewarded_buttons.h"
#include "games/basketball/hoop_tower/skins/skin_rewards.h"
#include "kit/widgets/widgets.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;

/// The chance, in percent, of each offer at the start of a level, in the order of the list; in three starts out of
/// ten there is none. The heavier full-screen offers are the rarest.
constexpr float kNewBallChance = 30;
constexpr float kBonusChance = 20;
constexpr float kFullBonusChance = 10;
constexpr float kFullNewBallChance = 10;

/// Where an offer lies and how it comes in.
struct Frame {
    const char* Name;
    UIPopupName Key;
    bool FullScreen;
    /// Of the small offers; the card of a full-screen one.
    Spot At;
    Vector2 Size;
    PopupAnimationType Animation;
};

constexpr Frame kNewBall{"NewBallOffer", UIPopupName::POPUP_UNLOCK_BALL, false, AtTop(600),
                         {720, 360},     PopupAnimationType::SCALE};
constexpr Frame kBonus{"BonusOffer", UIPopupName::POPUP_BONUS_LEVEL,     false, AtTop(600),
                       {720, 360},   PopupAnimationType::MOVE_HORIZONTAL};
constexpr Frame kFullNewBall{"FullNewBallOffer", UIPopupName::FULLSCREEN_UNLOCK_BALL, true, AtCenter(),
                             {860, 1000},        PopupAnimationType::MOVE_VERTICAL};
constexpr Frame kFullBonus{"FullBonusOffer",         UIPopupName::FULLSCREEN_BONUS_LEVEL, true, AtCenter(), {860, 1000},
                           PopupAnimationType::ALPHA};

/// A full-screen offer covers the throw surface, so that the ball waits for an answer.
template <class T>
T& Offer(Object& layer, const Frame& frame) {
    Object& root =
        frame.FullScreen ? Stretch(Group(layer, frame.Name)) : Group(layer, frame.Name, frame.At, frame.Size);
    root.Add<CanvasGroup>();
    auto& popup = root.Add<T>();
    popup.PopupName = frame.Key;
    popup.FullScreenPopup = frame.FullScreen;
    popup.AnimationType = frame.Animation;
    return popup;
}

/// Leaving goes through the manager, which also takes the backdrop of a full-screen offer away.
void AddClose(Object& card, UIPopupName name, Spot spot) {
    auto& popups = *card.FindInParents<UIPopupManager>();
    CloseButton(card, spot).OnClick(popups, [popups = Ref(popups), name] { popups->HidePanel(name); });
}

/// The words and colour of an offer, in its small and its full-screen form.
struct Wording {
    const char* Heading;
    const char* FullHeading;
    /// Of the full-screen ribbon, and of the small heading.
    Color Tint, HeadingTint;
    const char* Pitch;
    const char* ButtonName;
    const char* Caption;
    const char* FullCaption;
};

constexpr Wording kNewBallWords{
    "TRY A NEW BALL!", "NEW BALL!", kPurple, kPurple, "Watch a video and this ball is yours to keep!",
    "new-ball",        "FREE",      "GET IT"};
constexpr Wording kBonusWords{
    "BONUS LEVEL?", "BONUS LEVEL!", kGold, kOrange, "Watch a video and play a level of flying stars!",
    "play-bonus",   "PLAY",         "PLAY"};

/// The offer's card, its close button and its video button, which it answers. `art` is laid where the card shows
/// what is offered.
Button& AddOfferCard(UIPopup& popup, const Frame& frame, const Wording& words,
                     const std::function<void(Object&, Spot, float)>& art) {
    Object& root = popup.Owner();
    if (frame.FullScreen) {
        Object& card = Popup(root, words.FullHeading, frame.Size, words.Tint);
        Rays(card, AtCenter(110), 760, kYellow.WithAlpha(0.45f));
        art(card, AtCenter(110), 280);
        Paragraph(card, words.Pitch, AtBottom(300), {720, 120}, 44);
        AddClose(card, frame.Key, AtTopRight(10, 10));
        return VideoButton(card, words.ButtonName, words.FullCaption, AtBottom(130));
    }
    Card(root, AtCenter(), frame.Size, kCream);
    InkText(root, words.Heading, AtTop(60), 54, words.HeadingTint);
    art(root, AtLeft(150, -20), 170);
    AddClose(root, frame.Key, AtTopRight(10, 10));
    return Resize(VideoButton(root, words.ButtonName, words.Caption, AtRight(220, -30)), {340, 130});
}

UIPopup& AddNewBallOffer(Object& layer, const Frame& frame) {
    auto& popup = Offer<UIPopUPNewSkin>(layer, frame);
    // The offered ball is a copy of its shop cell's stand, which brings its own scale.
    Button& take = AddOfferCard(popup, frame, kNewBallWords, [&popup](Object& card, Spot spot, float) {
        popup.parentBall = Group(card, "Ball", spot);
    });
    auto& reward = take.Owner().Add<NewSkinReward_Brenx>();
    reward.script = popup;
    reward.ShowVideoOnClick(take, frame.FullScreen ? "Popup_FullScreen_NewBall" : "Popup_NewBall");
    return popup;
}

/// A video now turns this level into a bonus level full of stars.
UIPopup& AddBonusOffer(Object& layer, const Frame& frame) {
    auto& popup = Offer<UIPopup>(layer, frame);
    Button& play = AddOfferCard(popup, frame, kBonusWords, [](Object& card, Spot spot, float size) {
        Pulse(Picture(card, Icon::Star, spot, size));
    });
    auto& button = play.Owner().Add<RB_PopupBonusLevelPlayButton>();
    button.ShowVideoOnClick(play, frame.FullScreen ? "Popup_FullScreen_BonusLevel" : "Popup_BonusLevel");
    button.Watched.Add(button, &StartPaidBonusLevel);
    return popup;
}

}

void AddPopups(UIController& ui) {
    // Shines behind every full-screen offer.
    Object& backdrop = Stretch(Group(SafeArea(ui), "PopupBackdrop"));
    Rays(backdrop, AtCenter(110), 1900, kWhite.WithAlpha(0.35f));
    Object& layer = Stretch(Group(SafeArea(ui), "Popups"));
    auto& popups = layer.Add<UIPopupManager>();
    popups.FullScreenBackgroundGO = backdrop;
    popups.AvailablePopups = {AddNewBallOffer(layer, kNewBall), AddBonusOffer(layer, kBonus),
                              AddBonusOffer(layer, kFullBonus), AddNewBallOffer(layer, kFullNewBall)};
    popups.PopupRepartitions = {kNewBallChance, kBonusChance, kFullBonusChance, kFullNewBallChance};
}

}
