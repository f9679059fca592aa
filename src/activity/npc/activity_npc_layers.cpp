/*
 * Draws the activity NPC windows from the manager's records and turns taps into choices sent back
 * through it. In the entry window a tapped row leads to updataLayer, which fills the detail panel
 * and puts the row's index into the enter button's tag; a tap on that button reads the tag, and
 * enterBody makes the body to send. For the instances the index is also stored in the manager,
 * where the sweep box, a window of its own, finds its record. The staged challenge draws a grid of
 * stages and sends one of three numbers.
 */
#include "activity/npc/activity_npc_layers.h"

#include "activity/kit/activity_kit.h"
#include "activity/npc/activity_npc_mgr.h"
#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/under_line_component.h"
#include "engine/ui/widgets.h"
#include "items/cell/reward_strip.h"
#include "shop/money/money_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using Tag = ActivityNpcMgr::ActivityNpcLayerTag;

namespace {

constexpr int kLevelText = 40080;        // "LV." and the required level
constexpr int kEntriesLeftText = 50500;  // followed by the count
constexpr int kDreamLevelText = 40405;   // a dream level's row, as it stands
constexpr int kSweepText = 31107;
constexpr int kCancelText = 31108;
constexpr int kDreamLandRule = 11;
constexpr auto kZmgCurrency = static_cast<MoneyType>(17);
constexpr Color kTooLow{255, 28, 28};
constexpr Color kReached{120, 255, 0};
constexpr const char* kNpcImages = "layers_ui/activity_npc_layer/";

// A picture of these windows, by its name in their folder.
std::string npcImage(std::string_view name) {
    std::string path = kNpcImages;
    path.append(name);
    return uiImage(path);
}

// What sets the windows of the entry layer apart. iconPrefix is null for the tags that are no
// instances; fillRow reads it only in its instance branch, so a new instance tag needs a prefix
// here.
struct Member {
    int tag;
    const char* layout;
    const char* iconPrefix;  // the difficulty's icon, for the instances
};

constexpr Member kMembers[] = {
    {Tag::kZmgLayer, "zmg_activity_npc_layer", nullptr},
    {Tag::kFmmjLayer, "fmmj_activity_npc_layer", "fmmj_activity_layer_hard_icon_"},
    {Tag::kDreamLandLayer, "magic_land_activity_npc_layer", nullptr},
    {Tag::kZgjdLayer, "zgjd_activity_npc_layer", "zgjd_activity_layer_hard_icon_"},
    {Tag::kBsclLayer, "bscl_activity_npc_layer", "bscl_activity_layer_hard_icon_"},
};

// Null for a tag without a row in the table, such as kHlsyLayer, whose window is a class of its
// own; init then fails.
const Member* memberOf(int tag) {
    for (const Member& member : kMembers) {
        if (member.tag == tag) return &member;
    }
    return nullptr;
}

// Any other tag falls to the last layout, so the caller must pass one of the three instance tags,
// as createSweepBox makes sure.
constexpr const char* boxLayout(int tag) {
    return tag == Tag::kFmmjLayer   ? "Fmmj_activity_npc_msg_layer"
           : tag == Tag::kZgjdLayer ? "zgjd_activity_npc_msg_layer"
                                    : "bscl_activity_npc_msg_layer";
}

bool isInstance(int tag) {
    return tag == Tag::kFmmjLayer || tag == Tag::kZgjdLayer || tag == Tag::kBsclLayer;
}

int playerLevel() {
    return PlayerPropertyMgr::Inst()->GetSample()->level;
}

// An image of the activity NPC folder, or the fallback of the same folder.
std::string npcImage(std::string_view prefix, int number, std::string_view fallback) {
    return imageOr(npcImage(numbered(prefix, number)), npcImage(fallback));
}

// A level equal to the need is enough: for a need of 40, level 39 shows red and 40 green.
void showLevel(Text& text, int needLevel) {
    text.setText(tr(kLevelText, "LV.", needLevel));
    text.setColor(playerLevel() < needLevel ? kTooLow : kReached);
}

// Some entries offer no sweep.
void setBoth(Widget& panel, bool usable) {
    for (const char* name : {"btn", "sweep_btn"}) {
        if (auto* button = panel.find<Widget>(name)) setUsable(*button, usable);
    }
}

}  // namespace

