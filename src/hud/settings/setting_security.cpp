/*
 * Switches between seven security panels by the buttons inside them. init looks for every link's
 * tag in every panel and binds the buttons it finds, so the layout decides which steps a panel
 * offers.
 */
#include "hud/settings/setting_security.h"

#include <array>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"

using namespace engine;

namespace {

constexpr int kStepCount = 7;

// The layout gives each button the tag of what it does.
struct Link {
    int tag;
    int step;
    int text;
};
// Tags 1, 6 and 7 share step 2 and its caption, and tag 4 leads back to step 0.
constexpr std::array<Link, 9> kLinks{{{0, 1, 331},
                                      {1, 2, 332},
                                      {2, 3, 333},
                                      {3, 4, 334},
                                      {4, 0, 335},
                                      {5, 5, 336},
                                      {6, 2, 332},
                                      {7, 2, 332},
                                      {31, 6, 337}}};

Widget* stepPanel(Widget& page, int step) {
    return page.get(numbered("security_layer_", step));
}

void showStep(Widget& page, int shown) {
    // Shows one panel and hides the others; a number outside 0 to 6 would hide them all.
    for (int step = 0; step < kStepCount; ++step) stepPanel(page, step)->setVisible(step == shown);
}

}  // namespace

bool SettingSecurity::init() {
    Widget& page = layout();
    for (int step = 0; step < kStepCount; ++step) {
        for (const Link& link : kLinks) {
            auto* button = stepPanel(page, step)->childByTag<Button>(link.tag);
            // A panel holds only some of the tags, so a missing button is normal.
            if (!button) continue;
            setCaption(*button, tr(link.text), 20);
            button->onTap([&page, link] { showStep(page, link.step); });
        }
    }
    showStep(page, 0);
    return true;
}
