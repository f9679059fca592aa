/*
 * Shows the worn pieces that can be refined and, for the selected one, its current and next grade
 * or the top grade alone. UpdateShenLuPanel fills the worn cells and shown_ from the item records,
 * then SelectOneEquip picks the score, looks the piece up by name in the manager's refining table
 * and draws the columns. CleanUp has to run before either, because they do not hide the columns of
 * an earlier selection. The up button sends the request, and after a success UpgradeResponse
 * rebuilds the panel around selectedIndex_, the slot position that survives a full CleanUp.
 */
#include "items/reinforce/reinforce_shenlu_panel.h"

#include <algorithm>

#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/widgets/under_line_component.h"
#include "items/cell/goods_item.h"
#include "items/character/role_layer_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "platform/crash_log.h"
#include "shop/money/money_mgr.h"
#include "world/animation/window_anims.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr std::string_view kTag = "ReinforceShenLuPanel";
constexpr int kScoreLinkString = 51100;
constexpr int kUpgradeString = 1346;
constexpr int kLevelConditionString = 1387;
constexpr int kScoreConditionString = 1388;
constexpr int kOwnScoreString = 1389;
constexpr int kFirstScoreNameString = 1339;  // and the series
constexpr int kFirstAttributeString = 1370;  // and the attribute's type
constexpr int kRateAttributeString = 1372;
constexpr int kFirstAttackString = 1380;  // and the job
constexpr int kRules = 4;

constexpr int kEffectAnim = 1001;
constexpr int kArrowZ = 999;
constexpr int kDimOpacity = 125;
constexpr int kTopGrade = 60;
constexpr std::array kSeries{51, 52, 53, 54};
// The currency of each slot's score, in the overview of currencies.
constexpr std::array kScoreCurrencies{5, 8, 6, 4};

// Slot, name text and background of the current, next and top grade, with the value and name texts of
// their three attributes.
struct ColumnWidgets {
    int slot;
    int nameText;
    std::array<int, 3> values;
    std::array<int, 3> names;
};
// The current and next grade share the name texts 18 to 20, so the column drawn last decides those
// labels. Texts 0 to 3 belong to the worn slots and 24 to 29 to the conditions.
constexpr std::array<ColumnWidgets, 3> kColumns{{
    {4, 4, {5, 6, 7}, {18, 19, 20}},
    {5, 11, {12, 13, 14}, {18, 19, 20}},
    {6, 30, {15, 16, 17}, {21, 22, 23}},
}};

// The score that refines the piece in that EquipSlot; 0 for another slot.
std::optional<int> scoreOfSlot(int slot) {
    const PlayerSample* sample = PlayerPropertyMgr::Inst()->GetSample();
    switch (slot) {
        case 8:
            return sample->yudaifu;
        case 9:
            return sample->hunzhi;
        case 10:
            return sample->gongxunzhi;
        case 11:
            return sample->zhanxuezhi;
        default:
            return std::nullopt;
    }
}

// Gives the label and the value range of one attribute. Type 1 takes its label from the player's
// job, and types 2, 5 and 7 are shown as percentages.
std::pair<std::string, std::string> attributeTexts(
    const ReinforceMgr::ShenLuConfigData::Attribute& attribute) {
    const int type = attribute.type;
    const int low = attribute.low, high = attribute.high;
    if (type == 1)
        return {tr(kFirstAttackString + ReinforceMgr::attackJob()), base::format("%d-%d", low, high)};
    if (type == 2) {
        return {tr(kRateAttributeString),
                low >= 1 ? base::format("%d%%-%d%%", low, high) : base::format("0-%d%%", high)};
    }
    if (type == 5 || type == 7) {
        // These two types are stored in hundredths of a percent: 150 and 250 become "1.50%-2.50%".
        // A low below 1 is written as a plain 0, so 0 and 50 become "0-0.50%".
        const double a = low / 100.0, b = high / 100.0;
        return {tr(shiftedId(kFirstAttributeString, type)),
                low >= 1 ? base::format("%2.2f%%-%2.2f%%", a, b) : base::format("0-%2.2f%%", b)};
    }
    return {tr(shiftedId(kFirstAttributeString, type)), base::format("%d-%d", low, high)};
}

}  // namespace

