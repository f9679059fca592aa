#include "net/http_downloader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>

#include "base/files.h"
#include "standin/link/web_server.h"
#include "support/driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Downloader : public testing::Test {
protected:
    Downloader() { downloader.setBaseUrl(web.url()); }

    int fetch(const std::string& path, uint16_t priority = 0) {
        return downloader.AsyncDownloadEx(path, recorder(path), priority);
    }

    httpDownloader::Completion recorder(const std::string& name) {
        return [this, name](bool succeeded) { reports.push_back(name + (succeeded ? "" : " failed")); };
    }

    void finish() {
        driver.waitFor([this] { return downloader.isIdle(); });
        driver.step(2);
    }

    // Keeps the worker inside a transfer of "first" until `release` is counted down.
    void occupyWorker() {
        web.onRequest([this](const std::string&) { release.wait(); });
        fetch("first");
        driver.waitFor([this] { return !web.requests().empty(); });
    }

    std::optional<std::string> stored(const std::string& path) const {
        return base::readFile(driver.writableFolder() + path);
    }

    harness::Driver driver;
    std::latch release{1};
    standin::WebServer web;
    httpDownloader downloader;
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(Downloader, FetchesOnceIntoNewFolders) {
    const std::string content(100'000, 'x');
    std::atomic<int64_t> received = 0;
    downloader.setProgress([&](int64_t, int64_t bytes) { received = bytes; });
    web.put("a/b/file", content);

    EXPECT_EQ(fetch("a/b/file"), 1);
    EXPECT_THAT(reports, IsEmpty());
    finish();
    EXPECT_EQ(stored("a/b/file"), content);
    EXPECT_EQ(received, 100'000);

    fetch("a/b/file");
    fetch("wire_keys");
    EXPECT_THAT(reports, ElementsAre("a/b/file", "a/b/file", "wire_keys"));
    EXPECT_THAT(web.requests(), ElementsAre("a/b/file"));
}

TEST_F(Downloader, HigherPrioritiesOvertakeAndEqualOnesKeepTheirOrder) {
    occupyWorker();
    fetch("zero", 0);
    fetch("five", 5);
    fetch("five_too", 5);
    fetch("one", 1);
    downloader.SetSpeedLimit(100);
    downloader.SetTimeOut(10);
    release.count_down();
    finish();
    EXPECT_THAT(web.requests(), ElementsAre("first", "five", "five_too", "one", "zero"));
}

TEST_F(Downloader, FailureLeavesTheFinalPathAlone) {
    driver.writeFile("good", "kept");
    downloader.asyncDownload(web.url() + "good", driver.writableFolder() + "good", recorder("good"));
    fetch("missing");
    finish();
    EXPECT_THAT(reports, ElementsAre("good failed", "missing failed"));
    EXPECT_EQ(downloader.lastOutcome().httpStatus, 404);
    EXPECT_EQ(stored("good"), "kept");
    EXPECT_EQ(stored("missing"), std::nullopt);
}

TEST_F(Downloader, DroppedRequestsAreNeverReported) {
    occupyWorker();
    fetch("cleaned_up");
    downloader.CleanupAllDownload();
    fetch("queued");
    downloader.EnableDownload(false);
    EXPECT_EQ(
        downloader.asyncDownload(web.url() + "late", driver.writableFolder() + "late", recorder("late")), 2);
    release.count_down();
    finish();
    EXPECT_THAT(reports, ElementsAre("first failed", "queued failed"));
}

TEST_F(Downloader, RefusesPathsThatLeaveTheWritableFolderOrAreTooLong) {
    std::string deep = "file";
    for (int i = 0; i < 32; ++i) deep.insert(0, "d/");
    for (const std::string& path :
         std::vector<std::string>{"", "/etc/passwd", "../x", "a/../../x", deep, std::string(256, 'x')}) {
        EXPECT_EQ(fetch(path), -1) << path;
    }
    finish();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(web.requests(), IsEmpty());
}

TEST_F(Downloader, AnAddressCannotNameALocalFile) {
    driver.writeFile("private/secret", "text");
    downloader.setBaseUrl("file://" + driver.writableFolder() + "private/");
    fetch("secret");
    finish();
    EXPECT_THAT(reports, ElementsAre("secret failed"));
    EXPECT_EQ(stored("secret_"), "");
}
