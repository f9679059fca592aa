// One blocking HTTP transfer into a file; the downloader's worker runs them one after another.
#pragma once

#include <atomic>
#include <string>

#include "net/http_downloader.h"

namespace net {

struct TransferSettings {
    int stallSeconds = httpDownloader::kDefaultTimeOut;
    int kilobytesPerSecond = 0;
    httpDownloader::Progress progress;
};

// Receives into `path` + "_" and renames that on success, so `path` never holds part of a file and a
// failure leaves it alone. Breaks off once `cancelled` is set.
httpDownloader::Outcome fetchToFile(const std::string& url, const std::string& path,
                                    const TransferSettings& settings, const std::atomic<bool>& cancelled);

}  // namespace net