// Builds the window without reading a record: rows and details come with updateListView and
// updataLayer, which the manager calls after opening it. Returns false for an unknown tag or a
// layout that does not load.
bool ActivityNpcEntryLayer::init() {
    const Member* member = memberOf(tag_);
    if (!member) return false;
    Widget* root = addLayout(*this, member->layout);
    if (!root) return false;
    auto* list = root->get<ListView>("listview");
    panel_ = root->get("panel");
    Widget* model = root->get("temp_cell");
    // costPanel_ stays null in the other windows, and updateListView takes that as the sign to
    // leave the costs out.
    if (tag_ == Tag::kDreamLandLayer) {
        costPanel_ = root->get("costPanel");
        root->get("ruleBtn")->onTap([this] { onClickedRuleBtnCallback(); });
    }
    root->get("close_btn")->onTap([this] { CloseButtonCallBack(); });
    rows_.bind(*list, *model, "select");
    rows_.onSelect([this](int index) { onClickedCellCallback(index); });

    // Hidden until updataLayer has filled it, so a new window without records shows no empty
    // details.
    panel_->setVisible(false);
    panel_->get("btn")->onTap([this] { onClickedBtnCallback(); });
    if (isInstance(tag_)) panel_->get("sweep_btn")->onTap([this] { onClickedSweepCallback(); });
    if (tag_ == Tag::kZmgLayer) {
        Widget* moneyWay = panel_->get<Widget>("money_way");
        make<UnderLineComponent>()->attachToNode(moneyWay);
        moneyWay->onTap([this] { onClickedMoneyWayCallback(); });
    }
    return true;
}

// Counted from the manager's records at each call, since new show data can shorten them while the
// window is open; updataLayer and enterBody check an index against it before using it.
int ActivityNpcEntryLayer::rowCount() const {
    const auto* npcs = ActivityNpcMgr::inst();
    if (tag_ == Tag::kZmgLayer) return static_cast<int>(npcs->zmgData().size());
    if (tag_ == Tag::kDreamLandLayer) return static_cast<int>(npcs->dreamLandData().levels.size());
    return static_cast<int>(npcs->instances(tag_).size());
}

void ActivityNpcEntryLayer::updateListView() {
    rows_.clear();
    for (int index = 0; index < rowCount(); ++index) {
        Widget& row = rows_.addRow();
        fillRow(row, index);
        row.setTag(index);
    }
    if (costPanel_) {
        const auto& dream = ActivityNpcMgr::inst()->dreamLandData();
        costPanel_->get<Text>("jinbi")->setText(std::to_string(dream.gold));
        costPanel_->get<Text>("yuanbao")->setText(std::to_string(dream.ingots));
    }
    setCellSelect(0);
}

void ActivityNpcEntryLayer::fillRow(Widget& row, int index) const {
    const auto* npcs = ActivityNpcMgr::inst();
    const auto at = static_cast<size_t>(index);
    if (tag_ == Tag::kZmgLayer) {
        const auto& data = npcs->zmgData()[at];
        row.get<Text>("boss_name")->setText(data.bossName);
        row.get<Image>("icon")->setImage(bossIconPath(data.animation));
        showLevel(*row.get<Text>("lv"), data.needLevel);
        // The space at the end is part of the name looked up and has to match the layout's.
        row.get<Text>("difficulty ")->setText(data.difficulty);
    } else if (tag_ == Tag::kDreamLandLayer) {
        const auto& level = npcs->dreamLandData().levels[at];
        row.get<Text>("boss_name")->setText(level.bossName);
        row.get<Image>("icon")->setImage(bossIconPath(level.animation));
        row.get<Text>("lv")->setText(tr(kDreamLevelText));
    } else {
        const auto& data = npcs->instances(tag_)[at];
        const Member* member = memberOf(tag_);
        row.get<Image>("icon")->setImage(
            npcImage(member->iconPrefix, data.difficulty, numbered(member->iconPrefix, 1)));
        // All three instances draw this picture from the fmmj set; only the icon above varies by
        // window.
        row.get<Image>("hard")->setImage(
            npcImage("fmmj_activity_layer_hard_", data.difficulty, "fmmj_activity_layer_hard_1"));
        showLevel(*row.get<Text>("lv"), data.needLevel);
    }
}

// Rows stand in record order, so a row's place is its tag.
void ActivityNpcEntryLayer::setCellSelect(int index) {
    rows_.select(index);
}

// The list has already marked the tapped row.
void ActivityNpcEntryLayer::onClickedCellCallback(int index) {
    updataLayer(index);
}

