// Bounds in skin pixels, as the stand-in's tables write them: a bound is
// measured from the left or top edge, or back from the width or height, so
// that one row serves every size of its window. The classic windows' controls
// (player_mouse.cpp) and the modern skins' drawn objects and hosts
// (skin_plans.cpp) are written with them.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_BOUNDS_H
#define TAVRIN_TOOLS_HOST_STANDIN_BOUNDS_H

#include <windows.h>

struct Bound {
    int value;     // skin pixels
    bool fromEnd;  // counted back from the width or height: size - value
};

// The two ways a table row writes a bound: L(v) from the left or top edge,
// E(v) back from the end (the width or the height).
constexpr Bound L(int value)
{
    return Bound{value, false};
}

constexpr Bound E(int value)
{
    return Bound{value, true};
}

// The bound's place in a window whose width or height is size.
int Resolve(Bound bound, int size);

// Whether (x, y) lies in the box from (x0, y0) to (x1, y1), both ends
// inclusive, of a window width x height.
bool WithinBounds(Bound x0, Bound x1, Bound y0, Bound y1, int x, int y, int width, int height);

// The rectangle from (left, top) to (right, bottom), each bound resolved as
// it stands, of a window width x height.
RECT BoundsRect(Bound left, Bound top, Bound right, Bound bottom, int width, int height);

#endif
