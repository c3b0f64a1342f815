#pragma once

#include <vector>

#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/input/scene_clicks.h"
#include "games/words/word_bank.h"

namespace recess::words {

class WordIsland;
class Fornu_TileHolder;

/// A letter tile standing on an island, tapped through the scene's ray-cast clicker.
class Fornu_Tile final : public ClickableGameObject {
public:
    Ref<WordIsland> ParentIsland;
    Ref<Fornu_TileHolder> ParentHolder;
    Ref<Object> LetterGO;
    Color LetterBackgroundSelectedColor = kWhite;
    Color LetterBackgroundNormalColor = kWhite;
    Ref<Object> HighlightGO;
    Ref<Text3D> LetterDisplayer;
    Ref<Text3D> ValueDisplayer;
    TweenId tweenRotateId = kNoTween;
    bool Selected = false;

    bool IsSet() const { return m_Set; }
    /// The tile's own record of its letter, or none once it has been used.
    const BagLetter* DisplayedLetter() const { return m_Set ? &m_Letter : nullptr; }

    void OnClick(Vector3 hitPosition) override;
    void ToggleSelection();
    void ForceSelect();
    void Select();
    void Deselect();
    void SetLetter(const BagLetter& letter);
    void ReplaceLetter(const BagLetter& letter);
    void RemoveLetter() { m_Set = false; }
    void ConsumeLetter();
    void HideInstantly();
    void Show(float delay);

private:
    void SelectAndTell();

    BagLetter m_Letter;
    bool m_Set = false;
};

/// A place for one tile on an island, with the places next to it.
class Fornu_TileHolder final : public Component {
public:
    Ref<Fornu_Tile> TileInHolder;
    std::vector<Ref<Fornu_TileHolder>> Neighboors;

    bool Free() const { return !TileInHolder; }
    std::vector<Ref<Fornu_TileHolder>> FreeNeighboors() const;
    void SetTile(Fornu_Tile& tile);
};

/// Clears the selection when its collider is tapped.
class Fornu_DeselectRaycast final : public ClickableGameObject {
public:
    void OnClick(Vector3 hitPosition) override;
};

}
