// The engine's windows, all of class "BaseWindow_RootWnd": layouts drawn
// from their plans (skin_plans.h) with their host children, and popup menus;
// and the engine's mouse on layouts: moves with docked neighbours, resizes
// and scales in a modal loop, buttons that act on the release after their
// own press, double-clicks found from two presses. What it does is recorded
// in g_actions ("modern main drag", "modern pl resize", "modern main button
// Play", "modern main dblclk Title").
#ifndef TAVRIN_TOOLS_HOST_STANDIN_LAYOUT_WINDOWS_H
#define TAVRIN_TOOLS_HOST_STANDIN_LAYOUT_WINDOWS_H

#include <windows.h>

#include "engine_records.h"
#include "skin_plans.h"

bool RegisterLayoutClass();
// A window of the class, owned by (or a child of) parent.
HWND CreateEngineWindow(DWORD exStyle, const wchar_t* title, DWORD style, RECT place, HWND parent);

// A layout of the container from its plan, at a point, hidden, with its host
// children (empty).
LayoutRecord* CreateLayout(Container* c, const LayoutPlan* plan, POINT at);
// Shows another layout of the same container in the place of the shown one.
void ShowOtherLayout(LayoutRecord* from, LayoutRecord* to);
// A new window for the layout's objects (docked as a toolbar); the old one
// stays, hidden. Returns the new handle.
HWND RecreateLayoutWindow(LayoutRecord* layout);

// The press under way on one of the container's layouts is forgotten; the
// capture is released too, or left for DestroyWindow to take.
void ForgetPressesOn(Container* c, bool releaseCapture);
// No press under way, none to pair a double-click with, no close asked.
void ResetEngineMouse();
// At the next move with the left button down on a layout of the video
// container, the player hides the video window from inside that layout's
// procedure (its container closes), once.
void HideVideoAtNextHeldMove();

#endif
