// Bakes small projects in a scratch folder and looks at the results.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "baker/interface_steps.h"
#include "baker/source/json.h"
#include "baker/world/world_step.h"

namespace baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Baker : public testing::Test {
protected:
    Baker() {
        std::string name = (std::filesystem::temp_directory_path() / "tilerealm-baker-XXXXXX").string();
        folder_ = mkdtemp(name.data());
    }
    ~Baker() override { std::filesystem::remove_all(folder_); }

    Path source(const std::string& name) const { return folder_ / "assets" / name; }
    Path output(const std::string& name) const { return folder_ / "build/resources/android/zhcn" / name; }
    void write(const std::string& name, std::string_view text) const { writeFile(source(name), text); }
    Picture picture(const std::string& name) const { return Picture::decode(readFile(output(name))); }

    std::vector<std::string> bake(void (*runSteps)(Bakery&) = runInterfaceSteps) {
        Bakery bakery(folder_, folder_ / "build");
        runSteps(bakery);
        bakery.finish();
        jobsRun = bakery.jobsRun();
        return bakery.errors();
    }

    int jobsRun = 0;

private:
    Path folder_;
};

std::array<int, 4> channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

TEST_F(Baker, MergesTheTablesOfAllFeatures) {
    write("a/strings.txt", "// Comment\n20 Twenty\n3 \"Gold: \"\n");
    write("b/shop_strings.txt", "20 Twenty\n7 Seven\n");
    write("a/colors.txt", "5 #ff8000\n");
    write("a/rules.txt", "[2]\nFirst\n\nSecond\n[1]\nOnly\n");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(readFile(output("data_config/string_table.txt")), "3#Gold: \n7#Seven\n20#Twenty\n");
    EXPECT_EQ(readFile(output("data_config/color.txt")), "5,255,128,0\n");
    EXPECT_EQ(readFile(output("data_config/rule_table.txt")),
              "begin-1\nOnly\nend\nbegin-2\nFirst\nSecond\nend\n");
}

TEST_F(Baker, RefusesClashesAndNamesBothSides) {
    const std::array<std::string, 3> cases[] = {
        {"strings.txt", "1 Yes", "1 No"},
        {"images.txt", "dot 2x2 = clear", "dot 3x3 = clear"},
        {"styles.json", "{big: {fontSize: 30}}", "{big: {fontSize: 40}}"},
        {"tables/items.txt", "1", "2"},
    };
    for (const auto& [file, first, second] : cases) {
        write("a/" + file, first);
        write("b/" + file, second);
        EXPECT_THAT(bake(), ElementsAre(AllOf(HasSubstr("a/" + file), HasSubstr("b/" + file))));
        std::filesystem::remove_all(source(""));
    }
}

TEST_F(Baker, ABadSourceGivesItsFileAndLine) {
    const std::array<std::string, 3> cases[] = {
        {"strings.txt", "1 Fine\n2 Rank #1", "'#'"},
        {"strings.txt", "\nten Ten", "not an id"},
        {"rules.txt", "[1]\nAsk a friend", "'end'"},
        {"sounds.txt", "\nx.wav = soundfx/none.ogg", "soundfx/none.ogg"},
        {"images.txt", "\nx 4x4 = sparkle", "unknown source 'sparkle'"},
        {"images.txt", "\nx 4x4 = fill mauve", "unknown colour 'mauve'"},
        {"images.txt", "\nx 4x4 = clear wobble=2", "no parameter 'wobble'"},
        {"images.txt", "\nx 4x4 = image x", "made from itself"},
        {"images.txt", "\nx = icon 66", "no icon 66"},
        {"layouts/x.json", "{type: \"node\"\n name: \"x\"}", "expected ','"},
        {"layouts/x.json", "{type: \"node\",\n fontSize: 3}", "unknown key 'fontSize'"},
        {"layouts/x.json", "{type: \"node\", children: [\n{type: \"knob\"}]}", "unknown type 'knob'"},
        {"layouts/x.json", "{type: \"node\",\n style: \"loud\"}", "unknown style 'loud'"},
        {"layouts/x.json", "{type: \"image\",\n image: \"none\"}", "unknown image 'none'"},
        {"layouts/x.json", "{type: \"node\",\n name: \"$who\"}", "unknown variable 'who'"},
        {"layouts/x.json", "{type: \"node\", children: [\n{type: \"node\", pos: \"50%\"}]}", "no size"},
        {"layouts/x.json", "{type: \"a\",\n define: {a: {type: \"a\"}}}", "uses itself"},
    };
    for (const auto& [file, text, message] : cases) {
        write("a/" + file, text);
        EXPECT_THAT(bake(), ElementsAre(AllOf(HasSubstr("a/" + file + ":2: "), HasSubstr(message))));
        std::filesystem::remove(source("a/" + file));
    }
}

