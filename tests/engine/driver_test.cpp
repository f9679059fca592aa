// The harness must fail where a player would, or every scenario built on it proves nothing.
#include "support/driver.h"

#include <gtest/gtest-spi.h>

#include "engine/ui/widgets.h"

namespace engine {
namespace {

// The button sits at the same spot in each window built here, so of two open windows the later one
// covers the earlier one's button exactly.
Layer* openWindow(Node& parent, std::function<void()> onClose) {
    auto* window = parent.add<Layer>();
    window->blockTouches();
    auto* button = window->add<Button>();
    button->setName("close");
    button->setSize({100, 40});
    button->setPosition({300, 300});
    button->onTap(std::move(onClose));
    return window;
}

TEST(Driver, TapsInTheTopmostWindowAndNotThroughIt) {
    harness::Driver driver;
    std::string tapped;
    Layer* lower = openWindow(driver.scene(), [&] { tapped += "lower "; });
    lower->setName("lower");
    lower->add<Text>("Leave")->setPosition({300, 300});
    Layer* upper = openWindow(driver.scene(), [&] { tapped += "upper "; });

    // Both windows hold a "close", and the plain name has to resolve to the one that a finger
    // would reach.
    driver.tap("close");
    EXPECT_NONFATAL_FAILURE(driver.tap("lower/close"), "is taken by");
    EXPECT_NONFATAL_FAILURE(driver.tapText("Leave"), "is taken by");
    // Hiding the upper window uncovers the lower button. "Leave" lies over that button, so tapping
    // the text presses it and appends "lower ".
    upper->setVisible(false);
    driver.tapText("Leave");

    EXPECT_EQ(tapped, "upper lower ");
}

TEST(Driver, FailsOnWhatIsNotThere) {
    harness::Driver driver;
    Layer* window = openWindow(driver.scene(), [] {});
    // The button moves along with its window to x = 2300: it stays in the tree, but no player
    // could see it.
    window->setX(2000);

    EXPECT_NONFATAL_FAILURE(driver.tap("close"), "is not shown");
    EXPECT_NONFATAL_FAILURE(driver.type("text"), "Nothing is being edited");
    EXPECT_NONFATAL_FAILURE(make<Image>("no/such.png"), "no/such.png");
    EXPECT_NONFATAL_FAILURE(window->get("absent"), "absent");
}

}  // namespace
}  // namespace engine
