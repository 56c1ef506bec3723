#pragma once

// Deletes the game singletons that a new run's reset touches (the score counters, speed and boosts, the
// entities, the camera zoom, the fish's facade, the season) and then the sound stack.
void deleteRunStack();
