#pragma once

#include "platform/Component.h"
#include "platform/PointerListener.h"

// A click target on the advert canvas's test button; the button's own click asks for an advert,
// this one does nothing.
class adTestLoad : public ComponentOf<adTestLoad>, public PointerListener {};
