/*
 * Offers the bag's pieces that belong to another job or sex and have a line in the synthesis
 * table, and shows the chosen one beside its result. loadItem() resets the window and fills the
 * grid; a tap goes through choose() to operationPush(), which copies level, binding, price, job
 * and ingots into fields for showSide() and the compose button. Composing only sends a request
 * through SynthesisMgr, whose success comes back to HindleResult() and reloads the grid. Since
 * loadItem() begins with clear(), a reload also drops the choice.
 */
#include "items/synthesis/synthesis_layer.h"

#include <fmt/format.h>

#include "common/hints/hint_mgr.h"
#include "common/kit/press.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/synthesis/synthesis_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "world/animation/window_anims.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kTitleString = 1051;
constexpr int kComposeString = 51300;
constexpr int kPromptString = 51302;
constexpr int kTooFewIngotsString = 51305;
constexpr int kNothingChosenString = 51306;
constexpr int kFirstAttackTitleString = 1132;  // plus the player's job
constexpr int kDefenceTitleString = 1130, kMagicDefenceTitleString = 1131;
constexpr int kRuleId = 9;
constexpr int kSuccessAnim = 1002;
constexpr int kEffectZ = 999;
constexpr float kHoldSeconds = 1.0f;
constexpr float kFirstReload = 1.6f, kSecondReload = 1.0f;
constexpr std::string_view kReloadTimer = "synthesis_time_key";
constexpr int kSucceeded = 1;

// The cells: four by four a page, 97 points apart, the first 52 points in from the top-left corner.
constexpr int kColumns = 4, kRows = 4;
constexpr float kCellStep = 97, kCellInset = 52;
constexpr float kDotSpacing = 1.3f;  // dot widths

// The labels "v_0" to "v_12".
enum Label { kPrice = 9, kPrompt = 10, kChosenName = 11, kResultName = 12 };
enum SideIndex { kChosenSide = 0, kResultSide = 1 };

struct Rows {
    std::array<ItemDataMgr::Range, 3> ranges;  // attack of the type's job, defence, magic defence
};

// Adds the reinforcement's bonus to the type's ranges. The bonus comes as low and high pairs in
// the order attack, defence, magic defence: a defence of 5 to 8 with bonus[2] at 1 and bonus[3] at
// 2 gives 6 to 10. Without a level or a bonus source the six stay zero, and the table's ranges are
// shown as they are.
Rows rowsOf(const ItemDataMgr::ItemInfo& type, int level) {
    std::array<int16_t, 6> bonus{};
    if (level > 0) {
        const auto& source = ItemDataMgr::sources().reinforceBonus;
        if (source) bonus = source(level, type.reinforceKind);
    }
    const int job = type.requiredJob();
    Rows rows;
    // A job outside 0 to 2 has no attack entry to index.
    if (job >= 0 && job <= 2)
        rows.ranges[0] = {type.attack[job].low + bonus[0], type.attack[job].high + bonus[1]};
    rows.ranges[1] = {type.defence.low + bonus[2], type.defence.high + bonus[3]};
    rows.ranges[2] = {type.magicDefence.low + bonus[4], type.magicDefence.high + bonus[5]};
    return rows;
}

}  // namespace

bool SynthesisLayer::init() {
    Widget* root = addLayout(*this, "synthesis_layer");
    if (!root) return false;
    Widget* window = root->get("synthesis_layer_ui");
    window->get("button_close")->onTap([] { SynthesisMgr::Inst()->CloseSynthesisLayer(); });
    setCaption(*window->get("item_tag_0_1"), tr(kTitleString), 25);
    auto* pages = window->get<PageView>("item_view");
    // Y grows upwards, so the first row's centre is measured down from the page's height.
    grid_.build(*pages,
                {.columns = kColumns,
                 .rows = kRows,
                 .firstCenter = {kCellInset, pages->height() - kCellInset},
                 .step = {kCellStep, kCellStep},
                 .slotImage = uiImage("public_ui/p_grid_bg")},
                kPages);
    ingotsLabel_ = window->get<Text>("lb_yb");

    Widget* panel = window->get("panel");
    panel->get("rule_btn")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kRuleId); });
    Widget* compose = panel->get("btn_synthesis");
    setPlainCaption(*compose, tr(kComposeString), 25);
    compose->onTap([this] { synthesisCallBack(); });
    for (int side = 0; side < 2; ++side) holders_[side].setHolder(*panel->get(numbered("item_bg_", side)));
    for (int i = 0; i < kLabels; ++i) labels_[i] = panel->get<Text>(numbered("v_", i));
    effectHolder_ = panel->get("Image_12");
    effectHolder_->setZ(kEffectZ);

    // Has to follow the grid, the labels and the holders, since clear() and addCell() write to
    // them.
    loadItem();
    Node* mark = window->get<Node>("mark");
    const float spacing = kDotSpacing * Sprite(uiImage("public_ui/p_pointer_bg")).width();
    // Centres the five dots on the mark: the first lies two spacings to its left.
    grid_.dots().build(*mark, kPages, {-(kPages - 1) * spacing / 2, 0}, spacing);
    return true;
}

void SynthesisLayer::clear() {
    // The map holds bare pointers, so the cells leave the grid and the map together; a pointer
    // left behind could outlive its cell.
    for (const auto& [itemId, cell] : cells_) cell->removeFromParent();
    cells_.clear();
    for (ItemSlot& holder : holders_) holder.clear();
    for (Text* label : labels_) label->setText(" ");
    labels_[kPrompt]->setText(tr(kPromptString));
    labels_[kPrompt]->setVisible(true);
    price_ = 0;
    chosen_ = -1;
    selectedCell_ = -1;
}

