// An empty packaged and an empty writable folder for the engine, removed with the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "engine/io/resources.h"

// Points the engine's global resource folders at a fresh directory, so it has to exist before the
// code under test looks for files.
class ScratchFolders {
public:
    ScratchFolders() : root_(testing::TempDir() + "tilerealm-XXXXXX") {
        // mkdtemp writes the unique name over the X's in root_ itself, so the paths below are
        // right only after this call.
        EXPECT_NE(mkdtemp(root_.data()), nullptr);
        engine::resources::setFolders(packaged(), writable());
        engine::resources::addSearchPathInFront(writable());
    }
    // A copy would remove the same folder a second time, and too early.
    ScratchFolders(const ScratchFolders&) = delete;
    ~ScratchFolders() { std::filesystem::remove_all(root_); }

    std::string packaged(const std::string& path = "") const { return root_ + "/packaged/" + path; }
    std::string writable(const std::string& path = "") const { return root_ + "/writable/" + path; }

    void package(const std::string& path, std::string_view content) const {
        // A fatal assertion leaves only this function; the test itself goes on.
        ASSERT_TRUE(base::writeFileAtomically(packaged(path), content));
    }
    void packageTable(const std::string& fileName, std::string_view content) const {
        package("android/zhcn/data_config/" + fileName, content);
    }

private:
    std::string root_;
};
