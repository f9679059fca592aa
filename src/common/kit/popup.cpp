#include "common/kit/popup.h"

#include "common/kit/widget_kit.h"

using namespace engine;

void Popup::onTouchEnded(const Touch& /*touch*/) {
    if (tapOutside_) tapOutside_();
}

Widget* Popup::addCenteredLayout(std::string_view name) {
    Widget* root = addLayout(*this, name);
    if (root) centerOnScreen(*root);
    return root;
}
