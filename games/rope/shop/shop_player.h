#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace recess {

class Animator;
class MeshRenderer;
class Text3D;

}

namespace recess::rope {

enum class ShopPlayerType { Shop, StartScreen };

/// A double of the player's character that shows off its hat, dance and colour.
class ShopPlayer : public Component {
public:
    ShopPlayerType _shopPlayerType = ShopPlayerType::Shop;
    Ref<MeshRenderer> _renderer;
    Ref<recess::Animator> _animator;
    /// Optional.
    Ref<Text3D> _shopPlayerName;
    std::vector<Ref<Object>> _hats;

    const Ref<MeshRenderer>& Renderer() const { return _renderer; }
    const Ref<recess::Animator>& Animator() const { return _animator; }

    /// One of `_hats`, or empty for no hat.
    void EnableHat(const Ref<Object>& hatToEnable);
    void DisableHat();
    void SetAnim(const std::string& animTrigger);
    void SetColor(Color color);
    void UpdateShopPlayerName(const std::string& theName);

private:
    void OnEnabled() override;
    void OnFirstFrame() override;

    void WearEquippedItems();

    Ref<Object> currentHat;
    std::string currentAnim;
};

/// Steps the player's colour through seven plain ones, and remembers the choice by number and by name.
class Rinza_ColorHandler : public Component {
public:
    static constexpr std::string_view kColorIndexKey = "ColorIndex";
    static constexpr std::string_view kPlayerColorKey = "PlayerColor";
    static constexpr int kColorCount = 7;
    static constexpr std::array<std::string_view, kColorCount> kColorNames{"Red",  "Yellow", "Blue", "Green",
                                                                           "Grey", "Cyan",   "Black"};

    /// In the order of `kColorNames`.
    std::array<Color, kColorCount> _availableColors{Color{1, 0, 0, 1},          Color{1, 0.9215686f, 0.0156863f, 1},
                                                    Color{0, 0, 1, 1},          Color{0, 1, 0, 1},
                                                    Color{0.5f, 0.5f, 0.5f, 1}, Color{0, 1, 1, 1},
                                                    Color{0, 0, 0, 1}};

    void NextColor();
    void PreviousColor();

private:
    void OnFirstFrame() override;

    void Choose(int index);
    static void Apply(Color color);
};

/// The game manager's doubles: the shop stage's first, then the title screen's. Empty without a manager.
const std::vector<Ref<ShopPlayer>>& ShopPlayers();

/// Gives the player's character and all its doubles one colour.
void ColorEveryCharacter(Color color);

}
