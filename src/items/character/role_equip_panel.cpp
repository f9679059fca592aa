/*
 * Shows the player's worn equipment on two pages of slots, beside a figure drawn from it. slots_
 * is the shared state: fillSlot and emptySlot keep each slot's cell and look in step, and
 * drawFigure reads the looks to dress body, weapon and wing. InitEquip rebuilds everything from
 * the worn items, while AddOneEquip and SubOneEquip change one slot and redraw the figure. The
 * noble look setting lives in RoleLayerMgr and is asked for at each drawing.
 */
#include "items/character/role_equip_panel.h"

#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/character/role_layer_mgr.h"
#include "items/character/role_picture.h"
#include "items/records/player_item_controller.h"
#include "items/tooltips/item_info_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_layer_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstSlotString = 5000;
constexpr int kShowNobleString = 5020;
constexpr int kSlotsPerPage = 12;
constexpr int kCellZ = 2;
constexpr int kFirstSwitchAnim = 1010;
constexpr int kSwitchAnimZ = 999;
constexpr int kPlainBody = 0;
constexpr float kJobIconIndent = 30;

// Guards the slots_ array: a position from outside must pass here before it is used as an index.
bool isSlot(int slot) {
    return slot >= 0 && slot < kEquipSlotCount;
}

int playerSex() {
    return PlayerPropertyMgr::Inst()->GetRoleSex();
}

bool showsNobleLook() {
    return RoleLayerMgr::Inst()->GetShowSpecialEquipState();
}

// Looks the item up at the time of the touch; one that is no longer worn opens nothing.
void openTooltip(int itemId) {
    if (const auto* item = playerItemController::Inst()->GetEquipDataById(itemId)) {
        ItemInfoMgr::Inst()->CreateEquipInfoLayer(item->typeId, ItemViewSource::Worn, itemId, true);
    }
}

}  // namespace

// The two bind calls come before LoadData, which writes to the widgets they find.
bool RoleEquipPanel::init() {
    bindPages();
    layout().get<Text>("des_20")->setText(tr(kShowNobleString));
    layout().get("show_r_btn")->onTap([] { SkillLayerMgr::Inst()->CreateSkillNobleLayer(); });
    checkBack_ = layout().get("check_bg");
    showCheck_ = layout().get<CheckBox>("check_0");
    showCheck_->onChange([](bool checked) { RoleLayerMgr::Inst()->SetShowSpecialEquipState(checked); });
    bindFigure();
    LoadData();
    PlayEffect();
    return true;
}

void RoleEquipPanel::bindPages() {
    for (const Page page : {kOrdinaryPage, kNoblePage}) {
        pages_[page] = layout().get(numbered("equip_panel_", page));
        switches_[page] = layout().get(numbered("equip_switch_", page));
        // A page's switch leads to the other page, and showPage shows just the switch of the
        // current page.
        switches_[page]->onTap(
            [this, page] { showPage(page == kOrdinaryPage ? kNoblePage : kOrdinaryPage); });
    }
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        // Slot 13 lies on page 13 / 12 = 1, has the caption des_13 and takes string 5013.
        slots_[slot].caption = pages_[slot / kSlotsPerPage]->get<Text>(numbered("des_", slot));
        slots_[slot].caption->setText(tr(kFirstSlotString + slot));
    }
}

void RoleEquipPanel::bindFigure() {
    level_ = layout().get<Text>("role_info_0");
    name_ = layout().get<Text>("role_info_1");
    layout().get("role_info_2")->setVisible(false);
    // Shares the name's parent, so that showIdentity can place it in the name's coordinates.
    jobIcon_ = name_->parent()->add<Image>();

    Widget* stand = layout().get("show_pos");
    const auto addPart = [stand](std::string_view name) {
        auto* part = stand->add<Image>();
        part->setName(name);
        return part;
    };
    wing_ = addPart("doll_wing");
    body_ = addPart("doll_body");
    weapon_ = addPart("doll_weapon");
}

// Adds a glow to both switches and removes none, so it belongs in init and not in LoadData, which
// may run again.
void RoleEquipPanel::PlayEffect() {
    for (const Page page : {kOrdinaryPage, kNoblePage}) {
        const auto glow = actorSequFrameAnimManager::Inst()->CreateUIAnim(kFirstSwitchAnim + int{page});
        if (!glow) continue;
        switches_[page]->addChild(glow, kSwitchAnimZ)->place(switches_[page]->size().center(), kCenter);
        glow->Play();
    }
}

void RoleEquipPanel::LoadData() {
    InitEquip();
    showPage(kOrdinaryPage);
    // The other window's doll may have changed it.
    showCheck_->setChecked(showsNobleLook());
}

void RoleEquipPanel::showPage(Page page) {
    for (const Page each : {kOrdinaryPage, kNoblePage}) {
        pages_[each]->setVisible(each == page);
        switches_[each]->setVisible(each == page);
    }
    checkBack_->setVisible(page == kNoblePage);
    showCheck_->setVisible(page == kNoblePage);
}

