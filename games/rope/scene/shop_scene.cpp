/*
 * Builds the shop's panel and wires it to one Dalvo_ShopManager, which holds the tiles, tabs,
 * purchase buttons and stage. BuildShop sets the order: the stage and title doubles come first,
 * because they make the hat objects that the hat tiles point to. Tabs then create the rows, tiles
 * fill them, and only after that are the rows placed and the items gathered into AvailableItems.
 * From then on control passes through the click handlers attached here, with LeaveShop as the way
 * out and the buttons from AddShopButton as the way in.
 */
#include "games/rope/scene/shop_scene.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/flow/roles.h"
#include "framework/motion/motion_scripts.h"
#include "games/rope/game_manager.h"
#include "games/rope/shop/shop_buttons.h"
#include "kit/character/character.h"
#include "kit/models/hats.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/screens/video_offer.h"

namespace recess::rope {
namespace {

using namespace kit;

constexpr Vector2 kTileSize{176, 176};
// Five tiles and four gaps take 5 * 176 + 4 * 14 = 936, which leaves 37 on either side of the 1010
// wide card. A sixth column would not fit.
constexpr int kTileColumns = 5;
constexpr float kTileSpacing = 14;
/// The room above the first row of tiles in their card.
constexpr float kRowTop = 30;
constexpr Color kTileFace = kCream;
constexpr Color kTileChosen = kGold;
constexpr Color kTabOpen = kPink;
constexpr Color kTabShut = kSlate;
/// The player's outfit before any colour is bought.
constexpr Color kFirstOutfit = kRed;
// Scale of the large stage: a length of 0.9 in the model spans 216 pixels. The hats on the tiles
// use 120, half of this.
constexpr float kStagePixelsPerUnit = 240;

/// The price of each hat after the free "no hat", from the plainest to the grandest.
constexpr std::array kHatPrices{150, 150, 200, 200, 250, 250, 300, 300, 400, 400, 500, 750};

// One dance for sale. Trigger goes to the item as its animation trigger and also names the tile's
// content, so it must match the animator; Caption is shown and names the tile.
struct Dance {
    const char* Trigger;
    const char* Caption;
    const char* Emoji;
    int Price;
};
constexpr std::array kDanceTiles{Dance{"Dance", "DISCO", "🕺", 0}, Dance{"DanceSwing", "SWING", "💃", 200},
                                 Dance{"DanceStar", "STAR", "🤸", 300}, Dance{"DanceSpin", "SPIN", "🌀", 400}};

struct Outfit {
    const char* Name;
    Color Tint;
    int Price;
};
// The first colour is kFirstOutfit, the same one AddDouble dresses its characters in, so the free
// tile matches how they look before a purchase.
constexpr std::array kColourTiles{Outfit{"red", kFirstOutfit, 0}, Outfit{"blue", kBlue, 100},
                                  Outfit{"orange", kOrange, 100}, Outfit{"yellow", kYellow, 150},
                                  Outfit{"lime", kLime, 150},     Outfit{"teal", kTeal, 200},
                                  Outfit{"purple", kPurple, 200}, Outfit{"pink", kPink, 250},
                                  Outfit{"ink", kInk, 300},       Outfit{"snow", kSnow, 300}};

/// The random unlock's price, by the number of items already unlocked.
std::vector<int> RandomUnlockPrices() {
    return {150, 150, 200, 250, 300, 350, 400, 450, 500};
}

/// A tile of the shop, with its lock, price and "in use" mark. Its first child is named for what it sells.
template <class Item>
Item& AddTile(Object& row, std::string name, std::string content, int price) {
    Button& button = PillButton(row, std::move(name), "", {}, kTileFace, kTileSize);
    Item& item = button.Owner().Add<Item>();
    item.Price = price;
    item.ButtonBackground = button.Owner().Get<Image>();
    item.SelectedColor = kTileChosen;
    item.DeselectedColor = kTileFace;
    // Index 0 matters twice: ContentOf finds the content as the first child, and later siblings
    // are drawn over it, so the veil, padlock and marks cover the picture.
    Group(button, std::move(content)).SetSiblingIndex(0);

    item._lockedVeil = Stretch(Plate(button, {}, {}, kVeil.WithAlpha(0.45f)), Vector2(10)).Owner();
    item._lockImage = Picture(button, Icon::Padlock, AtCenter(20), 70).Owner();
    Object& price_tag = Group(button, "Price", AtBottom(30), {150, 44});
    item._diamondIcon = Picture(price_tag, Icon::Diamond, AtLeft(20), 40).Owner();
    item._priceText = Text(price_tag, "", AtCenter(0, 18), 40);
    // An empty group, so nothing is drawn for it; the green disc with the check below is the
    // visible mark.
    item._useText = Group(button, "Use", {});
    Image& inUse = Picture(button, shapes::Circle(), AtTopRight(16, 16), Vector2(52), kGreen);
    Picture(inUse, Glyph::Check, {}, 36);
    item._itemInUseText = inUse.Owner();
    // The handler is bound through the base class, so one template serves hats, dances and
    // colours. AddHatTiles replaces it for the "no hat" tile.
    button.OnClick(item, &Dalvo_CustomItem::Action);
    return item;
}

// Answers the grid that takes the tiles, while the name goes to the group around it.
Object& ItemRow(ObjectArg card, std::string name) {
    return Grid(Group(card, std::move(name)), {}, kTileColumns, kTileSpacing);
}

/// Hangs a row's tiles from the top of their card, however many lines they take.
void HangFromTop(Object& row) {
    // Rounds up, so a part-filled line counts in full: 10 colours give 14 / 5 = 2 lines, a height
    // of 2 * 190 - 14 = 366 and a centre at 30 + 183 = 213. Three lines end at 586, inside the 640
    // high card; a fourth would end at 776.
    const int lines = (row.ChildCount() + kTileColumns - 1) / kTileColumns;
    const float height = static_cast<float>(lines) * (kTileSize.y + kTileSpacing) - kTileSpacing;
    Place(RectOf(row), AtTop(kRowTop + height / 2));
}

// Relies on AddTile keeping the content group as the first child; anything put before it would
// receive the pictures instead.
Object& ContentOf(Dalvo_CustomItem& item) {
    return item.Owner().Child(0);
}

void AddHatPicture(Object& tile, int hat) {
    Object& stand = ModelStand(tile, AtCenter(14), 120);
    AddHat(stand, hat).SetLocalEuler({-20, 150, 0}).SetLocalPosition({0, -0.2f, 0});
}

// Makes a character that shows off purchases. `hats` is overwritten with the objects made on this
// body, and the same list goes to the ShopPlayer, so a tile's reference and the character's own
// are the same hat.
ShopPlayer& AddDouble(const Ref<Object>& parent, std::string name, ShopPlayerType type,
                      std::vector<Ref<Object>>& hats) {
    const Character body = NewCharacter(parent, std::move(name), kFirstOutfit);
    hats = AddAllHats(body.HatSocket);
    auto& double_ = body.Root.Add<ShopPlayer>();
    double_._shopPlayerType = type;
    double_._renderer = body.Outfit;
    double_._animator = body.Motion;
    double_._hats = hats;
    return double_;
}

// Fills `hats` and sets `character` before it returns; BuildShop dereferences that pointer without
// a check.
Object& AddStage(UIPanel& panel, std::vector<Ref<Object>>& hats, ShopPlayer*& character) {
    Object& stage = ModelStand(panel, AtTop(610), kStagePixelsPerUnit);
    Object& backdrop = Group(panel, "StageLight", AtTop(420), {10, 10});
    Rays(backdrop, {}, 640, kWhite.WithAlpha(0.5f));
    SendToBack(backdrop);
    // Lowered by 0.11, half the podium's 0.22 height, so that its top is level with the rim at y =
    // 0.
    Model(stage, "Podium", Puck(0.9f, 0.22f, 0.08f, kLilac, 24), {0, -0.11f, 0});
    Model(stage, "PodiumRim", Torus(0.9f, 0.05f, kWhite, 32), {0, 0, 0});
    character = &AddDouble(stage, "ShopCharacter", ShopPlayerType::Shop, hats);
    character->Owner().SetLocalEuler({0, 200, 0});
    return stage;
}

struct Tab {
    OngletButton& Button;
    Object& Row;
};

Tab AddTab(Object& tabs, std::string name, std::string caption, Glyph glyph, ObjectArg card) {
    // `name` is copied here rather than moved, because the row's name is built from it below.
    Button& button = PillButton(tabs, name, IconSprite(glyph), std::move(caption), {}, kTabShut, {300, 130});
    auto& tab = button.Owner().Add<OngletButton>();
    tab._selectedColor = kTabOpen;
    tab._unselectedColor = kTabShut;
    Object& row = ItemRow(card, name + "-row");
    // The tab switches the grid's parent on and off, not the grid itself.
    tab._associatedRow = row.Parent();
    button.OnClick(tab, &OngletButton::Action);
    return {tab, row};
}

// Fills the hat row and answers the hats without the "no hat" tile, so index i in the result is
// index i in `kit::Hats()`. AllHats does hold that tile, in front, and so is shifted by one.
std::vector<Ref<Dalvo_CI_Car>> AddHatTiles(Dalvo_ShopManager& shop, Object& row,
                                           const std::vector<Ref<Object>>& stageHats,
                                           const std::vector<Ref<Object>>& titleHats,
                                           const std::vector<Ref<Object>>& playerHats) {
    auto& none = AddTile<Dalvo_CI_Car>(row, "hat-none", "NoHat", 0);
    Picture(ContentOf(none), Glyph::Close, AtCenter(14), 90, kGrey);
    // The "no hat" tile takes its hat off.
    none.Owner().Get<Button>().Clicked.Clear();
    // AddTile has already attached Action, so the handlers are cleared first; otherwise a click
    // would run both.
    none.Owner().Get<Button>().OnClick(none, &Dalvo_CI_Car::NoHatAction);
    shop.AllHats.push_back(none);

    std::vector<Ref<Dalvo_CI_Car>> hats;
    for (int i = 0; i < Count(Hats()); ++i) {
        const std::string name(Hats()[i].Name);
        // The price list wraps round when there are more hats than prices: with 12 prices, hat 11
        // costs 750 and hat 12 starts again at 150.
        auto& hat = AddTile<Dalvo_CI_Car>(row, "hat-" + name, name, kHatPrices[i % Count(kHatPrices)]);
        AddHatPicture(ContentOf(hat), i);
        // The three lists are matched by position and may be shorter than the catalogue, or empty
        // when there is no title stand or player. A hat beyond a list's end keeps that reference
        // unset.
        if (i < Count(stageHats)) hat.CarGO = stageHats[i];
        if (i < Count(titleHats)) hat.StartScreenGO = titleHats[i];
        if (i < Count(playerHats)) hat.PlayerHat = playerHats[i];
        shop.AllHats.push_back(hat);
        hats.push_back(hat);
    }
    return hats;
}

void AddDanceTiles(Dalvo_ShopManager& shop, Object& row) {
    for (const Dance& dance : kDanceTiles) {
        auto& item = AddTile<Dalvo_CI_Anims>(row, std::string("dance-") + dance.Caption, dance.Trigger, dance.Price);
        item.animTrigger = dance.Trigger;
        Picture(ContentOf(item), Emoji(dance.Emoji), AtCenter(4), Vector2(80));
        InkText(ContentOf(item), dance.Caption, AtTop(30), 28);
        shop.AllAnims.push_back(item);
    }
}

void AddColourTiles(Dalvo_ShopManager& shop, Object& row) {
    for (const Outfit& outfit : kColourTiles) {
        auto& item = AddTile<Dalvo_CI_ColorItem>(row, std::string("colour-") + outfit.Name, outfit.Name, outfit.Price);
        item.Color = outfit.Tint;
        Picture(ContentOf(item), Glyph::Shirt, AtCenter(14), 100, outfit.Tint).Owner().Add<DropShadow>();
        shop.AllColors.push_back(item);
    }
}

/// Back to the won level's diamonds, which are still to collect, or else to the title screen and its road.
void LeaveShop() {
    // HasWinBegun tells where the player came from, since the shop can be opened from the title
    // and from the success screen.
    const auto& manager = GameManager_Rinza::Instance;
    if (manager && manager->HasWinBegun()) {
        UIController::Instance->ShowPanelInstantly(UIPanelName::LEVEL_SUCCESS);
        return;
    }
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    // Undoes the DisableRoadChest call that ShowShop makes on the way in. The return to a won
    // level skips it, as the road belongs to the title screen.
    if (TreasureRoad::Instance) TreasureRoad::Instance->EnableRoadChest();
}

/// A red disc with the number of random unlocks that the diamonds pay for.
Object& AddDrawsBadge(ObjectArg button, Spot spot) {
    Image& badge = Picture(button, shapes::Circle(), spot, Vector2(64), kRed);
    // The "0" lasts only until Notif's first frame with a coin manager, which writes the real
    // count.
    badge.Owner().Add<Notif>()._notifNumber = Text(badge, "0", {}, 40);
    return badge.Owner();
}

/// A word on a plate over the top edge of a button.
void Tag(Button& button, std::string word, Color color) {
    Image& plate = Picture(button, shapes::Pill(), AtTop(-6), {200, 56}, kWhite);
    InkText(plate, std::move(word), {}, 36, color);
}

/// Answers the badge of the random unlock.
Object& AddPurchaseButtons(UIPanel& panel, Dalvo_ShopManager& shop) {
    // The random draw and the free diamonds stand side by side: centred at -250 and 250 and 460
    // wide, they leave a gap of 40 between them.
    Button& random =
        PillButton(panel, "unlock-random", IconSprite(Icon::Diamond), "", AtBottom(400, -250), kPurple, {460, 150});
    Tag(random, "RANDOM", kPurple);
    Object& badge = AddDrawsBadge(random, AtTopRight(10, 10));
    auto& draw = random.Owner().Add<Dalvo_TryUnlockShopButton>();
    // The caption starts empty and is written by the button's own polling, shortly after the first
    // frame.
    draw.m_PriceDisplayer = CaptionOf(random);
    random.OnClick(draw, &Dalvo_TryUnlockShopButton::Action);

    auto& freeDiamonds =
        VideoOffer<Dalvo_RB_FreeCoins>(panel, "free-diamonds", "+100", "ShopFreeDiamonds", AtBottom(400, 250));
    Resize(freeDiamonds, {460, 150});
    freeDiamonds.RewardAmountDisplayer = CaptionOf(freeDiamonds);
    shop._basicGetCoinButton = freeDiamonds.Owner();

    Button& buy = PillButton(panel, "buy", IconSprite(Icon::Diamond), "", AtBottom(210), kGreen, {560, 150});
    Tag(buy, "BUY", kGreen);
    buy.OnClick(buy.Owner().Add<UnlockSpecificButton>(), &UnlockSpecificButton::Action);
    // This button and the item's video offer below share one place and size, and both start
    // hidden. The manager receives both, so showing them together would stack one on the other.
    shop._unlockItemButton = Hidden(buy).Owner();
    shop._priceText = CaptionOf(buy);

    auto& moreDiamonds =
        VideoOffer<Dalvo_RB_FreeCoins>(panel, "free-diamonds-item", "+100", "ShopFreeDiamonds", AtBottom(210));
    Resize(moreDiamonds, {560, 150});
    moreDiamonds.RewardAmountDisplayer = CaptionOf(moreDiamonds);
    shop._selectedGetCoinButton = Hidden(moreDiamonds).Owner();
    return badge;
}

}

// The manager is made before the panel and passed on by reference. The lists, buttons and stage
// are stored in it as they are built, so moving a step means checking what it reads from the
// earlier ones.
ShopParts BuildShop(UIController& ui, const std::vector<Ref<Object>>& playerHats, const Ref<Object>& titleStand) {
    auto& shop = NewObject("ShopManager").Add<Dalvo_ShopManager>();
    shop.UnlockPrice = RandomUnlockPrices();
    shop.RandomAnimationEase = Ease::OutQuad;

    UIPanel& panel = Panel(ui, UIPanelName::SHOP);
    // Sits on the panel so that the stage's world follows the panel being enabled and disabled.
    panel.Owner().Add<HandleShopWorldGO>();
    Wallpaper(panel, kSky, kLilac);
    std::vector<Ref<Object>> stageHats, titleHats;
    ShopPlayer* stageCharacter = nullptr;
    shop.SHOP_WORLD_GO = AddStage(panel, stageHats, stageCharacter);
    Heading(panel, "SHOP", AtTop(120), kPink, 440);
    CloseButton(panel, AtTopLeft(110, 120)).OnClick(ui, &LeaveShop);
    auto& progress = Text(Plate(panel, AtTop(520, 370), {200, 76}), "00/00", {}, 44);
    // The displayer looks for a Label on its own object, so it has to be added to the text's
    // owner, not to the plate. It replaces "00/00" on its first frame.
    progress.Owner().Add<Dalvo_ShopProgressDisplayer>();

    Image& card = Card(panel, AtTop(1110), {1010, 640}, kWhite.WithAlpha(0.85f));
    Object& tabs = Row(panel, AtTop(710), 20);
    const Tab hats = AddTab(tabs, "tab-hats", "HATS", Glyph::Star, card);
    const Tab dances = AddTab(tabs, "tab-dances", "DANCES", Glyph::Person, card);
    const Tab colours = AddTab(tabs, "tab-colours", "COLOURS", Glyph::Brush, card);
    shop._ongletButtons = {hats.Button, dances.Button, colours.Button};

    // Stays null without a title stand, and titleHats stays empty. The null still goes into
    // Characters, so that list has two entries either way and its readers must test the second.
    Ref<ShopPlayer> titleCharacter;
    if (titleStand) {
        titleCharacter = AddDouble(titleStand, "TitleCharacter", ShopPlayerType::StartScreen, titleHats);
    }
    const auto hatItems = AddHatTiles(shop, hats.Row, stageHats, titleHats, playerHats);
    AddDanceTiles(shop, dances.Row);
    AddColourTiles(shop, colours.Row);
    // Must follow the tiles, because the height is worked out from the number of children.
    for (const Tab& tab : {hats, dances, colours}) HangFromTop(tab.Row);
    // AvailableItems holds hats, then dances, then colours, free tiles included, and its size is
    // the total on the progress counter. Twelve hats would give 13 + 4 + 10 = 27.
    for (const auto& item : shop.AllHats) shop.AvailableItems.push_back(item);
    for (const auto& item : shop.AllAnims) shop.AvailableItems.push_back(item);
    for (const auto& item : shop.AllColors) shop.AvailableItems.push_back(item);
    Object& badge = AddPurchaseButtons(panel, shop);

    // Starts hidden; ShowShop reveals it on the first visit and a press of the random unlock hides
    // it again.
    Object& finger = Hidden(Picture(panel, Icon::Hand, AtBottom(300, -120), 150)).Owner();
    Pulse(finger, 0.15f);

    return {shop, panel, {*stageCharacter, titleCharacter}, hatItems, finger, badge};
}

Object& AddShopButton(Object& slot, std::string name, bool counted) {
    Button& button = Stretch(IconButton(slot, std::move(name), Glyph::Cart, {}, kPink, 170));
    auto& opener = button.Owner().Add<ShowShopButton>();
    button.OnClick(opener, &ShowShopButton::ShowShop);
    // The sprites must be set before the next line, which takes the front one; that is undefined
    // for an empty list.
    opener._allSprites = {Emoji("🧢"), Emoji("🎩"), Emoji("👑"), Emoji("🎓")};
    opener._hatImage = Picture(button, opener._allSprites.front(), AtTopRight(20, 6), Vector2(76));
    opener._moveMult = 8;
    if (!counted) return button.Owner();
    return AddDrawsBadge(button, AtTopLeft(10, 10));
}

}
