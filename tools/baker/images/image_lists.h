// The step that paints what the features' image lists declare.
#pragma once

#include "baker/core/bakery.h"
#include "baker/images/image_catalog.h"

namespace baker {

ImageCatalog addImageJobs(Bakery& bakery);

}  // namespace baker