// A piece that another job wears, or else the other sex; equipment of the table only.
bool SynthesisLayer::isOffered(const ItemRecord& item) const {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(item.typeId);
    // Without a line in the synthesis table there would be no price and no result to show.
    if (!type || !type->isEquipment() || !SynthesisMgr::Inst()->rule(type->typeId)) return false;
    const int job = type->requiredJob();
    // A piece for another job is offered whatever its sex; one for the player's own job, or for
    // any job, only when it is made for the other sex.
    if (job != ItemDataMgr::kAnyJob && job != PlayerPropertyMgr::Inst()->GetSample()->job) return true;
    return type->sex != ItemDataMgr::kAnySex && type->sex != PlayerPropertyMgr::Inst()->GetRoleSex();
}

void SynthesisLayer::loadItem() {
    clear();
    int slot = 0;
    // Five pages of sixteen cells give 80 slots, and pieces beyond them are left out. The slot
    // number moves on only for an offered piece, so the grid has no gaps.
    for (const auto& [itemId, item] : playerItemController::Inst()->bagItems())
        if (isOffered(item) && slot < grid_.slotCount()) addCell(item, slot++);
    ingotsLabel_->setText(std::to_string(PlayerPropertyMgr::Inst()->GetSample()->ingots));
}

void SynthesisLayer::addCell(const ItemRecord& item, int slot) {
    auto cell = GoodsItem::create(item.typeId);
    cell->showRecord(item);
    grid_.place(cell, slot);
    cell->setTag(item.itemId);
    Button* icon = cell->getGoodsIcon();
    icon->setTag(item.itemId);
    icon->setName(std::to_string(item.typeId));
    // Copied, because the handlers outlive this call and the record may have left the bag by the
    // time they run.
    const int itemId = item.itemId, typeId = item.typeId;
    // Only a tap chooses; a hold shows the piece and leaves the choice as it was.
    onTapOrHold(*icon, {.holdSeconds = kHoldSeconds,
                        .onTap = [this, itemId] { choose(itemId); },
                        .onHold =
                            [itemId, typeId] {
                                ItemInfoMgr::Inst()->CreateEquipInfoLayer(typeId, ItemViewSource::Synthesis,
                                                                          itemId, true);
                            }});
    cells_[item.itemId] = cell.get();
}

void SynthesisLayer::choose(int itemId) {
    // selectedCell_ is the cell that is lit, while chosen_, set in operationPush(), is the piece
    // that composing sends.
    if (const auto old = cells_.find(selectedCell_); old != cells_.end())
        old->second->setGoodsSelected(false);
    if (const auto cell = cells_.find(itemId); cell != cells_.end()) cell->second->setGoodsSelected(true);
    selectedCell_ = itemId;
    operationPush(itemId);
}

void SynthesisLayer::operationPush(int itemId) {
    const ItemRecord* item = playerItemController::Inst()->findBagItem(itemId);
    if (!item) return;
    level_ = item->reinforceLevel;
    bound_ = item->bound;
    const auto* rule = SynthesisMgr::Inst()->rule(item->typeId);
    if (!rule) return;
    const PlayerSample& player = *PlayerPropertyMgr::Inst()->GetSample();
    price_ = rule->price;
    job_ = player.job;
    ingots_ = player.ingots;
    chosen_ = itemId;
    labels_[kPrompt]->setVisible(false);
    // Both sides read the fields set above, so the result is shown with the level and binding of
    // the chosen piece.
    showSide(kChosenSide, item->typeId);
    showSide(kResultSide, rule->resultFor(job_, PlayerPropertyMgr::Inst()->GetRoleSex()));
}

void SynthesisLayer::showSide(int side, int typeId) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    if (!type) return;
    GoodsItem* cell = holders_[side].put(typeId);
    if (level_ > 0) cell->setReinforce(level_);
    cell->setGoodsLock(bound_);
    labels_[side == kChosenSide ? kChosenName : kResultName]->setText(type->name);

    const Rows rows = rowsOf(*type, level_);
    for (int row = 0; row < 3; ++row) {
        const auto [low, high] = rows.ranges[row];
        // Three labels make a row: the chosen piece's range, the title and the result's range. For
        // defence, row 1, these are labels 3, 4 and 5.
        labels_[3 * row + (side == kChosenSide ? 0 : 2)]->setText(fmt::format("{}-{}", low, high));
    }
    // The titles and the price serve both sides, so they are written once, with the chosen one.
    if (side != kChosenSide) return;
    labels_[1]->setText(tr(kFirstAttackTitleString + job_));
    labels_[4]->setText(tr(kDefenceTitleString));
    labels_[7]->setText(tr(kMagicDefenceTitleString));
    labels_[kPrice]->setText(std::to_string(price_));
}

void SynthesisLayer::synthesisCallBack() {
    if (chosen_ < 0) return showHint(tr(kNothingChosenString));
    // The ingots as they were when the piece was chosen.
    if (ingots_ < price_) return showHint(tr(kTooFewIngotsString));
    SynthesisMgr::Inst()->SynthesisEquip(chosen_);
}

void SynthesisLayer::HindleResult(int result) {
    if (result != kSucceeded) return;
    // The second timer is started from the first one's callback, so its delay counts from there:
    // 1.6 seconds, and then 1.0 more. The final 0 asks for no repeats.
    scheduleOnce(kReloadTimer, kFirstReload, [this] {
        loadItem();
        schedule(
            kReloadTimer, kSecondReload, [this](float) { loadItem(); }, 0);
    });
    playOnceAnim(*effectHolder_, kSuccessAnim);
}
