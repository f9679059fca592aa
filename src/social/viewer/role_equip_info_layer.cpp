/*
 * Builds the equipment viewer once in init and refills it with each record that SetRoleEquipInfo
 * receives. The slots lie on two pages, of which a pair of switch buttons shows one at a time. A
 * tap on a piece sends its slot number to RoleEquipInfoMgr, which looks it up in its own copy of
 * the record. The widgets found in init are used unchecked later, so init must have succeeded
 * before a record is set.
 */
#include "social/viewer/role_equip_info_layer.h"

#include <optional>

#include "common/kit/fight_power.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/character/role_picture.h"
#include "social/viewer/role_equip_info_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace engine;
using viewer::UserStateInfo;

namespace {

constexpr int kFirstSlotString = 5000;
constexpr Color kCaptionColor{87, 84, 71};
// Slots below this have named widgets on page 0; the rest have numbered ones on page 1.
constexpr int kFirstPageSlots = 12;
constexpr int kFirstSwitchAnim = 1010;
constexpr int kSwitchAnimZ = 999;
constexpr float kTextGap = 15;
constexpr float kDigitScale = 0.7f;
// From back to front: wings 1, body 2, weapon 3.
enum FigureZ { kWingZ = 1, kBodyZ, kWeaponZ };

// By EquipSlot, on the first page: the holder and the caption.
constexpr std::array<std::pair<const char*, const char*>, kFirstPageSlots> kFirstPageNames{{
    {"equip_cloth", "desc_pos_cloth"},
    {"equip_weapon", "desc_pos_weapon"},
    {"equip_necklace", "desc_pos_necklace"},
    {"equip_helmet", "desc_pos_helmet"},
    {"equip_armringL", "desc_pos_armringL"},
    {"equip_armringR", "desc_pos_armringR"},
    {"equip_ringL", "desc_pos_ringL"},
    {"equip_ringR", "desc_pos_ringR"},
    {"equip_belt", "desc_pos_belt"},
    {"equip_hunShi", "desc_pos_hunShi"},
    {"equip_medal", "desc_pos_medal"},
    {"equip_shoe", "desc_pos_shoe"},
}};

// The look of a slot's piece; none for an empty slot or a type that the table lacks.
std::optional<int> lookOf(const ItemRecord& item) {
    // An empty slot's type is below 0, so it is sorted out before the table is asked; type 0 is
    // still looked up.
    const auto* type = item.typeId >= 0 ? ItemDataMgr::Inst()->FindItemDataByID(item.typeId) : nullptr;
    if (!type) return std::nullopt;
    return type->shape;
}

}  // namespace

bool RoleEquipInfoLayer::init() {
    root_ = addLayout(*this, "show_equip_layer");
    if (!root_) return false;
    blockTouches();
    bindSlots();
    bindSwitches();

    name_ = root_->get<Text>("role_info_0");
    Widget* stand = root_->get("show_pos");
    body_ = stand->get<Image>("role_cloth");
    weapon_ = stand->get<Image>("role_weapon");
    // The wings start as a copy of the body image and join the same parent, so that the z values
    // rank all three against each other. SetBodyWing later decides what the copy shows.
    wing_ = body_->parent()->addChild(body_->clone<Image>(), kWingZ);
    wing_->setName("role_wing");
    body_->setZ(kBodyZ);
    weapon_->setZ(kWeaponZ);
    job_ = root_->get<Image>("role_job");
    level_ = root_->get<Text>("role_level");
    fightPower_ = root_->get<Node>("fight_pos");
    root_->get("close_btn")->onTap([] { RoleEquipInfoMgr::Inst()->CloseRoleEquipInfoLayer(); });
    return true;
}

void RoleEquipInfoLayer::bindSlots() {
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page] = root_->get(numbered("equip_panel_", page));
        pages_[page]->setTag(page);
    }
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        // Slot 11 is the last on page 0, as "equip_shoe". Slot 12 is the first on page 1, as
        // "equip_12": the number in the name is the slot, not its place on the page.
        const bool first = slot < kFirstPageSlots;
        Widget* page = pages_[first ? 0 : 1];
        holders_[slot] = page->get(first ? kFirstPageNames[slot].first : numbered("equip_", slot));
        auto* caption = page->get<Text>(first ? kFirstPageNames[slot].second : numbered("desc_pos_", slot));
        // The captions follow the slot order in the string table: slot 3 takes string 5003.
        caption->setText(tr(kFirstSlotString + slot));
        caption->setColor(kCaptionColor);
    }
}

void RoleEquipInfoLayer::bindSwitches() {
    for (int tag = 0; tag < kPageCount; ++tag) {
        Widget* button = root_->get(numbered("switch_btn_", tag));
        button->setTag(tag);
        button->onTap([this, tag] { onBtnSwitch(tag); });
        switches_[tag] = button;
        // The gleam gets a node of its own at the button's centre, with a z high enough to lie
        // over the button's other children.
        Node* holder = button->addChild(make<Node>(), kSwitchAnimZ);
        holder->setPosition(button->size().center());
        // Button 0 uses animation 1010 and button 1 uses 1011. Without an animation the button
        // still works.
        if (const auto gleam = actorSequFrameAnimManager::Inst()->CreateUIAnim(kFirstSwitchAnim + tag)) {
            holder->addChild(gleam)->place({}, kCenter);
            gleam->Play();
        }
    }
}

