/*
 * Builds the word islands game: the sea, the templates for islands and tiles, the game object with
 * its clicker and manager, and the title, play and result panels. The level copies the templates
 * for its islands and their letters. Leaving the title switches the game object on, which lets the
 * manager and the level start. When the level raises Finished, TripEnd shows the score, and AGAIN
 * reloads the scene.
 */
#include "games/words/solitaire/scene/island_scene.h"

#include "engine/physics/collider.h"
#include "framework/debug/debug_tools.h"
#include "framework/input/after_play.h"
#include "framework/input/scene_clicks.h"
#include "framework/ui/ui_controller.h"
#include "games/words/solitaire/scene/word_hud.h"
#include "games/words/solitaire/word_islands.h"
#include "games/words/title_tiles.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "services/setup.h"

namespace recess::words {
namespace {

using namespace kit;

constexpr int kColumns = 4;
constexpr int kRows = 3;
// Wider than the 1.35 tile collider, so that tiles side by side leave a gap of 0.2.
constexpr float kPitch = 1.55f;
// Must exceed the reach of the grid: the outer tiles end at 1.5 * 1.55 + 0.675 = 3.0 to either
// side.
constexpr float kIslandRadius = 4.6f;

// Makes the template that WordIsland::InitIsland copies for each letter. The collider and the
// highlight belong to the root, the block and the texts to the Letter child, so that shrinking or
// turning the letter leaves the tap area and the ring as they are.
Fornu_Tile& TileModel(Object& parent) {
    Object& root = parent.AddChild("IslandTile");
    // Raised by half its height, so the box stands on the tile's origin and reaches from 0 to 0.7.
    root.Add<BoxCollider>(Vector3(1.35f, 0.7f, 1.35f), kUp * 0.35f);
    auto& tile = root.Add<Fornu_Tile>();
    Object& letter = root.AddChild("Letter");
    Model(letter, "Block", Shared(RoundedBox, Vector3(1.3f, 0.5f, 1.3f), 0.16f, kCream), kUp * 0.25f);
    Object& face = letter.AddChild("Face").SetLocalPosition(kUp * 0.75f);
    tile.LetterDisplayer = face.Add<Text3D>("A", 0.85f, kInk);
    tile.LetterDisplayer->FacesCamera = true;
    tile.LetterDisplayer->Effects.OutlineWidth = 0;
    Object& points = letter.AddChild("Points").SetLocalPosition({0.46f, 0.5f, -0.55f});
    tile.ValueDisplayer = points.Add<Text3D>("1", 0.28f, kSlate);
    tile.ValueDisplayer->FacesCamera = true;
    tile.ValueDisplayer->Effects.OutlineWidth = 0;
    tile.LetterGO = letter;
    Object& ring = Model(root, "Highlight", Shared(Torus, 0.95f, 0.14f, kGold, 16, 6), kUp * 0.08f);
    ring.SetActive(false);
    tile.HighlightGO = ring;
    // The template itself stays out of the scene; WordIsland::InitIsland switches each copy on.
    root.SetActive(false);
    return tile;
}

/// A sandy island with a few palms, its holders in a small grid on top; a tap on the sand clears the selection.
WordIsland& IslandModel(Object& parent, WorldIslandLevel& level) {
    Object& root = parent.AddChild("Island");
    auto& island = root.Add<WordIsland>();
    // WordIsland::InitIsland does not set the level, so the copies depend on the reference given
    // to the template here. TryValidateIsland goes through it to move on.
    island.ParentLevel = level;
    Model(root, "Sand", Shared(GroundDisc, kIslandRadius, kSand, kSand.Darker(0.2f)));
    Model(root, "Shallows", Shared(Disc, kIslandRadius + 1.4f, kMint.Lighter(0.2f), 32), kDown * 0.25f);
    Model(root, "Palms",
          Strew({PalmTree(), Bush(kGreen), Rock(kSilver, 2)}, {.Count = 5,
                                                               .InnerRadius = kIslandRadius - 1.1f,
                                                               .OuterRadius = kIslandRadius - 0.5f,
                                                               .FromAngle = -100,
                                                               .ToAngle = 100,
                                                               .Scale = 0.8f,
                                                               .Seed = 3}));
    Object& sand = root.AddChild("SandTaps");
    // The box reaches from -0.4 up to 0, below the tiles' boxes, so a ray from above meets a tile
    // before the sand under it.
    sand.Add<BoxCollider>(Vector3(2 * kIslandRadius, 0.4f, 2 * kIslandRadius), kDown * 0.2f);
    sand.Add<Fornu_DeselectRaycast>();

    std::vector<Ref<Fornu_TileHolder>> grid;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Centres the grid on the island: columns 0 to 3 give x from -2.325 to 2.325 in steps
            // of 1.55, and the three rows give z of -1.55, 0 and 1.55.
            const Vector3 at{(column - (kColumns - 1) / 2.f) * kPitch, 0.02f, (row - (kRows - 1) / 2.f) * kPitch};
            Object& spot = Model(root, "Holder", Shared(Puck, 0.72f, 0.05f, 0.02f, kSand.Darker(0.12f), 16), at);
            grid.emplace_back(spot.Add<Fornu_TileHolder>());
        }
    }
    // A second pass, because a holder also links to those on its right and in the next row, which
    // do not exist yet while the first pass runs.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Holders are stored row by row, so row 1, column 2 is index 6 and gets 5, 7, 2 and
            // 10. The bounds checks keep the end of one row from being joined to the start of the
            // next: 3 and 4 are no neighbours. Corners end up with two links.
            auto& neighbours = grid[static_cast<std::size_t>(row * kColumns + column)]->Neighboors;
            if (column > 0) neighbours.push_back(grid[static_cast<std::size_t>(row * kColumns + column - 1)]);
            if (column + 1 < kColumns)
                neighbours.push_back(grid[static_cast<std::size_t>(row * kColumns + column + 1)]);
            if (row > 0) neighbours.push_back(grid[static_cast<std::size_t>((row - 1) * kColumns + column)]);
            if (row + 1 < kRows) neighbours.push_back(grid[static_cast<std::size_t>((row + 1) * kColumns + column)]);
        }
    }
    island.TileHolders = grid;
    root.SetActive(false);
    return island;
}

