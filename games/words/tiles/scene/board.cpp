/*
 * Builds the letter tile and the cells of a word table, and keeps the look of placed tiles in step
 * with the table. The tile is put together from ring, face, letter and points, and its parts are
 * handed to the Tile component that animates them. A component on the table reacts to the event of
 * a refused move and also checks every frame for locked tiles.
 */
#include "games/words/tiles/scene/board.h"

#include "engine/ui/ui_tweens.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"

namespace recess::words {
namespace {

using namespace kit;

constexpr Color kFace = kCream;
constexpr Color kFixedFace = Color::Hex(0xF1D9A8);

/// Gives the fixed tiles their look, and tells the player which tiles a refused move was made of.
class TileLooks final : public Component {
public:
    Ref<TileTable> Table;

private:
    void OnCreated() override { Table->MoveRefused.Add(this, &TileLooks::Refused); }

    void Refused() {
        for (const auto& cell : Table->ModifiedHolders) {
            if (!cell || !cell->CurrentCard || !cell->CurrentCard->FrontCardRaycastTarget) continue;
            Image& face = *cell->CurrentCard->FrontCardRaycastTarget;
            face.Tint = kCoral;
            // The tint jumps to coral and fades back, so the face ends in its normal colour.
            TweenColor(face, kFace, 0.8f).Ease(Ease::InQuad);
            TweenShake(face.Owner(), Vector3(14, 0, 0), 0.4f);
        }
    }

    // Polled rather than signalled, so a tile gets the fixed look however it came to be locked.
    void OnFrame() override {
        for (const auto& cell : Table->TableTileHolders) {
            if (!cell || !cell->CurrentCard) continue;
            Tile& tile = *cell->CurrentCard;
            if (!tile.IsLocked() || !tile.FrontCardRaycastTarget) continue;
            tile.FrontCardRaycastTarget->Tint = kFixedFace;
        }
    }
};

}

Tile& TileTemplate(ObjectArg parent) {
    Object& root = RectOf(AddRect(parent, "TileModel", Vector2(kTileSide))).Owner();
    // 28 wider than the face, so 14 show on each side once Tile::Select fades the alpha up from 0.
    Image& ring = AddImage(root, "Highlight", Vector2(kTileSide + 28), shapes::Rounded(40), kGold);
    ring.Tint.a = 0;
    ring.TakesTouches = false;
    Image& face = AddImage(root, "Face", Vector2(kTileSide), shapes::Raised(28), kFace);
    face.Owner().Add<DropShadow>().Offset = {0, -10};
    Tile& tile = root.Add<Tile>();
    tile.FrontCardRaycastTarget = face;
    tile.HighlightGO = ring.Owner();
    // Raised a little, so that a tail such as the Q's keeps clear of a two-digit count in the corner.
    Label& letter = InkText(face, "A", AtCenter(12), 84);
    Resize(letter, {kTileSide - 20, 100});
    letter.TakesTouches = false;
    letter.Owner().SetName("Letter");
    tile.LetterDisplayer = letter;
    Label& points = InkText(face, "1", AtBottomRight(24, 22), 32, kSlate);
    Resize(points, {44, 36});
    points.TakesTouches = false;
    points.Owner().SetName("Points");
    tile.PointsDisplayer = points;
    // Stays inactive as a model; TileHolder::SetCard activates a tile when it enters a cell.
    root.SetActive(false);
    return tile;
}

TileHolder& Cell(ObjectArg parent, std::string name, Vector2 offset, Color tint) {
    Image& slot = AddImage(parent, std::move(name), Vector2(kCellSide - 8), shapes::Rounded(26), tint);
    RectOf(slot).Place(Anchor::kTopLeft, offset);
    return slot.Owner().Add<TileHolder>();
}

void ShowTableStates(TileTable& table) {
    table.Owner().Add<TileLooks>().Table = table;
}

}
