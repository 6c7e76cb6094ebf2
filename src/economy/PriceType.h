#pragma once

#include <cstdint>

// The currency a price label shows.
enum class PriceType : int32_t { Gold = 0, Diamond = 1 };