bool ReinforceShenLuPanel::init() {
    Widget& root = layout();
    for (int i = 0; i < std::ssize(equips_); ++i) {
        equips_[i] = root.get(numbered("equip_", i));
        cells_[i].setHolder(*equips_[i]);
    }
    for (int i = 0; i < std::ssize(nameBacks_); ++i) nameBacks_[i] = root.get(numbered("equip_na_bg_", i));
    for (int i = 0; i < std::ssize(texts_); ++i) {
        texts_[i] = root.get<Text>(numbered("text_", i));
        texts_[i]->setText(" ");
    }
    scoreLink_ = root.get("text_jump");
    if (auto* link = dynamic_cast<Text*>(scoreLink_)) link->setText(tr(kScoreLinkString));
    make<UnderLineComponent>()->attachToNode(scoreLink_);
    scoreLink_->onTap([this] { ScoreGetWayCallBack(); });
    upButton_ = root.get("up_btn");
    setPlainCaption(*upButton_, tr(kUpgradeString));
    upButton_->onTap([this] { UpBtnCallBack(); });
    root.get("rule_btn")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRules); });
    topMark_ = root.get("manji_mark");
    arrow_ = root.get("jiantou");
    arrow_->setZ(kArrowZ);
    // A series missing from this map counts as having top grade 0, which makes SelectOneEquip draw
    // its pieces as finished.
    for (const int series : kSeries) topGrades_[series] = kTopGrade;
    CleanUp(true);
    return true;
}

int ReinforceShenLuPanel::topGradeOf(int series) const {
    const int* grade = findOrNull(topGrades_, series);
    return grade ? *grade : 0;
}

void ReinforceShenLuPanel::UpdatePanelView() {
    // Without a remembered position or id, UpdateShenLuPanel falls back to the first worn piece.
    selectedIndex_ = -1;
    selectedCell_.reset();
    CleanUp(true);
    UpdateShenLuPanel();
}

void ReinforceShenLuPanel::UpdateShenLuPanel() {
    const auto* items = playerItemController::Inst();
    for (int i = 0; i < kSlotCount; ++i) {
        const int id = items->GetEquipIdByPos(kFirstSlot + i);
        slotIds_[i] = id;
        if (id < 0) continue;
        // The first occupied slot is the default selection; a position remembered in
        // selectedIndex_ can still replace it below.
        if (selectedId_ < 0) selectedId_ = id;
        const ItemRecord* item = items->GetEquipDataById(id);
        const auto* type = item ? ItemDataMgr::Inst()->FindItemDataByID(item->typeId) : nullptr;
        if (!type) return;
        GoodsItem* cell = cells_[i].put(type->typeId);
        cell->setTag(id);
        Button* icon = cell->getGoodsIcon();
        icon->setTag(id);
        icon->onTap([this, id] {
            // Only the columns are hidden here. A full clean-up would empty shown_, where
            // SelectOneEquip must find this id, and remove the cell being tapped.
            CleanUp(false);
            SelectOneEquip(id);
        });
        shown_[id] = {.cell = cell, .name = type->name, .itemId = id, .index = i};
        texts_[i]->setText(type->name);
        texts_[i]->setVisible(true);
    }
    // The remembered position outranks the default: with selectedIndex_ at 2, the piece in
    // EquipSlot 10 is selected again whatever its id now is. If that slot is empty, the default
    // stays.
    if (selectedIndex_ >= 0) {
        for (const auto& [id, entry] : shown_) {
            if (entry.index == selectedIndex_) selectedId_ = id;
        }
    }
    if (selectedId_ >= 0) SelectOneEquip(selectedId_);
}