void RoleEquipInfoLayer::onBtnSwitch(int tag) {
    for (Widget* button : switches_) button->setVisible(false);
    // The tapped button gives way to the other one: after tag 0 only button 1 can be tapped, which
    // leads back.
    switches_[1 - tag]->setVisible(true);
    // The pages are flipped, not chosen by tag, so this relies on exactly one of them being
    // visible beforehand.
    for (Widget* page : pages_) page->setVisible(!page->isVisible());
}

void RoleEquipInfoLayer::SetRoleEquipInfo(const UserStateInfo& record) {
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        // The pointer is cleared along with the old cell, since the slot may stay empty this time
        // and would otherwise keep a pointer to a removed node.
        if (GoodsItem* old = std::exchange(cells_[slot], nullptr)) old->removeFromParent();
        const ItemRecord& item = record.equips[slot];
        // An empty slot, or a type that the table lacks, gets no cell, and its caption stays in
        // view.
        if (item.typeId < 0 || !ItemDataMgr::Inst()->FindItemDataByID(item.typeId)) continue;
        GoodsItem* cell = GoodsItem::createIn(*holders_[slot], item.typeId);
        holders_[slot]->setTag(slot);
        cell->setName(numbered("viewed_", slot));
        cell->setReinforce(item.reinforceLevel);
        cell->setGoodsLock(item.bound);
        // The tap listener below captures nothing and learns the slot from this tag alone.
        cell->getGoodsIcon()->setTag(slot);
        cell->addTouchEventListener(
            [](Widget& icon, TouchEvent) { RoleEquipInfoMgr::Inst()->ShowEquipDetailInfo(icon.tag()); },
            GoodsItem::kTap);
        // The icons are see-through: the cell's own ground hides the caption below it.
        cell->addChild(make<Image>(uiImage("public_ui/p_grid_bg1")), -1)->setPosition(cell->size().center());
        cells_[slot] = cell;
    }
    showIdentity(record);
    showFightPower(*fightPower_, record.fightPower, kDigitScale);
    drawFigure(record);
}

void RoleEquipInfoLayer::showIdentity(const UserStateInfo& record) {
    job_->setImage(uiImage(numbered("public_ui/p_job_icon_", record.job)));
    level_->setText(numbered("LV.", record.level));
    name_->setText(record.name);
    // The texts must be set first, as their widths decide the places, and the level must be placed
    // before the name, which starts from its right edge. With centred anchors, an icon ending at
    // 40 and a level 60 wide give 40 + 15 + 30 = 85.
    level_->setPosition({job_->bounds().right() + kTextGap + level_->width() / 2, level_->position().y});
    name_->setPosition({level_->bounds().right() + kTextGap + name_->width() / 2, name_->position().y});
}

void RoleEquipInfoLayer::drawFigure(const UserStateInfo& record) {
    // Codes 0 and 1 give 0; 2 and above give 1.
    const int sex = record.sexCode > 1 ? 1 : 0;
    const auto& equips = record.equips;
    // A filled special weapon slot wins over the ordinary weapon.
    const ItemRecord& weapon =
        equips[kSpecialWeaponSlot].typeId >= 0 ? equips[kSpecialWeaponSlot] : equips[kWeaponSlot];
    // Body and weapon fall back to look 0, so they are always given a look; the wings alone may be
    // passed as none.
    setBodyCloth(lookOf(equips[kClothSlot]).value_or(0), sex);
    setBodyWeapon(lookOf(weapon).value_or(0), sex);
    SetBodyWing(lookOf(equips[kWingSlot]), sex);
}

void RoleEquipInfoLayer::setBodyCloth(int look, int sex) {
    showRolePart(*body_, RolePart::Body, sex, look);
}

void RoleEquipInfoLayer::setBodyWeapon(int look, int sex) {
    showRolePart(*weapon_, RolePart::Weapon, sex, look);
}

void RoleEquipInfoLayer::SetBodyWing(std::optional<int> look, int sex) {
    showRolePart(*wing_, RolePart::Wing, sex, look);
}

// Only the start of the touch is tested: one that begins inside and ends outside does not close
// the viewer.
bool RoleEquipInfoLayer::onTouchBegan(const Touch& touch) {
    touchedOutside_ = !root_->hitTest(touch.position);
    return true;
}

void RoleEquipInfoLayer::onTouchEnded(const Touch& /*touch*/) {
    // The flag is reset before the call, because closing may end this layer's life and no member
    // may be touched afterwards.
    if (std::exchange(touchedOutside_, false)) RoleEquipInfoMgr::Inst()->CloseRoleEquipInfoLayer();
}
