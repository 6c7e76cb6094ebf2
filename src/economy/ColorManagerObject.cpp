/*
 * Publishes the palette through a shared pointer for its lifetime.
 */
#include "economy/ColorManagerObject.h"

void ColorManagerObject::Awake()
{
    instance = this;
}

void ColorManagerObject::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}
