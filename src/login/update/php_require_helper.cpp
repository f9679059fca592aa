/*
 * Checks the online version, applies missing patches one by one and then enters the login state.
 * The answer to retryPHPRequire sets the patch numbers and the server list; patchUpdate downloads
 * and unpacks one archive, and each success posts the call for the next. Download callbacks hand
 * interface work and the next step to the main thread. A failed version check offers another
 * request, a failed patch a restart.
 */
#include "login/update/php_require_helper.h"

#include <fmt/format.h>

#include <cstdio>

#include "base/files.h"
#include "base/log.h"
#include "common/loading/loading_mgr.h"
#include "common/state/game_enviroment.h"
#include "common/state/game_state_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "engine/io/http_client.h"
#include "engine/io/resources.h"
#include "engine/time/timers.h"
#include "login/flow/game_login_in.h"
#include "login/session/prompts.h"
#include "login/update/web_documents.h"
#include "net/http_downloader.h"
#include "platform/crash_log.h"

namespace {

constexpr int kUpdateFailedText = 991101;
constexpr int kUpdatingText = 991201;
constexpr int kRestartNeededText = 991202;

constexpr const char* kVersionFile = "ver";
constexpr int kFullPercent = 100;
constexpr double kBytesPerKilobyte = 1024;

int readLocalPatch() {
    // A missing, unreadable or invalid file counts as patch 0, so patching begins with 0001.zip.
    if (!engine::resources::exists(kVersionFile)) return 0;
    const auto local = login::parseVersionDocument(engine::resources::read(kVersionFile).value_or(""));
    return local ? local->patch : 0;
}

void listServers(const std::vector<login::ServerInfo>& servers) {
    // A repeated version check would otherwise list its servers on top of the earlier ones.
    gameLoginIn::Inst()->clearServers();
    for (const auto& server : servers) gameLoginIn::Inst()->AddServerInfo(servers.size(), server);
}

void promptUpdateRetry() {
    LoadingMgr::Inst()->DidLoading(true);
    promptRestart(kUpdateFailedText);
}

}  // namespace

phpRequireHelper* phpRequireHelper::Inst() {
    return base::singleton<phpRequireHelper>();
}

void phpRequireHelper::retryPHPRequire() {
    platform::crashLog("retryPHPRequire", "begin");
    engine::http::get(gameEnviroment::Inst()->GetVersionPHPUrl(), *this,
                      [this](const auto& response) { onVersionPHPCompleted(response); });
    LoadingMgr::Inst()->SetLoading(LoadingType::Spinner);
}

void phpRequireHelper::onVersionPHPCompleted(const engine::http::Response& response) {
    LoadingMgr::Inst()->DidLoading();
    // A failed request and an answer that is no JSON object are treated alike: the button of the
    // box asks again.
    const auto online = response.succeeded ? login::parseVersionDocument(response.body) : std::nullopt;
    if (!online) return showPrompt(kUpdateFailedText, [this] { retryPHPRequire(); });
    platform::crashLog("onVersionPHPCompleted", "responsed successed!");
    platform::crashLog("onVersionPHPCompleted responsed content:", response.body);
    base::logDebug("downURL: " + online->downloadUrl);

    // The raw text is kept because readLocalPatch parses the saved file with the same parser at
    // the next start.
    document_ = response.body;
    downloadUrl_ = online->downloadUrl;
    localPatch_ = readLocalPatch();
    onlinePatch_ = online->patch;
    libraryReplaced_ = false;
    listServers(online->servers);
    platform::setCrashValue("pathVerReport",
                            fmt::format("patchVerOnline:{}, patchVerLocal:{} ", onlinePatch_, localPatch_));

    httpDownloader* downloader = httpDownloader::Inst();
    downloader->SetTimeOut(httpDownloader::kDefaultTimeOut);
    downloader->SetSpeedLimit(0);
    downloader->setBaseUrl(online->patchUrl);
    LoadingMgr::Inst()->SetLoading(LoadingType::FullScreen);
    LoadingMgr::Inst()->SetTips(tr(kUpdatingText));
    patchUpdate(localPatch_);
}

