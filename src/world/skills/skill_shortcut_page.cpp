/*
 * Runs the page on which a learned skill is put into a shortcut slot. A tap on a grid cell goes to
 * choose, which remembers the skill; a tap on a slot then hands that skill to SkillLayerMgr, which
 * owns the slots. UpdateSetting redraws the grid and UpdateSCIcon the slots, both from the
 * manager's data. bind must come first, since the other methods use the widgets it stores.
 */
#include "world/skills/skill_shortcut_page.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "common/tables/skill_info_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_icons.h"
#include "world/skills/skill_layer_mgr.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kLastRow = 4;  // which takes all the cells that are left
constexpr int kCellsPerScrolledRow = 4;
constexpr Size kCellPitch{150, 120};
constexpr float kPressedScale = 1.1f;

const SkillInfoMgr::SkillInfo* findInfo(int skillId) {
    return SkillInfoMgr::Inst()->GetSkillInfo(PlayerPropertyMgr::Inst()->GetSample()->job, skillId);
}

Vec2 cellPosition(int index, float top) {
    // Cell 4 is row 1, column 1. From cell 12 on the row stays 4 and the column keeps growing, so
    // cell 16 is column 4 of that row.
    const int row = std::min(index / kColumns, kLastRow);
    const int column = index - row * kColumns;
    // The added 1 keeps the first cell a whole pitch away from the left edge and from the top.
    return Vec2(0, top) + kCellPitch.at(static_cast<float>(column + 1), -static_cast<float>(row + 1));
}

std::string slotPicture(int slot) {
    const int skillId = SkillLayerMgr::Inst()->GetShortcut(slot);
    const bool large = slot == SkillLayerMgr::kMainSlot;
    // The main slot holds the plain attack when it is empty, so the value that means empty depends
    // on the slot.
    const bool empty = skillId == (large ? skill::kPlainAttack : skill::kNone);
    return empty ? uiImage("public_ui/p_alpha_big") : skillButtonIconPath(skillId, large);
}

}  // namespace

void SkillShortcutPage::bind(Widget& page) {
    page_ = &page;
    grid_ = page.get<ScrollView>("scrollview");
    cellModel_ = page.get("temp_but");
    // The model serves only to be cloned; it stays hidden, and each clone is made visible again.
    cellModel_->setVisible(false);
    for (int slot = 0; slot < SkillLayerMgr::kSlotCount; ++slot)
        page.get(numbered("skill_", slot))->onTap([this, slot] { SetSCCallBack(slot); });
    UpdateSetting();
    UpdateSCIcon();
}

void SkillShortcutPage::UpdateSetting() {
    const auto& learned = SkillLayerMgr::Inst()->learnedSkills();
    const int count = static_cast<int>(learned.size());
    const int scrolledRows = (count + kCellsPerScrolledRow - 1) / kCellsPerScrolledRow;
    // Without this a second call would lay the new cells over the old ones.
    grid_->removeAllChildren();
    grid_->setInnerSize({grid_->width(), kCellPitch.height * static_cast<float>(scrolledRows)});

    for (int i = 0; i < count; ++i) {
        const int skillId = learned[i].id;
        // The tag holds the skill's id, which the touch handler passes to choose and choose
        // compares to move the mark.
        Widget* cell = grid_->addChild(cellModel_->clone(), 0, skillId);
        cell->setVisible(true);
        cell->setPosition(cellPosition(i, grid_->height()));
        cell->get("select")->setVisible(false);
        cell->get<Image>("skill_bg")->setImage(skillGridIconPath(skillId));
        if (const auto* info = findInfo(skillId)) cell->get<Text>("name")->setText(info->name);
        cell->onTouch([this](Widget& sender, TouchEvent event) {
            // Every event other than Began and Moved restores the size, but only Ended chooses, so
            // a touch that ends in another way changes nothing else.
            const bool held = event == TouchEvent::Began || event == TouchEvent::Moved;
            sender.setScale(held ? kPressedScale : 1);
            if (event == TouchEvent::Ended) choose(sender.tag());
        });
    }
}

void SkillShortcutPage::choose(int skillId) {
    // Only a skill that the table lists for the player's job can become the one to be set.
    if (findInfo(skillId)) settingSkill_ = skillId;
    for (const auto& cell : grid_->children()) cell->get("select")->setVisible(cell->tag() == skillId);
}

void SkillShortcutPage::SetSCCallBack(int slot) const {
    // Until a skill has been chosen, a tap on a slot does nothing.
    if (settingSkill_ != skill::kNone) SkillLayerMgr::Inst()->SetShortcut(slot, settingSkill_, false);
}

void SkillShortcutPage::UpdateSCIcon() {
    for (int slot = 0; slot < SkillLayerMgr::kSlotCount; ++slot) {
        const std::string picture = slotPicture(slot);
        // Both images are the same, so the button keeps its picture whichever of them is shown.
        page_->get<Button>(numbered("skill_", slot))->setImages(picture, picture);
    }
}
