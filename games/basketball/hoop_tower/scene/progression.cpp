/*
 * Builds the ball shop and the object that holds the look of the ball in play. AddProgression
 * first gives VelkorCustomization its starting material and both meshes, then AddShop makes the
 * panel, the cell template and three tabs of balls, each with its own way to unlock. The colour
 * functions at the top are patterns that PatternMaterial turns into textures. CustomizationManager
 * ties it together: it receives the templates, labels and groups, and the arrows call it to change
 * tabs.
 */
#include "games/basketball/hoop_tower/scene/progression.h"

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/basketball/hoop_tower/panels.h"
#include "games/basketball/hoop_tower/scene/ball_art.h"
#include "games/basketball/hoop_tower/skins/ball_look.h"
#include "games/basketball/hoop_tower/skins/skin_items.h"
#include "games/basketball/hoop_tower/skins/skin_rewards.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/shop/customization_group.h"
#include "services/shop/customization_manager.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;

constexpr Vector2 kCellSize{260, 270};
constexpr float kCellBallPixels = 140;

Color Stripes(Vector3 d) {
    // Each stripe is 0.1 high: a height of 0.05 gives 0.25 and red, 0.15 gives 0.75 and white. As
    // abs mirrors the halves, the red stripe at the equator is twice as high.
    return std::fmod(std::abs(d.y) * 5, 1.f) < 0.5f ? kRed : kWhite;
}
Color Checks(Vector3 d) {
    const int a = static_cast<int>(std::floor(std::atan2(d.x, d.z) * 2.5f)), b = static_cast<int>(std::floor(d.y * 3));
    // Comparing with 0 also works below zero, where the remainder is -1 and not 1. Straight ahead
    // a and b are 0, which is blue; just under the equator b is -1, which is yellow.
    return (a + b) % 2 == 0 ? kBlue : kYellow;
}
Color Dots(Vector3 d) {
    // Cuts space into cubes a third of a unit wide and measures from the middle of each. A dot
    // appears where the surface passes near a middle, so dots differ in size.
    const Vector3 cell = glm::fract(d * 3.f) - 0.5f;
    return Length(cell) < 0.28f ? kWhite : kPink;
}
Color Melon(Vector3 d) {
    // The angle gives -6 to 6, and adding 12 keeps it positive, since fmod would keep a minus
    // sign. That makes 12 pairs of stripes, and the whole number lets them meet at the back
    // without a seam.
    const float band = std::fmod(std::atan2(d.x, d.z) / kPi * 6 + 12, 1.f);
    return band < 0.5f ? kGreen : kGreen.Darker(0.35f);
}
Color Rainbow(Vector3 d) {
    constexpr std::array kBands{kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    // Heights from -1 to 1 become 0 to 6. Only the very top reaches 6, which the clamp brings back
    // to the last colour.
    return kBands[std::clamp(static_cast<int>((d.y + 1) * 3), 0, 5)];
}
Color Planet(Vector3 d) {
    const float land = std::sin(d.x * 5) * std::cos(d.z * 4) + std::sin(d.y * 6);
    return land > 0.6f ? kGreen : kBlue.Lighter(0.2f);
}

MaterialPtr Tinted(Color color) {
    return MakeMaterial({.Tint = color, .Gloss = 0.45f});
}

Object& TrailTemplate(Color color) {
    Object& holder = NewTemplate("Trail");
    auto& trail = holder.Add<TrailRenderer>();
    trail.StartWidth = 0.7f;
    trail.Colors = {color.WithAlpha(0.8f), color.WithAlpha(0)};
    return holder;
}

Object& GlitterTemplate(Color color) {
    Object& holder = NewTemplate("Glitter");
    Glitter(holder, color).PlayWhenEnabled = true;
    return holder;
}

/// A cell of the shop: the spinning ball, what locks it and what shows that it is worn. A tap equips or unlocks.
Object& CellTemplate() {
    Object& holder = NewTemplate("Cells");
    Image& card = Card(holder, AtCenter(), kCellSize, kWhite);
    Object& cell = card.Owner().SetName("Cell");
    auto& item = cell.Add<CI_BallMaterial>();
    Button& tap = cell.Add<Button>();
    tap.OnClick(item, &CustomItem::Action);

    Object& stand = ModelStand(cell, AtCenter(28), kCellBallPixels);
    item.parentObj = stand;
    // The mesh was shrunk by this same factor, so the scale brings the ball back to one unit, the
    // size of the sphere beside it.
    Object& ball = Model(stand, "Ball", BasketballMesh()).SetLocalScale(VelkorCustomization::kBasketballScale);
    item.BallPreview = ball.Get<MeshRenderer>();
    item.SpherePreview = Model(stand, "Sphere", PlainSphereMesh()).Get<MeshRenderer>();
    // Both previews stand in the same place, so only one may be active; the basketball is the one
    // that starts.
    item.SpherePreview->Owner().SetActive(false);

    item.isEquiped = Picture(cell, Glyph::Check, AtTopRight(36, 36), 64, kGreen).Owner();
    item.canEquipe = Picture(cell, shapes::Circle(), AtTopRight(36, 36), Vector2(34), kSilver).Owner();
    Object& lock = kit::Group(cell, "Lock", AtBottom(38), {240, 64});
    Picture(lock, Glyph::Lock, AtLeft(30), 50, kSlate);
    item.lockTextReason = Resize(InkText(lock, "0", AtCenter(0, 26), 44), {170, 60});
    item.isLock = lock;
    item.colorEquiped = kGreen;
    item.colorCanEquip = kWhite;
    item.colorLock = kSilver;

    Object& video = kit::Group(cell, "Video", AtBottom(38), {240, 64});
    item.rewardOn = Picture(video, Icon::Video, AtCenter(), 80).Owner();
    item.rewardOff = Picture(video, Glyph::Clock, AtCenter(), 56, kSilver).Owner();
    item.lockTextInfoReward = video;
    // The video group lies on the same spot as the lock, so it starts hidden.
    video.SetActive(false);
    auto& reward = cell.AddChild("Reward").Add<RewardShopItem_Brenx>();
    reward.script = item;
    item.rewardButton = reward.Owner();
    return cell;
}

CustomizationGroup& AddGroup(Object& grid, std::string id, UnlockType type, std::vector<ShopItem> items) {
    auto& group = grid.Add<CustomizationGroup>();
    group.UniqueGroupID = std::move(id);
    group.typeGroup = type;
    group.AvailableItemsTemplates = std::move(items);
    return group;
}

void AddTabs(CustomizationManager& shop, Object& card) {
    const auto tab = [&](std::string title, std::string description, std::string id, UnlockType type,
                         std::vector<ShopItem> items) {
        Object& page = kit::Group(card, "Page", AtCenter(-20), {880, 880});
        // The shop shows the first tab; the others wait for the arrows.
        page.SetActive(shop.AvailableGroups.empty());
        // Three cells of 260 with gaps of 22 take 824 of the page's 880. Nine balls fill three
        // rows, 854 high, so a tenth would not fit.
        Object& grid = Grid(page, AtCenter(), 3, 22);
        // Must come after the test for an empty list above: the first tab finds it empty and stays
        // active, the second finds one entry and is hidden.
        shop.AvailableGroups.push_back(
            {std::move(title), page, {AddGroup(grid, std::move(id), type, std::move(items))}, std::move(description)});
    };
    // The number after a name is read by the tab's unlock type: here a price in stars, in the next
    // tab a level, and 0 for videos. The flag after the material is true for each PatternMaterial,
    // which needs the plain sphere's texture coordinates.
    tab("STAR BALLS", "Stars you collect unlock these.", "HT_StarBalls", UnlockType::UNLOCK_STARS,
        {{"Classic", 0, ClassicBallMaterial()},
         {"Cherry", 30, Tinted(kRed)},
         {"Ocean", 60, Tinted(kBlue)},
         {"Lime", 100, Tinted(kLime)},
         {"Grape", 160, Tinted(kPurple)},
         {"Bubblegum", 240, Tinted(kPink)},
         {"Gold", 360, MakeMaterial({.Tint = kGold, .Gloss = 0.9f})},
         {"Mint", 500, Tinted(kMint)},
         {"Night", 700, Tinted(kSlate.Darker(0.3f))}});
    tab("LEVEL BALLS", "Reach a level to win each of these.", "HT_LevelBalls", UnlockType::REACH_LEVEL,
        {{"Beach", 2, PatternMaterial(Stripes), true},
         {"Checkers", 4, PatternMaterial(Checks), true},
         {"Polka", 6, PatternMaterial(Dots), true},
         {"Melon", 9, PatternMaterial(Melon), true},
         {"Planet", 12, PatternMaterial(Planet), true},
         {"Rainbow", 15, PatternMaterial(Rainbow), true}});
    tab("VIDEO BALLS", "Watch a video to win one.", "HT_VideoBalls", UnlockType::WATCH_REWARDED,
        {{"Comet", 0, Tinted(kOrange), false, {}, TrailTemplate(kOrange)},
         {"Sparkler", 0, Tinted(kYellow), false, {}, {}, GlitterTemplate(kYellow)},
         {"Aurora", 0, PatternMaterial(Rainbow), true, {}, TrailTemplate(kTeal), GlitterTemplate(kWhite)}});
}

void AddShop(const ProgressionHost& host) {
    auto& panel = Panel(host.Ui, UIPanelName::SHOP);
    Dim(panel);
    Object& card = Popup(panel, "BALL SHOP", {960, 1500}, kTeal);

    // Lives outside the panel, so that rewards can reach the shop through its Instance while the
    // panel is closed.
    auto& shop = NewObject("Shop").Add<CustomizationManager>();
    shop.templateCase = CellTemplate();
    shop.TitleCat = Text(card, "STAR BALLS", AtTop(150), 60, kYellow);
    OutlineToSuit(*shop.TitleCat, kTeal);
    shop.description = Resize(InkText(card, "", AtTop(220), 40, kSlate), {760, 60});
    shop.parentButton = Row(card, AtBottom(200), 20);
    shop.templateButton = Picture(NewTemplate("Dot"), shapes::Circle(), {}, Vector2(34), kSilver).Owner();
    AddTabs(shop, card);

    IconButton(card, "shop-left", Glyph::Undo, AtBottomLeft(90, 200), kBlue, 120)
        .OnClick(shop, &CustomizationManager::GoLeftShop);
    IconButton(card, "shop-right", Glyph::Play, AtBottomRight(90, 200), kBlue, 120)
        .OnClick(shop, &CustomizationManager::GoRightShop);
    // The handlers outlive this call, so they capture a copy of this reference and not `host`.
    const Ref<HUD_Menu_Brenx> title = host.Title;
    CloseButton(card, AtTopRight(40, 40)).OnClick(title, [title] { title->DisplayShop(false); });
    IconButton(host.Title, "shop", Glyph::Cart, AtBottomRight(110, 640), kOrange, 150).OnClick(title, [title] {
        title->DisplayShop(true);
    });
}

}

void AddProgression(const ProgressionHost& host) {
    auto& look = NewObject("BallLook").Add<VelkorCustomization>();
    // The same orange as the "Classic" ball, which costs 0 stars. Both meshes are supplied because
    // a look may use either.
    look.BallMaterial = ClassicBallMaterial();
    look.BasketBallMesh = BasketballMesh();
    look.SimpleSphereMesh = PlainSphereMesh();
    AddShop(host);
}

}
