#include "shop/welfare/gift_activate_layer.h"

#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/widgets/overlaid_edit_box.h"
#include "net/frames.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace engine;

namespace {

constexpr int kSaveString = 51401, kBadLengthString = 51402;
constexpr size_t kShortestCode = 4, kLongestCode = 20;
constexpr int kMostCharacters = 90;

}  // namespace

bool GiftActivateLayer::init() {
    Widget* root = addCenteredLayout("gift_activate_layer");
    if (!root) return false;
    root->get("btn_return")->onTap([] { GiftBoxMgr::Inst()->CloseGiftActivateLayer(); });
    Widget& save = *root->get("btn_save");
    save.setVisible(true);
    save.onTap([this] { SaveCallBack(); });
    setCaption(save, tr(kSaveString));

    notice_ = root->get<Text>("notice");
    const Widget& room = *root->get("code_room");
    auto* box = room.parent()->add<EditBox>(Size{400, 40}, uiImage("public_ui/p_edit_bg"));
    box->setName("code_box");
    box->place(room.position(), kCenter);
    box->setMaxLength(kMostCharacters);
    // The code that the player sees at rest, and that is sent, is always the notice's.
    overlayEditBox(
        *box, *notice_,
        {[this] { return notice_->text(); }, [this](const std::string& code) { SetNotice(code); }});
    return true;
}

// A code too wide for its room shows from its start and is cut off at the room's edge, as the box shows it.
void GiftActivateLayer::SetNotice(std::string_view code) {
    notice_->setText(code);
    const Size room = notice_->parent()->size();
    if (notice_->width() <= room.width) {
        notice_->place(room.center(), kCenter);
    } else {
        notice_->place({0, room.height / 2}, kLeft);
    }
}

void GiftActivateLayer::SaveCallBack() {
    const std::string code = notice_->text();
    // The code goes out as typed, so a frame's end mark in it would cut the request short.
    if (code.size() < kShortestCode || code.size() > kLongestCode ||
        code.find(net::kFrameEnd) != std::string::npos) {
        HintMgr::Inst()->ShowHint(HintKind::Line, tr(kBadLengthString));
        return;
    }
    GiftBoxMgr::Inst()->Send_MSG_CS_GIFT_ACTIVATE_REQUEST(code);
    GiftBoxMgr::Inst()->CloseGiftActivateLayer();
}