TEST_F(Baker, ExpandsTemplatesStylesAndRepeats) {
    write("skin/images.txt", "in ui\nback 8x8 slice=3,2 = clear");
    write("skin/styles.json", R"({
        loud: {fontSize: 30, color: "#f00"},
        box: {params: {title: null}, type: "panel", image: "back", size: [200, 100], children: [
            "...", {if: "$title", type: "text", style: "loud", fontSize: 12, text: "$title", at: "top", pos: [0, -5]}]},
    })");
    write("a/layouts/x.json", R"({type: "box", title: "Hi", size: [300, "50%"], children: [
        {type: "node", name: "n${i*2}", repeat: 3, from: 1, columns: 2, pos: ["10%", "100%-20"], step: [40, -50]},
        {type: "box", image: null, repeat: [{id: 7}], tag: "$id"},
    ]})");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(readFile(output("ui/x.json")), Json::parse(R"(
        {type: "panel", image: "android/zhcn/ui/back.pvr.ccz", size: [300, 320], slice: [3, 2, 3, 2], children: [
            {type: "node", name: "n2", pos: [30, 300]},
            {type: "node", name: "n4", pos: [70, 300]},
            {type: "node", name: "n6", pos: [30, 250]},
            {type: "panel", size: [200, 100], tag: 7},
            {type: "text", fontSize: 12, color: [255, 0, 0], text: "Hi", pos: [150, 315], anchor: [0.5, 1]}]})",
                                                         "")
                                                 .dump());
}

TEST_F(Baker, AShortImageNamePrefersTheFeaturesOwn) {
    write("a/images.txt", "in a\nline 1x1 = clear");
    write("b/images.txt", "in b\nline 1x1 = clear");
    write("b/layouts/b.json", R"({type: "image", image: "line"})");
    write("c/layouts/c.json", R"({type: "image", image: "line"})");
    EXPECT_THAT(bake(), ElementsAre(AllOf(HasSubstr("c.json:1"), HasSubstr("may be"))));
    EXPECT_THAT(readFile(output("ui/b.json")), HasSubstr("zhcn/b/line.pvr.ccz"));
}

