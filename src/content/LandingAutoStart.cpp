#include "content/LandingAutoStart.h"

#include "battle/Base.h"

void LandingAutoStart::Start()
{
    Invoke(&LandingAutoStart::Land, delay);
}

void LandingAutoStart::Land()
{
    if (Base::instance)
        Base::instance->SwitchOn();
}
