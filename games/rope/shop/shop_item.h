#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace recess {

class Image;
class Label;

}

namespace recess::rope {

/// One tile of the shop. A tap previews it while it is locked, and equips it once it is unlocked.
/// It is known, and stored, by the name of its object.
class Dalvo_CustomItem : public Component {
public:
    /// In diamonds. An item that costs nothing is always unlocked.
    int Price = 0;

    Ref<Image> ButtonBackground;
    Color SelectedColor = kWhite, DeselectedColor = kWhite;
    /// Optional.
    Ref<Label> _priceText;
    Ref<Object> _lockedVeil, _diamondIcon;
    /// Shown while the item is out of the player's reach.
    Ref<Object> _lockImage;
    /// Optional, as a pair.
    Ref<Object> _useText, _itemInUseText;

    const std::string& UniqueID() const { return Name(); }
    std::string Key_Unlocked() const { return "Vaski_" + Name(); }
    bool IsUnlocked() const;

    virtual void Init();
    virtual void ShowPreview();
    virtual void ApplyCustomItem();
    /// The tile's button.
    virtual void Action();
    virtual void TryEquip();
    virtual void Deselect();
    virtual void Select();
    virtual void UnselectSelf();
    virtual void Unlock();

    /// Saves the item as unlocked, but shows it as locked until `Unlock`, so that quitting in between loses nothing.
    void UnlockInSecret();
    void UpdatePrice();
    void UpdateLockState();

protected:
    void OnCreated() override { Init(); }
    void OnFirstFrame() override { Init(); }

    virtual bool IsEquipped() const = 0;
    /// Whether the kind can tell, yet, which of its items is equipped.
    virtual bool HasEquippedTest() const { return true; }

private:
    void StoreUnlock() const;
    void ShowLock(bool locked);
    void ShowInUse(bool inUse);

    bool m_Secret = false;
};

/// A hat. The one whose three objects are empty stands for "no hat".
class Dalvo_CI_Car : public Dalvo_CustomItem {
public:
    /// The hat on the shop's character, on the player's and on the title screen's.
    Ref<Object> CarGO, PlayerHat, StartScreenGO;
    MaterialPtr defaultMat;

    void ShowPreview() override;
    void ApplyCustomItem() override;
    void Select() override;

    /// The button of the "no hat" tile.
    void NoHatAction();
    void UnlockItemDefinitively();

private:
    void OnCreated() override;
    bool IsEquipped() const override;
    bool HasEquippedTest() const override;
    /// Puts this hat on the shop's character and on the title screen's.
    void WearEverywhere() const;
};

/// A victory dance.
class Dalvo_CI_Anims : public Dalvo_CustomItem {
public:
    /// The animator flag of the dance, which is also what is stored when it is equipped.
    std::string animTrigger;

    void ShowPreview() override;
    void ApplyCustomItem() override;
    void Select() override;
    void Unlock() override;

private:
    void OnEnabled() override { Init(); }
    bool IsEquipped() const override;
    bool HasEquippedTest() const override;
};

/// A colour for the outfit.
class Dalvo_CI_ColorItem : public Dalvo_CustomItem {
public:
    recess::Color Color = kWhite;

    void ShowPreview() override;
    void ApplyCustomItem() override;
    void Select() override;

private:
    bool IsEquipped() const override;
};

}
