/*
 * Builds the objects of a match's screens and wires them to the board, the timer and the banner
 * manager. The board's players are counted while the screens are built, to size the results card
 * and to set the number of rows, so they must be enlisted by then. The rows start out blank:
 * `Leaderboard` fills the live ones on its first frame and the results when the match ends. Name
 * tags are likewise empty until `Init` gives them a player.
 */
#include "games/shared/match/match_screens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "framework/ui/clear_of_interface.h"
#include "games/shared/match/announcement_manager.h"
#include "games/shared/match/participant.h"
#include "games/shared/match/timed_match.h"
#include "kit/effects/effects.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"

namespace recess {
namespace {

using namespace kit;

/// Tells the human how it went, in the frame after the results are filled in.
class Verdict final : public Component {
public:
    Ref<Leaderboard> Board;
    Ref<Label> Heading;
    Ref<Object> Celebration;

private:
    void OnFirstFrame() override {
        // The final sort leaves the highest score at the back of the list.
        const bool won = Board->InGamePlayers.back()->HumanPlayer;
        PlaySound(won ? Sound::Win : Sound::Score);
        // A human who didn't win keeps the card's own heading, and the celebration stays hidden.
        if (!won) return;
        Heading->Text = "YOU WIN!";
        Celebration->SetActive(true);
        for (const auto& cannon : Celebration->FindAllInChildren<ParticleSystem>()) cannon->Play();
    }
};

Object& AddCelebrationBehind(Object& card) {
    // Taking the card's own child position moves the card one place on, so the party is drawn
    // behind it.
    Object& party = Hidden(Group(card.Parent(), "Celebration").SetSiblingIndex(card.SiblingIndex()));
    Rays(party, AtCenter(), 2200, kWhite.WithAlpha(0.5f));
    for (const float side : {-300.f, 300.f}) OverInterface(Confetti(Group(party, "Confetti", AtCenter(200, side))));
    return party;
}

Object& AddTagPart(Object& tag, std::string name, Vector3 position) {
    return tag.AddChild(std::move(name)).SetLocalPosition(position);
}

SpriteRenderer& AddTagSprite(Object& part, Sprite picture, float size, Color tint = kWhite) {
    auto& sprite = part.Add<SpriteRenderer>(std::move(picture), tint);
    sprite.Size = Vector2(size);
    sprite.AlwaysOnTop = true;
    return sprite;
}

Text3D& AddTagText(Object& part, float size, Color tint = kWhite) {
    auto& text = part.Add<Text3D>("", size, tint);
    text.Effects.OutlineWidth = 0.12f;
    text.AlwaysOnTop = true;
    return text;
}

}

IOLeaderboardItem& AddLeaderboardRow(ObjectArg parent, Spot spot, Vector2 size) {
    // The row's height is the unit for its contents, so that a taller row scales them all.
    const float unit = size.y, scoreWidth = 1.3f * unit;
    Image& back = Picture(parent, shapes::Pill(), spot, size);
    auto& row = back.Owner().SetName("Row").Add<IOLeaderboardItem>();
    row.BackgroundImage = back;
    const Sprite frame = shapes::RoundedFrame(RoundToInt(unit / 2) + 4, 6);
    // The frame is 8 larger than the row both ways, so 4 show on each side. Its corner radius
    // grows by the same 4 to stay parallel to the pill: 36 for a height of 64.
    row.YouHighlight = Hidden(Picture(back, frame, {}, size + 8.f).Owner());

    Image& disc = Picture(back, shapes::Circle(), AtLeft(unit / 2), Vector2(0.78f * unit));
    row.RankDisplayer = Resize(InkText(disc, "1", {}, 0.6f * unit), Vector2(0.78f * unit));
    // The skull sits on the same disc as the number, and `UpdateRank` shows one or the other.
    row.DeadDisplayerGO = Hidden(Picture(disc, Icon::Skull, {}, 0.7f * unit).Owner());
    // The name gets the width that the disc, the margins and the score leave: in a row of 360 by
    // 64 that is 360 - 89.6 - 83.2 = 187.2.
    row.PlayerNameDisplayer =
        Resize(Text(back, "", AtLeft(1.05f * unit), 0.48f * unit), {size.x - 1.4f * unit - scoreWidth, unit});
    row.ScoreDisplayer = Resize(Text(back, "0", AtRight(0.3f * unit), 0.56f * unit, kYellow), {scoreWidth, unit});
    return row;
}

void AddLiveRows(ObjectArg panel, Leaderboard& board) {
    constexpr float kMargin = 20, kTop = 58;
    Object& column = Column(panel, AtTopRight(kMargin, kTop), 12);
    RectOf(column).SetPivot(Anchor::kTopRight);
    // The model is the column's first child and stays there hidden, so the copies can use their
    // ranks, from 1 up, as child positions.
    board.DisplayerModel = Hidden(AddLeaderboardRow(column));
    // The count is taken now: a player enlisted later would get no live row, and would be hidden
    // in the results when ranked last.
    board.PlayerScoresToDisplay = Count(board.InGamePlayers);

    constexpr Vector2 kOwnSize{350, 84};
    // The spot is the centre of the group, so half the size is added to the margins: 20 + 175 =
    // 195 across and 58 + 42 = 100 down.
    Object& corner = Group(panel, "OwnScore", AtTopLeft(kMargin + kOwnSize.x / 2, kTop + kOwnSize.y / 2));
    board.HumanScoreDisplayer = AddLeaderboardRow(corner, {}, kOwnSize);
}

IOTimerDisplayer& AddMatchTimer(UIController& ui, TimedMatch& match) {
    Image& plate = Picture(SafeArea(ui), shapes::Raised(44), AtTop(102), {256, 104}, kCream);
    // The timer goes on the label's own object, because `IOTimerDisplayer` looks for its label
    // there.
    auto& timer = InkText(plate, "", AtCenter(6), 68).Owner().SetName("Timer").Add<IOTimerDisplayer>();
    timer.Match = match;
    return timer;
}

void AddAnnouncements(UIController& ui) {
    using enum AnnouncementIconName;
    constexpr std::array kIcons{std::pair{LEVEL_UP, Icon::Bolt},           std::pair{TOOK_FRIST_PLACE, Icon::Crown},
                                std::pair{LOST_FIRST_PLACE, Icon::Medal},  std::pair{KILLED_SOMEONE, Icon::Target},
                                std::pair{REMAINING_PLAYERS, Icon::Skull}, std::pair{TIMER_UPDATE, Icon::Stopwatch}};
    Object& lane = Group(SafeArea(ui), "Announcements", AtTop(360));
    // The banner is centred in the lane, as an announcement slides it to a local x of 0.
    Image& banner = Picture(lane, shapes::Raised(56), {}, {800, 124}, kIndigo);
    // The manager sits on the lane and not on the banner, so its own object stays active while the
    // banner is switched off.
    auto& manager = lane.Add<AnnouncementManager>();
    manager.BannerGO = banner.Owner().SetName("Banner");
    manager.BannerText = Resize(Text(banner, "", AtCenter(6, 56), 58), {620, 90});
    // All the pictures lie on one spot, and `SetIcon` leaves only the matching one active. A name
    // without an entry in the table would show no picture.
    for (const auto& [name, picture] : kIcons) {
        auto& icon = Picture(banner, picture, AtLeft(76, 12), 144).Owner().Add<AnnouncementIcon>();
        icon.IconName = name;
        manager.AvailableIcons.emplace_back(icon);
    }
}

void ResultsScreen(UIPanel& panel, Leaderboard& board) {
    constexpr Vector2 kRowSize{740, 92};
    constexpr float kGap = 18, kAboveRows = 150, kBelowRows = 270;
    // Each row brings one gap with it: 8 players take 8 * 110 = 880, which makes the card 150 +
    // 880 + 270 = 1300 high.
    const float rowsHeight = static_cast<float>(board.InGamePlayers.size()) * (kRowSize.y + kGap);
    Object& card = Popup(panel, "RESULTS", {860, kAboveRows + rowsHeight + kBelowRows}, kPurple);

    auto& verdict = panel.Owner().Add<Verdict>();
    verdict.Board = board;
    // The heading is looked up before the rows and the button bring labels of their own into the
    // card.
    verdict.Heading = card.FindInChildren<Label>();
    verdict.Celebration = AddCelebrationBehind(card);

    Object& column = Column(card, AtTop(kAboveRows + rowsHeight / 2), kGap);
    // Ranks count from 1, and a row takes the child position of its rank.
    column.AddChild("RankZero");
    // Rows that the board already has are kept, and only the missing ones are added.
    while (board.ResultDisplayers.size() < board.InGamePlayers.size()) {
        board.ResultDisplayers.emplace_back(AddLeaderboardRow(column, {}, kRowSize));
    }
    Pulse(PrimaryButton(card, "next", "PLAY AGAIN", AtBottom(150)).OnClick(board.Match, &TimedMatch::Retry), 0.03f);
}

ResultParts DeathScreen(UIPanel& panel, TimedMatch& match, std::string remark) {
    const ResultParts parts = GameOverScreen(panel);
    parts.Detail.Text = std::move(remark);
    parts.Proceed.OnClick(match, &TimedMatch::Retry);
    return parts;
}

IOInfoDisplayer3D& AddNameTag(Object& parent, Vector3 position, float scale) {
    // The tag takes the camera's rotation, so its local z points away from the viewer, and a
    // negative z brings a part forward.
    constexpr Vector3 kBadge{-0.75f, 0.45f, 0}, kScore{0.55f, 0.45f, 0}, kInFront{0, 0, -0.2f};
    Object& tag = AddTagPart(parent, "NameTag", position).SetLocalScale(scale);
    tag.Add<AlignWithCamera>();
    tag.Add<ClearOfTheInterface>();
    auto& info = tag.Add<IOInfoDisplayer3D>();
    // The rim lies 0.2 behind the badge and is wider, 1 against 0.84, which leaves an edge of 0.08
    // all round.
    AddTagSprite(AddTagPart(tag, "Rim", kBadge - kInFront), shapes::Circle(), 1);
    info.RankBackground = AddTagSprite(AddTagPart(tag, "Badge", kBadge), shapes::Circle(), 0.84f);
    info.RankDisplayer = AddTagText(AddTagPart(tag, "Rank", kBadge + kInFront), 0.6f);
    info.ScoreDisplayer = AddTagText(AddTagPart(tag, "Score", kScore + kInFront), 0.72f, kYellow);
    info.NameDisplayer = AddTagText(AddTagPart(tag, "Name", Vector3(0, 1.3f, 0) + kInFront), 0.68f);
    // The crown and the skull start out visible; it is `Init` that hides them.
    info.FirstRankGO = AddTagSprite(AddTagPart(tag, "Crown", {0, 2.3f, 0}), IconSprite(Icon::Crown), 1.5f).Owner();
    info.DeadGO = AddTagSprite(AddTagPart(tag, "Dead", kScore), IconSprite(Icon::Skull), 1).Owner();
    Object& pointer = AddTagPart(tag, "Pointer", {0, -0.45f, 0}).SetLocalEuler({0, 0, 180});
    // The pointer starts hidden, and `Init` shows it only for a human player.
    info.HumanHighlightGO = AddTagSprite(pointer.SetActive(false), shapes::Triangle(), 0.7f).Owner();
    return info;
}

JoystickParts AddJoystick(Object& surface) {
    Image& base = Hidden(Picture(surface, shapes::Circle(), AtBottomLeft(0, 0), Vector2(250), kVeil.WithAlpha(0.25f)));
    Picture(base, shapes::Ring(8), {}, Vector2(250), kWhite.WithAlpha(0.8f));
    // The head is a child of the base, so it is hidden and moved together with it.
    Image& head = Picture(base, shapes::Circle(), {}, Vector2(116), kWhite.WithAlpha(0.9f));
    return {RectOf(base.Owner().SetName("Joystick")), RectOf(head)};
}

}
