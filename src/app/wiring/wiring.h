// Where the features join the application: one function, in one file, a feature. Each fills in its steps of
// the world state and sets the callbacks that lower layers offer. They run once at launch, before any patch
// is unpacked, so they must not load tables or layouts.
#pragma once

#include "app/states/world_steps.h"

namespace app {

WorldSteps wireFeatures();

void wireCommon(WorldSteps& steps);
void wireLogin(WorldSteps& steps);
void wireWorld(WorldSteps& steps);
void wireHud(WorldSteps& steps);
void wireMainScreen(WorldSteps& steps);
void wireItems(WorldSteps& steps);
void wireSocial(WorldSteps& steps);
void wireGuild(WorldSteps& steps);
void wireShop(WorldSteps& steps);
void wireActivity(WorldSteps& steps);

}  // namespace app
