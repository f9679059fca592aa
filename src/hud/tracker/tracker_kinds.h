// The arguments of an update of the activity tracker.
#pragma once

namespace tracker {

enum Kind { kTower = 0, kEscort = 1, kBrawl = 2, kCampBattle = 3, kKindCount };
// A start takes the activity's seconds and counts them down.
enum Update { kStart = 1, kRedraw = 2 };

}  // namespace tracker
