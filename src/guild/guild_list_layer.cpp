/*
 * Lists guilds and sends the player's applications, searches and filter choices. GuildMgr holds
 * the list, and UpdateGuildListLayer draws it in the same order, so one index serves the rows, the
 * manager's guilds and applied_. Choosing a row sets the apply button's caption and asks for the
 * guild's introduction, which updateGuildIntroduce shows when it is passed in. A filter locks
 * itself when changed, and the next redraw frees it.
 */
#include "guild/guild_list_layer.h"

#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "social/chat/chat_mgr.h"

using namespace engine;

namespace {

constexpr int kTitleBase = 870;
constexpr int kDescriptionBase = 875;
constexpr int kButtonBase = 880;
constexpr int kWithdrawString = 829;
constexpr int kApplyString = 881;
constexpr int kNoMasterString = 764;
constexpr int kPlaceholderString = 8;
constexpr engine::Color kPlaceholderColor{223, 223, 223};

enum Button { kQuickApply, kApply, kFound, kWhisper, kSearch };
enum Filter { kAutoAccept, kAppliedTo };
enum Column { kRank, kName, kMaster, kMembers, kLevel };
enum ApplyState { kWithdrawState = 0, kApplyState = 1 };

}  // namespace

bool GuildListLayer::init() {
    Widget* root = addLayout(*this, "guild_list_layer");
    if (!root) return true;
    root->get("btn_close")->onTap([] { CloseButtonCallBack(); });
    std::vector<Node*> titles;
    for (int i = 0; i < 5; ++i) {
        auto* title = root->get("title_bg")->get<Text>(numbered("title_", i));
        title->setText(tr(kTitleBase + i));
        titles.push_back(title);
    }
    for (int i = 0; i < 4; ++i) root->get<Text>(numbered("desc_", i))->setText(tr(kDescriptionBase + i));
    root->get<Text>("desc_0")->setText("");
    for (int tag = 0; tag < std::ssize(buttons_); ++tag) {
        buttons_[tag] = root->get(numbered("btn_", tag));
        buttons_[tag]->setTag(tag);
        buttons_[tag]->onTap([this, tag] { BtnCallBack(tag); });
        // The apply button starts with string 881, the same one changeBtnToState gives it for a
        // guild not yet applied to.
        setCaption(*buttons_[tag], tr(kButtonBase + tag));
    }
    // Put on the item before rows are made from it; afterwards only the visibility of the mark
    // changes from row to row.
    root->get("item")->get<Image>("applied")->setImage(uiImage("layers_ui/guild_layer/guild_check_icon"));
    rows_.bind(*root->get<ListView>("view_list"), *root->get("item"), titles);
    rows_.onSelect([this](int index) { ChooseListItem(index); });
    for (int tag = 0; tag < std::ssize(filters_); ++tag) {
        filters_[tag] = root->get<CheckBox>(numbered("check_box_", tag));
        filters_[tag]->setTag(tag);
        filters_[tag]->onChange([this, tag](bool checked) { checkBoxCallBack(tag, checked); });
    }
    search_ = root->get<EditBox>("search_box");
    search_->setPlaceholder(tr(kPlaceholderString));
    search_->setPlaceholderColor(kPlaceholderColor);
    introduction_ = root->get<Text>("text_0");
    // Uses the rows, buttons and filters, so it comes after they are bound.
    UpdateGuildListLayer();
    return true;
}

void GuildListLayer::CloseButtonCallBack() {
    GuildMgr::Inst()->ClearGuildListData();
    GuildMgr::Inst()->CloseGuildListLayer();
}

void GuildListLayer::UpdateGuildListLayer() {
    // This also sets selected_ back to -1. Without that, choosing row 0 below would count as
    // choosing it again, and no introduction would be asked for.
    ClearGuildListLayer();
    for (const GuildMgr::GuildList& guild : GuildMgr::Inst()->guildList()) {
        Widget& row = rows_.addRow(1);
        // Counted after the row is added, so ranks start at 1 while row indexes start at 0.
        const int number = rows_.count();
        rows_.showRank(row, kRank, number);
        rows_.column(row, kName, guild.name, kBodyTextColor);
        rows_.column(row, kMaster, guild.master, kBodyTextColor);
        rows_.column(row, kMembers, base::format("%d/%d", guild.memberCount, guild.memberLimit),
                     kBodyTextColor);
        rows_.column(row, kLevel, std::to_string(guild.level), kBodyTextColor);
        row.get("applied")->setVisible(guild.applied);
        // Pushed once for each row, which keeps applied_[i] with row i. Later changes flip this
        // copy, not the manager's list.
        applied_.push_back(guild.applied);
    }
    // The first guild is chosen at once, which also sends the request for its introduction. An
    // empty list leaves nothing chosen.
    if (rows_.count() > 0) ChooseListItem(0);
    for (CheckBox* filter : filters_) filter->setEnabled(true);
}

