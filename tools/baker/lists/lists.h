// The steps that merge the features' tables, and that copy their plain files and sounds.
#pragma once

#include "baker/core/bakery.h"

namespace baker {

// The string, colour and rule tables.
void addTableJobs(Bakery& bakery);
void addCopyJobs(Bakery& bakery);
void addSoundJobs(Bakery& bakery);

}  // namespace baker
