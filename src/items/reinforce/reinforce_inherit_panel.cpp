/*
 * Puts two pieces side by side, compares their levels and bonuses, and requests the inheritance
 * between them. SetPreInheritIcon fills a free slot and raises inheritLevel_ to the higher level;
 * when both slots are filled, UpdateInheritEquipProperty draws the table and looks up the price
 * for that level. InheritCallBack sends the request and sets busy_, which overrides any attempt to
 * enable the button. On success InheritHandle plays the effect and a timer empties the slots; on
 * failure it only lifts busy_.
 */
#include "items/reinforce/reinforce_inherit_panel.h"

#include <algorithm>

#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "items/bag/bag_mgr.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "platform/crash_log.h"
#include "world/animation/window_anims.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kDescriptionString = 1330;
constexpr int kLevelRowString = 1319;
// The attack caption depends on the job: attackJob() is added to this, so 2 gives 1322. The next
// number is already the defence caption.
constexpr int kFirstAttackRowString = 1320;
constexpr int kDefenceRowString = 1323;
constexpr int kMagicDefenceRowString = 1324;
constexpr int kSlotsFullString = 1325;
constexpr int kNoCostString = 1326;
constexpr int kPromptString = 1327;
constexpr int kInheritString = 1345;
constexpr int kTooLittleGoldString = 1353;
constexpr int kLevelTooLowString = 53;
constexpr int kRules = 3;

constexpr int kEffectAnim = 1002;
constexpr int kEffectZ = 999;
constexpr int kDimOpacity = 100;
// CheckInheritLevel refuses this level too: 6 is turned down and 7 passes.
constexpr int kLowestInheritedLevel = 6;
// Both emptying steps share this key, so the destructor needs to cancel only one.
constexpr std::string_view kTimer = "inherit_time_schedule_key";
// In seconds after a success; the second emptying comes at 1.6 + 1.0 = 2.6.
constexpr float kFirstEmptying = 1.6f;
constexpr float kSecondEmptying = 1.0f;  // after the first

// Texts 0 to 11 are the table, four rows of three: level, attack, defence and magic defence. The
// price and the prompt follow it.
constexpr int kCostValve = 12;
constexpr int kPromptValve = 13;

const ItemRecord* recordIn(int listCode, int itemId) {
    const auto* items = playerItemController::Inst();
    if (listCode == ReinforceMgr::kWornList) return items->GetEquipDataById(itemId);
    if (listCode == ReinforceMgr::kBagList) return findOrNull(items->bagItems(), itemId);
    return nullptr;
}

std::string pair(int low, int high) {
    return base::format("+(%d-%d)", low, high);
}

}  // namespace

ReinforceInheritPanel::~ReinforceInheritPanel() {
    // The timer's callbacks hold this panel's pointer and must not run once it is gone.
    if (isScheduled(kTimer)) unschedule(kTimer);
}

bool ReinforceInheritPanel::init() {
    Widget& root = layout();
    root.get<Text>("desc_0")->setText(tr(kDescriptionString));
    for (int i = 0; i < std::ssize(texts_); ++i) {
        texts_[i] = root.get<Text>(numbered("v_", i));
        texts_[i]->setText(" ");
    }
    for (int i = 0; i < 2; ++i) {
        Slot& slot = slots_[i];
        Widget* holder = root.get(numbered("item_bg_", i));
        slot.image = holder->add<Image>();
        slot.image->setPosition(holder->size().center());
        slot.image->setSize(holder->size());
        slot.image->setTag(-1);
        // The tag is read at the tap, so this one handler serves whatever item the slot holds. An
        // empty slot carries -1, which matches no placed item.
        slot.image->onTap([this](Widget& sender) { CancelOneEquip(sender.tag()); });
        slot.cell.setHolder(*slot.image);
        slot.exLevel = slot.image->add<Text>("", 20, kYellow);
        slot.exLevel->setName("exlevel");
        slot.exLevel->place(BagMgr::Inst()->getEquipExPos(), {0, 1});
        slot.exLevel->setVisible(false);
    }
    button_ = root.get("btn_inherit");
    setPlainCaption(*button_, tr(kInheritString));
    button_->onTap([this] { InheritCallBack(); });
    root.get("rule_btn")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRules); });
    effectNode_ = root.get("Image_12");
    effectNode_->setZ(kEffectZ);
    // Needs the texts, slots, button and effect node, so it runs after all of them are set.
    CleanUp();
    return true;
}

