#pragma once

#include "platform/Component.h"
#include "platform/PointerListener.h"

// A click target of the advert canvas's developer corner (the box behind the chance label);
// a click on it does nothing.
class adTest : public ComponentOf<adTest>, public PointerListener {};
