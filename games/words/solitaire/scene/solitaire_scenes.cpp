/*
 * Builds three letter grid games that share one layout and differ in title, how-to-play text and
 * mode. BuildSolitaire sets up the stage, the word bank and the title, then AddGameplay fills the
 * play panel with cells, a deck, the WordSolitaire component and the word display. Taps arrive at
 * TapTarget components, which pass them to a cell or to the deck. The order of creation matters,
 * since the game component looks for cells that must already be there.
 */
#include "games/words/solitaire/scene/solitaire_scenes.h"

#include "engine/ui/pointer_handler.h"
#include "framework/debug/debug_tools.h"
#include "framework/ui/ui_controller.h"
#include "games/words/solitaire/scene/word_hud.h"
#include "games/words/solitaire/word_solitaire.h"
#include "games/words/title_tiles.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
#include "services/setup.h"

namespace recess::words {
namespace {

using namespace kit;

constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr float kCell = 160;
constexpr float kGap = 14;
// Eight times the 30 cells of the grid.
constexpr int kLettersInDeck = 240;
// Counts the images beneath the top tile, so AddDeck makes six in all.
constexpr int kPileImages = 5;
constexpr Color kTileFace = kCream;
constexpr Color kTileSelected = Color::Hex(0xFFE8A3);

/// Hands a tap on a cell or on the deck to what it stands for.
class TapTarget final : public Component, public PointerHandler {
public:
    // Each target has one of the two set, by LetterCell or AddDeck; the other stays null and is
    // skipped.
    Ref<UILetterDisplayer> Cell;
    Ref<UIDeckDisplayer> Deck;

private:
    void OnTap(const PointerEvent&) override {
        if (Cell) Cell->ToggleSelection();
        if (Deck) Deck->TryDrawLetter();
    }
};

void Open() {
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
}

UILetterDisplayer& LetterCell(ObjectArg parent, int index) {
    // Cells are numbered row by row from the top left: index 7 is column 2, row 1.
    const int column = index % kColumns, row = index / kColumns;
    const float width = kColumns * kCell + (kColumns - 1) * kGap;
    Image& slot =
        AddImage(parent, fmt::format("Letter {}", index), Vector2(kCell), shapes::Rounded(36), kLilac.WithAlpha(0.45f));
    // Offsets run from the top centre of the grid to the centre of the cell. The row is 5 * 160 +
    // 4 * 14 = 856 wide, so column 0 lies at -428 + 80 = -348 and each further one 174 to the
    // right. Index 7 comes to x 0, y -254.
    RectOf(slot).Place(Anchor::kTop,
                       {-width / 2 + kCell / 2 + column * (kCell + kGap), -kCell / 2 - row * (kCell + kGap)});
    auto& cell = slot.Owner().Add<UILetterDisplayer>();
    slot.Owner().Add<TapTarget>().Cell = cell;

    Image& ring = AddImage(slot, "Highlight", Vector2(kCell + 12), shapes::RoundedFrame(40, 10), kGold);
    // The ring is larger than the slot and lies over it, so it must let taps through to the slot's
    // TapTarget.
    ring.TakesTouches = false;
    ring.Owner().SetActive(false);
    cell.HighlightGO = ring.Owner();

    // The face hangs under its own Letter object, so that the animations can scale and turn it
    // while the slot and the ring stay still.
    Object& letter = AddRect(slot, "Letter", Vector2(kCell - 12)).Owner();
    Image& face = AddImage(letter, "Face", Vector2(kCell - 12), shapes::Raised(32), kTileFace);
    face.TakesTouches = false;
    cell.BackgroundShadow = face.Owner().Add<DropShadow>();
    cell.BackgroundImage = face;
    cell.LetterBackgroundNormalColor = kTileFace;
    cell.LetterBackgroundSelectedColor = kTileSelected;
    // Only the letter gets a label. ValueDisplayer stays null, which UILetterDisplayer::SetLetter
    // checks for.
    cell.LetterDisplayer = Resize(InkText(face, "", AtCenter(6), 100), {kCell - 30, 110});
    cell.LetterGO = letter;
    return cell;
}

UIDeckDisplayer& AddDeck(ObjectArg parent) {
    Object& deck = Group(parent, "Deck", AtBottomLeft(150, 220), Vector2(150));
    auto& displayer = deck.Add<UIDeckDisplayer>();
    deck.Add<TapTarget>().Deck = displayer;
    // Runs from the bottom of the pile to the top, so that later tiles cover earlier ones: Pile 5
    // lies 25 units left and down, Pile 0 at the centre.
    for (int i = kPileImages; i >= 0; --i) {
        Image& tile = AddImage(deck, fmt::format("Pile {}", i), Vector2(140), shapes::Raised(30), kLilac);
        RectOf(tile).Place(Anchor::kCenter, {-i * 5.f, -i * 5.f});
        // The top tile carries the count and is kept out of TileDisplayers, so
        // UpdateTileDisplayers does not switch it off with the pile.
        if (i == 0) {
            // The count sits low enough on the top tile to leave its corner to the plus.
            displayer.RemainingCountDisplayer = InkText(tile, "", AtCenter(-14), 60);
            Picture(tile, Glyph::Plus, AtTopRight(24, 24), 36, kIndigo).TakesTouches = false;
            continue;
        }
        auto& pile = tile.Owner().Add<UIDeckLetterDisplayer>();
        pile.TileBackground = tile;
        // Inserting at the front undoes the downward loop: entry 0 is Pile 1, just under the top,
        // and entry 4 is Pile 5. As the deck runs low, the highest entries are hidden first, so
        // the pile shrinks from its far end.
        displayer.TileDisplayers.emplace(displayer.TileDisplayers.begin(), pile);
    }
    return displayer;
}

void AddGameplay(UIController& ui, WordSolitaireMode mode) {
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);
    Object& grid = Group(panel, "Grid", AtCenter(-80), {kColumns * kCell, kRows * kCell});
    for (int i = 0; i < kColumns * kRows; ++i) LetterCell(grid, i);
    AddDeck(panel);

