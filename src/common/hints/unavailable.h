// The answer of a control that has no feature behind it.
#pragma once

// Shows "That is not available yet." as a hint line.
void showUnavailable();
