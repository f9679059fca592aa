// The chat strip and the marks of unread lines and notices.
#include "hud/main/main_ex_loading_bar.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_message.h"

// The overloads differ only in the kind of line; MainMessage picks its own handling by the same
// type.
void mainItemMgr::addMessageInfo(const ChatLine& line) {
    item<MainMessage>(kMessage)->addOneMessage(line);
}

void mainItemMgr::addMessageInfo(const PrivateLine& line) {
    item<MainMessage>(kMessage)->addOneMessage(line);
}

void mainItemMgr::messageHint(int count) {
    // This mark belongs to the widget on the experience bar, not to the chat strip.
    item<MainExLoadingBar>(kExpBar)->messageHint(count);
}

void mainItemMgr::updateHintNummber(int kind, int count, int value) {
    item<MainMessage>(kMessage)->updateHintNummber(kind, count, value);
}