void GuildListLayer::ChooseListItem(int index) {
    const auto& guilds = GuildMgr::Inst()->guildList();
    // Tested against the manager's list as well as the rows, since that list can change before the
    // rows are redrawn. Choosing the same row again sends no second request.
    if (index < 0 || index >= rows_.count() || index >= std::ssize(guilds) || index == selected_) return;
    selected_ = index;
    rows_.select(index);
    // Name and master are kept here, so the buttons do not depend on the manager's list staying as
    // it was.
    selectedName_ = guilds[index].name;
    selectedMaster_ = guilds[index].master;
    changeBtnToState(applied_[index] ? kWithdrawState : kApplyState);
    GuildMgr::Inst()->Send_MSG_CS_GUILD_SHOW_INTRODUCE_REQUEST(selectedName_);
}

void GuildListLayer::changeBtnToState(int state) {
    if (state == kWithdrawState) setCaption(*buttons_[kApply], tr(kWithdrawString));
    if (state == kApplyState) setCaption(*buttons_[kApply], tr(kApplyString));
}

void GuildListLayer::updateGuildAppliedMark(int result) {
    const auto& guilds = GuildMgr::Inst()->guildList();
    // The marks are flipped, not set: a marked guild that showed an application loses it, and one
    // without gains it. With guilds A, B and C and only B marked, row 1 alone changes. Names
    // without a row are passed over.
    for (const std::string& name : GuildMgr::Inst()->markedGuildNames()) {
        for (int i = 0; i < rows_.count() && i < std::ssize(guilds); ++i) {
            if (guilds[i].name != name) continue;
            applied_[i] = !applied_[i];
            rows_.row(i)->get("applied")->setVisible(applied_[i]);
        }
    }
    // The caption follows the result and not the flipped marks: 0 offers to withdraw, 1 to apply,
    // and another value leaves it as it is.
    changeBtnToState(result);
}

void GuildListLayer::updateGuildIntroduce(std::string_view text) {
    introduction_->setText(text);
}

bool GuildListLayer::GetIsAuto() const {
    // Gives false until init has bound the box.
    return filters_[kAutoAccept] && filters_[kAutoAccept]->isChecked();
}

void GuildListLayer::ClearGuildListLayer() {
    rows_.clear();
    selected_ = -1;
    applied_.clear();
    // With the name empty, the apply button sends nothing until a row is chosen.
    selectedName_.clear();
}

void GuildListLayer::BtnCallBack(int tag) {
    GuildMgr* guild = GuildMgr::Inst();
    switch (tag) {
        case kQuickApply:
            guild->Send_MSG_CS_GUILD_QUICK_APPLY_REQUEST();
            break;
        case kApply:
            if (!selectedName_.empty()) guild->Send_MSG_CS_GUILD_APPLY_REQUEST(selectedName_);
            break;
        case kFound:
            guild->CreateGuildCreateLayer();
            break;
        case kWhisper:
            if (selectedMaster_.empty()) return showHint(tr(kNoMasterString));
            // The master's name belongs to this window, so the chat starts before the window is
            // closed.
            ChatMgr::Inst()->StartPrivateChat(selectedMaster_);
            guild->CloseGuildListLayer();
            break;
        case kSearch:
            guild->SearchList(search_->text());
            break;
        default:
            break;
    }
}

void GuildListLayer::checkBoxCallBack(int tag, bool checked) {
    GuildMgr* guild = GuildMgr::Inst();
    // Locked until UpdateGuildListLayer runs, so the player cannot change the filter again before
    // the list for this change is drawn.
    filters_[tag]->setEnabled(false);
    if (tag == kAutoAccept) {
        // The two filters exclude each other. Ticking and clearing this one both repeat the search
        // with the text now in the box, and GetIsAuto gives the new state.
        if (checked) filters_[kAppliedTo]->setChecked(false);
        guild->ClearGuildListData();
        guild->SearchList(search_->text());
        return;
    }
    // Emptied before either request, so the reply does not meet guilds from the earlier filter.
    // Ticking asks for the guilds applied to, clearing for the ordinary list.
    guild->ClearGuildListData();
    if (checked) {
        filters_[kAutoAccept]->setChecked(false);
        guild->Send_MSG_CS_GUILD_SHOW_APPLIED_REQUEST();
    } else {
        guild->Send_MSG_CS_GUILD_LIST_REQUEST();
    }
}
