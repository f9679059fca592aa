// Everything that the features declare in their lists and layouts.
#pragma once

#include "baker/core/bakery.h"

namespace baker {

// Bakes tables, plain files, sounds, images and layouts.
void runInterfaceSteps(Bakery& bakery);

}  // namespace baker
