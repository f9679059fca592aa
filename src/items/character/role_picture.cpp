/*
 * Draws one layer of the picture: the part selects a table lookup, and the entry found gives the
 * file and the offset.
 */
#include "items/character/role_picture.h"

#include "common/kit/ui_paths.h"
#include "common/tables/role_show_mgr.h"

using namespace engine;

namespace {

// The rows of kParts are indexed by the value of RolePart, so a new part needs its row at the same
// position.
struct PartArt {
    const RoleShowMgr::Config* (RoleShowMgr::*find)(const std::string&) const;
    const char* folder;
    const char* fallback;
};

// By RolePart.
constexpr PartArt kParts[] = {
    {&RoleShowMgr::GetOneWingConfig, "public_ui/role_wing/", "public_ui/p_alpha"},
    {&RoleShowMgr::GetOneClothConfig, "public_ui/role_body/", "public_ui/role_body/999"},
    {&RoleShowMgr::GetOneWeaponConfig, "public_ui/role_weapon/", "public_ui/p_alpha"},
};

}  // namespace

void showRolePart(Image& image, RolePart part, int sex, std::optional<int> look, float scale, Vec2 origin) {
    const PartArt& art = kParts[static_cast<int>(part)];
    const auto* config = look ? (RoleShowMgr::Inst()->*art.find)(RoleShowMgr::idOf(sex, *look)) : nullptr;
    image.setImage(uiImage(config ? art.folder + config->id : art.fallback));
    image.setScale(scale);
    // The offset grows with the picture, and dy counts against the y axis: dx 10 and dy 4 at scale
    // 1.2 move it by (12, -4.8).
    const Vec2 offset =
        config ? Vec2{static_cast<float>(config->dx), -static_cast<float>(config->dy)} : Vec2{};
    image.setPosition(origin + offset * scale);
}