int ReinforceInheritPanel::SetPreInheritIcon(int itemId, int listCode) {
    // One piece cannot fill both slots. An id of -1 is turned away here too while a slot is empty,
    // since -1 marks a free slot.
    if (slots_[0].itemId == itemId || slots_[1].itemId == itemId) return 0;
    const auto empty = std::ranges::find(slots_, -1, &Slot::itemId);
    if (empty == slots_.end()) {
        showHint(tr(kSlotsFullString));
        return 0;
    }
    const ItemRecord* item = recordIn(listCode, itemId);
    // Nothing in the slot has changed yet, so a failed lookup leaves it free.
    if (!item || !ItemDataMgr::Inst()->FindItemDataByID(item->typeId)) return 0;

    Slot& slot = *empty;
    slot.image->setImage(uiImage("public_ui/p_alpha"));
    slot.image->setTag(itemId);
    GoodsItem* cell = slot.cell.put(item->typeId);
    cell->setTag(itemId);
    Button* icon = cell->getGoodsIcon();
    icon->setTag(itemId);
    icon->onTap([this](Widget& sender) { CancelOneEquip(sender.tag()); });
    if (item->reinforceLevel > 0) {
        cell->setReinforce(item->reinforceLevel);
        slot.exLevel->setText(base::format("+%d", item->reinforceLevel));
    }
    // The price follows the higher level: +5 placed first and +8 second give 8. From -1, the first
    // piece sets it.
    inheritLevel_ = std::max(inheritLevel_, item->reinforceLevel);
    slot.itemId = itemId;
    slot.listCode = listCode;
    if (bothFilled()) UpdateInheritEquipProperty();
    return 1;
}

// Fills one side of the table, the left column for slot 0 and the right one for slot 1.
void ReinforceInheritPanel::UpdateInheritEquipProperty(int index) {
    const Slot& slot = slots_[index];
    const ItemRecord* item = recordIn(slot.listCode, slot.itemId);
    const auto* type = item ? ItemDataMgr::Inst()->FindItemDataByID(item->typeId) : nullptr;
    if (!type) return;
    const int column = index == 0 ? 0 : 2;
    const auto write = [&](int level, const std::array<std::string, 3>& pairs) {
        texts_[column]->setText(base::format("+%d", level));
        // For slot 1 the column is 2, so attack goes to text 5, defence to 8 and magic defence to
        // 11.
        for (int k = 0; k < 3; ++k) texts_[3 + 3 * k + column]->setText(pairs[k]);
    };
    const int level = item->reinforceLevel;
    // An unreinforced piece gets zero ranges without a table lookup; rows are sought only from
    // level 1 to kTopLevel.
    if (level == 0) return write(0, {pair(0, 0), pair(0, 0), pair(0, 0)});
    if (level < 1 || level > ReinforceMgr::kTopLevel) return;
    const auto* row = ReinforceMgr::Inst()->GetOneUpDataByLevel(level, type->reinforceKind);
    if (!row) return;
    // Six numbers in pairs of low and high: attack, defence, magic defence. Kind 1 uses only the
    // first pair and shows zeros for the rest.
    const auto& b = row->bonus;
    if (type->reinforceKind == 1) return write(row->level, {pair(b[0], b[1]), pair(0, 0), pair(0, 0)});
    write(row->level, {pair(b[0], b[1]), pair(b[2], b[3]), pair(b[4], b[5])});
}

void ReinforceInheritPanel::UpdateInheritEquipProperty() {
    if (!bothFilled()) return;
    UpdateInheritEquipProperty(0);
    UpdateInheritEquipProperty(1);
    // Texts 1, 4, 7 and 10, the middle column, caption the rows for both sides.
    texts_[1]->setText(tr(kLevelRowString));
    texts_[4]->setText(tr(kFirstAttackRowString + ReinforceMgr::attackJob()));
    texts_[7]->setText(tr(kDefenceRowString));
    texts_[10]->setText(tr(kMagicDefenceRowString));
    const auto* row = ReinforceMgr::Inst()->GetCostData(inheritLevel_);
    // The table and the price, 0 to 12, appear or vanish together; without a cost row the prompt
    // takes their place.
    for (int i = 0; i <= kCostValve; ++i) texts_[i]->setVisible(row != nullptr);
    if (row) {
        texts_[kCostValve]->setText(std::to_string(row->inheritCost));
        texts_[kPromptValve]->setVisible(false);
        SetBtnEnable(true);
    } else {
        texts_[kPromptValve]->setText(tr(kNoCostString));
        texts_[kPromptValve]->setVisible(true);
        SetBtnEnable(false);
    }
}

