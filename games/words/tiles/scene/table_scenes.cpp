#include "games/words/tiles/scene/table_scenes.h"

#include "engine/ui/scroll_view.h"
#include "framework/debug/debug_tools.h"
#include "framework/ui/ui_controller.h"
#include "games/words/tiles/scene/board.h"
#include "games/words/title_tiles.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
#include "services/setup.h"

namespace recess::words {
namespace {

using namespace kit;

constexpr int kHandSize = 7;
constexpr float kBoardMargin = 30;
constexpr float kViewSide = 1000;
constexpr Color kBoard = Color::Hex(0xE3B47C);
constexpr Color kSlot = Color::Hex(0xF6E7CC);
constexpr Color kHandSlot = Color::Hex(0x8C86C9);

enum class Hand { Endless, Deck, Replace };

/// Cells of the word row: as many as the longest word of the short list.
constexpr int kReplaceLongest = 5;

/// Leaves the title for the table, and gets the deck ready the first time the table shows.
class TableOpening final : public Component {
public:
    Hand Kind = Hand::Endless;

    static void Play() { UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY); }

private:
    void OnFirstFrame() override {
        TileManager& manager = *TileManager::Instance;
        manager.CurrentDeck->InitDeck();
        if (Kind == Hand::Endless) return;
        manager.CurrentDeck->ShuffleDeck();
        manager.FillHandCards();
        if (Kind == Hand::Replace) manager.FillTableWithWord();
    }
};

/// In the replace game: one new hand tile for each one played, and a new word once the last has been thrown away.
/// An empty deck is built and shuffled anew, so that the game goes on, and the tiles thrown away since the last one,
/// which are never used again, go for good.
class ReplaceRefill final : public Component {
    void OnFrame() override {
        TileManager& manager = *TileManager::Instance;
        if (manager.CurrentDeck->CardsInDeck.empty()) {
            ClearThrownTiles(*manager.DiscardPile);
            manager.CurrentDeck->InitDeck();
            manager.CurrentDeck->ShuffleDeck();
        }
        const auto free = [](const Ref<TileHolder>& cell) { return cell->Free(); };
        if (std::ranges::any_of(manager.HandCards->CardHolders, free)) manager.DrawHandCard();
        if (std::ranges::all_of(manager.TableCards->CardHolders, free) && !HasTweens(*manager.TableCardsGO)) {
            manager.FillTableWithWord();
        }
    }

    /// The tiles that have flown to the bin and shrunk away there.
    static void ClearThrownTiles(Object& bin) {
        for (const Ref<Object>& child : bin.Children()) {
            if (!child->IsActiveSelf() && child->Find<Tile>()) Destroy(child);
        }
    }
};

struct Managers {
    TileManager& Tiles;
    Object& Holder;
};

Managers AddManagers(Hand kind) {
    Object& managers = NewObject("Managers");
    auto& bank = managers.Add<WordBankManager>();
    bank.ShortenedBankWordAmplitude = {3, 6};
    if (kind == Hand::Replace) {
        bank.BankFileToLoad = WordBankManager::BANK_FILE::COMMON_WORDS;
        bank.ShortenedBankWordAmplitude = {3, kReplaceLongest};
    }
    TileManager& tiles = managers.Add<TileManager>();
    if (kind == Hand::Replace) {
        tiles.GAMEPLAY = GameplayMode::REPLACE_LETTERS;
        tiles.AutoCheck = true;
    }
    tiles.CardMoveAnimationEase = Ease::OutCubic;
    return {tiles, managers};
}

void AddScore(ObjectArg parent, TileManager& manager) {
    Image& plate = Plate(parent, AtTop(120), {420, 150});
    Text(plate, "SCORE", AtTop(28), 40, kLilac);
    manager.ScoreDisplayer = Text(plate, "0", AtBottom(50), 84);
    // Between the plate and the button in the top right corner, clear of both.
    manager.ScoreBonusDisplayer = Text(parent, "", AtTop(120, 285), 56, kYellow);
    // Room for the two lines of a long word's bonus, which would otherwise shrink into one.
    manager.FeedbackDisplayer = Hidden(Resize(Text(parent, "", AtTop(270), 60, kMint), {900, 150}));
}

/// The 9 by 9 board on a content that scrolls behind a window.
TileTable& AddTable(ObjectArg parent) {
    const int size = 9;
    const float side = kCellSide * size + 2 * kBoardMargin;
    ScrollView& view = AddScrollView(parent, "TableView", Vector2(kViewSide), Vector2(side));
    RectOf(view).Place(Anchor::kCenter, {0, 70});
    view.Owner().Get<Mask>().CornerRadius = 40;
    Object& content = view.Content->Owner();
    Stretch(AddImage(content, "Board", {}, shapes::Card(), kBoard));

    TileTable& table = content.Add<TileTable>();
    table.TableSize = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 at{kBoardMargin + kCellSide * (x + 0.5f), -kBoardMargin - kCellSide * (y + 0.5f)};
            table.TableTileHolders.emplace_back(Cell(content, fmt::format("Cell {} {}", x, y), at, kSlot));
        }
    }
    // The middle of the window, where a validated move comes to rest.
    table.scrollviewCenter = AddRect(view, "Centre", Vector2(0)).Owner();
    table.scrollviewContent = content;
    ShowTableStates(table);
    return table;
}

