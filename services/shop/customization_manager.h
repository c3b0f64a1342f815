#pragma once

#include "services/ads/rewarded_button.h"
#include "services/shop/customization_group.h"

namespace recess {

/// A tab of the shop.
struct Group {
    std::string TitleCategorie;
    Ref<Object> PanelShop;
    std::vector<Ref<CustomizationGroup>> list;
    std::string Description;
};

/// Something that shows the equipped look, and is told when that changes.
class Customizable {
public:
    virtual void ApplyCustomization() = 0;

protected:
    ~Customizable() = default;
};

/// Runs the cosmetic shop. Its created step generates the items and puts the equipped one into effect.
class CustomizationManager final : public Component {
public:
    static constexpr Color kCurrentTabColor{1, 0.92f, 0.016f, 1};
    static constexpr Color kOtherTabColor{0.5f, 0.5f, 0.5f, 1};
    static inline Ref<CustomizationManager> Instance;

    /// The cell that groups generate their items from.
    Ref<Object> templateCase;
    std::vector<Group> AvailableGroups;
    /// Optional: shows while the cash reaches a locked item.
    Ref<Object> NEW_NotificationGO;
    /// The preview area. What it shows has a scale of 0.01.
    Ref<Object> parentPrevious;
    std::vector<Ref<Customizable>> ListBallToUpdate;
    Ref<Label> TitleCat, description;
    /// Each tab gets a copy of the template, which has an image, below the parent.
    Ref<Object> parentButton, templateButton;
    int indexShop = 0;
    std::vector<Ref<Label>> counterSkin;

    Ref<CustomItem> m_CurrentlySelectedSkin;
    /// The id of the selected item's group.
    std::string currentIDBall;

    /// Also forgets the equipped item of another group, so that only one group has one.
    void Select(CustomItem& item);
    void Deselect();
    void ChangePreview(const CustomItem& item);
    void SetDescription(std::string text);
    /// Counts one more owned item.
    void SetSkinCounter();
    /// Refreshes the NEW badge.
    void updateShopItems();
    void SetMenuBall();

    /// The locked item that passing that level awards, if any. The first two of a group are never announced.
    Ref<CustomItem> NewSkinWithLevel(int levelPass) const;
    /// Unlocks every star item that the cash has reached.
    void CheckStarSkins();
    /// A random locked item of the video groups; empty when all are owned.
    Ref<CustomItem> GetRewardSkin() const;
    /// True the first time that it is given an id.
    bool CheckIdValid(const std::string& s);

    void GoRightShop() { StepTab(1); }
    void GoLeftShop() { StepTab(-1); }

private:
    void OnCreated() override;
    void OnFirstFrame() override { ShowTab(true); }

    std::vector<Ref<CustomizationGroup>> AllGroups() const;
    /// In tab, group and item order: of all groups, or of those of one type.
    std::vector<Ref<CustomItem>> Items(std::optional<UnlockType> groupType = {}) const;
    void StepTab(int step);
    void ShowTab(bool shown);

    std::vector<Ref<Image>> listB;
    int currentSkin = 0;
    int maxSkin = 0;
    std::vector<std::string> customGroupIds;
};

/// The place of a shop-wide buy button. The cells do their own buying, so it only hides its loading sign.
class CustomizationBuyEquipButton final : public RewardedButton {
public:
    static inline Ref<CustomizationBuyEquipButton> Instance;

    Ref<Button> m_SelfButton;
    Ref<Object> LoadingReward;

    void DisplayItemAction() {}
    void Action() {}

private:
    void OnCreated() override;
};

}
