/*
 * Queues download requests from callers and works through them on one worker thread. A request is
 * checked and its folders made on the caller's thread; the worker then picks it by priority,
 * fetches it without holding the lock, and posts the completion to the main thread. Queue,
 * settings and last outcome are shared under one mutex, while the stop flag is atomic so that a
 * running transfer can watch it. The base URL stays outside the mutex, because the worker only
 * sees finished addresses.
 */
#include "net/http_downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "engine/io/resources.h"
#include "engine/time/timers.h"
#include "net/http_transfer.h"

namespace {

// Start-up replaces it with the version document's addresses.
constexpr const char* kDefaultBaseUrl = "http://127.0.0.1/";
constexpr size_t kMaxRelativePath = 255;
constexpr size_t kMaxComponents = 32;
constexpr size_t kMaxAddress = 1023;

// The path is limited before it is joined to anything; the joined URL and local path are measured
// again in asyncDownload.
bool isAcceptable(const std::string& path) {
    return base::isSafeRelativePath(path) && path.size() <= kMaxRelativePath &&
           base::tokens(path, "/").size() <= kMaxComponents;
}

}  // namespace

struct httpDownloader::DownloadData {
    std::string url;
    std::string localPath;
    uint16_t priority = 0;
    Completion done;
};

// What the worker and the callers share. `stopping` is written under the mutex although it is
// atomic: otherwise the worker could test it, miss the notification and sleep on.
struct httpDownloader::Shared {
    std::thread worker;
    std::atomic<bool> stopping = false;

    std::mutex mutex;  // Guards everything below.
    std::condition_variable changed;
    std::vector<DownloadData> queue;
    bool enabled = true;
    bool transferring = false;
    net::TransferSettings settings;
    Outcome lastOutcome;
};

// The instance is never deleted, so its destructor does not run at exit and the atexit hook has to
// stop the worker.
httpDownloader* httpDownloader::Inst() {
    static httpDownloader* const instance = [] {
        auto* downloader = new httpDownloader;
        // A transfer must not run on while the libraries under it are taken down.
        std::atexit([] { Inst()->shutDown(); });
        return downloader;
    }();
    return instance;
}

// The thread starts last, since it uses `shared_` and libcurl at once.
httpDownloader::httpDownloader() : baseUrl_(kDefaultBaseUrl), shared_(std::make_unique<Shared>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    shared_->worker = std::thread(&httpDownloader::downloadWorker, this);
}

httpDownloader::~httpDownloader() {
    shutDown();
}

// May be called repeatedly, as a joined thread is no longer joinable. It must not be called from a
// Progress callback, because that runs on the worker, which cannot join itself.
void httpDownloader::shutDown() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->changed.notify_one();
    if (shared_->worker.joinable()) shared_->worker.join();
}

// A request dropped because downloading is disabled also returns kAccepted here; only
// asyncDownload tells the two apart.
int httpDownloader::AsyncDownloadEx(const std::string& path, Completion done, uint16_t priority) {
    const int state = checkWriteDirsAndFiles(path);
    if (state == kBadPath) return kBadPath;
    if (state == kPresent) {
        {
            const std::lock_guard lock(shared_->mutex);
            // The default outcome, code 0 with status 200, counts as a success.
            shared_->lastOutcome = {};
        }
        // Called after the lock is released, because `done` may well call the downloader again and
        // the mutex is not recursive.
        if (done) done(true);
        return kAccepted;
    }
    const auto localPath = engine::resources::writableFolder() + path;
    return asyncDownload(baseUrl_ + path, localPath, std::move(done), priority) == kBadPath ? kBadPath
                                                                                            : kAccepted;
}

// Makes no folders, so `localPath` must lie in an existing one. Duplicates are not merged: the
// same file asked for twice is queued twice.
int httpDownloader::asyncDownload(const std::string& url, const std::string& localPath, Completion done,
                                  uint16_t priority) {
    if (url.size() > kMaxAddress || localPath.size() > kMaxAddress) return kBadPath;
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->enabled) return kDisabled;
    shared_->queue.push_back({url, localPath, priority, std::move(done)});
    shared_->changed.notify_one();
    return kAccepted;
}

int httpDownloader::checkWriteDirsAndFiles(const std::string& path) {
    if (!isAcceptable(path)) return kBadPath;
    if (engine::resources::exists(path)) return kPresent;
    // For "a/b/c.png" this makes "a/b"; a bare file name needs no folder.
    if (const size_t slash = path.rfind('/'); slash != std::string::npos) {
        base::createFolders(engine::resources::writableFolder() + path.substr(0, slash));
    }
    return kMissing;
}

// Holds the lock except while waiting or transferring. On stopping it returns at once, and
// requests still queued are neither fetched nor reported.
void httpDownloader::downloadWorker() {
    auto& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.changed.wait(lock, [&] { return shared.stopping || !shared.queue.empty(); });
        if (shared.stopping) return;
        // Of equal priorities this finds the oldest.
        const auto next = std::ranges::max_element(shared.queue, {}, &DownloadData::priority);
        // Moved out before the erase, which would destroy the request or shift others into its
        // place.
        DownloadData download = std::move(*next);
        shared.queue.erase(next);
        // A copy, so setters called during the transfer take effect from the next one.
        const auto settings = shared.settings;
        // Set before the lock is released, so isIdle cannot see an empty queue and no transfer in
        // between.
        shared.transferring = true;

        lock.unlock();
        const Outcome outcome = net::fetchToFile(download.url, download.localPath, settings, shared.stopping);
        lock.lock();

        shared.lastOutcome = outcome;
        shared.transferring = false;
        // During shutdown the completion is dropped; otherwise it would be posted to a main thread
        // that is waiting in join or ending.
        if (download.done && !shared.stopping) {
            engine::postToMainThread(std::bind_front(std::move(download.done), outcome.succeeded()));
        }
    }
}

void httpDownloader::EnableDownload(bool enabled) {
    const std::lock_guard lock(shared_->mutex);
    shared_->enabled = enabled;
}

bool httpDownloader::isEnabled() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->enabled;
}

// A transfer already running has left the queue, so it goes on and still reports.
void httpDownloader::CleanupAllDownload() {
    const std::lock_guard lock(shared_->mutex);
    shared_->queue.clear();
}

bool httpDownloader::isIdle() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->queue.empty() && !shared_->transferring;
}

void httpDownloader::setBaseUrl(std::string url) {
    baseUrl_ = std::move(url);
}

// The callback runs without the lock. A running transfer keeps its own copy of the old one, so
// what that refers to must live until the transfer ends.
void httpDownloader::setProgress(Progress progress) {
    const std::lock_guard lock(shared_->mutex);
    shared_->settings.progress = std::move(progress);
}

// Zero or less turns the stall check off.
void httpDownloader::SetTimeOut(int stalledSeconds) {
    const std::lock_guard lock(shared_->mutex);
    shared_->settings.stallSeconds = stalledSeconds;
}

void httpDownloader::SetSpeedLimit(int kilobytesPerSecond) {
    const std::lock_guard lock(shared_->mutex);
    shared_->settings.kilobytesPerSecond = kilobytesPerSecond;
}

httpDownloader::Outcome httpDownloader::lastOutcome() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->lastOutcome;
}