void phpRequireHelper::patchUpdate(int applied) {
    // With local patch 3 and online patch 5, this fetches 0004.zip and 0005.zip and stops at 5. A
    // local number equal to or above the online one finishes without a download.
    if (applied >= onlinePatch_) return engine::postToMainThread([this] { finish(); });
    const std::string archive = fmt::format("{:04}.zip", applied + 1);
    // Set before the download starts, so that this archive is counted from zero.
    downloadProgress(applied);
    const int queued = httpDownloader::Inst()->AsyncDownloadEx(archive, [=, this](bool downloaded) {
        // Unpacking runs inside the download callback and only its outcome is posted, so
        // libraryReplaced_ is set before finish can read it.
        if (!downloaded || !unpack(archive)) return engine::postToMainThread(promptUpdateRetry);
        engine::postToMainThread([=, this] { patchUpdate(applied + 1); });
    });
    if (queued == httpDownloader::kBadPath) promptUpdateRetry();
}

// The archive goes in any case: a broken one would otherwise count as downloaded at every start.
bool phpRequireHelper::unpack(const std::string& archive) {
    const std::string& folder = engine::resources::writableFolder();
    const auto result = util::unzipFile(folder + archive, folder, [this](const std::string& name) {
        base::logDebug("onExtratFile: " + name);
        // Only noted here, as later archives may still follow; finish acts on it. The entry name
        // must match in full.
        if (name == kReplacementLibrary) libraryReplaced_ = true;
    });
    std::remove((folder + archive).c_str());
    return result == util::kUnzipped;
}

// Each archive gets a progress function with counters of its own, which only the worker thread touches.
void phpRequireHelper::downloadProgress(int applied) {
    // Counts the archives of this run, not patch numbers: local patch 3 with 4 applied gives 1.
    const double archivesBefore = static_cast<double>(applied) - localPatch_;
    httpDownloader::Inst()->setProgress(
        [=, this, lastPercent = 0, lastBytes = int64_t{0}](int64_t total, int64_t received) mutable {
            // A total of 0 or less gives 0 percent, which avoids the division and posts nothing.
            const int percent = total > 0 ? static_cast<int>(received * kFullPercent / total) : 0;
            // Only a rise to a new whole percent is posted, which keeps the main thread from being
            // flooded with small reports.
            if (percent <= lastPercent) return;
            lastPercent = percent;
            // Sends the bytes since the last post, not the sum: with 10000 in total, going from
            // 1000 (10%) to 1100 (11%) posts 100.
            engine::postToMainThread([=, this, bytes = received - std::exchange(lastBytes, received)] {
                showProgress(archivesBefore + static_cast<double>(percent) / kFullPercent, bytes);
            });
        });
}

void phpRequireHelper::showProgress(double archivesDone, int64_t bytes) const {
    // With local patch 3, online patch 5 and the second archive half done, archivesDone is 1.5 and
    // the result 75. The divisor is above zero because patchUpdate downloads only while the online
    // number is higher.
    const double percent = archivesDone * kFullPercent / (static_cast<double>(onlinePatch_) - localPatch_);
    LoadingMgr::Inst()->SetLoadintExp(static_cast<float>(percent));
    LoadingMgr::Inst()->SetTips(fmt::format("{}[{}%] - {:16.2f}KB", tr(kUpdatingText),
                                            static_cast<int>(percent), bytes / kBytesPerKilobyte));
}

void phpRequireHelper::finish() {
    LoadingMgr::Inst()->DidLoading(true);
    // Saved before the restart prompt, so that the restarted program finds the new patch number.
    // Saving any earlier would make an interrupted update look complete.
    saveVerJson();
    if (libraryReplaced_) return promptRestart(kRestartNeededText);
    gameStateMgr::Inst()->SetGameState(gameState::kLogin);
}

void phpRequireHelper::saveVerJson() {
    const std::string path = engine::resources::writableFolder() + kVersionFile;
    // Moves the text out and leaves document_ empty. A failed write is only logged, and the login
    // goes on.
    if (!base::writeFileAtomically(path, std::exchange(document_, {}))) {
        base::logWarning("cannot write " + path + "; the patches will be fetched again");
    }
}
