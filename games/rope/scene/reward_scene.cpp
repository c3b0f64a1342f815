/*
 * Builds the reward side of the interface: the experience bar with its level-up popup, the key
 * displays with the treasure room, and the week of daily gifts. The functions that return a
 * manager create it first, then build the widgets and hand references to them to the fields of the
 * manager and its displayers. Buttons are bound straight to methods of those components, so a
 * component has to exist before its button. What must wait for its moment starts hidden. Some
 * steps read what earlier ones have set, such as a reward amount or a day's item, so their order
 * matters.
 */
#include "games/rope/scene/reward_scene.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/character/character.h"
#include "kit/effects/effects.h"
#include "kit/models/hats.h"
#include "kit/models/model.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/screens/video_offer.h"

namespace recess::rope {
namespace {

using namespace kit;

/// The points that each experience level needs, growing; the last serves for all later levels.
std::vector<int> ExperienceTable() {
    return {60, 90, 120, 160, 200, 250, 300, 360, 420, 500};
}

// The road, the counter, the treasure room and the key manager all take this number, so they
// agree. The captions "0 / 3" and "+3 KEYS" spell it out and do not follow it, and the road has
// room for three: a fourth step would stand at x 160, over the chest at 190.
constexpr int kMaxKeys = 3;
constexpr int kChestColumns = 3, kChestRows = 2;
// Ties the models' units to the interface's pixels. The chests' stand is made with it and AddChest
// divides by it, so that a chest and its button come to the same spot.
constexpr float kChestPixelsPerUnit = 190;
constexpr Vector2 kChestPitch{320, 330};
// Shared by the chests' stand and their buttons, as moving only one of them would part each chest
// from its button.
constexpr float kRoomStandUp = 0;
const std::vector<int> kChestDiamonds{40, 60, 80, 100, 150, 200};

// Experience.

Vaski_XPDisplayer& AddExperienceBar(Object& slot) {
    Object& bar = Group(slot, "ExperienceBar", AtCenter(10), {540, 84});
    auto& displayer = bar.Add<Vaski_XPDisplayer>();
    Image& disc = Picture(bar, shapes::Circle(), AtLeft(42), Vector2(84), kPurple);
    disc.Owner().Add<DropShadow>();
    Picture(disc, Icon::Star, AtCenter(3), 58);
    displayer.m_Slider = ProgressBar(bar, AtCenter(0, 46), {440, 44}, kPurple);
    // Not to be read as the level to play, which the next run's banner names.
    displayer.LevelPrefix = "XP LEVEL ";
    displayer.m_LevelDisplayer = Text(bar, displayer.LevelPrefix + "1", AtCenter(0, 46), 34);
    displayer.LevelUpParticles = OverInterface(StarBurst(Group(bar, "LevelUpStars", {})), 160);
    displayer.GainXPParticles = OverInterface(Sparkle(Group(bar, "Glints", AtRight(40))), 120);
    return displayer;
}

// The card sits within the backdrop, and the manager gets both. The amounts are written once, from
// `RewardAmount` as it stands at this call, so a different value has to be set before it: with 50,
// the card reads "+50" and the offer "+150".
void AddLevelUpPopup(UIController& ui, Vaski_XPManager& manager) {
    Object& backdrop = Group(SafeArea(ui), "LevelUp");
    Object& card = Popup(backdrop, "LEVEL UP!", {820, 1000}, kPurple);
    manager.LEVELUP_GO = Hidden(backdrop);
    manager.LevelUpPopup = card;
    Rays(card, AtTop(290), 560);
    Picture(card, Icon::Trophy, AtTop(290), 230);
    InkText(card, "You reached a new level!", AtTop(470), 50);
    Object& reward = Row(card, AtTop(575), 16);
    Picture(reward, Icon::Diamond, {}, 90);
    Resize(Text(reward, "+" + std::to_string(manager.RewardAmount), {}, 90, kDiamond), {260, 110});

    auto& triple = VideoOffer<RB_TripleRewardXPLevelUP_Rinza>(
        card, "triple", "+" + std::to_string(3 * manager.RewardAmount), "LevelUpTriple", AtBottom(275));
    triple.ManuallyControlDisabling = false;
    PrimaryButton(card, "claim", "CLAIM", AtBottom(90)).OnClick(manager, &Vaski_XPManager::CollectLevelUpReward);
}

// Keys.

TR_GameplayKeyDisplayer& AddGameplayKeys(Object& slot) {
    Image& plate = Stretch(Plate(slot, {}, {}));
    auto& displayer = plate.Owner().Add<TR_GameplayKeyDisplayer>();
    // The keys on the left and the count on the right, apart.
    Object& icons = Row(plate, AtCenter(0, -64), 2);
    for (int i = 0; i < kMaxKeys; ++i) displayer._keyIcons.push_back(Picture(icons, Icon::Key, {}, 56));
    displayer._currentKeyRecoltedText = Text(plate, "0 / 3", AtRight(62), 38);
    displayer._enabledColor = kWhite;
    displayer._disabledColor = kWhite.WithAlpha(0.3f);
    return displayer;
}

// The steps stand at x -200, -80 and 40. Entry i of `_roadStepsFill` and entry i of
// `_trophysEnabled` belong to the same step, so the two lists have to grow together.
TR_RoadToChestRoomMainMenu& AddRoad(Object& slot) {
    Image& plate = Plate(slot, {}, {560, 140});
    auto& road = plate.Owner().Add<TR_RoadToChestRoomMainMenu>();
    road._roadStepEnabledColor = kGold;
    road._roadStepDisabledColor = kWhite.WithAlpha(0.35f);
    for (int i = 0; i < kMaxKeys; ++i) {
        const float x = -200 + 120.f * static_cast<float>(i);
        Image& step = Picture(plate, shapes::Circle(), AtCenter(0, x), Vector2(96), kWhite);
        road._roadStepsFill.push_back(step);
        road._trophysEnabled.push_back(Hidden(Picture(step, Icon::Key, {}, 66)));
        // The first step has none before it to join. The second step's bar has its centre at -145,
        // in the gap between -200 and -80.
        if (i > 0) Picture(plate, shapes::Rounded(8), AtCenter(0, x - 65), {40, 14}, kWhite.WithAlpha(0.6f));
    }
    Image& last = Picture(plate, shapes::Circle(), AtCenter(0, 190), Vector2(120), kWhite);
    Picture(last, Icon::Chest, {}, 96);
    road._finalStepFill = last;
    return road;
}

// A chest has two halves: TR_Chest and the model hang on the 3D stand, while the rays, the touch
// area and the prize are interface objects in `room`. Both halves take their place from the same
// offset, and a tap reaches TR_Chest through the button.
TR_Chest& AddChest(Object& stand, UIPanel& room, int index, Vector2 pitch) {
    const int column = index % kChestColumns, row = index / kChestColumns;
    // Index 5 is column 2, row 1, and so lies at (320, -330) pixels, about (1.68, -1.74) units.
    // Taking 1 from the column centres a row of three, and only of three.
    const Vector2 offset{pitch.x * static_cast<float>(column - 1), -pitch.y * static_cast<float>(row)};
    Object& root = stand.AddChild("Chest" + std::to_string(index + 1));
    root.SetLocalPosition(Vector3(offset / kChestPixelsPerUnit, 0));
    auto& chest = root.Add<TR_Chest>();
    const Chest model = kit::AddChest(root, "Body", {0, -0.45f, 0});
    model.Base.SetLocalEuler({0, 90, 0});
    chest._chestVisual = model.Base;
    chest._chestUpObject = model.Lid;

    const Spot spot = AtCenter(kRoomStandUp + offset.y, offset.x);
    chest._spinSprite = Hidden(Rays(room, spot, 360)).Owner();
    SendToBack(*chest._spinSprite);
    Object& tap = Group(room, "chest-" + std::to_string(index + 1), spot, {270, 300});
    tap.Add<TouchArea>();
    tap.Add<Button>().OnClick(chest, &TR_Chest::Action);
    Object& prize = Row(tap, AtCenter(20), 6);
    chest._moneyIcone = Picture(prize, Icon::Diamond, {}, 80);
    chest._moneyText = Resize(Text(prize, "0", {}, 76, kDiamond), {150, 90});
    chest._onChestMoneyOpenedParticle = OverInterface(Sparkle(Group(tap, "Sparkle", {}), kDiamond), 200);
    chest._onChestSkinOpenedParticle = OverInterface(StarBurst(Group(tap, "Stars", {})), 200);
    return chest;
}

TR_PannelTreasureRoom_KeyDisplayer& AddRoomKeys(UIPanel& room) {
    Object& keys = Group(room, "RoomKeys", AtTop(330), {560, 130});
    auto& displayer = keys.Add<TR_PannelTreasureRoom_KeyDisplayer>();
    Image& plate = Plate(keys, {}, {460, 130});
    displayer._keysRemainingDisplay = plate.Owner();
    Object& icons = Row(plate, {}, 24);
    for (int i = 0; i < kMaxKeys; ++i) displayer._availabeKeys.push_back(Picture(icons, Icon::Key, {}, 100));

    auto& more = VideoOffer<TR_MoreKeysRewardedButton>(room, "more-keys", "+3 KEYS", "TreasureKeys", AtBottom(390));
    displayer._rewardedButtonMoreKeys = Hidden(more).Owner();
    Button& decline = TextButton(room, "decline", "NO THANKS", AtBottom(215));
    decline.OnClick(decline.Owner().Add<TR_NoThanksButton>(), &TR_NoThanksButton::Action);
    displayer._buttonNoThanksMoreKeys = Hidden(decline).Owner();
    Button& home = PrimaryButton(room, "next", "CONTINUE", AtBottom(300));
    home.OnClick(home.Owner().Add<TR_HomeButton>(), &TR_HomeButton::Action);
    displayer._homeButton = Hidden(home).Owner();
    return displayer;
}

TR_PannelTreasureRoom_KeyDisplayer& AddTreasureRoom(UIController& ui) {
    UIPanel& room = Panel(ui, UIPanelName::TREASURE_ROOM);
    Wallpaper(room, kIndigo, kPurple);
    // Left of the diamond counter.
    Heading(room, "TREASURE ROOM", AtTop(130, -100), kGold, 620);
    auto& keys = AddRoomKeys(room);
    InkText(Plate(room, AtTop(440), {720, 80}, kWhite.WithAlpha(0.8f)), "Open a chest with each key!", {}, 44);

    // Behind the prize, which turns among the chests.
    Object& best = Group(room, "BestReward", AtTop(640), {300, 300});
    Rays(best, {}, 420);
    Text(Plate(best, AtBottom(-10), {220, 64}, kGold), "PRIZE", {}, 42);
    Object& spawn = ModelStand(best, AtCenter(-30), kChestPixelsPerUnit).AddChild("Spawn");

    Object& stand = ModelStand(room, AtCenter(kRoomStandUp), kChestPixelsPerUnit);
    auto& chests = stand.Add<TR_ChestManager>();
    chests._possibleMoneyAmoutInChests = kChestDiamonds;
    chests._bestRewardSpawn = spawn;
    // Indices run along the rows, so entry 0 is the top left chest, named "Chest1", and its button
    // is "chest-1".
    for (int i = 0; i < kChestColumns * kChestRows; ++i) {
        chests._allChests.push_back(AddChest(stand, room, i, kChestPitch));
    }
    return keys;
}

// The week's gifts.

struct Gift {
    // Not read for a day that gives a hat, so those days write 0.
    int Diamonds;
    /// In `kit::Hats()`, for a day that gives a hat.
    int Hat = -1;
};
// A day's number is its place plus one: the third day gives hat 2 and the seventh hat 11, and the
// others give diamonds.
constexpr std::array kWeek{Gift{50}, Gift{100}, Gift{0, 2}, Gift{150}, Gift{200}, Gift{300}, Gift{0, 11}};

// Sets the fields that both kinds of day share. It is called once the box has its own picture and
// text, so that the veil and the check mark are added after them.
void DressDay(Vaski_DailyReward& day, Image& box) {
    // One picture serves as both background and border, so the two pairs of colours below match;
    // different ones would compete for it.
    day._caseBackground = box;
    day._caseBorder = box;
    day._selectedColor_Background = kGold;
    day._unselectedColor_Background = kCream;
    day._selectedColor_Border = kGold;
    day._unselectedColor_Border = kCream;
    day._scaleMultiplier = 1.08f;
    day._spinningSprite = Rays(box, {}, 260).Owner();
    SendToBack(*day._spinningSprite);
    day._lockedVeil = Stretch(Plate(box, {}, {}, kVeil), Vector2(6)).Owner();
    day._alreadyUnlockedImage = Picture(box, Glyph::Check, AtCenter(10), 90, kGreen).Owner();
}

// The day needs its `_associatedItem` before this call: the wear button is given it here, once,
// and does not follow a later change to the day.
Object& AddSecretHatPopup(Object& panel, Vaski_DailyReward_Skin& day, int hat) {
    Object& popup = Popup(Group(panel, "SecretHat"), "A NEW HAT!", {780, 820}, kPink);
    Rays(popup, AtTop(330), 560);
    AddHat(ModelStand(popup, AtTop(360), 300), hat).SetLocalEuler({-15, 160, 0});
    InkText(popup, "It is yours to keep.", AtTop(560), 50);
    Button& wear = PrimaryButton(popup, "wear", "WEAR IT", AtBottom(110));
    auto& wearIt = wear.Owner().Add<Vaski_PopupSecretItem>();
    wearIt._associatedItem = day._associatedItem;
    wear.OnClick(wearIt, &Vaski_PopupSecretItem::Action);
    // The group around the card is hidden and returned, not the card itself.
    return Hidden(*popup.Parent());
}

// The amount and the time are only starting texts. The hats that this plate can show are not made
// here: AddDailyReward adds their models.
Vaski_DisplayDailyRewardInTitleScreen& AddNextGift(UIPanel& title) {
    Image& plate = Plate(title, AtTopLeft(170, 900), {300, 180});
    auto& glimpse = plate.Owner().Add<Vaski_DisplayDailyRewardInTitleScreen>();
    Text(plate, "NEXT GIFT", AtTop(28), 34, kYellow);
    Object& gift = Row(plate, AtCenter(-6), 6);
    glimpse._diamondIcone = Picture(gift, Icon::Diamond, {}, 64);
    glimpse._diamondAmountText = Resize(Text(gift, "X0", {}, 50), {170, 64});
    glimpse._timeLeftText = Text(plate, "00:00:00", AtBottom(30), 34);
    return glimpse;
}

}

Vaski_XPManager& AddExperience(UIController& ui, UIPanel& title, Object& slot) {
    auto& manager = NewObject("ExperienceManager").Add<Vaski_XPManager>();
    manager.XP_Levels = ExperienceTable();
    manager.XPGain_AnimationEase = Ease::OutQuad;
    AddExperienceBar(slot);
    title.Owner().Add<Vaski_PanelAnimation_ShowXPDisplayer>().ShowInstantly = true;
    AddLevelUpPopup(ui, manager);
    return manager;
}

TR_KeyManager& AddTreasureKeys(UIController& ui, Object& roadSlot, Object& counterSlot) {
    auto& keys = NewObject("KeyManager").Add<TR_KeyManager>();
    keys._maxKeyNumber = kMaxKeys;
    keys._gameplayKeyDisplayer = AddGameplayKeys(counterSlot);
    keys._roadToChestRoomMainMenu = AddRoad(roadSlot);
    keys._pannelKeyDisplayer = AddTreasureRoom(ui);
    return keys;
}

// Makes one box for each entry of `kWeek`, where the sign of `Hat` picks the component. Both
// branches append to `_dailyRewards`, so a place in that list is the day's number less one.
Vaski_DailyRewardManager& AddDailyReward(UIController& ui, UIPanel& title, const std::vector<Ref<Dalvo_CI_Car>>& hats) {
    Object& panel = Group(SafeArea(ui), "DailyReward");
    auto& manager = panel.Add<Vaski_DailyRewardManager>();
    Object& card = Popup(panel, "DAILY REWARD", {960, 1180}, kTeal);
    InkText(card, "Come back every day for a gift!", AtTop(170), 46);
    Object& grid = Grid(card, AtTop(500), 4, 20);
    auto& glimpse = AddNextGift(title);
    manager._titleScreenRewardDisplayer = glimpse;
    // Centred like the row with the diamond, since a day gives either diamonds or a hat.
    Object& glimpseStand = ModelStand(glimpse, AtCenter(-6), 110);

    for (int i = 0; i < Count(kWeek); ++i) {
        const Gift gift = kWeek[i];
        const std::string name = "Day" + std::to_string(i + 1);
        Image& box = Card(grid, {}, {200, 250}, kCream);
        box.Owner().SetName(name);
        InkText(box, "DAY " + std::to_string(i + 1), AtTop(34), 38);
        if (gift.Hat < 0) {
            auto& day = box.Owner().Add<Vaski_DailyReward_Money>();
            day._diamondAmount = gift.Diamonds;
            Picture(box, Icon::Diamond, AtCenter(0), 100);
            Text(box, std::to_string(gift.Diamonds), AtBottom(40), 46, kDiamond);
            DressDay(day, box);
            manager._dailyRewards.push_back(day);
            continue;
        }
        auto& day = box.Owner().Add<Vaski_DailyReward_Skin>();
        // An index past the end of `hats` leaves the day without an item, while the models below,
        // which need only the index, are still made.
        if (gift.Hat < Count(hats)) day._associatedItem = hats[gift.Hat];
        AddHat(ModelStand(box, AtCenter(-30), 150), gift.Hat).SetLocalEuler({-15, 160, 0});
        Text(box, "HAT", AtBottom(40), 46, kPink);
        day._associatedItemTitleScreen =
            Hidden(AddHat(glimpseStand, gift.Hat).SetLocalEuler({-15, 160, 0}).SetLocalPosition({0, -0.2f, 0}));
        DressDay(day, box);
        day._associatedPopup = AddSecretHatPopup(panel, day, gift.Hat);
        manager._dailyRewards.push_back(day);
    }
    PrimaryButton(card, "claim", "CLAIM", AtBottom(110)).OnClick(manager, &Vaski_DailyRewardManager::ClaimReward);
    return manager;
}

void AddChestRoomVideo(Object& slot) {
    auto& video = VideoOffer<TR_GoToChestRoomRewardButton>(slot, "chest-room-video", "+3 KEYS", "ChestRoomKeys", {});
    Stretch(video);
}

}