// Fills the detail panel for one row. An index outside the records changes nothing, so in a new
// window with no records the panel stays hidden.
void ActivityNpcEntryLayer::updataLayer(int index) {
    if (index < 0 || index >= rowCount()) return;
    if (tag_ == Tag::kZmgLayer) {
        fillZmg(index);
    } else if (tag_ == Tag::kDreamLandLayer) {
        fillDreamLand(index);
    } else {
        fillInstance(index);
    }
    panel_->setVisible(true);
}

void ActivityNpcEntryLayer::showBoss(int animation, int scaleX, int scaleY, const std::string& name,
                                     int level, const std::string& description) {
    showMonsterPreview(*panel_->get("boss_img"), animation, scaleX, scaleY);
    panel_->get<Text>("boss_name")->setText(name);
    panel_->get<Text>("lv")->setText("LV." + std::to_string(level));
    panel_->get<Text>("content")->setText(description);
}

void ActivityNpcEntryLayer::fillZmg(int index) {
    const auto& data = ActivityNpcMgr::inst()->zmgData()[static_cast<size_t>(index)];
    showBoss(data.animation, data.scaleX, data.scaleY, data.bossName, data.bossLevel, data.description);
    fillRewardStrip(*panel_->get<ListView>("listview"), data.rewards);
    auto* button = panel_->get<Widget>("btn");
    // Set before the item is looked up, so the button names this row even where the function
    // returns early.
    button->setTag(index);
    const auto* item = ItemDataMgr::Inst()->FindItemDataByID(data.costItem);
    if (!item) {
        // Enter must not go on to send the row shown before.
        setUsable(*button, false);
        return;
    }
    // The two panels show the same item, first what entry costs and then what the player has: a
    // cost of 3 with 5 owned ends in X3 and X5.
    for (const auto& [name, count] :
         {std::pair{"state_panel", data.costCount}, {"state_panel2", data.ownedCount}}) {
        Widget* state = panel_->get<Widget>(name);
        state->get<Image>("item_icon")->setImage(itemIconPath(item->icon));
        state->get<Text>("label2")->setText(base::format("%s X%d", item->name, count));
    }
    // Level and items must both suffice: at a cost of 3, owning 3 is enough, while owning 2
    // disables the button whatever the level.
    setUsable(*button, playerLevel() >= data.needLevel && data.ownedCount >= data.costCount);
}

void ActivityNpcEntryLayer::fillInstance(int index) {
    auto* npcs = ActivityNpcMgr::inst();
    const auto& data = npcs->instances(tag_)[static_cast<size_t>(index)];
    showBoss(data.animation, data.scaleX, data.scaleY, data.bossName, data.bossLevel, data.description);
    fillRewardStrip(*panel_->get<ListView>("listview"), data.rewards);
    panel_->get("state_panel")
        ->get<Text>("label1")
        ->setText(tr(kEntriesLeftText) + std::to_string(data.entriesLeft));
    panel_->get("btn")->setTag(index);
    // One entry left still counts. Entering and sweeping are allowed or refused together.
    setBoth(*panel_, playerLevel() >= data.needLevel && data.entriesLeft >= 1);
    // selected returns a reference, so this writes the manager's own index. The sweep box takes
    // its record from there; without this line it would ask about the row chosen before.
    npcs->selected(tag_) = index;
}

void ActivityNpcEntryLayer::fillDreamLand(int index) {
    const auto& level = ActivityNpcMgr::inst()->dreamLandData().levels[static_cast<size_t>(index)];
    showBoss(level.animation, level.scaleX, level.scaleY, level.bossName, level.bossLevel, level.description);
    fillRewardStrip(*panel_->get<ListView>("listview"), level.rewards);
    Widget* state = panel_->get<Widget>("state_panel");
    // The first level shows state_panel2 and the others state_panel; label2 gets its text in
    // either case, unseen for index 0.
    state->setVisible(index != 0);
    panel_->get("state_panel2")->setVisible(index == 0);
    state->get<Text>("label2")->setText(level.stateText);
    auto* button = panel_->get<Widget>("btn");
    button->setTag(index);
    setUsable(*button, true);
}

// The body for a row, or nothing for an index outside the present records. Zmg and the dream land
// send the row's number counted from 1, so index 0 sends 1; an instance sends the record's own
// difficulty, whatever its row. Zmg and the instances take the label from the row's record, while
// the dream land has one for all its levels.
std::optional<std::string> ActivityNpcEntryLayer::enterBody(int index) const {
    if (index < 0 || index >= rowCount()) return std::nullopt;
    const auto* npcs = ActivityNpcMgr::inst();
    if (tag_ == Tag::kZmgLayer)
        return activity_npc::choice(npcs->zmgData()[static_cast<size_t>(index)].label, index + 1);
    if (tag_ == Tag::kDreamLandLayer) return activity_npc::choice(npcs->dreamLandData().label, index + 1);
    const auto& data = npcs->instances(tag_)[static_cast<size_t>(index)];
    return activity_npc::choice(data.label, data.difficulty);
}

