// The step that bakes the features' layouts.
#pragma once

#include "baker/core/bakery.h"
#include "baker/images/image_catalog.h"

namespace baker {

void addLayoutJobs(Bakery& bakery, const ImageCatalog& images);

}  // namespace baker
