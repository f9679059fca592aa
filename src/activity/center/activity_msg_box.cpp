/*
 * Shows the lines that ActivityMgr stored for one activity, and lets the player join it or
 * decline. The lines are copied into the list once, in init, so they must be stored before the box
 * is created. Confirming leads, by the activity's id, to a request, to the arena's own window or
 * to nothing more, and then closes this box and the activity center.
 */
#include "activity/center/activity_msg_box.h"

#include "activity/center/activity_mgr.h"
#include "activity/pvp/pvp_mgr.h"
#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

constexpr int kArena = 13;
constexpr int kJoin = 2;

bool joinsByRequest(int activityId) {
    return activityId == 4 || activityId == 10 || activityId == 14 || activityId == 15 || activityId == 16;
}

}  // namespace

bool ActivityMsgBox::init() {
    Widget* root = addLayout(*this, "activity_msgbox");
    if (!root) return false;
    setCascadeOpacity(true);
    setOpacity(255);
    Widget* back = root->get("bg");
    for (const char* name : {"canel_btn", "close_btn"})
        back->get(name)->onTap([] { ActivityMgr::inst()->CloseMsgBox(); });
    back->get("sure_btn")->onTap([this] { FuncButtonCallBack(); });

    auto* manager = ActivityMgr::inst();
    const auto* record = manager->GetActivityListviewDataMapIndex(activityId_);
    back->get<Text>("title")->setText(record ? record->name : "");
    auto* list = back->get<ListView>("listview");
    Widget* model = back->get("contentTempCell");
    // Cloned before the list is cleared, so the rows do not depend on the model still being there.
    const auto copy = model->clone();
    list->clearItems();
    const auto& lines = manager->msgBoxLines();
    const auto& arena = manager->arenaConditions();
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string text = lines[index];
        if (activityId_ == kArena && index == 0) text = base::format(text, arena.minimumLevel);
        if (activityId_ == kArena && index == 1) text = base::format(text, arena.teamSize);
        auto line = copy->clone();
        line->get<Text>("content")->setText(text);
        list->pushItem(line);
    }
    return true;
}

void ActivityMsgBox::FuncButtonCallBack() {
    auto* manager = ActivityMgr::inst();
    if (joinsByRequest(activityId_)) {
        manager->Send_MSG_CS_ACTIVITY_FMT_REQUEST(activity::kTask, activityId_, kJoin);
    } else if (activityId_ == kArena) {
        PvpMgr::Inst()->CreateIsMeetLayer();
    }
    // The id has been used by now: from this call on no member of the box is touched, since
    // closing may release it.
    manager->CloseMsgBox();
    manager->CloseActivityLayer();
}