void ActivityNpcEntryLayer::onClickedBtnCallback() {
    // The tag was set by the last fill. If newer records no longer reach that row, nothing is sent
    // and the window stays open.
    const auto body = enterBody(panel_->get("btn")->tag());
    if (!body) return;
    auto* npcs = ActivityNpcMgr::inst();
    npcs->sendChoice(*body);
    npcs->closeActivityNpcLayer(tag_);
}

void ActivityNpcEntryLayer::onClickedSweepCallback() const {
    auto* npcs = ActivityNpcMgr::inst();
    if (npcs->selectedRecord(tag_)) npcs->createSweepBox(tag_);
}

void ActivityNpcEntryLayer::onClickedMoneyWayCallback() const {
    MoneyMgr::Inst()->createMoneyExplainLayer(kZmgCurrency);
}

void ActivityNpcEntryLayer::onClickedRuleBtnCallback() const {
    HintMgr::Inst()->CreateRuleHintLayer(kDreamLandRule);
}

void ActivityNpcEntryLayer::CloseButtonCallBack() const {
    ActivityNpcMgr::inst()->closeActivityNpcLayer(tag_);
}

// --- The sweep box

bool ActivityNpcSweepBox::init() {
    // Used within init and not kept, as the next show data replaces the list the record lies in.
    const auto* record = ActivityNpcMgr::inst()->selectedRecord(tag_);
    Widget* root = addCenteredLayout(boxLayout(tag_));
    if (!root || !record) return false;
    root->get("close_btn")->onTap([this] { onClickedCancelCallback(); });
    root->get("button_no")->onTap([this] { onClickedCancelCallback(); });
    root->get("button_yes")->onTap([this] { onClickedExitCallback(); });
    setCaption(*root->get("button_yes"), tr(kSweepText), 26);
    setCaption(*root->get("button_no"), tr(kCancelText), 26);
    root->get<Text>("text2")->setText(std::to_string(record->sweepFigure));
    return true;
}

void ActivityNpcSweepBox::onClickedCancelCallback() const {
    ActivityNpcMgr::inst()->closeSweepBox(tag_);
}

// Bound to button_yes, so despite its name this method confirms: it sends the sweep of the record
// selected at the time of the tap.
void ActivityNpcSweepBox::onClickedExitCallback() const {
    // A later show data may have taken the record away while the box stayed open.
    const auto* npcs = ActivityNpcMgr::inst();
    if (const auto* record = npcs->selectedRecord(tag_))
        npcs->sendChoice(activity_npc::sweepChoice(record->label, record->difficulty));
}

// --- The staged challenge

namespace {

constexpr int kCurrentStageText = 40070;
constexpr int kSecondFigureText = 40071;
constexpr int kResetFigureText = 40072;
constexpr int kStageText = 40073;
constexpr int kStagesInRow = 6;
constexpr float kFirstStageX = 40;
constexpr Color kLevelColor{255, 241, 150};
constexpr Color kNameColor{78, 255, 0};
constexpr Color kGreyText{166, 166, 166};
// Sent as the number of the choice, so the values are part of the message.
enum HlsyChoice { kChallenge = 1, kSkip = 2, kReset = 3 };
enum StageState { kSelected = 1, kFinished = 2 };

}  // namespace

bool HlsyActivityNpcLayer::init() {
    root_ = addLayout(*this, "hlsy_activity_npc_layer");
    if (!root_) return false;
    list_ = root_->get<ListView>("ListView");
    Widget* model = root_->get("tempCell");
    root_->get("close_btn")->onTap([this] { CloseButtonCallBack(); });
    // Done before the clone, so cells made from the model start without a mark.
    model->get("state")->setVisible(false);
    // The clone has no parent to hold it, so model_ must own it; the layout's own cell is then
    // taken out of the window, where it would otherwise remain beside the list.
    model_ = model->clone();
    model->removeFromParent();
    root_->get("challenge_btn")->onTap([this] { onClickedChallengeBtnCallback(); });
    root_->get("skip_btn")->onTap([this] { onClickedSkipBtnCallback(); });
    root_->get("reset_btn")->onTap([this] { onClickedResetBtnCallback(); });
    return true;
}

