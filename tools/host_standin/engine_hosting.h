// The classic playlist, video window and frames hosted in a layout's host
// child, as the engine does it: the popup and frame styles removed, WS_CHILD
// added, made a child of the host window, placed less its offsets and
// clipped to its inside with a window region; and put back as it was.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_ENGINE_HOSTING_H
#define TAVRIN_TOOLS_HOST_STANDIN_ENGINE_HOSTING_H

#include <windows.h>

#include "engine_records.h"

void HostClassicWindow(HWND window, HostRecord* host);
// Again after every resize of the host.
void PlaceHostedWindow(HostRecord* host);
// The hosted window back as it was: styles, place, parent, no region.
void UnhostClassicWindow(HostRecord* host);

// While the engine re-parents, shows or hides a classic window itself, the
// window's WM_SHOWWINDOW is the engine's: no frame announces it.
void BeginEngineReparenting();
void EndEngineReparenting();
bool EngineReparenting();

#endif
