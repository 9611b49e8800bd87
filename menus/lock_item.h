// One click to lock and unlock: a checkable "Lock windows" item in the
// player's main popup (right-click menu, taskbar "Winamp" submenu, modern
// skins' menus) and at the end of its menubar Options menu, and an action in
// the player's global hotkeys. Checked while the locks hold; choosing it
// suspends or resumes them, or, with no lock set, sets all eight.
#ifndef TAVRIN_MENUS_LOCK_ITEM_H
#define TAVRIN_MENUS_LOCK_ITEM_H

#include <windows.h>

// At init, once the flags are loaded. Only a player that hands out command ids
// (5.1 and later) gets the item and the action; the action is added once per
// run of the player.
void AddLockItem(int hostVersion);

// At quit: both items out again. The hotkey action cannot be removed; its
// command then reaches the player, which does nothing with it.
void RemoveLockItem();

// A choice of the item: WM_COMMAND with its id in the low word (any menu, the
// hotkey), or WM_SYSCOMMAND whose whole wParam is the id (the taskbar menu).
bool IsLockCommand(UINT message, WPARAM wParam);

// What a choice does.
void ToggleLocks();

// The check marks follow the locks: a listener of every change.
void ShowLockItemState();

#endif
