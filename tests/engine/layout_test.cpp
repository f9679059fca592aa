/*
 * Writes small layout files through the driver and loads them, to pin down what a good file turns
 * into and how a bad one is turned away. A good file gives a fresh tree on each load, in which the
 * list places its own children. A bad one gives null and a reported problem, which is announced to
 * the driver before the load.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets.h"
#include "support/driver.h"

namespace engine {
namespace {

TEST(Layout, EveryLoadIsATreeOfItsOwn) {
    harness::Driver driver;
    driver.writeFile("window.json", R"({"type": "panel", "size": [400, 300], "children": [
        {"type": "list", "name": "list", "size": [100, 100], "gap": 10, "align": "end", "children": [
            {"type": "panel", "size": [100, 30]},
            {"type": "button", "name": "row", "tag": 7, "size": [40, 20], "text": "Go"}]}]})");

    // This tree is changed and dropped; if loads shared nodes, the next one would read "Changed".
    loadLayout("window.json")->get<Button>("row")->setText("Changed");
    const auto window = loadLayout("window.json");

    const auto* row = window->get<Button>("row");
    EXPECT_EQ(row->text(), "Go");
    // Places count from the bottom left: x is 100 - 40 = 60 for the end alignment, and y is 100 -
    // 30 - 10 - 20 = 40, below the panel and the gap.
    EXPECT_EQ(row->bounds(), Rect(60, 40, 40, 20));
    EXPECT_EQ(window->get("list")->childByTag(7), row);
    // The row is a grandchild, and findChild looks no deeper than the direct children.
    EXPECT_EQ(window->findChild("row"), nullptr);
}

TEST(Layout, AMalformedFileIsReportedAndGivesNull) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += R"({"type": "panel", "children": [)";
    // Copied before the closing brackets are added, so one input breaks off inside 100,000 open
    // levels and the other is complete but nested too deeply to be accepted.
    const std::string unclosed = deep;
    for (int i = 0; i < 100'000; ++i) deep += "]}";
    const std::string files[] = {
        "",
        "[]",
        unclosed,
        deep,
        R"({"type": "node"})",
        R"({"type": "window"})",
        R"({"type": "panel", "children": [3]})",
        R"({"type": "panel", "children": {}})",
        R"({"type": "panel", "pos": [1]})",
        R"({"type": "panel", "size": [-1, 1e300]})",
        R"({"type": "panel", "tag": 1e20})",
        R"({"type": "text", "text": 5})",
        R"({"type": "text", "fontSize": 100000})",
        R"({"type": "text", "align": "middle"})",
        R"({"type": "digits", "first": ""})",
    };

    harness::Driver driver;
    int number = 0;
    for (const std::string& content : files) {
        const std::string path = "bad" + std::to_string(number++) + ".json";
        driver.writeFile(path, content);
        driver.expectProblem(base::Problem::BadFile, path);
        EXPECT_EQ(loadLayout(path), nullptr) << path;
    }
    driver.expectProblem(base::Problem::MissingFile, "none.json");
    EXPECT_EQ(loadLayout("none.json"), nullptr);
}

}  // namespace
}  // namespace engine
