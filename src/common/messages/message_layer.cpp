/*
 * Binds each page to the layout widget of its index, hidden until there is something to show. A
 * missing widget leaves that page's pointer null, so callers check it; only a missing layout makes
 * init fail.
 */
#include "common/messages/message_layer.h"

#include "common/kit/widget_kit.h"

using namespace engine;

template <class Page>
Page* MessageLayer::addPanel(Widget& root, int index) {
    auto* widget = root.find<Widget>(numbered("panel_", index));
    if (!widget) return nullptr;
    widget->setVisible(false);
    return add<Page>(*widget);
}

bool MessageLayer::init() {
    Widget* root = addLayout(*this, "message_layer");
    if (!root) return false;
    system = addPanel<MsgSystemPanel>(*root, 0);
    personal = addPanel<MsgPersonalPanel>(*root, 1);
    fight = addPanel<MsgFightPanel>(*root, 2);
    announcements = addPanel<MsgSysAnnounce>(*root, 3);
    return true;
}