void ReinforceInheritPanel::InheritCallBack() {
    const auto* row = ReinforceMgr::Inst()->GetCostData(inheritLevel_);
    if (!row || !bothFilled()) return;
    if (PlayerPropertyMgr::Inst()->GetSample()->gold < row->inheritCost)
        return showHint(tr(kTooLittleGoldString));
    // Stays set until the answer, so a redraw in between, which calls SetBtnEnable(true), cannot
    // turn the button on for a second request.
    busy_ = true;
    SetBtnEnable(false);
    ReinforceMgr::Inst()->Send_MSG_CS_INHERIT_REQUEST(slots_[0].itemId, slots_[1].itemId);
}

void ReinforceInheritPanel::InheritHandle(bool ok) {
    if (!ok) {
        busy_ = false;
        return;
    }
    PlayEffect(true);
    // The second step is scheduled from inside the first, so at most one waits under the key.
    // busy_ stays set until the first one runs, which leaves the effect time to play.
    scheduleOnce(kTimer, kFirstEmptying, [this] {
        DelaySchedule();
        scheduleOnce(kTimer, kSecondEmptying, [this] { DelaySchedule(); });
    });
}

void ReinforceInheritPanel::DelaySchedule() {
    busy_ = false;
    CleanUp();
}

void ReinforceInheritPanel::SetInheritCostDesc() {
    if (CheckInheritLevel() != 1) return;
    if (const auto* row = ReinforceMgr::Inst()->GetCostData(inheritLevel_)) {
        texts_[kCostValve]->setText(std::to_string(row->inheritCost));
        texts_[kCostValve]->setVisible(true);
    }
}

// More than a test: it switches the button to match its result and shows a hint when the level is
// too low.
int ReinforceInheritPanel::CheckInheritLevel() {
    const auto* row = ReinforceMgr::Inst()->GetCostData(inheritLevel_);
    if (!row) {
        platform::crashLog("CheckInheritLevel",
                           base::format("costData is nullptr, _inheritLevel: %d ", inheritLevel_));
        return 0;
    }
    if (row->level <= kLowestInheritedLevel) {
        showHint(tr(kLevelTooLowString));
        SetBtnEnable(false);
        return 0;
    }
    SetBtnEnable(true);
    return 1;
}

// True is only a wish: the button stays off while a request is pending or a slot is empty.
void ReinforceInheritPanel::SetBtnEnable(bool on) {
    setUsable(*button_, on && !busy_ && bothFilled(), kDimOpacity);
}

void ReinforceInheritPanel::PlayEffect(bool ok) {
    if (!ok) return;
    // The effect stays on its node after playing, until CleanUp removes it.
    playOnceAnim(*effectNode_, kEffectAnim, {.removeAtEnd = false});
}

// Does not touch inheritLevel_, so both callers set it again afterwards. The old listCode may
// stay, because a list is consulted only for a slot with an item.
void ReinforceInheritPanel::emptySlot(Slot& slot) {
    slot.itemId = -1;
    slot.image->setImage(uiImage("public_ui/p_alpha"));
    slot.image->setTag(-1);
    slot.exLevel->setVisible(false);
    slot.cell.clear();
}

void ReinforceInheritPanel::CancelOneEquip(int tag) {
    for (Slot& slot : slots_) {
        if (slot.itemId == tag) emptySlot(slot);
    }
    // A maximum cannot be undone by removal, so the level is read again from the piece that is
    // left: taking +8 away from beside +5 gives 5, and an empty pair gives -1.
    inheritLevel_ = -1;
    for (const Slot& slot : slots_) {
        if (const ItemRecord* item = slot.itemId >= 0 ? recordIn(slot.listCode, slot.itemId) : nullptr)
            inheritLevel_ = item->reinforceLevel;
    }
    showPrompt();
    SetBtnEnable(false);
}

void ReinforceInheritPanel::showPrompt() {
    for (Text* text : texts_) text->setVisible(false);
    texts_[kPromptValve]->setText(tr(kPromptString));
    texts_[kPromptValve]->setVisible(true);
}

// Also run each time the tab is opened, so pieces chosen earlier do not carry over.
void ReinforceInheritPanel::CleanUp() {
    showPrompt();
    for (Slot& slot : slots_) {
        emptySlot(slot);
        slot.listCode = -1;
    }
    inheritLevel_ = -1;
    removeOnceAnim(*effectNode_);
    SetBtnEnable(false);
}
