/*
 * Shows the guild's notice or introduction in a label and lets members of high enough position
 * rewrite it through an invisible edit box laid over that label. Each showing refills the label
 * from GuildMgr. During an edit the box holds the real text and the label a copy with the caret
 * drawn in; when the edit ends the text returns to the label, which is what saving reads. Saving
 * checks the text, encodes it, sends it by mode and closes the layer.
 */
#include "guild/guild_notice_layer.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/name_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "net/codec.h"

using namespace engine;

namespace {

constexpr int kSaveString = 12;
constexpr int kNoticeTitle = 42;
constexpr int kIntroductionTitle = 43;
constexpr int kSensitiveString = 37;
// Positions up to 2 get the edit box; 3 and above can only read.
constexpr int kLastWritingPosition = 2;
constexpr int kMostCharacters = 90;
constexpr Size kEditSize{695, 252};
constexpr std::string_view kCaretMark = "|";

}  // namespace

bool GuildNoticeLayer::init() {
    root_ = addCenteredLayout("guild_notice_layer");
    if (!root_) return false;
    root_->get("btn_return")->onTap([] { CloseButtonCallBack(); });
    saveButton_ = root_->get("btn_save");
    saveButton_->onTap([this] { SaveCallBack(); });
    setCaption(*saveButton_, tr(kSaveString));
    saveButton_->setVisible(true);
    notice_ = root_->get<Text>("notice");
    title_ = root_->get<Text>("title");
    title_->setText(tr(mode_ == kNotice ? kNoticeTitle : kIntroductionTitle));
    // Must come after notice_ is found, since showing the layer fills that label at once.
    setVisible(true);
    return true;
}

void GuildNoticeLayer::setVisible(bool visible) {
    Node::setVisible(visible);
    if (visible && root_) UpdateNoticeLayer();
}

void GuildNoticeLayer::UpdateNoticeLayer() {
    const GuildMgr::GuildInfo& info = GuildMgr::Inst()->guildInfo();
    if (info.position > kLastWritingPosition) {
        // A box made while the member could still write is kept but locked.
        if (editBox_) editBox_->setEnabled(false);
    } else {
        if (!editBox_) {
            // Transparent over the shown text, which follows the typing (see update).
            auto box = make<EditBox>(kEditSize, uiImage("public_ui/p_edit_bg"));
            box->setName("notice_box");
            box->setMaxLength(kMostCharacters);
            box->setOpacity(0);
            box->onEdit([this](EditBox::Event event) {
                if (event == EditBox::Event::Began) editBoxEditingDidBegin();
                if (event == EditBox::Event::Ended) editBoxEditingDidEnd();
            });
            editBox_ = notice_->parent()->addChild(box);
            // The label may have any anchor, so its centre is worked out: anchor (0, 1) at (50,
            // 400) with size 600 by 200 gives (350, 300).
            const Vec2 anchor = notice_->anchor();
            const Vec2 at = notice_->position();
            editBox_->place(
                {at.x + (0.5f - anchor.x) * notice_->width(), at.y + (0.5f - anchor.y) * notice_->height()},
                kCenter);
        }
        editBox_->setEnabled(true);
    }
    SetNotice(mode_ == kNotice ? info.notice : info.introduction);
}

void GuildNoticeLayer::SetNotice(std::string_view text) {
    notice_->setText(text);
}

Size GuildNoticeLayer::GetSize() const {
    return root_ ? root_->size() : Size{};
}

void GuildNoticeLayer::editBoxEditingDidBegin() {
    // The previous edit left a single space in the box, so each edit must start by loading the
    // label's text.
    editBox_->setText(notice_->text());
    setUpdateEnabled(true);
    update(0);
}

void GuildNoticeLayer::editBoxEditingDidEnd() {
    // Mirroring stops first; then the label gets the plain text, without the caret mark that
    // SaveCallBack would otherwise send.
    setUpdateEnabled(false);
    notice_->setText(editBox_->text());
    editBox_->setText(" ");
}

// The box draws nothing, so while it is edited the shown text is its text, with what an input method is
// composing and then a mark at the caret.
void GuildNoticeLayer::update(float) {
    if (!editBox_ || !editBox_->isEditing()) return;
    const std::string& typed = editBox_->text();
    // A caret past the end would make substr throw. With "guild" typed, the caret at 2 and "x"
    // being composed, the label reads "gux|ild".
    const size_t caret = std::min(editBox_->caret(), typed.size());
    std::string shown = typed.substr(0, caret);
    shown += editBox_->composition();
    shown += kCaretMark;
    shown += typed.substr(caret);
    if (shown != notice_->text()) notice_->setText(shown);
}

void GuildNoticeLayer::CloseButtonCallBack() {
    GuildMgr::Inst()->CloseGuildNoticeLayer(true);
}

void GuildNoticeLayer::SaveCallBack() {
    const std::string text = notice_->text();
    if (NameMgr::Inst()->IsHaveSensitive(text)) return showHint(tr(kSensitiveString));
    // The encoded text is as long as it needs to be: a notice from the server may be far longer than a page.
    const std::string encoded = Encode6BitBuf(text);
    GuildMgr* guild = GuildMgr::Inst();
    if (mode_ == kNotice)
        guild->Send_MSG_CS_GUILD_NOTICE(encoded);
    else
        guild->Send_MSG_CS_GUILD_INTRODUCE(encoded);
    guild->CloseGuildNoticeLayer(true);
}
