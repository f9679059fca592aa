// One text as mission, NPC, chat and colour mark-up and as a format, down to the widgets of the last two.
// The mission and NPC windows are built by messages, and so belong to that fuzzer.

#include "base/format.h"
#include "common/util/util.h"
#include "common/widgets/multi_line_color_text.h"
#include "fuzz/targets/lenient_game.h"
#include "fuzz/targets/target.h"
#include "hud/missions/mission_solver.h"
#include "hud/missions/npc_solver.h"
#include "social/chat/chat_msg_item.h"

namespace fuzz {
namespace {

constexpr float kRowWidth = 300;
constexpr int kFontSize = 20;
// Widgets cost a hundred times what parsing does, and find nothing more in a long text than in a short one.
constexpr size_t kLongestShownText = 160;

void parse(std::string_view text) {
    missionSolver missions;
    missions.SetMissionString(text);
    for (const auto& [type, mission] : missions.GetMissInfo()) {
        mission.titleText();
        mission.descriptionText();
    }

    NpcSolver npc;
    for (int lines = npc.SetMissionString(text); lines >= 0; --lines) npc.GetNextLineTags();

    for (const auto& token : chat::parseMarkup(text)) require(chat::isValid(token), "chat tokens are valid");
    MultiLineColorText::breakIntoRows(text, kRowWidth, engine::kWhite);
    MultiLineColorText::RemoveColorFlag(text);
    util::multStr(text, kFontSize);
    base::format(text, -7, "name", 2.5, INT64_MIN);
}

void show(const std::string& text) {
    const auto type = static_cast<ChatMsgItem::MsgType>(text.size() % 3);
    const auto channel = static_cast<int>(text.size() / 3 % chat::kChannelCount);
    ChatMsgItem::create(ChatLine{.channel = channel, .isSelf = text.size() % 2 == 0, .text = text}, type);
    ChatMsgItem::create(PrivateLine{.partnerName = "Mira", .text = text}, type);
    ChatMsgItem::create(text, type);
    MultiLineColorText::AnalyStr(text, kRowWidth, kFontSize, engine::kWhite);
}

class MarkupTarget : public Target {
public:
    MarkupTarget() { tolerateFaults(game_); }

    void run(std::string_view input) override {
        parse(input);
        if (input.size() <= kLongestShownText) show(std::string(input));
        game_.step();
    }

private:
    harness::Game game_{gameState::kNone};
};

}  // namespace

std::unique_ptr<Target> makeMarkupTarget() {
    return std::make_unique<MarkupTarget>();
}

}  // namespace fuzz
