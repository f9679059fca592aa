/*
 * Builds the window that lists where a currency comes from. MoneyMgr supplies the row for type_,
 * and its jump ids are laid out two to a line as cells cloned from one hidden model. A cell whose
 * jump is a link is underlined and carries the jump id as its text's tag, which the tap handler
 * passes to JumpMgr.
 */
#include "shop/money/money_explain_layer.h"

#include "common/kit/widget_kit.h"
#include "common/widgets/under_line_component.h"
#include "hud/guide/jump_mgr.h"
#include "shop/money/money_mgr.h"

using namespace engine;

namespace {

constexpr Color kLinkColor{140, 255, 0};
constexpr Color kPlainColor{225, 201, 136};
constexpr int kLinksALine = 2;
constexpr float kCellGap = 10;

void onHypertextCallback(Widget& link) {
    JumpMgr::inst()->JumpLayerById(link.tag());
}

Ref<Widget> linkCell(const Widget& model, int jumpId, int column) {
    auto cell = model.clone<Widget>();
    cell->setVisible(true);
    cell->setPosition({column * cell->width() + kCellGap, 0});
    auto* text = cell->get<Text>("text");
    const JumpMgr::JumpData& jump = JumpMgr::inst()->jump(jumpId);
    text->setText(jump.name);
    text->setTouchable(false);
    if (jump.isLink) {
        text->setColor(kLinkColor);
        make<UnderLineComponent>()->attachToNode(text);
        text->setTouchable(true);
        text->setTag(jumpId);
        text->onTap(onHypertextCallback);
    } else {
        text->setColor(kPlainColor);
    }
    return cell;
}

}  // namespace

// The enum's number is part of the image name, so renumbering MoneyType would change the pictures.
std::string moneyIconImage(MoneyType type) {
    return uiImage("layers_ui/money_layer/money_layer_cell_icon_" + std::to_string(static_cast<int>(type)));
}

bool MoneyExplainLayer::init() {
    Widget* root = addLayout(*this, "money_explain_layer");
    if (!root) return false;
    root->setTouchable(true);
    root->onTap([] { MoneyMgr::Inst()->closeMoneyExplainLayer(); });
    Widget* panel = root->get("bg");
    panel->setTouchable(true);  // so that a tap on the panel keeps it open

    const MoneyData* data = MoneyMgr::Inst()->findRow(type_);
    // The window still opens without a row, and the tap handler set above can close it.
    if (!data) return true;
    panel->get<Image>("icon")->setImage(moneyIconImage(type_));
    panel->get<Text>("name")->setText(data->name);
    auto* list = panel->get<ListView>("listView");
    list->clearItems();
    Widget* model = panel->get("tempcell");
    model->setVisible(false);

    const int count = static_cast<int>(data->jumpIds.size());
    for (int line = 0; line <= count / kLinksALine; ++line) {
        auto row = model->clone<Widget>();
        row->setVisible(true);
        // The line is itself a clone of the model, so its own text is blanked and the links are
        // added as its children.
        row->get<Text>("text")->setText("");
        for (int column = 0; column < kLinksALine; ++column) {
            const int index = line * kLinksALine + column;
            if (index < count) row->addChild(linkCell(*model, data->jumpIds[index], column));
        }
        list->pushItem(row);
    }
    return true;
}
