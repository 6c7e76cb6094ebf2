#pragma once

#include <cstdint>

// Whether the upgrade panel is open.
enum class UpdateManagerEnum : int32_t { Show = 0, Hide = 1 };

// What the upgrade tree sells: levels for gold during a landing, or saved levels for mother-ship
// diamonds.
enum class UpdateType : int32_t { temporary = 0, permanent = 1 };
