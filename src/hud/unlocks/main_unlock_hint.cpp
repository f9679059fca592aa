/*
 * Places a guide-book button where the layout's hint area sits and wires its tap to GameLeaderMgr,
 * leaving both invisible at construction.
 */
#include "hud/unlocks/main_unlock_hint.h"

#include "common/kit/widget_kit.h"
#include "hud/guide/game_leader_mgr.h"

using namespace engine;

MainUnlockHint::MainUnlockHint(Widget& panel) {
    Widget* hint = panel.get("hint_bg");
    hint->setVisible(false);

    auto* book = panel.add<Button>(uiImage("main_ui/hint_book_0"), uiImage("main_ui/hint_book_1"),
                                   uiImage("main_ui/hint_book_2"));
    book->setPosition(hint->position());
    book->setVisible(false);
    book->onTap([] { GameLeaderMgr::Inst()->CreateGameLeaderLayer(0); });
}
