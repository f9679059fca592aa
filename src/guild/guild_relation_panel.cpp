/*
 * Keeps three lists in step with GuildMgr: the guild list with a relation label on each row, the
 * allies, and the enemies with a clock. init() binds the widgets and asks the server for the guild
 * list, and UpdatePanelView() builds the rows from the manager's copy. The two side lists are
 * rebuilt whole and repaint the guild rows whose names match. items_ runs parallel to rows_, so a
 * row's tag is also the index of its item, which a tap relies on.
 */
#include "guild/guild_relation_panel.h"

#include "base/format.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "social/menu/func_btn_mgr.h"

using namespace engine;

namespace {

constexpr int kTitleBase = 890;
constexpr int kColumns = 5;
constexpr int kNoneString = 54;
constexpr int kAllyString = 40;
constexpr int kEnemyString = 41;
constexpr Color kNoneColor{255, 208, 45};
constexpr Color kListAllyColor{149, 255, 45};
constexpr Color kListEnemyColor{255, 50, 45};
constexpr float kAllyFontSize = 26;
constexpr float kEnemyFontSize = 20;
constexpr float kDotInset = 16;
constexpr float kTimeInset = 5;
constexpr int kTickSeconds = 60;
constexpr const char* kEnemyTimeKey = "guild_enemy_time_key";

// The values number both the title widgets and the cells of a row, so they must follow the
// layout's order.
enum Column { kRank = 0, kName = 1, kMaster = 2, kMembers = 3, kRelation = 4 };

std::string timeLeft(int seconds) {
    const ClockParts clock = splitSeconds(seconds);
    return base::format("(%02d:%02d)", clock.hours, clock.minutes);
}

// A line of the ally or enemy list: a dot at its left, the name in its middle.
Widget& addNameLine(ListView& list, std::string_view dot, std::string_view name, float fontSize,
                    Color color) {
    auto* line = list.pushItem(make<Widget>());
    auto* text = line->add<Text>(name, fontSize, color);
    // The text comes first because its height sets the line's, and both placements need the line's
    // final size.
    line->setSize({list.width(), text->height()});
    text->place(line->size().center(), kCenter);
    line->add<Image>(uiImage(dot))->place({kDotInset, line->height() / 2}, kCenter);
    return *line;
}

}  // namespace

bool GuildRelationPanel::init() {
    Widget& page = layout();
    guilds_ = page.get<ListView>("list_guild");
    allies_ = page.get<ListView>("list_ally");
    enemies_ = page.get<ListView>("list_enemy");
    std::vector<Node*> titles;
    for (int k = 0; k < kColumns; ++k) {
        auto* title = page.get<Text>(numbered("desc_", k));
        title->setText(tr(kTitleBase + k));
        titles.push_back(title);
    }
    rows_.bind(*guilds_, *page.get("item"), titles);
    // Emptied before the request so that rows of an earlier visit are not drawn while the reply is
    // awaited.
    GuildMgr::Inst()->ClearGuildListData();
    GuildMgr::Inst()->Send_MSG_CS_GUILD_LIST_REQUEST();
    return true;
}

// items_ points at labels inside the rows, so both go together; the countdown stops too. The side
// lists are emptied by their own update methods.
void GuildRelationPanel::ClearView() {
    rows_.clear();
    items_.clear();
    unschedule(kEnemyTimeKey);
}

void GuildRelationPanel::UpdatePanelView() {
    if (!layout().isVisible()) return;
    ClearView();
    for (const GuildMgr::GuildList& guild : GuildMgr::Inst()->guildList()) {
        Widget& row = rows_.addRow(1);
        // Counted after the row was added, so the first row has rank 1 while its tag is 0.
        const int number = rows_.count();
        row.onTap([this](Widget& sender) { ListItemCallBack(sender.tag(), sender.touch().start); });
        rows_.showRank(row, kRank, number);
        rows_.column(row, kName, guild.name, kBodyTextColor);
        rows_.column(row, kMaster, guild.master, kBodyTextColor);
        rows_.column(row, kMembers, base::format("%d/%d", guild.memberCount, guild.memberLimit),
                     kBodyTextColor);
        ItemUI& item = items_.emplace_back(ItemUI{.name = guild.name});
        item.relationLabel = &rows_.column(row, kRelation, "", kWhite);
        showRelation(item, guild.relation, false);
    }
    // These come after the rows because they repaint them by name; a guild in both lists ends up
    // shown as an enemy.
    updateGuildALLy();
    updateGuildEnemy();
}