void RoleEquipPanel::InitEquip() {
    // Emptying all slots first drops the cells and looks of items that are no longer worn.
    for (int slot = 0; slot < kEquipSlotCount; ++slot) emptySlot(slot);
    for (const auto& [itemId, item] : playerItemController::Inst()->wornItems()) {
        if (isSlot(item.position)) fillSlot(item.position, item);
    }
    showIdentity();
    // Comes after the slots are filled, as the figure is drawn from their looks. kNoLook takes the
    // body from the cloth slot.
    drawFigure(kNoLook);
}

void RoleEquipPanel::showIdentity() {
    const auto* player = PlayerPropertyMgr::Inst();
    name_->setText(player->playerName());
    UpdateLevel();
    jobIcon_->setImage(uiImage(numbered("public_ui/p_job_icon_", player->GetSample()->job)));
    // Runs after the name is set, since its width counts. With anchor 0.5 and width 100 the icon
    // sits 50 + 30 = 80 points left of the name's position.
    jobIcon_->setPosition(name_->position() - Vec2{name_->anchor().x * name_->width() + kJobIconIndent, 0});
}

void RoleEquipPanel::UpdateLevel() {
    level_->setText(numbered("LV.", PlayerPropertyMgr::Inst()->GetSample()->level));
}

// The caller's bodyLook decides the body, but the weapon comes from the slots, so weaponLook goes
// unread. The figure is redrawn even when no record is found.
void RoleEquipPanel::AddOneEquip(int itemId, int slot, int bodyLook, int /*weaponLook*/) {
    if (!isSlot(slot)) return;
    if (const auto* item = playerItemController::Inst()->GetEquipDataById(itemId)) fillSlot(slot, *item);
    drawFigure(bodyLook);
}

void RoleEquipPanel::SubOneEquip(int slot, int bodyLook, int /*weaponLook*/) {
    if (!isSlot(slot)) return;
    // Before the drawing, so that a weapon or wing just taken off is no longer found in its slot.
    emptySlot(slot);
    drawFigure(bodyLook);
}

void RoleEquipPanel::fillSlot(int slot, const ItemRecord& item) {
    // Also removes the former look, so an unknown type leaves the slot fully empty.
    emptySlot(slot);
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(item.typeId);
    if (!type) return;

    GoodsItem* cell = pages_[slot / kSlotsPerPage]->addChild(GoodsItem::create(item.typeId), kCellZ);
    cell->setName(numbered("worn_", slot));
    cell->setPosition(slots_[slot].caption->position());
    cell->setReinforce(item.reinforceLevel);
    cell->setGoodsLock(item.bound);
    // Replaces the type id that create put in the tag, because openTooltip needs the item id. A
    // later setGoodsId on this cell would undo it.
    cell->getGoodsIcon()->setTag(item.itemId);
    cell->addTouchEventListener([](Widget& icon, TouchEvent event) {
        if (event == TouchEvent::Ended) openTooltip(icon.tag());
    });
    // The caption stays where it is; the icons are see-through, so the cell hides it.
    cell->addChild(make<Image>(uiImage("public_ui/p_grid_bg1")), -1)->setPosition(cell->size().center());
    slots_[slot].cell = cell;
    // The figure is dressed from this, not from the cell.
    slots_[slot].look = type->shape;
}

void RoleEquipPanel::emptySlot(int slot) {
    // The pointer is nulled as the cell is removed, so an empty slot can be emptied again without
    // harm.
    if (GoodsItem* cell = std::exchange(slots_[slot].cell, nullptr)) cell->removeFromParent();
    slots_[slot].look.reset();
}

// Redraws only when the scale changes, and with the last body look, so one that a caller passed in
// is kept.
void RoleEquipPanel::SetShowIconScale(float scale) {
    if (std::exchange(figureScale_, scale) != scale) drawFigure(bodyLook_);
}

void RoleEquipPanel::drawFigure(int bodyLook) {
    // A given look wins over the cloth slot. With kNoLook and no cloth worn, the body falls back
    // to look 0.
    SetBodyCloth(bodyLook == kNoLook ? slots_[kClothSlot].look.value_or(kPlainBody) : bodyLook);
    SetBodyWeapon();
    PutOnWing();
}

void RoleEquipPanel::SetBodyCloth(int look) {
    // Remembered for SetShowIconScale.
    bodyLook_ = look;
    showRolePart(*body_, RolePart::Body, playerSex(), look, figureScale_);
}

void RoleEquipPanel::SetBodyWeapon() {
    const auto special = slots_[kSpecialWeaponSlot].look;
    // The special weapon shows only while it is worn and the noble look is on; otherwise the
    // ordinary weapon slot decides, and it may hold no look at all.
    const auto look = special && showsNobleLook() ? special : slots_[kWeaponSlot].look;
    showRolePart(*weapon_, RolePart::Weapon, playerSex(), look, figureScale_);
}

void RoleEquipPanel::PutOnWing() {
    // With the noble look off, a worn wing is passed on as no look.
    const auto look = showsNobleLook() ? slots_[kWingSlot].look : std::nullopt;
    showRolePart(*wing_, RolePart::Wing, playerSex(), look, figureScale_);
}
