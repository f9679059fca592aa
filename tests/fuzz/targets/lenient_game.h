// Prepares the client for input that is faulty on purpose.
#pragma once

#include "net/http_downloader.h"
#include "support/game_test.h"

namespace fuzz {

inline void tolerateFaults(harness::Game& game) {
    using enum base::Problem;
    for (const auto problem : {MissingFile, BadFile, MissingWidget, MissingString, BadFormat})
        game.allowProblem(problem);
    base::setLogSink([](base::LogLevel, std::string_view) {});
    // Nothing listens there: downloads fail at once, and none leaves the machine.
    httpDownloader::Inst()->setBaseUrl("http://127.0.0.1:1/");
}

}  // namespace fuzz
