// Ctrl held lets a press and its gesture through on every locked window. The
// one test of it: bit 15 of the key state as of the message being handled;
// the toggle bit does not count.
#ifndef TAVRIN_FILTERS_CTRL_KEY_H
#define TAVRIN_FILTERS_CTRL_KEY_H

#include <windows.h>

inline bool CtrlDown() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

#endif
