/*
 * Builds the quest log once, in init, from the records that missionSolver holds at that moment.
 * Each mission becomes an entry with a list row and a hidden details node, and the entries are
 * sorted into groups by type. A tap on a header folds or unfolds its group, and a tap on a row
 * shows its entry. expanded_ and shown_ are separate states: folding a group leaves the shown
 * mission on display. Row handlers and shown_ point into the groups' vectors, so these must not
 * change after init.
 */
#include "hud/missions/mission_ui_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "hud/missions/mission_mgr.h"
#include "items/tooltips/item_info_mgr.h"

using namespace engine;

namespace {

using MissInfo = missionSolver::MissInfo;

constexpr int kTargetHintText = 2311;
constexpr int kQuickMissionText = 2320;
constexpr int kFirstGroupText = 2330;
constexpr int kQuickCountText = 50500;
constexpr int kGroupColor = 1027;

// The layout's texts, and those of them that the window writes or hides.
constexpr int kLayoutTextCount = 5;
constexpr const char* kTitleLabel = "desc_0";
constexpr const char* kQuickCountLabel = "desc_3";
constexpr const char* kEmptyLabel = "desc_4";

constexpr const char* kSelection = "selection";
constexpr int kRewardCells = 5;
constexpr int kDescriptionColumns = 45;
constexpr int kMaxTargetLines = 4;
constexpr float kDetailFontSize = 24;
constexpr float kTargetLineHeight = 31;

// The name is what lets the refresh methods find the picture again with get().
Image* addPicture(Node& parent, std::string_view image, Vec2 position, std::string_view name = {}) {
    auto* picture = parent.add<Image>(uiImage("layers_ui/mission_ui/" + std::string(image)));
    picture->setPosition(position);
    picture->setName(name);
    return picture;
}

Ref<Widget> makeHeader(int group) {
    auto header = make<Image>(uiImage("layers_ui/mission_ui/mission_title_bg"));
    const Size size = header->size();
    addPicture(*header, "mission_title_selsct", size.center(), kSelection);
    // Both marks share one spot, and RefreshList shows one of them at a time.
    addPicture(*header, "mission_mark_1", size.at(0.2f, 0.55f), "expanded");
    addPicture(*header, "mission_mark_0", size.at(0.2f, 0.55f), "collapsed");
    header->add<Text>(tr(kFirstGroupText + group), 28, ColorMgr::Inst()->GetColor(kGroupColor))
        ->setPosition(size.at(0.55f, 0.5f));
    return header;
}

Ref<Widget> makeRow(const MissInfo& mission) {
    auto row = make<Image>(uiImage("layers_ui/mission_ui/mission_item_bg"));
    addPicture(*row, "mission_item_selsct", row->size().center(), kSelection);
    row->add<Image>(uiImage("public_ui/p_point_green"))->setPosition({25, row->height() * 0.55f});
    row->add<Text>(mission.titleText(), 26, kBodyTextColor)->place({46, row->height() / 2}, kLeft);
    return row;
}

// A command without a target, or with one of kind kOther, leaves the label as plain text. The
// handler copies the cell because target ends with this function.
void makeLink(Text& label, std::string_view command) {
    const auto target = MissionMgr::Inst()->solveCmd(command);
    if (!target || target->kind == MissionMgr::missionTarget::kOther) return;
    label.onTap([cell = target->cell] { MissionMgr::Inst()->SetAutoMission(true, cell.x, cell.y); });
}

void CalcTargetLines(Node& details, const std::vector<missionSolver::Content>& pieces) {
    const Vec2 start = stage::designSize().at(0.41f, 0.48f);
    int line = -1;
    float x = start.x;
    for (const auto& piece : pieces) {
        if (piece.startsLine) {
            // The fifth line start ends the whole layout, so the pieces after it get no label
            // either.
            if (++line == kMaxTargetLines) return;
            x = start.x;
        }
        auto* label = details.add<Text>(piece.text, kDetailFontSize, ColorMgr::Inst()->GetColor(piece.color));
        label->place({x, start.y - static_cast<float>(line) * kTargetLineHeight}, kLeft);
        // The next piece of the same line begins where this label ends.
        x += label->width();
        makeLink(*label, piece.link);
    }
}

Ref<Node> makeDetails(const MissInfo& mission) {
    auto details = make<Node>();
    // Every mission's details occupy the same place, so they stay hidden until RefreshView picks
    // one.
    details->setVisible(false);
    details
        ->add<Text>(util::multStr(mission.descriptionText(), kDescriptionColumns), kDetailFontSize,
                    kBodyTextColor)
        ->place(stage::designSize().at(0.41f, 0.75f), kTopLeft);
    CalcTargetLines(*details, mission.target);
    return details;
}

void showReward(Widget& cell, const ItemDataMgr::ItemInfo& item, int count) {
    // The icon keeps above the strip of the count, which may have four digits or more.
    constexpr float kCountStrip = 22;
    auto* icon = cell.add<Image>(itemIconPath(item.icon));
    // In a cell 80 high the room is 80 - 22 - 4 = 54. An icon 90 high is scaled by 0.6 and centred
    // at 22 + 27 = 49, while an icon of 54 or less keeps its size.
    const float room = cell.height() - kCountStrip - 4;
    if (icon->height() > room) icon->setScale(room / icon->height());
    icon->setPosition({cell.width() / 2, kCountStrip + room / 2});
    cell.add<OutLineLabel>(std::to_string(count), 16)->place({cell.width() - 6, 3}, kBottomRight);
    icon->onTap([type = item.typeId] {
        ItemInfoMgr::Inst()->CreateInfoLayer(type, ItemViewSource::TypeOnly, type, true);
    });
}

}  // namespace

