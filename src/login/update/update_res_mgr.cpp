/*
 * Collects file paths without duplicates, downloads them and then enters the game. dispatch
 * expands a kind and an id into the files that belong to it. startUpdate requests every queued
 * path and starts a timer; each finished or refused request raises reported_, and the timer moves
 * the bar until all have reported. Fill the queue before startUpdate: a path added later would be
 * waited for but not requested.
 */
#include "login/update/update_res_mgr.h"

#include <fmt/format.h>

#include "base/text.h"
#include "common/loading/loading_mgr.h"
#include "login/flow/login_mgr.h"
#include "net/http_downloader.h"

namespace {

constexpr const char* kTimerKey = "updateresmgr";
constexpr float kCheckSeconds = 1;

constexpr std::string_view kRoleFolder = "android/zhcn/role/";
constexpr std::string_view kSheetFormats[] = {"plist", "pvr.ccz"};
constexpr int kSexes[] = {0, 1};
constexpr int kPlayerActions = 7;
constexpr int kMonsterActions[] = {0, 1, 3, 4, 5};

int getResId(std::string_view path) {
    // Reads what follows the last slash, so "weapon/12" gives 12. Without a slash, npos + 1 wraps
    // to 0 and the whole path is read.
    return base::toInt(path.substr(path.rfind('/') + 1));
}

}  // namespace

UpdateResMgr* UpdateResMgr::inst() {
    return base::singleton<UpdateResMgr>();
}

void UpdateResMgr::dispatch(std::string_view path, std::string_view kind) {
    const int id = getResId(path);
    if (kind == "npc") queueNpc(id);
    if (kind == "monster") queueMonster(id);
    if (kind == "player") queueBodyPart(kind, "", id);
    // Wings and weapons repeat their kind in the sheet names, players do not: id 12, sex 1, action
    // 3 gives weapon00121_3.plist here and 00121_3.plist for a player.
    if (kind == "wings" || kind == "weapon") queueBodyPart(kind, kind, id);
}

void UpdateResMgr::queueNpc(int id) {
    for (const char* format : {"plist", "pvr.ccz", "xml"}) {
        addUpdateQueue(fmt::format("{}npc/npc{:04}.{}", kRoleFolder, id, format));
    }
}

void UpdateResMgr::queueMonster(int id) {
    const auto folder = fmt::format("{}monster/{:04}/", kRoleFolder, id);
    // One configuration plus two formats of five actions makes 11 files for each monster.
    addUpdateQueue(folder + "config.xml");
    for (const auto format : kSheetFormats) {
        for (const int action : kMonsterActions) {
            addUpdateQueue(fmt::format("{}{:04}_{}.{}", folder, id, action, format));
        }
    }
}

void UpdateResMgr::queueBodyPart(std::string_view kind, std::string_view sheetPrefix, int id) {
    const auto folder = fmt::format("{}{}/{:04}/", kRoleFolder, kind, id);
    for (const int sex : kSexes) addUpdateQueue(fmt::format("{}config_{}.xml", folder, sex));
    for (const auto format : kSheetFormats) {
        for (int action = 0; action < kPlayerActions; ++action) {
            for (const int sex : kSexes) {
                addUpdateQueue(
                    fmt::format("{}{}{:04}{}_{}.{}", folder, sheetPrefix, id, sex, action, format));
            }
        }
    }
}

void UpdateResMgr::addUpdateQueue(const std::string& path) {
    if (!isExistQueue(path, Queue::Download)) downloads_.push_back(path);
}

void UpdateResMgr::addRemoveQueue(const std::string& path) {
    if (!isExistQueue(path, Queue::Remove)) removals_.push_back(path);
}

bool UpdateResMgr::isExistQueue(const std::string& path, Queue queue) const {
    const auto& paths = queue == Queue::Download ? downloads_ : removals_;
    return std::ranges::find(paths, path) != paths.end();
}

void UpdateResMgr::clearQueue() {
    downloads_.clear();
    removals_.clear();
    reported_ = 0;
    setIsRunning(false);
    unschedule(kTimerKey);
}

void UpdateResMgr::startUpdate() {
    if (downloads_.empty()) return LoginMgr::Inst()->EnterGame();
    LoadingMgr::Inst()->SetLoading(LoadingType::FullScreen);
    schedule(kTimerKey, kCheckSeconds, [this](float) { update(); });
    // Reset before the loop, because a refused path is counted while the loop still runs.
    reported_ = 0;
    setIsRunning(true);
    for (const auto& path : downloads_) {
        const int queued =
            httpDownloader::Inst()->AsyncDownloadEx(path, [this](bool) { plusHasDownloadNum(); });
        // A refused path must count as well, or the total would not be reached and the game not
        // entered.
        if (queued == httpDownloader::kBadPath) plusHasDownloadNum();
    }
}

void UpdateResMgr::plusHasDownloadNum() {
    // The limit keeps a report that arrives after clearQueue at 0, since the queue is then empty.
    reported_ = std::min(reported_ + 1, downloads_.size());
}

void UpdateResMgr::update() {
    // With 3 of 4 files reported the bar shows 75. startUpdate starts no timer for an empty queue,
    // and clearQueue stops it, so the divisor is not zero here.
    LoadingMgr::Inst()->SetLoadintExp(100.0f * reported_ / downloads_.size());
    if (reported_ < downloads_.size()) return;
    clearQueue();
    LoginMgr::Inst()->EnterGame();
}
