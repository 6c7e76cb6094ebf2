/*
 * Maps a policy word to its enum value by exact, case-sensitive comparison; an empty or unknown
 * word gives nullopt.
 */
#include "autoplay/ShoppingPolicy.h"

std::optional<ShoppingPolicy> ShoppingPolicyNamed(std::string_view name)
{
    if (name == "default")
        return ShoppingPolicy::standard;
    if (name == "income")
        return ShoppingPolicy::income;
    if (name == "none")
        return ShoppingPolicy::none;
    if (name == "stay")
        return ShoppingPolicy::stay;
    return std::nullopt;
}
