/*
 * Loads one layout that holds many kinds of widget, wires a few of them together, works them
 * through the driver as a player would and then checks the results. The slider feeds the bar and
 * the number through its callback, so the number's final text vouches for the drag, the callback
 * and the digits at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets.h"
#include "support/driver.h"

namespace engine {
namespace {

TEST(Gallery, EveryKindOfWidgetLoadsAndWorks) {
    harness::Driver driver;
    Widget* gallery = driver.scene().addChild(loadLayout("android/zhcn/ui/widget_gallery.json"));
    ASSERT_NE(gallery, nullptr);
    gallery->get("dimmed")->setBright(false);
    auto* rich = gallery->get<Node>("rich_text_place")->add<RichText>();
    rich->addText("One line, ", 20);
    rich->addText("several ", 20, kYellow);
    rich->addText("colours", 20, kGreen);
    gallery->get<Slider>("slider")->onChange([&](int percent) {
        gallery->get<Bar>("bar")->setPercent(static_cast<float>(percent));
        gallery->get<Digits>("number")->setText(std::to_string(percent));
    });
    int picked = -1;
    gallery->get<ListView>("list")->onItemTap([&](int index) { picked = index; });
    driver.picture("gallery");

    driver.tap("check");
    driver.drag("slider", {70, 0});
    // The names count rows from one and the callback counts items from zero, so row_12 is expected
    // to arrive as 11.
    driver.tap("row_12/pick");
    driver.drag("pages", {-200, 0});
    driver.wheel("scroll", -1);
    driver.fill("name_box", "A name that is far too long for its box ");
    input::compose("nihao");
    driver.run(0.4f);
    driver.resize(1704, 960);
    driver.picture("gallery_used");

    EXPECT_TRUE(gallery->get<CheckBox>("check")->isChecked());
    EXPECT_EQ(driver.textOf("number"), "75");
    EXPECT_EQ(picked, 11);
    EXPECT_EQ(driver.textOf("pages"), "7 8 9 10 11 12");
    // The phrase runs across three separately coloured pieces, so it has to be matched against
    // their joined text.
    EXPECT_TRUE(driver.showsText("line, several colours"));
}

}  // namespace
}  // namespace engine
