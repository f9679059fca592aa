/*
 * Lets the player pick a loudspeaker, type a line and use the item with it. init hides the input
 * panel and has offerKind note in stacks_ what the bag holds of each kind. SelectItem lets a kind
 * through to SetType only if there is one to use, and SetType swaps the choice for the input; the
 * chat manager can call it directly too. The end of an edit stores the line in typed_, from where
 * send hands it on and closes the dialog.
 */
#include "social/chat/chat_trumpet_layer.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "social/chat/chat_look.h"
#include "social/chat/chat_mgr.h"

using namespace engine;

namespace {

constexpr int kPlainTrumpetType = 527;
constexpr int kGreatTrumpetType = 46;

constexpr Size kEditSize{485, 130};
constexpr int kMaxCharacters = 100;
// Checked in onEdit, apart from the box's limit in characters: 31 characters of three bytes make
// 93 and are too long, though far below 100.
constexpr size_t kMaxBytes = 90;
constexpr float kCaptionSize = 26;

constexpr int kNoneOwnedText = 50902;
constexpr int kEmptyLineText = 50903;

void CloseLayer() {
    ChatMgr::Inst()->CloseChatTrumpetLayer();
}

}  // namespace

bool ChatTrumpetLayer::init() {
    Widget* root = addCenteredLayout("chat_trumpet_layer");
    if (!root) return false;
    choicePanel_ = root->get("chat_trumpet_ui")->get("panel_0");
    inputPanel_ = root->get("chat_trumpet_ui")->get("panel_1");
    inputPanel_->setVisible(false);

    choicePanel_->get("btn_close")->onTap(CloseLayer);
    offerKind(chat::kPlainTrumpet, kPlainTrumpetType);
    offerKind(chat::kGreatTrumpet, kGreatTrumpetType);
    buildInput();
    return true;
}

void ChatTrumpetLayer::offerKind(int kind, int typeId) {
    const auto select = [this, kind] { SelectItem(kind); };
    Widget* icon = choicePanel_->get(numbered("icon_", kind));
    icon->onTap(select);
    choicePanel_->get(numbered("btn_", kind))->onTap(select);
    // Without item data no cell is drawn, but the icon and button still answer: the count stays 0,
    // so SelectItem shows the hint.
    if (!ItemDataMgr::Inst()->FindItemDataByID(typeId)) return;

    const ItemList& bag = playerItemController::Inst()->bagItems();
    const auto first = std::ranges::find(bag, typeId, [](const auto& entry) { return entry.second.typeId; });
    // Just the first stack counts. With stacks of 5 and 3 in the bag, the cell shows 5 and the
    // item used comes from that stack.
    if (first != bag.end()) stacks_[kind] = {first->first, first->second.count};

    GoodsItem* cell = GoodsItem::createIn(*icon, typeId);
    cell->setGoodsNum(std::to_string(stacks_[kind].count));
    // The cell's icon gets the same handler as the widget it sits on and the button, so a tap on
    // either picture selects the kind.
    cell->getGoodsIcon()->onTap(select);
}

void ChatTrumpetLayer::buildInput() {
    inputPanel_->get("btn_0")->onTap(CloseLayer);
    Widget* sendButton = inputPanel_->get("btn_2");
    sendButton->onTap([this] { send(); });
    setCaption(*sendButton, tr(chat::kSendText), kCaptionSize);

    shownText_ = inputPanel_->get<Text>("input_text");
    editBox_ = inputPanel_->add<EditBox>(kEditSize, uiImage("public_ui/p_alpha"));
    editBox_->setName("trumpet_input");
    // The box takes the place and font size of the text it stands in for, so the line keeps its
    // position and size while it is edited.
    editBox_->setPosition(shownText_->position());
    editBox_->setFontSize(shownText_->fontSize());
    editBox_->setMaxLength(kMaxCharacters);
    editBox_->setFullHint(tr(chat::kTooLongText));
    editBox_->onEdit([this](EditBox::Event event) { onEdit(event); });
}

void ChatTrumpetLayer::SelectItem(int kind) {
    stacks_[kind].count > 0 ? SetType(kind) : showHint(tr(kNoneOwnedText));
}

void ChatTrumpetLayer::SetType(int kind) {
    kind_ = kind;
    // These pictures are numbered from one below the kind.
    inputPanel_->get<Image>("mark")->setImage(chat::image(numbered("trumpet_", kind - 1, "_m")));
    choicePanel_->setVisible(false);
    inputPanel_->setVisible(true);
}

// The box holds the line only while it is edited; at rest a text that can wrap shows it.
void ChatTrumpetLayer::onEdit(EditBox::Event event) {
    if (event == EditBox::Event::Began) {
        editBox_->setText(typed_);
        shownText_->setText("");
    } else if (event == EditBox::Event::Ended) {
        // A line that is too long is not cut. typed_ keeps the last line that fitted, and that one
        // is shown again.
        if (editBox_->text().size() <= kMaxBytes) {
            typed_ = editBox_->text();
        } else {
            showHint(tr(chat::kTooLongText));
        }
        shownText_->setText(typed_);
        editBox_->setText("");
    }
}

void ChatTrumpetLayer::send() {
    if (typed_.empty()) return showHint(tr(kEmptyLineText));
    // The kind goes before the text, as in "1,hello". Closing comes last, since it closes this
    // very dialog.
    ChatMgr::Inst()->UseTrumpet(stacks_[kind_].itemId, base::format("%d,%s", kind_, typed_));
    CloseLayer();
}
