#include "activity/instances/run_windows.h"

#include "base/not_built.h"

void RunResultLayer::UpdateItems(std::string_view) {
    NOT_BUILT();
}