TileSet& AddHand(ObjectArg parent, TileManager& manager) {
    const float width = kCellSide * kHandSize + 40;
    Image& tray = Plate(parent, AtBottom(400), {width, kCellSide + 40});
    TileSet& hand = tray.Owner().Add<TileSet>();
    for (int i = 0; i < kHandSize; ++i) {
        const Vector2 at{20 + kCellSide * (i + 0.5f), -20 - kCellSide / 2};
        hand.CardHolders.emplace_back(Cell(tray, fmt::format("Hand {}", i), at, kHandSlot));
    }
    manager.HandCards = hand;
    manager.TileModel = TileTemplate(tray);
    return hand;
}

void AddDeck(ObjectArg parent, TileManager& manager, Hand kind) {
    Object& deck = Group(parent, "Deck", AtBottomLeft(130, 190), Vector2(kTileSide));
    Image& stack = AddImage(deck, "Stack", Vector2(kTileSide), shapes::Raised(28), kLilac);
    TileDeck& tiles = deck.Add<TileDeck>();
    tiles.DeckStackAppearance = stack.Owner().Add<DropShadow>();
    tiles.DeckStackAppearance->Tint = kIndigo;
    manager.CurrentDeck = tiles;
    // The endless hand draws its letters from the bag, never from the deck, which only makes up for thrown tiles:
    // a count there would stand still while the hand is dealt, so the stack says that the letters never run out.
    if (kind == Hand::Endless) {
        InkText(stack, "\u221E", AtCenter(4), 80).Owner().SetName("Endless");
        return;
    }
    tiles.RemainingTilesDisplayer = InkText(stack, "98", AtCenter(), 56);
}

void AddDiscardPile(ObjectArg parent, TileManager& manager) {
    Image& bin = AddImage(parent, "DiscardPile", Vector2(150), shapes::Circle(), kCoral.Lighter(0.2f));
    RectOf(bin).Place(Anchor::kBottomRight, {-130, 190});
    Picture(bin, Glyph::Trash, {}, 90, kWhite).TakesTouches = false;
    bin.Owner().Add<DiscardPile>();
    manager.DiscardPile = bin.Owner();
}

