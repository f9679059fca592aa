/*
 * Downloads one address with libcurl into a temporary file and gives it its final name only when
 * everything worked. fetchToFile owns the file and judges the result, while transfer sets up and
 * runs a single curl handle. Progress and cancelling share one callback, which curl calls on the
 * same thread during the transfer.
 */
#include "net/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdio>

#include "base/log.h"

namespace net {
namespace {

using Outcome = httpDownloader::Outcome;

constexpr int kBytesPerKilobyte = 1024;
// Used for failures of the local file; the non-zero code makes succeeded() false.
constexpr Outcome kCannotWrite{.code = CURLE_WRITE_ERROR, .httpStatus = 0};

// Holds references only, so both targets must outlive curl_easy_perform.
struct Watch {
    const httpDownloader::Progress& progress;
    const std::atomic<bool>& cancelled;
};

// Any result but 0 makes libcurl abort the transfer with an error code, which is how `cancelled`
// breaks it off.
int onProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& watch = *static_cast<Watch*>(context);
    if (watch.progress) watch.progress(total, received);
    return watch.cancelled ? 1 : 0;
}

Outcome transfer(const std::string& url, FILE* file, const TransferSettings& settings,
                 const std::atomic<bool>& cancelled) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {.code = CURLE_FAILED_INIT, .httpStatus = 0};
    Watch watch{settings.progress, cancelled};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The address comes from a server, and must not be able to name a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // With no write function set, libcurl writes to this FILE with fwrite.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    // Keeps libcurl from using signals for its timeouts, which do not go together with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Progress is off by default, and without this line onProgress would not run, so cancelling
    // would not work either.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watch);
    // Gives up when the speed stays below 1 byte per second for this many seconds. It limits
    // stalls, not the whole duration.
    if (settings.stallSeconds > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long{settings.stallSeconds});
    }
    if (settings.kilobytesPerSecond > 0) {
        // libcurl counts in bytes per second: a setting of 100 becomes 102400.
        curl_easy_setopt(curl, CURLOPT_MAX_RECV_SPEED_LARGE,
                         curl_off_t{settings.kilobytesPerSecond} * kBytesPerKilobyte);
    }
    const CURLcode code = curl_easy_perform(curl);
    // Stays 0 when no response came. A 404 still yields code 0 from libcurl, so the status has to
    // be judged as well.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {code, static_cast<int>(status)};
}

}  // namespace

Outcome fetchToFile(const std::string& url, const std::string& path, const TransferSettings& settings,
                    const std::atomic<bool>& cancelled) {
    const std::string temporary = path + "_";
    // Opening for writing empties what an earlier failed attempt left under this name.
    FILE* file = std::fopen(temporary.c_str(), "wbe");
    if (!file) {
        base::logWarning("httpDownloader: fopen() failed in downloadWorker().");
        return kCannotWrite;
    }
    base::logDebug(fmt::format("httpDownloader: begin download - [{}]", url));
    Outcome outcome = transfer(url, file, settings, cancelled);
    // Closed whatever the outcome, and before the rename. fclose writes out the last buffered
    // bytes, so a full disk may show only here.
    const bool written = std::fclose(file) == 0;
    // The order of the tests matters: the rename is reached only after a good transfer and a good
    // close.
    if (outcome.succeeded() && (!written || std::rename(temporary.c_str(), path.c_str()) != 0)) {
        outcome = kCannotWrite;
    }
    if (outcome.succeeded()) {
        base::logDebug(fmt::format("httpDownloader: downloading completed: {}", path));
    } else {
        base::logInfo(fmt::format("httpDownloader: curl was failed.[{}][{}][{}]. abort!", outcome.code, url,
                                  outcome.httpStatus));
    }
    return outcome;
}

}  // namespace net
