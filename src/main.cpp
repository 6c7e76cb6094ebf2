#include "platform/Runtime.h"

int main()
{
    Runtime runtime(1);
    runtime.RunFrames(10, 1.0f / 60);
    return 0;
}
