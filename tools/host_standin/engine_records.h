// The engine's windows as records: a layout (a top-level popup of a
// container), a host child (a child window of a layout that hosts a classic
// window) and a popup menu, each with the part every engine window has
// (engine_objects.h), and the container that holds layouts. Records are made,
// dying from the moment one of their windows receives WM_DESTROY, and killed;
// they are never freed, so that a late call on a dead one's objects is
// recorded instead of undefined. The one exception is the storage of a dead
// layout that a test hands to the next layout, as the player's heap may.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_ENGINE_RECORDS_H
#define TAVRIN_TOOLS_HOST_STANDIN_ENGINE_RECORDS_H

#include <windows.h>

#include <vector>

#include "engine_objects.h"
#include "skin_engine.h"

struct LayoutPlan;
struct Container;
struct HostRecord;

struct LayoutRecord : EngineWindowPart {
    LayoutRecord();

    const LayoutPlan* plan;          // what it draws and hosts (skin_plans.h)
    Container* container;
    bool locked;                     // the skin's "lockto"
    int scale;                       // percent
    std::vector<HostRecord*> hosts;  // in the plan's order
    std::vector<HWND> oldWindows;    // its earlier handles (recreated), kept hidden
};

// What the engine saved of a classic window it hosts, to put it back.
struct HostedWindow {
    RECT offsets;     // how far it reaches past its host on each side: l, t, r, b
    LONG_PTR style;   // its styles before
    RECT rect;        // its place on the screen before
    HWND parent;      // its parent before; 0: it was top-level
};

struct HostRecord : EngineWindowPart {
    HostRecord();

    int index;           // its place among the plan's hosts
    HWND hosted;         // the classic window it hosts; 0: none
    HostedWindow saved;  // valid while it hosts one
};

struct MenuRecord : EngineWindowPart {
    MenuRecord();
};

// A container: its layouts, one of them shown.
struct Container {
    ModernContainer id;
    std::vector<LayoutRecord*> layouts;
    LayoutRecord* shown;
    HWND frame;  // the library or frame it shows; 0 for the others
};

// The layout a host child belongs to.
LayoutRecord* HoldingLayout(const HostRecord* host);

// New records, registered with the window service; the caller makes their
// windows. A new layout is built in the storage of the layout a test named
// (BuildNextLayoutInStorageOf) once that one is dead.
LayoutRecord* NewLayoutRecord();
HostRecord* NewHostRecord(LayoutRecord* layout, int index);
MenuRecord* NewMenuRecord();
// Dead with its objects; the record stays allocated.
void KillRecord(EngineWindowPart* record);

// Live records by window handle (a layout's current one); 0 when none.
LayoutRecord* FindLayout(HWND hwnd);
HostRecord* FindHost(HWND hwnd);
MenuRecord* FindMenu(HWND hwnd);
// The host child that hosts this classic window, or 0.
HostRecord* HostHolding(HWND window);
// The live layouts and menus, in the order they were made.
std::vector<LayoutRecord*> LiveLayouts();
std::vector<MenuRecord*> LiveMenus();

// DestroyWindow on a window of the engine (a layout's, an old handle of one,
// a menu's): the record's objects are dying from the moment the window
// receives WM_DESTROY, before any subclass on it has seen it.
void DestroyEngineWindow(HWND hwnd);

// The next layout made is built in this one's storage once it has died.
void BuildNextLayoutIn(LayoutRecord* layout);
void ForgetReusableStorage();

#endif