TEST_F(Baker, PaintsLayersForEveryNameOfARange) {
    write("a/square.svg", R"(<!-- params: color -->
        <svg width="$w" height="$h"><rect width="$w" height="$h" fill="${color*0.5}"/></svg>)");
    write("a/images.txt",
          "def marked back mark = fill $back | square $mark size=50% at=2,2\n"
          "p{09..10}_{a,b} 8x8 = marked {#f00,#00ff0080} {j:#fff,#0000c8}");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_THAT(channels(picture("p09_a.pvr.ccz").at(0, 7)), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(channels(picture("p10_a.pvr.ccz").at(7, 4)), ElementsAre(0, 255, 0, 128));
    EXPECT_THAT(channels(picture("p09_b.pvr.ccz").at(7, 0)), ElementsAre(0, 0, 100, 255));
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    write("a/images.txt", "one 2x2 = clear\ntwo 2x2 = clear");
    write("a/tables/t.txt", "old");
    ASSERT_THAT(bake(), IsEmpty());
    bake();
    EXPECT_EQ(jobsRun, 0);

    write("a/tables/t.txt", "newer");
    std::filesystem::remove(output("one.pvr.ccz"));
    bake();
    EXPECT_EQ(jobsRun, 2);
    EXPECT_EQ(readFile(output("data_config/t.txt")), "newer");

    write("a/images.txt", "one 3x2 = clear\nbroken");
    EXPECT_EQ(bake().size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(output("two.pvr.ccz")));

    write("a/images.txt", "one 3x2 = clear");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(picture("one.pvr.ccz").width(), 3);
    EXPECT_FALSE(std::filesystem::exists(output("two.pvr.ccz")));
}

void runWorldStep(Bakery& bakery) {
    bakery.runStep("world", addWorldJobs);
}

TEST_F(Baker, AMapBlocksFeetAndClosedPocketsAndCoversWhatIsBehind) {
    write("world/scenery.txt", "ground grass grassland 16-31\nprop oak grassland 252 foot=1,1\n");
    const std::string map =
        "map 8,16 Small Wood ground=grass tree=packaged\nput oak 2,10\nblock box 6,0 6,15\n";
    write("world/maps/T001.txt", map + "portal 0,0 T002\n");
    ASSERT_THAT(bake(runWorldStep), IsEmpty());
    const std::string cells = readFile(output("scene/map/T001/T001.map"));
    ASSERT_EQ(cells.size(), 52U + 8 * 16 * 12);
    const auto coverAndObstacle = [&](int x, int y) { return cells.substr(52 + (x * 16 + y) * 12, 2); };
    EXPECT_EQ(coverAndObstacle(2, 10), std::string("\0\x80", 2));
    EXPECT_EQ(coverAndObstacle(2, 7), std::string("\x80\0", 2));
    EXPECT_EQ(coverAndObstacle(2, 11), std::string("\0\0", 2));
    EXPECT_EQ(coverAndObstacle(7, 3), std::string("\0\x80", 2));
    EXPECT_EQ(picture("scene/map/T001/m0_0.pvr").width(), 512);
    EXPECT_EQ(readFile(output("data_config/scene_node.txt")), "T001,Small Wood,0,0,T002\n");

    write("world/maps/T001.txt", map + "portal 0,0 T002\nportal 7,3 T003\n");
    EXPECT_THAT(bake(runWorldStep),
                ElementsAre(AllOf(HasSubstr("T001.txt:5"), HasSubstr("cannot be reached"))));
}

TEST_F(Baker, EachKindOfAnimationStatesItsOriginItsOwnWay) {
    write("a/box.anim.svg",
          R"(<svg width="10" height="20"><rect width="10" height="20" fill="$color"/></svg>)");
    const std::string box = " frames=2 = a/box.anim.svg color=#ff0000 pivot=0.5,1 at={0..8},0\n";
    write("a/animations.txt",
          "monster 1" + box + "effect portal" + box + "ui 7" + box + "ui 8 = a/box.anim.svg\n");
    EXPECT_THAT(bake(runWorldStep), ElementsAre(AllOf(HasSubstr("animations.txt:4"), HasSubstr("color"))));
    EXPECT_THAT(readFile(output("role/monster/0001/config.xml")),
                AllOf(HasSubstr(R"(height="-20")"), HasSubstr(R"(offsets="5,20|1,20|5,20|)")));
    EXPECT_THAT(readFile(output("effect/portal/config.xml")), HasSubstr(R"(offsets="-5,-20|-1,-20")"));
    const Picture second = picture("ui/ui/anim_ui/0007/01.pvr.ccz");
    EXPECT_EQ(second.height(), 40);
    EXPECT_EQ(second.visibleBounds().x, second.width() / 2 - 1);
}

}  // namespace
}  // namespace baker
