/*
 * Makes one star twinkle by writing a cosine of game time, with its own random rate and phase,
 * into the sprite's opacity.
 */
#include "space/Star.h"

#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

void Star::Awake()
{
    starSpriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    shainingSpeed = Random::Range(1.0f, 2.0f);
    offset = 2 * std::numbers::pi_v<float> * Random::value();
}

void Star::Update()
{
    float a = std::cos(Time::time() * shainingSpeed + offset);
    // The cosine exceeds 0.5 within 60 degrees either side of its peak, 120 of 360 degrees.
    if (a > 0.5f)
        a = 1;
    lightStrength = a;
    if (SpriteRenderer* sprite = starSpriteRenderer.get())
        sprite->color = Color(1, 1, 1, a);
}