void GuildRelationPanel::showRelation(ItemUI& item, int relation, bool changed) {
    switch (relation) {
        case GuildMgr::kNoRelation:
            item.relationLabel->setText(tr(kNoneString));
            item.relationLabel->setColor(kNoneColor);
            break;
        case GuildMgr::kAlly:
            item.relationLabel->setText(tr(kAllyString));
            item.relationLabel->setColor(changed ? kGreen : kListAllyColor);
            break;
        case GuildMgr::kEnemy:
            item.relationLabel->setText(tr(kEnemyString));
            item.relationLabel->setColor(changed ? kRed : kListEnemyColor);
            break;
        default:
            // Blanks the label but returns before the assignment, so item.relation keeps its
            // former value, -1 on a new item.
            item.relationLabel->setText("");
            item.relationLabel->setColor(kWhite);
            return;
    }
    item.relation = relation;
}

void GuildRelationPanel::updateGuildALLy() {
    allies_->clearItems();
    for (const std::string& name : GuildMgr::Inst()->allies()) {
        addNameLine(*allies_, "public_ui/p_point_green", name, kAllyFontSize, kGreen);
        for (ItemUI& item : items_)
            if (item.name == name) showRelation(item, GuildMgr::kAlly, true);
    }
}

void GuildRelationPanel::updateGuildEnemy() {
    enemies_->clearItems();
    // The pointers refer to widgets of the list just emptied.
    enemyRows_.clear();
    std::vector<int> seconds;
    for (const GuildEnemy& enemy : GuildMgr::Inst()->enemies()) {
        const int left = enemy.secondsLeftNow();
        Widget& line = addNameLine(*enemies_, "public_ui/p_point_red", enemy.name, kEnemyFontSize, kRed);
        auto* time = line.add<Text>(timeLeft(left), kEnemyFontSize, kRed);
        time->setName("enemy_time");
        time->place({line.width() - kTimeInset, line.height() / 2}, {1, 0.5f});
        // Entry k here and in seconds belong to the same enemy; the countdown reports only the
        // index.
        enemyRows_.push_back(GuildEnemyTimeRow{.time = time});
        seconds.push_back(left);
        for (ItemUI& item : items_)
            if (item.name == enemy.name) showRelation(item, GuildMgr::kEnemy, true);
    }
    // Once a minute, from what the manager has left now, taking the minutes and seconds that have passed. At
    // 0 a row stops and shows it.
    if (enemyRows_.empty())
        unschedule(kEnemyTimeKey);
    else
        startCountDowns(
            *this, kEnemyTimeKey, std::move(seconds),
            [this](std::size_t row, int secondsLeft) { UpdateTime(row, secondsLeft); },
            [this](std::size_t row) { UpdateTime(row, 0); },
            {.callNow = false, .tickSeconds = kTickSeconds, .countsElapsed = true});
}

// A tick whose index lies past the present rows is ignored.
void GuildRelationPanel::UpdateTime(std::size_t row, int secondsLeft) {
    if (row < enemyRows_.size()) enemyRows_[row].time->setText(timeLeft(secondsLeft));
}

// Repaints the rows of the guilds the manager has marked. The manager must set the marks and its
// ally and enemy lists first, because the two calls at the end paint again from those lists.
void GuildRelationPanel::updateRelationMark(int kind) {
    for (const std::string& name : GuildMgr::Inst()->markedGuildNames()) {
        const auto item = std::ranges::find(items_, name, &ItemUI::name);
        if (item == items_.end()) continue;
        if (kind >= GuildMgr::kNoRelation && kind <= GuildMgr::kEnemy)
            showRelation(*item, kind, true);
        else
            showRelation(*item, -1, true);
    }
    updateGuildALLy();
    updateGuildEnemy();
}

void GuildRelationPanel::ListItemCallBack(int index, Vec2 touchPoint) {
    if (index < 0 || index >= std::ssize(items_)) return;
    // A row can be highlighted by anyone, but the menu opens only for the master of the own guild,
    // and not on that guild itself.
    rows_.select(index);
    const ItemUI& item = items_[index];
    const GuildMgr::GuildInfo& own = GuildMgr::Inst()->guildInfo();
    if (own.position != GuildMgr::kMaster || item.name == own.name) return;
    // A row whose relation the server gave as none of the three opens no menu.
    static constexpr int kMenus[] = {FuncBtnMgr::kNeutralGuildMenu, FuncBtnMgr::kAlliedGuildMenu,
                                     FuncBtnMgr::kEnemyGuildMenu};
    // Also guards the array index: relation 1 takes the second menu, -1 none.
    if (item.relation < 0 || item.relation > GuildMgr::kEnemy) return;
    FuncBtnMgr::Inst()->SetFuncLayerType(item.relation, item.name, kMenus[item.relation], touchPoint);
}
