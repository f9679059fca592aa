/*
 * Builds the tabs of the guild window with a panel for each, switches between them and passes on
 * redraws and count-down ticks. A switch goes through SetLayerTag, which may refuse it, makes the
 * tab's own preparations and requests, selects the page and then draws it. Later news comes in
 * through UpdatePanelView, which draws a page only while it is visible. The figures themselves
 * stay in GuildMgr.
 */
#include "guild/guild_info_layer.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_info_panel.h"
#include "guild/guild_log_panel.h"
#include "guild/guild_mission_panel.h"
#include "guild/guild_relation_panel.h"
#include "guild/guild_store_panel.h"

using namespace engine;

namespace {

constexpr int kTabCaptionBase = 800;
constexpr int kNoStoreString = 858;
constexpr int kLowestStoreLevel = 2;
constexpr float kTabFontSize = 26;
constexpr const char* kDissolveKey = "dissolve";

using PanelFactory = Ref<BasePanel> (*)(Widget& page);

// Gives the different panel classes one function type, so a single table can build them all.
template <class Panel>
Ref<BasePanel> makePanel(Widget& page) {
    return make<Panel>(page);
}

// Indexed by tab number, so the order must match GuildMgr's tab constants. infoPanel and
// SetLayerTag cast by those constants without a check, and a swapped entry would be cast to the
// wrong class.
constexpr std::array<PanelFactory, GuildMgr::kTabCount> kPanels{
    makePanel<GuildInfoPanel>, makePanel<GuildRelationPanel>, makePanel<GuildMissionPanel>,
    makePanel<GuildStorePanel>, makePanel<GuildLogPanel>};

}  // namespace

bool GuildInfoLayer::init() {
    setCascadeOpacity(true);
    setOpacity(255);
    Widget* layout = addLayout(*this, "guild_info_layer");
    if (!layout) return true;
    Node* root = layout->get<Node>("guild_layer_info");
    root->get("btn_close")->onTap([] { CloseButtonCallBack(); });
    for (int tab = 0; tab < GuildMgr::kTabCount; ++tab) {
        Widget* page = root->get(numbered("panel_", tab));
        tabs_.addPair(*root, "layer_tag_", page, tr(kTabCaptionBase + tab), {.fontSize = kTabFontSize});
        if (kPanels[tab]) panels_[tab] = kPanels[tab](*page);
    }
    tabs_.onTap([this](int tab) { TagBtuuonCallBack(tab); });
    // Goes through the ordinary switch once the pages are paired. The current tab is still -1, so
    // the same-tab test lets it pass.
    SetLayerTag(GuildMgr::kInfoTab);
    return true;
}

void GuildInfoLayer::CloseButtonCallBack() {
    GuildMgr::Inst()->CloseGuildInfoLayer();
}

void GuildInfoLayer::TagBtuuonCallBack(int tab) {
    SetLayerTag(tab);
}

BasePanel* GuildInfoLayer::panel(int tab) const {
    // Numbers outside the tabs give null, among them the -1 that currentTab returns before the
    // first switch.
    return tab >= 0 && tab < GuildMgr::kTabCount ? panels_[tab].get() : nullptr;
}

GuildInfoPanel* GuildInfoLayer::infoPanel() const {
    return static_cast<GuildInfoPanel*>(panel(GuildMgr::kInfoTab));
}

void GuildInfoLayer::SetLayerTag(int tab) {
    // A tap on the open tab ends here, so it neither repeats a request nor clears the log.
    if (tab < 0 || tab >= tabs_.count() || tab == tabs_.current()) return;
    GuildMgr* guild = GuildMgr::Inst();
    switch (tab) {
        case GuildMgr::kInfoTab:
            // A one-time order waiting in the manager. It is reset before the building window
            // opens, so the next visit to this tab does not open it again.
            if (guild->infoPanelBtnFunc() == 1) {
                guild->resetInfoPanelBtnFunc();
                guild->CreateGuildBuildLayer();
            }
            break;
        case GuildMgr::kBossTab:
            if (panels_[tab]) static_cast<GuildMissionPanel*>(panels_[tab].get())->resetSelection();
            guild->Send_MSG_CS_GUILD_BOSS_STATE_REQUEST();
            break;
        case GuildMgr::kStoreTab:
            // Level 1 is refused and level 2 let in. The return comes before the selection, so the
            // earlier tab stays open.
            if (guild->guildInfo().level < kLowestStoreLevel) {
                // A box left over from an earlier question must not answer this one.
                HintMgr::Inst()->ClenanEventListener();
                HintMgr::Inst()->ShowHint(HintKind::Box, tr(kNoStoreString));
                return;
            }
            break;
        case GuildMgr::kLogTab:
            // Both the panel's lines and the manager's go, and the page returns to 0, before the
            // request is sent, so the reply starts from an empty log.
            if (panels_[tab]) static_cast<GuildLogPanel*>(panels_[tab].get())->CleanLogView();
            guild->ClearGuildLogData();
            guild->setLogPage(0);
            guild->Send_MSG_CS_GUILD_LOG_REQUEST();
            break;
        default:
            break;
    }
    // Selected before the panel draws, so currentTab already names the new tab by then.
    tabs_.select(tab);
    // The log waits for its reply.
    if (tab != GuildMgr::kLogTab && panels_[tab]) panels_[tab]->UpdatePanelView();
}

void GuildInfoLayer::UpdatePanelView(int tab) {
    BasePanel* shown = panel(tab);
    if (shown && tabs_.at(tab).page->isVisible()) shown->UpdatePanelView();
}

void GuildInfoLayer::updateRelationMark(int kind) {
    if (panels_[GuildMgr::kRelationsTab])
        static_cast<GuildRelationPanel*>(panels_[GuildMgr::kRelationsTab].get())->updateRelationMark(kind);
}

void GuildInfoLayer::updateDisolveState() {
    // 0 shows as a second of its own, and a count renewed keeps its beat.
    startCountDown(*this, kDissolveKey, GuildMgr::Inst()->guildInfo().dissolveCountdown,
                   [this](int secondsLeft) { updateDisolveStateSchedule(secondsLeft); }, {},
                   {.keepBeat = true, .doneAfterZero = true, .callNow = false});
}

void GuildInfoLayer::updateDisolveStateSchedule(int secondsLeft) {
    // Shown on the info tab only, which starts the count afresh whenever it shows.
    GuildInfoPanel* info = infoPanel();
    // Under another tab the tick draws nothing but the count runs on. When the dissolution has
    // been called off, the next tick with the info tab showing stops the count, by the same key
    // that started it.
    if (!info || !tabs_.at(GuildMgr::kInfoTab).page->isVisible()) return;
    if (GuildMgr::Inst()->guildInfo().dissolving)
        info->updateDisolvingLabel(secondsLeft);
    else
        unschedule(kDissolveKey);
}
