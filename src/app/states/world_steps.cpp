#include "app/states/world_steps.h"

#include <span>

#include "base/not_built.h"

namespace app {
namespace {

void runInOrder(std::span<const WorldSteps::Step> steps) {
    for (const WorldSteps::Step& step : steps) {
        if (step) {
            step();
        } else {
            NOT_BUILT("a step that no feature has filled in");
        }
    }
}

}  // namespace

void WorldSteps::on(Enter place, Step step) {
    entering_.at(static_cast<size_t>(place)) = std::move(step);
}
void WorldSteps::on(Leave place, Step step) {
    leaving_.at(static_cast<size_t>(place)) = std::move(step);
}
void WorldSteps::enter() const {
    runInOrder(entering_);
}
void WorldSteps::leave() const {
    runInOrder(leaving_);
}

}  // namespace app
