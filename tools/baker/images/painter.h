// Paints resolved layers.
#pragma once

#include "baker/core/job.h"
#include "baker/images/layer.h"

namespace baker {

Picture paint(const Layer& layer, Job& job);

}  // namespace baker
