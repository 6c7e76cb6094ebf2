#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerListener.h"

// A click target on the advert canvas's test button; the button's own click asks for an advert,
// this one does nothing.
class adTestLoad : public ComponentOf<adTestLoad>, public PointerListener {};
