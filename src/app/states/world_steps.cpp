/*
 * Keeps one step for each place and runs them by the places' numbers, whatever the order in which
 * the features joined.
 */
#include "app/states/world_steps.h"

#include <span>

namespace app {
namespace {

void runInOrder(std::span<const WorldSteps::Step> steps) {
    for (const WorldSteps::Step& step : steps) {
        if (step) step();  // a place stays empty until its feature joins
    }
}

}  // namespace

// A second step for the same place replaces the first, and at() throws for a place out of range.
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