void HlsyActivityNpcLayer::updataLayer() {
    const auto& data = ActivityNpcMgr::inst()->hlsyData();
    list_->clearItems();
    root_->get<Text>("top_text1")->setText(tr(kCurrentStageText, data.currentStage));
    root_->get<Text>("top_text2")->setText(tr(kSecondFigureText, data.secondFigure));
    root_->get<Text>("reset_text")->setText(tr(kResetFigureText, data.resetFigure));
    const std::pair<const char*, bool> buttons[] = {{"reset_btn", data.resetAllowed},
                                                    {"challenge_btn", data.challengeAllowed},
                                                    {"skip_btn", data.skipAllowed}};
    for (const auto& [name, allowed] : buttons) setUsable(*root_->get(name), allowed);

    const int stages = static_cast<int>(data.stages.size());
    // The remainder needs a row of its own: 13 stages give 13 / 6 = 2, so rows 0 to 2 are made and
    // the last holds one cell.
    for (int row = 0; row <= stages / kStagesInRow; ++row) {
        auto line = model_->clone();
        line->removeAllChildren();
        line->setVisible(true);
        for (int column = 0; column < kStagesInRow; ++column) {
            // Stages run along a row and then on to the next: row 1, column 2 is position 8.
            const int position = row * kStagesInRow + column;
            if (position >= stages) break;
            auto cell = model_->clone();
            cell->setVisible(true);
            // Measured within the row: with a model 100 wide, column 2 stands at 2 * 100 + 40 =
            // 240.
            cell->setPosition({column * model_->width() + kFirstStageX, 0});
            fillStage(*cell, position);
            line->addChild(cell);
        }
        list_->pushItem(line);
    }
}

void HlsyActivityNpcLayer::fillStage(Widget& cell, int position) const {
    const auto& data = ActivityNpcMgr::inst()->hlsyData();
    const auto& stage = data.stages[static_cast<size_t>(position)];
    auto* level = cell.get<Text>("Level_text");
    auto* name = cell.get<Text>("name_text");
    auto* icon = cell.get<Image>("icon");
    level->setText(tr(kStageText, stage.number));
    name->setText(stage.name);
    icon->setImage(npcImage("boss_icon/activity_npc_hlsy_boss_icon_", stage.icon,
                            "boss_icon/activity_npc_hlsy_boss_icon_unknow"));
    // Positions count from 0, so with a currentStage of 3 the positions 0, 1 and 2 are reached.
    const bool reached = position < data.currentStage;
    Node* mark = cell.get("state");
    // A selected stage is marked wherever it lies, a finished one only if reached. state holds one
    // value, so only one of the two pictures below is set.
    mark->setVisible(stage.state == kSelected || (reached && stage.state == kFinished));
    // The cast is unchecked: the layout's state node has to be an Image.
    if (stage.state == kSelected) static_cast<Image*>(mark)->setImage(npcImage("activity_npc_hlsy_select"));
    if (reached && stage.state == kFinished)
        static_cast<Image*>(mark)->setImage(npcImage("activity_npc_hlsy_finish"));
    const bool coloured = reached || stage.state == kSelected;
    if (coloured) {
        ColorMgr::setSpriteColor(icon);
    } else {
        ColorMgr::setSpriteGray(icon);
    }
    level->setColor(coloured ? kLevelColor : kGreyText);
    name->setColor(coloured ? kNameColor : kGreyText);
}

void HlsyActivityNpcLayer::onClickedChallengeBtnCallback() const {
    send(kChallenge);
}

void HlsyActivityNpcLayer::onClickedSkipBtnCallback() const {
    send(kSkip);
}

void HlsyActivityNpcLayer::onClickedResetBtnCallback() const {
    send(kReset);
}

void HlsyActivityNpcLayer::CloseButtonCallBack() const {
    ActivityNpcMgr::inst()->closeActivityNpcLayer(Tag::kHlsyLayer);
}

// Sends the choice under the record's label. A challenge also closes the window; after a skip or a
// reset it stays open, and the next show data redraws it.
void HlsyActivityNpcLayer::send(int choice) const {
    auto* npcs = ActivityNpcMgr::inst();
    npcs->sendChoice(activity_npc::choice(npcs->hlsyData().label, choice));
    if (choice == kChallenge) npcs->closeActivityNpcLayer(Tag::kHlsyLayer);
}