// Marks one worn piece as selected and draws its grades. The piece must already be in shown_, and
// the caller must have hidden the previous columns, or those of a piece at another stage would
// stay visible.
void ReinforceShenLuPanel::SelectOneEquip(int itemId) {
    const ItemRecord* item = playerItemController::Inst()->GetEquipDataById(itemId);
    const auto* type = item ? ItemDataMgr::Inst()->FindItemDataByID(item->typeId) : nullptr;
    if (!type) return;
    // The score is set first because UpdateCondition compares and prints it. An item of another
    // slot leaves score_ at its former value.
    if (const auto slotScore = scoreOfSlot(RoleLayerMgr::ItemType2EquipType(type->typeIndex)))
        score_ = *slotScore;

    // The weak reference lets this step be skipped when the earlier cell no longer exists.
    if (GoodsItem* previous = selectedCell_.get()) previous->setGoodsSelected(false);
    const EquipItem* entry = findOrNull(shown_, itemId);
    // An id without a cell is logged together with the whole map, and the selected id, position
    // and name keep their values.
    if (!entry) {
        platform::crashLog("ReinforceShenLuPanel itrUI is not legal iterator",
                           base::format("id:%d, _curPos:%d", itemId, selectedIndex_));
        for (const auto& [id, shown] : shown_)
            platform::crashLog(kTag, base::format("id:%d, pos:%d, name:%s", id, shown.index, shown.name));
        return;
    }
    if (GoodsItem* cell = entry->cell.get()) cell->setGoodsSelected(true);
    selectedCell_ = entry->cell;
    selectedId_ = itemId;
    selectedIndex_ = entry->index;
    selectedName_ = type->name;

    const auto* manager = ReinforceMgr::Inst();
    const auto* row = manager->GetOneShenLuItem(selectedName_);
    if (!row) return;
    // With a top grade of 60, a piece of grade 59 is drawn beside grade 60, while one of grade 60
    // goes to the single top column. If the table has no row for the next grade, nothing is drawn.
    if (row->grade >= 0 && row->grade < topGradeOf(row->series)) {
        const auto* next = manager->GetOneShenLuItem(row->series, row->grade + 1);
        if (!next) return;
        UpdateShenLuEquip(row->name, 1);
        UpdateShenLuEquip(next->name, 2);
        UpdateCondition(row->name, next->name);
    } else {
        UpdatePerfectEquip(row->name);
    }
}

void ReinforceShenLuPanel::UpdateShenLuEquip(const std::string& name, int which) {
    drawColumn(name, which == 1 ? kCurrent : kNext);
}

void ReinforceShenLuPanel::UpdatePerfectEquip(const std::string& name) {
    drawColumn(name, kTop);
}

// Fills one column from two tables, the item table for the icon and name and the refining table
// for the attributes. If either lacks the name, the column is left untouched.
void ReinforceShenLuPanel::drawColumn(const std::string& name, Column column) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByName(name);
    const auto* row = ReinforceMgr::Inst()->GetOneShenLuItem(name);
    if (!type || !row) return;
    const ColumnWidgets& widgets = kColumns[column];
    cells_[widgets.slot].put(type->typeId);
    equips_[widgets.slot]->setVisible(true);
    texts_[widgets.nameText]->setText(type->name);
    texts_[widgets.nameText]->setVisible(true);
    nameBacks_[column]->setVisible(true);
    for (int k = 0; k < 3; ++k) {
        const auto [label, value] = attributeTexts(row->attributes[k]);
        texts_[widgets.names[k]]->setText(label);
        texts_[widgets.values[k]]->setText(value);
        texts_[widgets.names[k]]->setVisible(true);
        texts_[widgets.values[k]]->setVisible(true);
    }
    // A finished piece has nothing left to pay for, so the mark replaces the button and the score
    // link.
    if (column != kTop) return;
    topMark_->setVisible(true);
    upButton_->setVisible(false);
    scoreLink_->setVisible(false);
}

