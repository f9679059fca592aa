/*
 * Shows the guild log as one line per entry and turns the player's taps and drags into requests to
 * GuildMgr. An entry is a list of strings: field 0 is the time of the event, field 1 its type, and
 * the meaning of the rest depends on the type, as fieldsOf lays down. UpdatePanelView rebuilds the
 * lines from the manager's entries, each made of an age, an event text and an extra text. Paging
 * runs from the touch over the scroll event to a delayed request. The panel keeps no entries
 * itself, so it has to be redrawn after they change.
 */
#include "guild/guild_log_panel.h"

#include <array>

#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/time/clock.h"
#include "engine/ui/widgets.h"
#include "guild/guild_rows.h"

using namespace engine;

namespace {

constexpr int kClearString = 765;
constexpr int kRulesNumber = 6;
constexpr int kDaysString = 50020;
constexpr int kHoursString = 50021;
constexpr int kMinutesString = 50022;
constexpr int kDateString = 50023;
constexpr int kEventStringBase = 50100;
constexpr int kCurrencyNameBase = 50000;
constexpr float kLineHeight = 30;
constexpr float kLineFontSize = 22;
constexpr Color kAgeColor{255, 189, 89};
constexpr Color kEventColor{255, 250, 192};
constexpr Color kExtraColor{254, 242, 58};
// Together with kScrollKey this delays the request for the next page a little after the end is
// reached.
constexpr float kPageDelay = 0.2f;
constexpr const char* kScrollKey = "log_scroll_key";

enum Button { kClearButton = 1, kRulesButton = 2 };

// What a field is given as: itself, the name of the position it holds, or the number it holds.
enum class As { Text, Position, Number };
// One argument of an event text: which field of the entry it comes from and how it is turned into
// text.
struct Field {
    int index;
    As as = As::Text;
};

// The row number is the event type, and the order within a row is the order of the arguments. Row
// 0 is empty to keep the numbers in step, so a new type must go at the end. Types outside 1 to 13
// get the empty list, which logEventText takes as no text.
const std::vector<Field>& fieldsOf(int type) {
    static const std::vector<std::vector<Field>> kFields = {
        {},
        {{2, As::Position}, {3}, {4}},
        {{2, As::Position}, {3}},
        {{2, As::Position}, {3}, {4}, {5, As::Position}},
        {{2, As::Position}, {3}, {4}, {5, As::Position}},
        {{2, As::Position}, {3}},
        {{2}},
        {{2}},
        {{2}},
        {{2}, {3, As::Number}},
        {{2}},
        {{2}},
        {{2, As::Position}, {3}, {4}},
        {{2}, {3}},
    };
    static const std::vector<Field> kNone;
    return type > 0 && type < std::ssize(kFields) ? kFields[type] : kNone;
}

// Entries may be shorter than their type calls for; a missing field reads as an empty string
// instead of running past the end.
std::string value(const GuildMgr::LogEntry& entry, size_t index) {
    return index < entry.size() ? entry[index] : std::string();
}

int logType(const GuildMgr::LogEntry& entry) {
    return base::toInt(value(entry, 1));
}

}  // namespace