bool MissionUILayer::init() {
    root_ = addLayout(*this, "mission_ui");
    if (!root_) return false;
    root_->get("btn_close")->onTap([] { MissionMgr::Inst()->CloseMissionLayer(); });
    list_ = root_->get<ListView>("list_view");
    for (int i = 0; i < kLayoutTextCount; ++i) root_->get<Text>(numbered("desc_", i))->setOutline(1);
    root_->get<Text>("taskdec")->setText(tr(kTargetHintText));
    for (const char* name : {"btn_0", "btn_1"}) {
        Widget* button = root_->get(name);
        setCaption(*button, tr(kQuickMissionText), 24);
        button->onTap([this] { MissionCallBack(); });
        button->setVisible(false);
    }
    // Hides all reward cells, which would otherwise stay as the layout has them when there is no
    // mission to show.
    RefreshItem({});
    InitMissionInfo();
    RefreshList();
    // Unfolds the first group that has entries. toggleGroup sets shown_ through RefreshView, and
    // that ends the loop.
    for (int group = 0; group < kGroupCount && !shown_; ++group) {
        if (!groups_[group].entries.empty()) toggleGroup(group);
    }
    root_->get(kEmptyLabel)->setVisible(!shown_);
    return true;
}

void MissionUILayer::InitMissionInfo() {
    for (int index = 0; index < kGroupCount; ++index) {
        Group& group = groups_[index];
        group.header = makeHeader(index);
        group.header->onTap([this, index] { toggleGroup(index); });
        // Group 0 takes type 1, group 1 type 2 and group 2 type 3. Missions of other types do not
        // appear in the log.
        for (const MissInfo& mission : missionSolver::Inst()->GetMissInfoByType(index + 1)) {
            group.entries.push_back({mission, makeRow(mission), root_->addChild(makeDetails(mission))});
        }
        // A separate loop after the vector is full: each handler keeps a reference to its entry,
        // and a later push_back could move the entries and leave it dangling.
        for (const Entry& entry : group.entries) entry.row->onTap([this, &entry] { RefreshView(entry); });
    }
}

// A tap on the open group folds it, and a tap on another one switches to that. RefreshList has to
// run first, because it clears every row's selection and would wipe the highlight that RefreshView
// sets.
void MissionUILayer::toggleGroup(int group) {
    expanded_ = expanded_ == group ? kNoGroup : group;
    RefreshList();
    if (expanded_ == group && !groups_[group].entries.empty()) RefreshView(groups_[group].entries.front());
}

void MissionUILayer::RefreshList() {
    // Emptying the list does not destroy headers and rows, since groups_ holds a Ref to each. They
    // are pushed again in group order.
    list_->clearItems();
    for (int index = 0; index < kGroupCount; ++index) {
        const Group& group = groups_[index];
        const bool expanded = index == expanded_;
        group.header->get(kSelection)->setVisible(expanded);
        group.header->get("expanded")->setVisible(expanded);
        group.header->get("collapsed")->setVisible(!expanded);
        list_->pushItem(group.header);
        for (const Entry& entry : group.entries) {
            entry.row->get(kSelection)->setVisible(false);
            if (expanded) list_->pushItem(entry.row);
        }
    }
}

void MissionUILayer::RefreshView(const Entry& entry) {
    // The old entry is hidden before the new one is shown, so choosing the same entry twice still
    // ends with it visible.
    if (shown_) {
        shown_->details->setVisible(false);
        shown_->row->get(kSelection)->setVisible(false);
    }
    shown_ = &entry;
    entry.details->setVisible(true);
    entry.row->get(kSelection)->setVisible(true);

    const MissInfo& mission = entry.mission;
    root_->get<Text>(kTitleLabel)->setText(mission.titleText());
    root_->get<Text>(kQuickCountLabel)->setText(tr(kQuickCountText) + std::to_string(mission.quickCount));
    root_->get("btn_0")->setVisible(mission.quickCount >= 1);
    RefreshItem(mission.rewards);
}

// Fills the cells from the left and hides those without a reward: two rewards use cells 0 and 1
// and hide 2 to 4. A reward whose name is not in the item table leaves its cell visible but empty.
void MissionUILayer::RefreshItem(const std::vector<missionSolver::Rewards>& rewards) {
    for (int i = 0; i < kRewardCells; ++i) {
        Widget* cell = root_->get(numbered("award_bg_", i));
        // Takes away the icon and count of the mission shown before, which would otherwise lie
        // under the new ones.
        cell->removeAllChildren();
        cell->setVisible(i < std::ssize(rewards));
        if (!cell->isVisible()) continue;
        if (const auto* item = ItemDataMgr::Inst()->FindItemDataByName(rewards[i].name)) {
            showReward(*cell, *item, rewards[i].count);
        }
    }
}

// Relies on shown_ being set, which holds because RefreshView is what makes the button visible.
// The close comes last, after the entry has been read from this window.
void MissionUILayer::MissionCallBack() {
    MissionMgr::Inst()->solveNpcQMission(shown_->mission.type, shown_->mission.quickId);
    MissionMgr::Inst()->CloseMissionLayer();
}
