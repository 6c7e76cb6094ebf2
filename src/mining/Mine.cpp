/*
 * Awake puts the mine in the static slot of its type, and OnDestroy empties only a slot that still
 * points to it.
 */
#include "mining/Mine.h"

void Mine::Awake()
{
    if (thisMineType == MineType::Gold)
        goleMine = this;
    else
        diamondMine = this;
}

void Mine::OnDestroy()
{
    if (goleMine == this)
        goleMine = nullptr;
    if (diamondMine == this)
        diamondMine = nullptr;
}
