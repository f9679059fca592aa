/*
 * Sends a player short unasked messages and lets the console or the client's script answer call up
 * the same ones. The entry hook notes the role's level in a per-player state, and each tick
 * compares the present level with that note to find a milestone. Tips from entry, script and
 * console draw on one counter, so they go on in turn whichever of them asks.
 */
#include "standin/modules/guides/notice_module.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "standin/server/script.h"

namespace standin {
namespace {

enum MessageId { kPush = 953, kScriptAnswer = 5285 };
enum Script { kTipRequest = 600, kBanner = 888, kLevelGuide = 1111, kTip = 1211, kNotice = script::kNotice };
enum Push { kFieldBosses = 1, kActivities = 2 };

constexpr int kLevelsPerBanner = 10;

constexpr std::array kTips{
    "Hold a skill button to choose what it casts.",
    "A Swift Feather ends any long walk at once.",
    "Tap your portrait to call up the tool bar.",
    "Short of potions? Your bag has a store of its own.",
    "The Warehouse Keeper looks after what you cannot carry.",
};

struct Remarks {
    size_t tipsGiven = 0;
    int level = 0;
};

void sendLine(Player& player, Script subject, std::string text) {
    player.send(script::line(subject, std::move(text)));
}

// The counter keeps growing and the remainder picks the text: with five tips, the sixth call has 5
// % 5 = 0 and starts again at the first.
void giveTip(Player& player) {
    sendLine(player, kTip, kTips[player.state<Remarks>().tipsGiven++ % kTips.size()]);
}

// Pushes the brawl, on the timed tab.
void pushActivity(Player& player, bool opened) {
    player.send({.id = kPush, .recog = kActivities, .body = fmt::format("{:d};10=1", opened)});
}

std::string joined(const base::Fields& words) {
    return fmt::to_string(fmt::join(words, " "));
}

}  // namespace

NoticeModule::NoticeModule(Realm& realm) : Module(realm) {
    on(kScriptAnswer, [](Player& player, const Request& request) {
        if (request.recog == kTipRequest) giveTip(player);
    });
    command("tip", "shows the next tip in its bubble", [](Player& player, const auto&) { giveTip(player); });
    command("banner", "TEXT: shows a banner",
            [](Player& player, const base::Fields& words) { sendLine(player, kBanner, joined(words)); });
    command("notice", "TEXT: shows a box",
            [](Player& player, const base::Fields& words) { sendLine(player, kNotice, joined(words)); });
    command("guide", "opens the level guide",
            [](Player& player, const auto&) { sendLine(player, kLevelGuide, "open"); });
    command("dots", "1|0: pushes a field boss and an activity, or withdraws the activity",
            [](Player& player, const base::Fields& words) {
                if (words.number(0) != 0) player.send({.id = kPush, .recog = kFieldBosses, .body = "1"});
                pushActivity(player, words.number(0) != 0);
            });
}

void NoticeModule::onEnter(Player& player) {
    // Noted before the veteran check, for any role: left at 0, a role entering at level 30 would
    // get a banner on its first tick.
    player.state<Remarks>().level = player.role().level;
    if (!player.role().veteran) return;
    giveTip(player);
    pushActivity(player, true);
}

void NoticeModule::tick(Player& player, float) {
    const int level = player.role().level;
    const int before = std::exchange(player.state<Remarks>().level, level);
    // Whole division finds a crossed ten: 19 to 20 gives 2 > 1 and a banner, 20 to 21 none, 9 to
    // 31 a single one.
    if (level / kLevelsPerBanner > before / kLevelsPerBanner)
        sendLine(player, kBanner,
                 fmt::format("Word of {}'s deeds spreads through the realm!", player.role().name));
}

}  // namespace standin
