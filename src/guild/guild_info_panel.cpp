/*
 * Fills the info tab from GuildMgr and opens the building and notice windows from its buttons.
 * init binds the widgets and sends the requests for members, online count and applications;
 * UpdatePanelView copies the manager's present figures into the widgets and then has the nested
 * member panel do the same. Guild data stays in the manager, so a change there needs only a redraw
 * here.
 */
#include "guild/guild_info_panel.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"

using namespace engine;

namespace {

constexpr int kCaptionBase = 810;
constexpr int kButtonCaptionBase = 825;
constexpr Color kValueColor{255, 242, 149};
constexpr Color kAllyColor{0, 255, 0};
constexpr Color kEnemyColor{255, 0, 0};
constexpr float kRelationFontSize = 26;

// Each number is the button's tag, its index in buttons_ and the end of its widget name, so the
// three must move together.
enum Button { kBuildButton = 0, kIntroductionButton = 1, kNoticeButton = 2 };
enum EditorMode { kNoticeMode = 1, kIntroductionMode = 2 };

void fillNames(ListView& list, const std::vector<std::string>& names, Color color) {
    // The list is rebuilt whole, so no names means an empty list.
    list.clearItems();
    for (const std::string& name : names) list.pushItem(make<Text>(name, kRelationFontSize, color));
}

}  // namespace

bool GuildInfoPanel::init() {
    Widget& page = layout();
    for (int i = 0; i < std::ssize(values_); ++i) {
        auto* caption = page.get<Text>(numbered("lb_", i));
        caption->setText(tr(kCaptionBase + i));
        values_[i] = caption->add<Text>("", 20, kValueColor);
        // The value starts at the caption's right edge, so the caption must have its text before
        // its width is read.
        values_[i]->place({caption->width(), caption->height() / 2}, kLeft);
    }
    for (int tag = 0; tag < std::ssize(buttons_); ++tag) {
        buttons_[tag] = page.get(numbered("btn_", tag));
        buttons_[tag]->setTag(tag);
        buttons_[tag]->onTap([this, tag] { BtnCallBack(tag); });
        setCaption(*buttons_[tag], tr(kButtonCaptionBase + tag));
    }
    allies_ = page.get<ListView>("list_0");
    enemies_ = page.get<ListView>("list_1");
    notice_ = page.get<Text>("value_0");
    noticeView_ = page.get<ListView>("notice_view");
    members_ = make<GuildMemberPanel>(*page.get("panel_member"));
    GuildMgr* guild = GuildMgr::Inst();
    // Asked once at set-up and not in UpdatePanelView: a redraw may follow a reply, and asking
    // again there could go round without end.
    guild->Send_MSG_CS_GUILD_MEMBER_REQUEST(0);
    guild->Send_MSG_CS_GUILD_ONLINE_COUNT_REQUEST();
    guild->Send_MSG_CS_GUILD_APPLY_COUNT_REQUEST();
    return true;
}

void GuildInfoPanel::BtnCallBack(int tag) {
    GuildMgr* guild = GuildMgr::Inst();
    if (tag == kBuildButton) guild->CreateGuildBuildLayer();
    // Tag and mode differ: button 1 opens mode 2, and button 2 opens mode 1.
    if (tag == kIntroductionButton) guild->CreateGuildNoticeLayer(kIntroductionMode);
    if (tag == kNoticeButton) guild->CreateGuildNoticeLayer(kNoticeMode);
}

void GuildInfoPanel::UpdatePanelView() {
    const GuildMgr& guild = *GuildMgr::Inst();
    const GuildMgr::GuildInfo& info = guild.guildInfo();
    // Only the master gets the two text editors. The building button shows for every position, as
    // its window decides by itself who may upgrade.
    const bool isMaster = info.position == GuildMgr::kMaster;
    buttons_[kIntroductionButton]->setVisible(isMaster);
    buttons_[kNoticeButton]->setVisible(isMaster);
    buttons_[kBuildButton]->setVisible(true);
    // The order must match the captions lb_0 to lb_4. With 12 members of at most 30, the third
    // reads "12/30".
    values_[0]->setText(info.name);
    values_[1]->setText(info.master);
    values_[2]->setText(base::format("%d/%d", info.memberCount, info.maxMembers));
    values_[3]->setText(std::to_string(info.rank));
    values_[4]->setText(std::to_string(info.level));
    // A new notice is read from its start; a redraw of the same one keeps the place.
    if (notice_->text() != info.notice) {
        notice_->setText(info.notice);
        noticeView_->scrollToTop();
    }
    fillNames(*allies_, guild.allies(), kAllyColor);
    // Without the seconds of the enmities.
    std::vector<std::string> enemies;
    for (const GuildEnemy& enemy : guild.enemies()) enemies.push_back(enemy.name);
    fillNames(*enemies_, enemies, kEnemyColor);
    if (members_) members_->UpdatePanelView();
}

void GuildInfoPanel::updateDisolvingLabel(int seconds) {
    if (members_) members_->updateDisolvingLabel(seconds);
}
