/*
 * Fills the box from its layout, puts in the boss's name and wires the two buttons. Entering sends
 * the request for the boss index given at construction and then closes the box through HintMgr;
 * the other button only closes it.
 */
#include "guild/guild_boss_hint_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"

using namespace engine;

namespace {

constexpr int kOpenedString = 2640;
constexpr int kEnterString = 866;
constexpr int kLaterString = 2641;

}  // namespace

Ref<GuildBossHintLayer> GuildBossHintLayer::create(const std::string& bossName, int bossIndex) {
    auto box = make<GuildBossHintLayer>(bossName, bossIndex);
    // init returns true even without its layout, so a box with no children is the sign that
    // building failed.
    return box->children().empty() ? nullptr : box;
}

bool GuildBossHintLayer::init() {
    Widget* root = addCenteredLayout("guild_boss_hint_layer");
    if (!root) return true;
    root->get<Text>("desc_0")->setText(tr(kOpenedString, bossName_));
    Widget* enter = root->get("btn_enter");
    setCaption(*enter, tr(kEnterString));
    enter->onTap([boss = boss_] {
        GuildMgr::Inst()->Send_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_REQUEST(boss);
        HintMgr::Inst()->CloseGuildBossHintLayer();
    });
    Widget* later = root->get("btn_close");
    setCaption(*later, tr(kLaterString));
    later->onTap([] { HintMgr::Inst()->CloseGuildBossHintLayer(); });
    return true;
}
