// Fetches resource files into the writable folder, one at a time, on a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class httpDownloader {
public:
    // Runs on the main thread with whether the file is there now. Wrap it in guarded() if its owner may die.
    using Completion = std::function<void(bool succeeded)>;
    // Runs on the worker thread. `total` is 0 while the size is unknown.
    using Progress = std::function<void(int64_t total, int64_t received)>;

    static constexpr int kAccepted = 1;
    static constexpr int kDisabled = 2;
    static constexpr int kBadPath = -1;
    static constexpr int kPresent = 1;
    static constexpr int kMissing = 2;
    static constexpr int kDefaultTimeOut = 30;

    static httpDownloader* Inst();
    httpDownloader();
    ~httpDownloader();
    // Breaks off a running transfer and ends the thread for good. Happens by itself when the program ends.
    void shutDown();

    // Fetches base URL + `path` to writable folder + `path`; higher priorities go first. A file that is
    // present already is reported at once, inside this call. `done` is never called after kBadPath, nor for a
    // request dropped because downloading is disabled.
    int AsyncDownloadEx(const std::string& path, Completion done, uint16_t priority = 0);
    // kAccepted, or kDisabled when the request was dropped.
    int asyncDownload(const std::string& url, const std::string& localPath, Completion done,
                      uint16_t priority = 0);
    // kPresent, kBadPath, or kMissing once the file's folders are made.
    int checkWriteDirsAndFiles(const std::string& path);

    // Gates new requests only: what is queued is still fetched.
    void EnableDownload(bool enabled);
    bool isEnabled() const;
    // Drops the waiting requests without reporting them.
    void CleanupAllDownload();
    // Whether nothing is queued or being fetched. Completions may still wait for their frame.
    bool isIdle() const;

    // The settings hold for later transfers.
    void setBaseUrl(std::string url);
    const std::string& baseUrl() const { return baseUrl_; }
    void setProgress(Progress progress);
    void SetTimeOut(int stalledSeconds);
    // 0 lifts the limit.
    void SetSpeedLimit(int kilobytesPerSecond);

    struct Outcome {
        int code = 0;  // libcurl's.
        int httpStatus = 200;

        bool succeeded() const { return code == 0 && httpStatus >= 200 && httpStatus <= 299; }
    };
    Outcome lastOutcome() const;

private:
    struct DownloadData;
    struct Shared;

    void downloadWorker();

    std::string baseUrl_;
    std::unique_ptr<Shared> shared_;
};