/// The score of the whole trip, and a way to set out again.
class TripEnd final : public Component {
public:
    Ref<Label> Detail;

    // The score is read only now, when the level has finished, so it includes the last word.
    void Show() {
        Detail->Text = fmt::format("SCORE {}", WordIslandManager::Instance->m_CurrentScore);
        UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS);
    }
};

void AddInterface(UIController& ui, Object& game, RayCastClicker& clicker, WordIslandManager& manager,
                  WorldIslandLevel& level) {
    TitleParts title = TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "WORD\nISLANDS", kIslandsHowToPlay);
    TitleTiles(title.Panel, "ISLE");
    title.Play.OnClick(game, [trip = Ref<Object>(game)] {
        // Game was built inactive; switching it on lets the first-frame hooks of the manager and
        // the level run, and the latter lays out the islands.
        trip->SetActive(true);
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    });
    PollAfter(title.Play, clicker);
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);

    AddWordHud(gameplay, manager, AtBottom(170));

    ResultParts end = SuccessScreen(Panel(ui, UIPanelName::LEVEL_SUCCESS), "ALL SEVEN!");
    end.Proceed.Owner().SetName("retry");
    CaptionOf(end.Proceed).Text = "AGAIN";
    end.Proceed.OnClick(end.Panel, [] { ReloadScene(); });
    auto& trip = end.Panel.Owner().Add<TripEnd>();
    trip.Detail = end.Detail;
    // The level raises this once, when its last island has been passed and no letters are selected
    // or being consumed.
    level.Finished.Add(trip, &TripEnd::Show);
}

}

void BuildWordIslands() {
    AddServices();
    kit::AddSounds(kit::Music::Calm);
    Stage(Mood::Day, {0, 15, -11}, {0, 0, -0.6f}, 50);
    Model(NewObject("Sea"), "Water", Shared(Disc, 600.f, kWater, 48), kDown * 0.3f);

    Object& managers = NewObject("Managers");
    // The bank sits outside the Game object, so that it is active before the level asks it for
    // words.
    auto& bank = managers.Add<WordBankManager>();
    bank.BankFileToLoad = WordBankManager::BANK_FILE::COMMON_WORDS;
    // No island holds fewer than three letters, so that each has a word that the list knows.
    bank.ShortenedBankWordAmplitude = {3, 5};
    // The trip begins when the title is left: the manager then builds the islands and takes the taps.
    Object& game = NewObject("Game");
    auto& clicker = game.Add<RayCastClicker>();
    auto& manager = game.Add<WordIslandManager>();
    game.SetActive(false);
    // The level hangs under the inactive Game object and waits with it. That leaves time to set
    // both templates below, which its first frame needs.
    Object& islands = game.AddChild("Islands");
    auto& level = islands.Add<WorldIslandLevel>();
    Object& models = NewObject("Models");
    manager.IslandModel = IslandModel(models, level);
    manager.TileModel = TileModel(models);

    UIController& ui = Interface();
    AddInterface(ui, game, clicker, manager, level);
    AddDeveloperOverlay();
}

}
