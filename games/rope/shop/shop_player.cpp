#include "games/rope/shop/shop_player.h"

// Placeholder bodies, so that the rest of the game links while the shop is being written.
namespace recess::rope {

void ShopPlayer::OnEnabled() {}
void ShopPlayer::OnFirstFrame() {}
void ShopPlayer::EnableHat(const Ref<Object>&) {}
void ShopPlayer::DisableHat() {}
void ShopPlayer::SetAnim(const std::string&) {}
void ShopPlayer::SetColor(Color) {}
void ShopPlayer::UpdateShopPlayerName(const std::string&) {}
void ColorEveryCharacter(Color) {}

}
