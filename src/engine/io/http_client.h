// Fetches small documents over http and https in the background, with certificates checked.
#pragma once

#include <functional>
#include <string>

#include "base/lifetime.h"

namespace engine::http {

struct Response {
    bool succeeded = false;  // the transfer completed with a 2xx status
    long status = 0;
    std::string body;
    std::string error;
};

// Calls back on the main thread in a later frame, unless `owner` is gone by then.
void get(std::string url, const base::Watchable& owner, std::function<void(const Response&)> done);
// Blocks until every request has its answer, so that the next frame delivers them. For stepped runs.
void waitForAnswers();
// Abandons what is under way and ends the worker.
void shutDown();

}  // namespace engine::http
