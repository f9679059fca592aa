/*
 * Opens the banner on the main screen and sets its text, or does nothing when the slot yields no
 * banner.
 */
#include "hud/notices/adventure_mgr.h"

#include "hud/main/main_item_mgr.h"
#include "hud/notices/adventure_layer.h"

namespace {
constexpr int kBannerZ = 200;
}

AdventureMgr* AdventureMgr::Inst() {
    return base::singleton<AdventureMgr>();
}

void AdventureMgr::InitAdventureLayer(std::string_view text) {
    if (auto* banner = banner_.openIn(*mainItemMgr::Inst(), kBannerZ)) banner->setText(text);
}
