#include "games/rope/shop/shop_manager.h"

// Placeholder bodies, so that the rest of the game links while the shop is being written.
namespace recess::rope {

void Dalvo_ShopManager::OnCreated() { Instance = this; UnlockSeller::Instance = this; }
bool Dalvo_ShopManager::HasUnlockedAtLeastOneItem() { return false; }
std::string Dalvo_ShopManager::CurrentEquippedId() const { return {}; }
Ref<Dalvo_CustomItem> Dalvo_ShopManager::CurrentlyEquipped() const { return AvailableItems.front(); }
std::string Dalvo_ShopManager::GetCurrentlyEquippedDance() const { return "Dance"; }
Ref<Dalvo_CI_Car> Dalvo_ShopManager::GetEquippedCar() const { return {}; }
Ref<Dalvo_CI_Anims> Dalvo_ShopManager::GetEquippedDance() const { return {}; }
Ref<Dalvo_CI_ColorItem> Dalvo_ShopManager::GetEquippedColor() const { return {}; }
void Dalvo_ShopManager::SetEquippedCar(const Dalvo_CI_Car&, bool) {}
void Dalvo_ShopManager::SetEquippedDance(const Dalvo_CI_Anims&, bool) {}
void Dalvo_ShopManager::SetEquippedColor(const Dalvo_CI_ColorItem&) {}
void Dalvo_ShopManager::ApplyCurrentItem() {}
int Dalvo_ShopManager::UnlockedItems() const { return 0; }
int Dalvo_ShopManager::CurrentUnlockPrice() const { return 1; }
void Dalvo_ShopManager::TryUnlockRandom() {}
void Dalvo_ShopManager::UnlockRandomItem() {}
void Dalvo_ShopManager::UnlockSpecificItem(Dalvo_CustomItem&, bool) {}
void Dalvo_ShopManager::GrantItem(Dalvo_CustomItem&, bool) {}
Ref<Dalvo_CI_Car> Dalvo_ShopManager::GetRandomHat() const { return {}; }
void Dalvo_ShopManager::OnShopOpened() {}
void Dalvo_ShopManager::InitializeOnglet() {}
void Dalvo_ShopManager::OnOngletSelected(OngletButton&) {}
void Dalvo_ShopManager::SelectItem(Dalvo_CustomItem&) {}
void Dalvo_ShopManager::OnShopItemSelected() {}
void Dalvo_ShopManager::DeselectAll() {}
void Dalvo_ShopManager::DeselectHallHats() {}
void Dalvo_ShopManager::DeselectAllAnims() {}
void Dalvo_ShopManager::DeselectAllColors() {}
void Dalvo_ShopManager::GetCustomItemInChildren() {}

}
