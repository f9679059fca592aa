// What the host is told about the main player.
#pragma once

struct PlayerSample;

void notifyEnteredGame(const PlayerSample& sample);
void notifyLevelChanged(int level);
