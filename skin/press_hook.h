// A mouse hook of the player's user-interface thread, installed once a modern
// skin's window service exists. The hook sees each mouse message as it is
// taken from the queue, before the layout handles it: at a left press on a
// modern window it brings every layout's switches to what the locks ask for,
// and for a press with Ctrl held it opens the pressed layout for that press,
// closing it again at the next mouse message that is not that press.
#ifndef TAVRIN_SKIN_PRESS_HOOK_H
#define TAVRIN_SKIN_PRESS_HOOK_H

#include <windows.h>

// Installs the hook on the thread once; true when it is in place.
bool InstallPressHook(DWORD thread);
void RemovePressHook();

#endif