    // Made last, so that it finds every cell when it is created.
    auto& game = panel.Owner().Add<WordSolitaire>();
    game.GAME_MODE = mode;
    game.OnStart_TilesInDeck = kLettersInDeck;
    game.LetterGridParent = grid;
    AddWordHud(panel, game);
}

void BuildSolitaire(std::string name, std::string howToPlay, WordSolitaireMode mode) {
    AddServices();
    kit::AddSounds(kit::Music::Calm);
    Stage(Mood::Day, {0, 0, -10}, {0, 0, 0});
    NewObject("Managers").Add<WordBankManager>();
    UIController& ui = Interface();
    // The wallpaper goes behind the panels, which would otherwise be covered by it.
    SendToBack(Wallpaper(SafeArea(ui), kMint.Lighter(0.3f), kSky.Lighter(0.3f)).Owner());
    TitleParts title = TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), std::move(name), std::move(howToPlay));
    TitleTiles(title.Panel, "SPELL");
    title.Play.OnClick(title.Panel, [] { Open(); });
    AddGameplay(ui, mode);
    AddDeveloperOverlay();
}

}

void BuildWordSolitaire() {
    BuildSolitaire("WORD\nGRID", kSolitaireHowToPlay, WordSolitaireMode::CLASSIC);
}

void BuildWordSolitaireEndless() {
    BuildSolitaire("WORD\nSTACK", kSolitaireEndlessHowToPlay, WordSolitaireMode::ENDLESS_FIRST_FREE);
}

void BuildWordSolitaireDeck() {
    BuildSolitaire("WORD\nCLEAR", kSolitaireDeckHowToPlay, WordSolitaireMode::CLEAR_DECK);
}

}
