// The player's main window. Besides presses, the player sends it the messages
// that concern the plug-in (frames appeared, a window about to show, the skin
// changed, the lock item chosen). The main filter hands each message to the
// handler that init registers, before the player has it.
#ifndef TAVRIN_FILTERS_MAIN_FILTER_H
#define TAVRIN_FILTERS_MAIN_FILTER_H

#include <windows.h>

// True when the handler answered the message itself: *result is the answer
// and the player never sees the message. False hands it on to the player,
// whose answer is returned unchanged.
typedef bool (*PlayerMessageHandler)(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Init registers the handler once the main filter is in; quit takes it out
// again with 0. Set and called on the main window's thread.
void SetPlayerMessageHandler(PlayerMessageHandler handler);

#endif
