/*
 * Builds an item's picture from its icon number, with a fallback icon, and dims it by opacity. An
 * item has no animated body, so SetCover works on the icon where the base class would use the null
 * body_.
 */
#include "world/actors/game_actor_drop_item.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view kIconFolder = "android/zhcn/ui/ui/public_ui/item";
constexpr float kIconScale = 0.5f;
constexpr float kShadowY = -12;
constexpr float kNameY = 12;

engine::Ref<engine::Texture> loadIcon(int icon) {
    // Icon 42 becomes 00042.pvr.ccz. A file that is absent or fails to load ends in the log line
    // and the un_define picture.
    const auto path = base::format("%s/%05d.pvr.ccz", kIconFolder, icon);
    if (auto texture = engine::resources::exists(path) ? engine::textures::load(path) : nullptr)
        return texture;
    base::logInfo(base::format("Failed to load drop item avatar:%d", icon));
    return engine::textures::load(base::format("%s/un_define.pvr.ccz", kIconFolder));
}

}  // namespace

gameActorDropItem::gameActorDropItem(int id, const Parameter& parameter)
    : gameActor(id, kType), ownerId_(parameter.owner) {
    icon_ = GetNode()->add<engine::Sprite>(loadIcon(parameter.icon));
    icon_->setScale(kIconScale);
    addShadow()->setY(kShadowY);
    nameLabel_ = makeLabel({});
    GetNode()->addChild(nameLabel_)->setY(kNameY);
}

void gameActorDropItem::SetCover(bool covered) {
    icon_->setOpacity(covered ? kCoveredOpacity : kFullOpacity);
}

void gameActorDropItem::setDimmed(bool dimmed) {
    SetCover(dimmed);
    // Copies the icon's new opacity, 128 or 255, so SetCover must come first; SetCover by itself
    // leaves the name as it is.
    nameLabel_->setOpacity(icon_->opacity());
}

void gameActorDropItem::SetNameHUDColor(engine::Color color) {
    nameLabel_->setColor(color);
}
