/*
 * Makes one star twinkle by writing a cosine of game time into its sprite's alpha each frame.
 */
#include "space/Star.h"

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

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
    // The cosine exceeds 0.5 within 60 degrees of its peak, 120 of 360 degrees.
    if (a > 0.5f)
        a = 1;
    lightStrength = a;
    if (SpriteRenderer* sprite = starSpriteRenderer.get())
        sprite->color = Color(1, 1, 1, a);
}
