#pragma once

#include <string>

// One line about the landing in the active scene, for headless runs:
// "waves cleared: 3, gold earned: 41, base life: 0/10, damage: gun 120.0 (75%), laser 40.0 (25%)".
// Gold earned counts kill and mining gold of every wave record of the landing; the life of a
// destroyed base reads 0. The damage lists each unlocked main weapon (and any other that dealt
// damage) with its total over all waves of the landing and its share of it. Without any landing
// (no input reached the ship-go button) it says so.
std::string LandingSummary();
