// The player's messages to its main window that concern the plug-in, each
// passed to the unit it is for. Init registers RoutePlayerMessage with the
// main filter (filters/main_filter.h); quit takes it out.
#ifndef TAVRIN_PLUGIN_PLAYER_MESSAGES_H
#define TAVRIN_PLUGIN_PLAYER_MESSAGES_H

#include <windows.h>

bool RoutePlayerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

#endif
