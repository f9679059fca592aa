/*
 * Loads the rule pop-up's layout and fills its list with one text; closing goes through HintMgr.
 */
#include "common/hints/rule_hint_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/widgets/multi_line_color_text.h"

using namespace engine;

bool RuleHintLayer::init() {
    Widget* root = addLayout(*this, "hint_layer_rule");
    if (!root) return false;

    Widget* panel = root->get("hint_layer_rule_panel");
    for (Widget* closer : {panel, panel->get("close_btn")}) {
        closer->setVisible(true);
        closer->onTap([] { HintMgr::Inst()->CloseRuleHintLayer(); });
    }
    list_ = panel->get<ListView>("list_view");
    return true;
}

// Needs a successful init, as list_ is null until then.
void RuleHintLayer::SetRule(std::string_view text) {
    // Emptied first, so that a second call replaces the text instead of adding to it.
    list_->clearItems();
    for (const auto& row : MultiLineColorText::AnalyStr(text, list_->width(), 20, kBodyTextColor)) {
        list_->pushItem(row);
    }
}
