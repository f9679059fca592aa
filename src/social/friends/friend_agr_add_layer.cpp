/*
 * Fills the popup with a row for each waiting application and keeps the ticks in step with the
 * selected flags held by FriendMgr. The rows only show data: a tick passes through rowTurned to
 * the manager, and the agree button makes the manager act on its own flags. Agreeing and clearing
 * also close the popup and recount the notices.
 */
#include "social/friends/friend_agr_add_layer.h"

#include "common/kit/widget_kit.h"
#include "social/friends/friend_mgr.h"
#include "social/notices/message_center_mgr.h"

using namespace engine;

namespace {

constexpr int kJobCount = 3;

// Counts what is left, so both callers change the manager's applications first.
void closeAndRecount() {
    MessageCenterMgr::Inst()->CloseFriendArgLayer();
    MessageCenterMgr::Inst()->UpdateMessageCount();
}

}  // namespace

bool FriendAgrAddLayer::init() {
    Widget* root = addCenteredLayout("friend_addfri");
    if (!root) return false;
    Widget* panel = root->get("Panel_24");
    auto* list = panel->get<ListView>("ListView_6");
    Widget* model = list->get("Image_13");
    model->get<CheckBox>("isOk")->setChecked(true);
    Widget* bar = panel->get("Image_1");
    auto* all = bar->get<CheckBox>("allchose");
    all->setChecked(true);
    rows_.bind(*list, *model, "isOk", *all);
    rows_.onChange([this](int index, bool ticked) { rowTurned(index, ticked); });
    bar->get("allAddTo")->onTap([] {
        FriendMgr::Inst()->AgreeRefuseFriend(true);
        closeAndRecount();
    });
    // Answers nothing: the applications wait, and the notice center still counts them.
    panel->get("btn_close")->onTap([] { MessageCenterMgr::Inst()->CloseFriendArgLayer(); });
    bar->get("close")->onTap([] {
        FriendMgr::Inst()->ClearFriendApplyData();
        closeAndRecount();
    });
    UpdataList();
    return true;
}

void FriendAgrAddLayer::UpdataList() {
    rows_.clear();
    const auto& applies = FriendMgr::Inst()->applies();
    for (int index = 0; index < std::ssize(applies); ++index) {
        const friends::ApplyBase& application = applies[index];
        Widget& row = rows_.addRow();
        row.setName(application.name);
        auto* job = row.get<Image>("job_tag");
        // The double remainder keeps the icon number within 0 to 2 even for a negative code: -1
        // gives (-1 + 3) % 3 = 2, and 5 gives 2.
        job->setImage(uiImage(
            numbered("public_ui/p_job_icon_", (application.jobCode % kJobCount + kJobCount) % kJobCount)));
        job->setScale(1);
        if (auto* back = dynamic_cast<Image*>(&row); back && index % 2 == 1)
            back->setImage(uiImage("layers_ui/friend_layer/friend_addTo_2"));
        row.get<Text>("label_0")->setText(application.name);
        row.get<Text>("label_1")->setText(std::to_string(application.number1));
        row.get<Text>("label_2")->setText(application.text1);
        row.get<Text>("label_3")->setText(std::to_string(application.number2));
    }
    // The boxes start ticked, so the manager's flags must start set too, or agreeing would skip
    // untouched rows.
    FriendMgr::Inst()->SelectAllItem(true);
}

void FriendAgrAddLayer::rowTurned(int index, bool ticked) {
    // A negative index stands for the box that turns all the rows at once.
    if (index < 0) return FriendMgr::Inst()->SelectAllItem(ticked);
    // Found by name rather than by index, since the manager's list can change while the rows stay
    // drawn.
    FriendMgr::Inst()->SelectItemByName(rows_.row(index)->get<Text>("label_0")->text(), ticked);
}
