// The version check and the patch update, which lead from the start-up state to the login state.
#pragma once

#include <cstdint>
#include <string>

#include "base/lifetime.h"

namespace engine::http {
struct Response;
}

class phpRequireHelper : public base::Watchable {
public:
    // A patch that holds this file replaces the program itself, which only a restart of the host can do.
    static constexpr const char* kReplacementLibrary = "libtilerealm.so";

    static phpRequireHelper* Inst();

    // Fetches the version document; everything else follows from its answer.
    void retryPHPRequire();
    // Where the world fetches what is not packaged.
    const std::string& downloadUrl() const { return downloadUrl_; }

private:
    void onVersionPHPCompleted(const engine::http::Response& response);
    // Applies the patch after `applied` and goes on from there, or finishes when none is left.
    void patchUpdate(int applied);
    bool unpack(const std::string& archive);
    void downloadProgress(int applied);
    void showProgress(double archivesDone, int64_t bytes) const;
    void finish();
    void saveVerJson();

    std::string document_;  // Becomes the local version file once every patch is applied.
    std::string downloadUrl_;
    int localPatch_ = 0;
    int onlinePatch_ = 0;
    bool libraryReplaced_ = false;
};
