/*
 * Builds the table of world steps by passing one WorldSteps through every feature's wiring
 * function and returning it filled.
 */
#include "app/wiring/wiring.h"

namespace app {

WorldSteps wireFeatures() {
    WorldSteps steps;
    wireCommon(steps);
    wireLogin(steps);
    wireWorld(steps);
    wireHud(steps);
    wireMainScreen(steps);
    wireItems(steps);
    wireSocial(steps);
    wireGuild(steps);
    wireShop(steps);
    wireActivity(steps);
    return steps;
}

}  // namespace app
