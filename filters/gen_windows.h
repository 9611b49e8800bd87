// The player's generic skinned frames ("Winamp Gen"), the library frame among
// them: found when the player says frames may have appeared (503) or one is
// about to show (600), and filtered by GenFilterProc.
#ifndef TAVRIN_FILTERS_GEN_WINDOWS_H
#define TAVRIN_FILTERS_GEN_WINDOWS_H

#include <windows.h>

// Walks the top-level windows and filters every new generic frame of this
// process. Never waits on a frame's thread.
void RegisterGenWindows();

// Filters one window if it is a generic frame of this process not filtered
// yet: a frame announced as it is shown.
void RegisterGenWindow(HWND hwnd);

// Puts back every registered frame's own procedure where GenFilterProc is still
// in place.
void RestoreGenWindows();

#endif
