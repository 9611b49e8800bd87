// The stand-in's modern skins as plans of their layouts: where each layout
// starts, what it draws (title bars, buttons, a resizer, edges) and where its
// host children sit, in skin pixels with bounds that follow its size.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_SKIN_PLANS_H
#define TAVRIN_TOOLS_HOST_STANDIN_SKIN_PLANS_H

#include <vector>

#include "bounds.h"
#include "engine_objects.h"
#include "skin_engine.h"

// What a drawn object does with a press.
enum Role {
    kTitle,    // mover on; a double-click shows the container's other layout
    kLayer,    // a plain picture layer: mover on
    kButton,   // mover off; acts on a release after its own press
    kCorner,   // resizer and scaler
    kLeftEdge,
    kTopEdge,
    kRightEdge,
    kBottomEdge,
};

// An object the layout draws: the first that holds a point takes its press.
struct DrawnObject {
    const char* name;
    Bound x0, x1, y0, y1;  // x from x0 to x1, y from y0 to y1, both ends inclusive
    Role role;
};

// Where a host child sits: left and top inclusive, right and bottom exclusive.
struct HostPlace {
    Bound left, top, right, bottom;
};

struct LayoutPlan {
    const char* container;  // as actions name it: "main", "pl", "library", "frame", "video"
    const char* name;       // "normal", "shade"
    const wchar_t* title;
    POINT at;               // its place on the screen when made
    SIZE size;              // in skin pixels
    const DrawnObject* objects;
    int objectCount;
    const HostPlace* hosts;
    int hostCount;
    const wchar_t* texts[kNameCount];  // what the skin sets under each name (kSkinNames); 0: never set
};

// The plans of a container's layouts under a skin, the shown one first;
// none for the classic skin.
std::vector<const LayoutPlan*> LayoutPlans(ModernSkin skin, ModernContainer container);

#endif
