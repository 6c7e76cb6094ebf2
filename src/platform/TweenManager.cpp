/*
 * Both methods have empty bodies, so calling them changes nothing.
 */
#include "platform/TweenManager.h"

void TweenManager::Tick(float, float) {}

void TweenManager::Clear() {}
