// The log tab of the guild window: one line per guild event with its age, paged by dragging to the end.
#pragma once

#include <ctime>
#include <string>

#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"
#include "guild/guild_mgr.h"

class GuildLogPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    void CleanLogView();

private:
    void ButtonCallBack(int tag);
    void ListTouchCallBack(engine::TouchEvent event);
    void scrollEvent(engine::ScrollView::Event event);
    void ScheduleEvent();

    engine::Widget* clearButton_ = nullptr;
    engine::ListView* list_ = nullptr;
    bool dragging_ = false;
};

namespace guild {

// How long ago the event was, or its date when it lies ahead of `now`.
std::string logAge(std::time_t eventTime, std::time_t now);
// The event's own text, and the extra text that only donations have.
std::string logEventText(const GuildMgr::LogEntry& entry);
std::string logExtraText(const GuildMgr::LogEntry& entry);

}  // namespace guild
