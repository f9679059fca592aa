/*
 * Shows an NPC's speech with a two-column grid of tappable options in a scroll view. The window is
 * filled from outside after init: the name first, then one pushBackUI call for each line. Options
 * are clones of a hidden model from the layout, and rows_ carries the grid's height from one line
 * to the next. Tapping an option sends its command to MissionMgr and closes the window.
 */
#include "hud/missions/npc_dialogua_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "hud/missions/mission_mgr.h"

using namespace engine;

namespace {

constexpr int kSpeechIndentText = 31306;
constexpr int kWrapColumns = 100;
constexpr int kColumns = 2;
constexpr float kFirstColumnShift = -50;
constexpr float kColumnWidth = 235;
constexpr float kRowHeight = 50;
constexpr Color kOptionColor{162, 255, 0};

}  // namespace

bool NpcDialoguaLayer::init() {
    Widget* root = addLayout(*this, "npc_task_dialogue_layer");
    if (!root) return false;
    panel_ = root->get("Panel");
    panel_->get("close")->onTap([] { MissionMgr::Inst()->CloseNpcDialoguaDlg(); });
    panel_->get<Text>("npc_dialogur")->setText("");
    optionModel_ = panel_->get("point");
    optionModel_->setVisible(false);
    scroll_ = panel_->get<ScrollView>("ScrollView");
    // One parent for all options, so that moving it shifts the whole grid.
    options_ = scroll_->add<Node>();
    return true;
}

void NpcDialoguaLayer::SetNpcName(std::string_view name) {
    panel_->get<Text>("npc_name")->setText(name);
}

// An element's place in its line is its place in the grid. The options of a later line start a new row.
void NpcDialoguaLayer::pushBackUI(const NpcSolver::Line& line) {
    // Taken before the loop, because addOption advances rows_ while the line is still being
    // placed.
    const int firstRow = rows_;
    for (int i = 0; i < std::ssize(line); ++i) {
        const NpcSolver::uiTag& tag = line[i];
        const std::string text = util::multStr(tag.text, kWrapColumns);
        if (tag.kind == NpcSolver::uiTag::kText) showSpeech(text);
        // In a first line of text, link, link, the links have i = 1 and 2, which gives column 1 of
        // row 0 and column 0 of row 1. The next line then starts at row 2.
        if (tag.kind == NpcSolver::uiTag::kLink)
            addOption(text, tag.command, i % kColumns, firstRow + i / kColumns);
    }
    scroll_->setInnerSize({scroll_->width(), static_cast<float>(rows_) * kRowHeight});
    // Rows hang downwards from this node, so it sits at the top edge of the inner area and has to
    // move up whenever that area grows.
    options_->setY(scroll_->innerSize().height);
    scroll_->scrollToTop();
}

void NpcDialoguaLayer::showSpeech(std::string text) {
    // Removes only the first line feed; later ones still break the speech.
    if (const size_t lineFeed = text.find('\n'); lineFeed != std::string::npos) text.erase(lineFeed, 1);
    panel_->get<Text>("npc_dialogur")->setText(tr(kSpeechIndentText) + text);
}

void NpcDialoguaLayer::addOption(std::string_view text, const std::string& command, int column, int row) {
    Widget* option = options_->addChild(optionModel_->clone());
    option->setVisible(true);
    // Offsets count from the model's own position: column 1 of row 2 lies -50 + 235 = 185 across
    // and 50 * 2.5 = 125 down.
    option->setPosition(option->position() +
                        Vec2(kFirstColumnShift + kColumnWidth * static_cast<float>(column),
                             -kRowHeight * (static_cast<float>(row) + 0.5f)));
    option->add<Text>(text, 24, kOptionColor)->place(option->get("point_text")->position(), kLeft);
    // Copies the command, since the line it came from is gone by the time of a tap.
    option->onTap([command] {
        MissionMgr::Inst()->solveNpcCmd(command);
        MissionMgr::Inst()->CloseNpcDialoguaDlg();
    });
    rows_ = row + 1;
}