namespace guild {

// Gives the largest unit that fits, rounded down: 90000 seconds are 1 day, 7200 are 2 hours.
// Anything under a minute counts as 1 minute, so a fresh event never reads as 0.
std::string logAge(std::time_t eventTime, std::time_t now) {
    const std::time_t age = now - eventTime;
    if (age < 0) {
        std::tm local{};
        localtime_r(&eventTime, &local);
        // The C library counts years from 1900 and months from 0, hence the two additions.
        return tr(kDateString, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min);
    }
    if (const auto days = static_cast<int>(age / 86400); days >= 1) return tr(kDaysString, days);
    const ClockParts clock = splitSeconds(age);
    if (const auto hours = clock.hours % 24; hours >= 1) return tr(kHoursString, hours);
    return tr(kMinutesString, std::max<int64_t>(1, clock.minutes));
}

std::string logEventText(const GuildMgr::LogEntry& entry) {
    const int type = logType(entry);
    const std::vector<Field>& fields = fieldsOf(type);
    if (fields.empty()) return {};
    // The texts live until the format is done; a number travels as one.
    std::array<std::string, 4> texts;
    // Four arguments are passed whatever the type; those a type does not use stay empty.
    std::vector<base::FormatArgument> arguments(texts.size(), base::FormatArgument(""));
    for (size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
        // For type 1 an entry with "2", "A" and "B" in fields 2 to 4 gives the name of position 2,
        // then A, then B, and an empty fourth argument.
        texts[i] = value(entry, fields[i].index);
        // A missing value stays empty, also where it would name a position.
        if (fields[i].as == As::Position && !texts[i].empty()) texts[i] = positionName(base::toInt(texts[i]));
        arguments[i] = fields[i].as == As::Number ? base::FormatArgument(base::toInt(texts[i]))
                                                  : base::FormatArgument(texts[i]);
    }
    return base::formatList(tr(shiftedId(kEventStringBase, type)),
                            {arguments[0], arguments[1], arguments[2], arguments[3]});
}

std::string logExtraText(const GuildMgr::LogEntry& entry) {
    constexpr int kDonation = 5;
    if (logType(entry) != kDonation) return {};
    // Field 5 is the amount and field 4 picks the currency: "200" with currency 1 gives 200
    // followed by the name of currency 1.
    return value(entry, 5) + tr(shiftedId(kCurrencyNameBase, base::toInt(value(entry, 4))));
}

}  // namespace guild

bool GuildLogPanel::init() {
    Widget& page = layout();
    clearButton_ = page.get("btn_0");
    clearButton_->setTag(kClearButton);
    clearButton_->onTap([this] { ButtonCallBack(kClearButton); });
    setCaption(*clearButton_, tr(kClearString));
    Widget* rules = page.get("btn_1");
    rules->setTag(kRulesButton);
    rules->onTap([this] { ButtonCallBack(kRulesButton); });
    list_ = page.get<ListView>("list_view");
    list_->onScroll([this](ScrollView::Event event) { scrollEvent(event); });
    list_->onTouch([this](Widget&, TouchEvent event) { ListTouchCallBack(event); });
    // Only the master may clean the log. UpdatePanelView repeats this, because the position can
    // change while the panel lives.
    clearButton_->setVisible(GuildMgr::Inst()->guildInfo().position == GuildMgr::kMaster);
    return true;
}

void GuildLogPanel::ButtonCallBack(int tag) {
    if (tag == kClearButton) GuildMgr::Inst()->Send_MSG_CS_GUILD_LOG_CLEAN_REQUEST();
    if (tag == kRulesButton) HintMgr::Inst()->CreateRuleHintLayer(kRulesNumber);
}

void GuildLogPanel::ListTouchCallBack(TouchEvent event) {
    // True only while the latest touch event was a move; lifting the finger sets it back, so
    // scrolling that runs on afterwards loads nothing.
    dragging_ = event == TouchEvent::Moved;
}

void GuildLogPanel::scrollEvent(ScrollView::Event event) {
    // The list can also reach its end without the player, for example when it is filled with few
    // lines; that must not ask for a page.
    if (event != ScrollView::Event::ReachedBottom || !dragging_) return;
    // One request for each time the player drags the list to its end.
    scheduleOnce(kScrollKey, kPageDelay, [this] { ScheduleEvent(); });
}

void GuildLogPanel::ScheduleEvent() {
    GuildMgr::Inst()->Send_MSG_CS_GUILD_LOG_REQUEST();
}

void GuildLogPanel::CleanLogView() {
    list_->clearItems();
}

void GuildLogPanel::UpdatePanelView() {
    clearButton_->setVisible(GuildMgr::Inst()->guildInfo().position == GuildMgr::kMaster);
    CleanLogView();
    // Read once, so that all lines measure their age from the same moment.
    const std::time_t now = engine::clock::seconds();
    for (const GuildMgr::LogEntry& entry : GuildMgr::Inst()->logEntries()) {
        auto line = make<RichText>();
        line->setSize({list_->width(), kLineHeight});
        line->addText(guild::logAge(base::toInt(value(entry, 0)), now), kLineFontSize, kAgeColor);
        line->addText(guild::logEventText(entry), kLineFontSize, kEventColor);
        // Empty for everything but donations, so other lines end with their event text.
        line->addText(guild::logExtraText(entry), kLineFontSize, kExtraColor);
        list_->pushItem(line);
    }
}
