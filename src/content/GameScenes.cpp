#include "content/GameScenes.h"

#include "platform/Runtime.h"

void RegisterGameScenes(Runtime& runtime)
{
    runtime.RegisterScene("Main", [](Scene&) {});
}
