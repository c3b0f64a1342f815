#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace recess {

class CustomizationGroup;
class Image;
class Label;

enum class UnlockType { UNDEFINED, UNLOCK_STARS, REACH_LEVEL, WATCH_REWARDED };

/// The description from which a group generates an item. The three templates are optional.
struct ShopItem {
    std::string IDname;
    int priceOrLevel = 0;
    MaterialPtr itemMaterial{};
    bool MaterialNeedSimpleSphere = false;
    Ref<Object> OverrideModel{};
    Ref<Object> Trail{};
    Ref<Object> ParticuleEffect{};
};

/// One cell of the shop. Its object's name is its identity in the store. Stars are a threshold and are never spent.
class CustomItem : public Component {
public:
    Ref<CustomizationGroup> ParentGroup;
    UnlockType UnlockCondition = UnlockType::UNDEFINED;
    int PriceOrLevel = 9999;

    // The three markers, each with an image, and the colours that they and the cell's outline take.
    Ref<Object> isEquiped, canEquipe, isLock;
    Color colorEquiped = kWhite, colorCanEquip = kWhite, colorLock = kWhite;
    /// The price or the level of a locked item. A video item shows `lockTextInfoReward` in its place.
    Ref<Label> lockTextReason;
    Ref<Object> lockTextInfoReward;
    /// Carries the rewarded button that receives a video item's reward.
    Ref<Object> rewardButton;
    /// A locked video item shows the first while a video is ready, and otherwise the second.
    Ref<Object> rewardOn, rewardOff;
    /// What the item looks like. Previews are copies of it.
    Ref<Object> parentObj;
    /// Whether a locked item hides its look. If not, `grissage` greys it out.
    bool HideObjectLock = false;
    Ref<Image> grissage;

    std::string UniqueID() const;
    /// A free item, and one whose level has been passed, is stored as owned by asking.
    bool Owned() const;
    bool Equipped() const;

    /// Takes the look from the description that the item is generated from. `Init` follows.
    virtual void TakeLook(const ShopItem& /*description*/) {}
    virtual void Init() {}
    /// Puts the item's look into effect.
    virtual void ApplyCustomItem();
    /// Refreshes how the item looks while locked or owned.
    virtual void updateHiddenMaterial() {}
    /// A particle effect below `parentObj` that the shop's preview shows at full size.
    virtual Ref<Object> PreviewEffect() const { return {}; }

    /// The first-frame display: shows the marker and the price that suit the item's state.
    void ShowState();
    /// A tap on the cell.
    void Action();
    void TryUnlock();
    /// Without any check.
    void Unlock();
    void TryEquipItem();
    void Select();
    void DeEquiped();

    /// Copies `parentObj` into the middle of `parent` and has it tumble for ever. Empty when there is nothing to copy.
    Ref<Object> ShowTumbling(Object& parent, float secondsPerTurn) const;

protected:
    void OnFirstFrame() override { ShowState(); }

private:
    void OnFrame() override;

    bool IsVideoItem() const { return UnlockCondition == UnlockType::WATCH_REWARDED; }
    bool IsLevelPassed() const;
    void ShowMarker(const Ref<Object>& marker, Color color);
    void ShowLock();
    void Preview();
    void Earn(const std::string& kind);
    void Refuse(const std::string& hint);
    void AskForVideo();
    void ReportUnlock(const std::string& kind, int amount) const;
};

/// An item that shows one object in place of those of the other such items of its group.
class CI_SwitchGameObject final : public CustomItem {
public:
    Ref<Object> TargetGameObject;

    void ApplyCustomItem() override;
};

}
