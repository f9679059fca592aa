/*
 * Works out which of a cell's eight neighbours a walker can step onto, as one bit each.
 */
#include "world/map/map_data_2d.h"

uint8_t mapData2D::walkableSteps(int x, int y) const {
    const auto free = [&](int cellX, int cellY) {
        return cellX >= 0 && cellY >= 0 && cellX < getMapDataCols() && cellY < getMapDataRows() &&
               !isObstacle(cellX, cellY);
    };
    uint8_t steps = 0;
    for (int index = 0; index < 8; ++index) {
        const auto [dx, dy] = kWalkSteps[index];
        if (!free(x + dx, y + dy)) continue;
        // With an obstacle only at (x + 1, y), bits 0, 4 and 5 stay clear and the result is 0xCE.
        const bool cutsCorner =
            index >= kFirstDiagonalStep && (isObstacle(x, y + dy) || isObstacle(x + dx, y));
        if (!cutsCorner) steps |= 1U << index;
    }
    return steps;
}
