/*
 * Opens the kingdom war window when the server's message comes and fills it from the parsed body.
 * handleMessage passes the message to NetMgr, whose table, given in the constructor, leads to the
 * handler. The handler sets the time, then the guild, then the figures, and skips what the body
 * does not give.
 */
#include "activity/kingdom_war/kindom_war_mgr.h"

#include "activity/kingdom_war/kindom_war_layer.h"
#include "activity/kingdom_war/kindom_war_protocol.h"
#include "base/format.h"
#include "base/text.h"
#include "common/tables/string_table.h"

namespace {

constexpr int kDaysText = 31408;
constexpr int kWithinADayText = 31409;
constexpr int kFirstStateText = 31400;
constexpr int kCountText = 31410;
constexpr int kWindowZ = 3;
constexpr int kMinutesADay = 1440;

}  // namespace

KindomWarMgr* KindomWarMgr::Inst() {
    return base::singleton<KindomWarMgr>();
}

KindomWarMgr::KindomWarMgr()
    : NetMgr({{kingdom_war::kInfo, &KindomWarMgr::handle_MSG_SC_WINGARE_QUESTION}}) {}

// The connection offers it only the id that it registered.
int KindomWarMgr::handleMessage(const netMessage& message) {
    if (!connection()) return kNoConnection;
    const int result = NetMgr::handleMessage(message);
    return result == kNotMine ? kConsumed : result;
}

KindomWarLayer* KindomWarMgr::CreateKindomWarLayer() {
    return window_.openIn(*UINode::Inst(), kWindowZ);
}

void KindomWarMgr::CloseKindomWarLayer() {
    window_.close();
}

int KindomWarMgr::handle_MSG_SC_WINGARE_QUESTION(const netMessage& message) {
    const kingdom_war::Info info = kingdom_war::parseInfo(message.body());
    // Opened before the contents are looked at, so a message without names or numbers still brings
    // up the window.
    KindomWarLayer* window = CreateKindomWarLayer();
    if (!window) return kConsumed;
    if (!info.numbers.empty()) {
        const auto number = [&](size_t index) {
            // A number that the body lacks reads as 0.
            return index < info.numbers.size() ? info.numbers[index] : 0;
        };
        // Whole days, rounded down: 3000 minutes give 2 and 1440 give 1, while 1439 give 0 and so
        // the text for less than a day.
        const int days = number(0) / kMinutesADay;
        std::string time = days != 0 ? tr(kDaysText, days) : tr(kWithinADayText);
        time += "[" + tr(shiftedId(kFirstStateText, number(1))) + "]" + base::format("%d", number(2)) +
                tr(kCountText);
        window->setKQTime(time);
    }
    if (info.names.empty()) return kConsumed;
    window->setHHName(info.names[0]);
    // The guild's name, then one name a figure: middle, left, right.
    const size_t count = info.names.size();
    // One name is the guild alone. Five or more would run past kPlaces and the three figures, so
    // then too only the guild is shown.
    if (count < 2 || count > 4) return kConsumed;
    constexpr int kPlaces[] = {KindomWarLayer::kMiddle, KindomWarLayer::kLeft, KindomWarLayer::kRight};
    for (size_t index = 1; index < count; ++index) {
        // Names run one ahead of figures, as the guild comes first: names[1] belongs to figures[0]
        // and goes to the middle. With three names the right place is left as it was.
        const auto& figure = info.figures[index - 1];
        window->SetConfig(kPlaces[index - 1], info.names[index], figure.prefix, figure.packed,
                          figure.packed2);
    }
    return kConsumed;
}
