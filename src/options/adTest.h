#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerListener.h"

// A click target of the advert canvas's developer corner (the box behind the chance label);
// a click on it does nothing.
class adTest : public ComponentOf<adTest>, public PointerListener {};