// Shows what the step to the next grade demands beside what the player has. The demands come from
// the row of the next grade, not from that of the current one.
void ReinforceShenLuPanel::UpdateCondition(const std::string& name, const std::string& nextName) {
    const auto* manager = ReinforceMgr::Inst();
    const auto* row = manager->GetOneShenLuItem(name);
    const auto* next = row ? manager->GetOneShenLuItem(row->series, row->grade + 1) : nullptr;
    // The next row is looked up again by series and grade, and must be the one whose column was
    // just drawn.
    if (!next || next->name != nextName) return;
    const int level = PlayerPropertyMgr::Inst()->GetSample()->level;
    const std::string& scoreName = tr(shiftedId(kFirstScoreNameString, row->series));
    texts_[24]->setText(tr(kLevelConditionString));
    texts_[25]->setText(base::format("%s%s:", tr(kScoreConditionString), scoreName));
    texts_[26]->setText(base::format("%s%s:", tr(kOwnScoreString), scoreName));
    // Puts a value directly behind its label. The label's text must be set before this, since its
    // width decides the place: a label at x 100 that is 80 wide puts the value at 180.
    const auto placeAfter = [this](int text, int label, int value) {
        Text* widget = texts_[text];
        widget->setText(std::to_string(value));
        const Text* before = texts_[label];
        widget->setPosition({before->position().x + before->width(), before->position().y});
    };
    placeAfter(27, 24, next->needLevel);
    placeAfter(28, 25, next->needScore);
    placeAfter(29, 26, score_);
    for (int i = 24; i <= 29; ++i) texts_[i]->setVisible(true);
    topMark_->setVisible(false);
    upButton_->setVisible(true);
    scoreLink_->setVisible(true);

    // Meeting a demand exactly is enough: a score of 300 against a need of 300 is not short. Each
    // shortfall turns its own number red, and either one disables the button.
    const bool levelShort = level < next->needLevel;
    const bool scoreShort = score_ < next->needScore;
    texts_[27]->setColor(levelShort ? kRed : kWhite);
    texts_[28]->setColor(scoreShort ? kRed : kWhite);
    SetBtnEnable(!levelShort && !scoreShort);
}

void ReinforceShenLuPanel::SetBtnEnable(bool on) {
    setUsable(*upButton_, on, kDimOpacity);
}

void ReinforceShenLuPanel::UpBtnCallBack() {
    platform::crashLog(kTag, "UpBtnCallBack");
    // Disabled before sending, so that a second tap does not repeat the request while the answer
    // is pending.
    SetBtnEnable(false);
    ReinforceMgr::Inst()->Send_MSG_CS_SHENLU_UP_REQUEST(selectedId_);
}

void ReinforceShenLuPanel::UpgradeResponse(bool ok) {
    if (ok) {
        platform::crashLog(kTag, "UpgradeResponse true");
        // The rebuild reads the item records, so they must hold the refined piece before this
        // runs. A failure changes no item and keeps the columns as they are.
        CleanUp(true);
        UpdateShenLuPanel();
    }
    PlayEffect(ok);
    SetBtnEnable(true);
}

void ReinforceShenLuPanel::PlayEffect(bool ok) {
    if (ok) playOnceAnim(*arrow_, kEffectAnim);
}

void ReinforceShenLuPanel::CleanUp(bool full) {
    // The first four widgets are the worn slots and stay visible even when empty; the other three
    // belong to the grade columns.
    for (int i = 0; i < std::ssize(equips_); ++i) equips_[i]->setVisible(i < kSlotCount);
    for (Widget* back : nameBacks_) back->setVisible(false);
    for (int i = 4; i <= 30; ++i) texts_[i]->setVisible(false);
    topMark_->setVisible(false);
    upButton_->setVisible(false);
    scoreLink_->setVisible(false);
    if (!full) return;
    for (ItemSlot& cell : cells_) cell.clear();
    shown_.clear();
    // selectedIndex_ is kept on purpose of the rebuild after a success, which finds the slot again
    // through it; UpdatePanelView resets it itself.
    selectedId_ = -1;
}

void ReinforceShenLuPanel::ScoreGetWayCallBack() const {
    // The position indexes kScoreCurrencies, so it must lie from 0 to 3; it is -1 until a piece
    // has been selected.
    if (selectedIndex_ < 0 || selectedIndex_ >= kSlotCount) return;
    MoneyMgr::Inst()->createMoneyExplainLayer(static_cast<MoneyType>(kScoreCurrencies[selectedIndex_]));
}
