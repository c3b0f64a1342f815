#pragma once

#include <string>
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

/// Gives the player's character and all its doubles one colour.
void ColorEveryCharacter(Color color);

}
