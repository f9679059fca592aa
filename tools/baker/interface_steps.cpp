/*
 * Registers the baking steps; the images step must come before the layouts step, because it fills
 * the catalog that addLayoutJobs is given.
 */
#include "baker/interface_steps.h"

#include "baker/images/image_lists.h"
#include "baker/layouts/layouts.h"
#include "baker/lists/lists.h"

namespace baker {

void runInterfaceSteps(Bakery& bakery) {
    bakery.runStep("lists", addTableJobs);
    bakery.runStep("lists", addCopyJobs);
    bakery.runStep("lists", addSoundJobs);
    ImageCatalog images;
    bakery.runStep("images", [&](Bakery& step) { images = addImageJobs(step); });
    bakery.runStep("layouts", [&](Bakery& step) { addLayoutJobs(step, images); });
}

}  // namespace baker
