#include "shop/welfare/gift_activate_layer.h"

#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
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
    editBox_ = notice_->parent()->add<EditBox>(Size{400, 40}, uiImage("public_ui/p_edit_bg"));
    editBox_->setName("code_box");
    editBox_->place(notice_->position(), kCenter);
    editBox_->setMaxLength(kMostCharacters);
    editBox_->setOpacity(0);
    editBox_->onEdit([this](EditBox::Event event) {
        if (event == EditBox::Event::Began) editBoxEditingDidBegin();
        if (event == EditBox::Event::Ended) editBoxEditingDidEnd();
    });
    return true;
}

void GiftActivateLayer::editBoxEditingDidBegin() {
    editBox_->setText(notice_->text());
}

// The code that the player sees, and that is sent, is always the notice's.
void GiftActivateLayer::editBoxEditingDidEnd() {
    SetNotice(editBox_->text());
    editBox_->setText(" ");
}

void GiftActivateLayer::SetNotice(std::string_view code) {
    notice_->setText(code);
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
