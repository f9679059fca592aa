/*
 * Shows announcements in a pop-up list that fills up while it is open. ShowSysAnnounce starts a
 * timer that asks the hook for one text at a time, append turns each into rows, and close ends the
 * timer and empties the list.
 */
#include "common/messages/msg_sys_announce.h"

#include "common/kit/shrink_to_screen.h"
#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/multi_line_color_text.h"
#include "engine/text/font.h"

using namespace engine;

namespace {

constexpr std::string_view kFetchTimer = "SysAnnounceScheduleKey";
constexpr int kSureText = 20403;
constexpr int kFontSize = 20;

}  // namespace

bool MsgSysAnnounce::init() {
    list_ = layout().find<ListView>("list_view");
    if (!list_) return false;
    list_->setBounce(true);
    shrinkToScreen(*layout().get("announce_popup"));
    for (const char* button : {"btn_close", "btn_sure"}) layout().get(button)->onTap([this] { close(); });
    setCaption(*layout().get("btn_sure"), tr(kSureText));
    return true;
}

void MsgSysAnnounce::ShowSysAnnounce() {
    // A call while the list is open would otherwise clear what has already been fetched.
    if (layout().isVisible()) return;
    layout().setVisible(true);
    list_->clearItems();
    schedule(kFetchTimer, 0.01f, [this](float) { append(MessageMgr::Inst()->hooks.nextAnnouncement()); });
}

void MsgSysAnnounce::append(std::string_view announcement) {
    // The hook answers with an empty text when it has nothing new; the timer keeps asking.
    if (announcement.empty()) return;
    const Size emptyLine(list_->width(), font::lineHeight(kFontSize));
    list_->pushItem(make<Panel>(emptyLine));
    for (const auto& row :
         MultiLineColorText::AnalyStr(announcement, list_->width(), kFontSize, kBodyTextColor)) {
        list_->pushItem(row);
    }
    list_->pushItem(make<Panel>(emptyLine));
    list_->pushItem(make<Image>(uiImage("layers_ui/login_layer_x/login_announce_line_fenge")));
}

void MsgSysAnnounce::close() {
    // Stopped before the reset, so that no more text is fetched into the hidden list.
    unschedule(kFetchTimer);
    MessageMgr::Inst()->hooks.resetAnnouncements();
    layout().setVisible(false);
    list_->clearItems();
}