/// The word row on its board, with the bin that its tiles fly to.
void AddWordRow(ObjectArg parent, TileManager& manager) {
    const float width = kCellSide * kReplaceLongest + 2 * kBoardMargin;
    Image& board = AddImage(parent, "WordRow", {width, kCellSide + 2 * kBoardMargin}, shapes::Card(), kBoard);
    RectOf(board).Place(Anchor::kCenter, {0, 120});
    TileSet& row = board.Owner().Add<TileSet>();
    for (int i = 0; i < kReplaceLongest; ++i) {
        const Vector2 at{kBoardMargin + kCellSide * (i + 0.5f), -kBoardMargin - kCellSide / 2};
        row.CardHolders.emplace_back(Cell(board, fmt::format("Word {}", i), at, kSlot));
    }
    manager.TableCards = row;
    manager.TableCardsGO = board.Owner();
    Paragraph(parent, "Tap a letter of your hand, then the letter of the word it should replace.", AtCenter(-130),
              {900, 140}, 44, kInk)
        .Owner()
        .SetName("Hint");
}

void MakeTappable(TileManager& manager) {
    manager.TileModel->SelectOnTap = true;
}

void AddReplaceGameplay(UIController& ui, TileManager& manager) {
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);
    panel.Owner().Add<TableOpening>().Kind = Hand::Replace;
    AddScore(panel, manager);
    AddWordRow(panel, manager);
    AddHand(panel, manager);
    MakeTappable(manager);
    AddDeck(panel, manager, Hand::Replace);
    AddDiscardPile(panel, manager);
    panel.Owner().Add<ReplaceRefill>();
    Label& praise = Text(panel, "", AtCenter(420), 150, kYellow);
    praise.Owner().SetName("Praise").SetLocalScale(0);
    manager.HandDisplayer = praise;
}

void AddGameplay(UIController& ui, const Managers& managers, Hand kind) {
    TileManager& manager = managers.Tiles;
    if (kind == Hand::Replace) {
        AddReplaceGameplay(ui, manager);
        return;
    }
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);
    panel.Owner().Add<TableOpening>().Kind = kind;
    AddScore(panel, manager);
    TileTable& table = AddTable(panel);
    TileSet& hand = AddHand(panel, manager);
    AddDeck(panel, manager, kind);
    AddDiscardPile(panel, manager);
    Resize(PrimaryButton(panel, "validate", "CHECK", AtBottom(190)), {420, 150}).OnClick(table, &TileTable::CheckTable);

    // Over the lower part of the table, clear of its middle, where the move just checked comes to rest.
    Label& praise = Text(panel, "", AtCenter(-300), 150, kYellow);
    praise.Owner().SetName("Praise").SetLocalScale(0);
    manager.HandDisplayer = praise;

    if (kind == Hand::Endless) {
        auto& endless = hand.Owner().Add<Jalto_TileManager>();
        endless.TileModel = manager.TileModel;
        endless.HandHolders = hand.CardHolders;
    } else {
        Resize(SecondaryButton(panel, "sort", "SORT", AtTopLeft(150, 120)), {240, 120})
            .OnClick(manager, &TileManager::SortCardSets);
    }
}

void BuildTableScene(std::string name, std::string howToPlay, Hand kind) {
    AddServices();
    kit::AddSounds(kit::Music::Calm);
    Stage(Mood::Day, {0, 0, -10}, {0, 0, 0});
    const Managers managers = AddManagers(kind);
    UIController& ui = Interface();
    SendToBack(Wallpaper(SafeArea(ui), kLilac.Lighter(0.3f), kSky.Lighter(0.2f)).Owner());
    TitleParts title = TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), std::move(name), std::move(howToPlay));
    TitleTiles(title.Panel, "WORDS");
    title.Play.OnClick(managers.Tiles, [] { TableOpening::Play(); });
    AddGameplay(ui, managers, kind);
    AddDeveloperOverlay();
}

}

void BuildWordTable() {
    BuildTableScene("WORD\nTABLE", kWordTableHowToPlay, Hand::Endless);
}

void BuildWordTableDeck() {
    BuildTableScene("WORD\nDECK", kWordTableDeckHowToPlay, Hand::Deck);
}

}

namespace recess::words {

void BuildWordReplace() {
    BuildTableScene("WORD\nSWAP", kWordReplaceHowToPlay, Hand::Replace);
}

}
