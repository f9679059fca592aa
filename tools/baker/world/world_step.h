// The step that bakes the maps of assets/world/maps/ and every feature's animations.txt.
#pragma once

namespace baker {

class Bakery;

void addWorldJobs(Bakery& bakery);

}  // namespace baker
