#include "games/rope/shop/shop_item.h"

// Placeholder bodies, so that the rest of the game links while the shop is being written.
namespace recess::rope {

bool Dalvo_CustomItem::IsUnlocked() const { return Price == 0; }
void Dalvo_CustomItem::Init() {}
void Dalvo_CustomItem::ShowPreview() {}
void Dalvo_CustomItem::ApplyCustomItem() {}
void Dalvo_CustomItem::Action() {}
void Dalvo_CustomItem::TryEquip() {}
void Dalvo_CustomItem::Deselect() {}
void Dalvo_CustomItem::Select() {}
void Dalvo_CustomItem::UnselectSelf() {}
void Dalvo_CustomItem::Unlock() {}
void Dalvo_CustomItem::UnlockInSecret() {}
void Dalvo_CustomItem::UpdatePrice() {}
void Dalvo_CustomItem::UpdateLockState() {}

void Dalvo_CI_Car::OnCreated() { Init(); }
void Dalvo_CI_Car::ShowPreview() {}
void Dalvo_CI_Car::ApplyCustomItem() {}
void Dalvo_CI_Car::Select() {}
void Dalvo_CI_Car::NoHatAction() {}
void Dalvo_CI_Car::UnlockItemDefinitively() {}
bool Dalvo_CI_Car::IsEquipped() const { return false; }

void Dalvo_CI_Anims::ShowPreview() {}
void Dalvo_CI_Anims::ApplyCustomItem() {}
void Dalvo_CI_Anims::Select() {}
void Dalvo_CI_Anims::Unlock() {}
bool Dalvo_CI_Anims::IsEquipped() const { return false; }

void Dalvo_CI_ColorItem::ShowPreview() {}
void Dalvo_CI_ColorItem::ApplyCustomItem() {}
void Dalvo_CI_ColorItem::Select() {}
bool Dalvo_CI_ColorItem::IsEquipped() const { return false; }

}
