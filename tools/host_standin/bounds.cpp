/*
 * Resolves each bound against a window's width or height, so E(5) in a width of 200 gives 195,
 * then tests a point against four bounds or builds a RECT from them.
 */
#include "bounds.h"

int Resolve(Bound bound, int size)
{
    return bound.fromEnd ? size - bound.value : bound.value;
}

bool WithinBounds(Bound x0, Bound x1, Bound y0, Bound y1, int x, int y, int width, int height)
{
    return Resolve(x0, width) <= x && x <= Resolve(x1, width) && Resolve(y0, height) <= y &&
           y <= Resolve(y1, height);
}

RECT BoundsRect(Bound left, Bound top, Bound right, Bound bottom, int width, int height)
{
    RECT r = {Resolve(left, width), Resolve(top, height), Resolve(right, width), Resolve(bottom, height)};
    return r;
}
