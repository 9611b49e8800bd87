// Locks on the player's modern skins: the plug-in's face to the skin engine.
// With no engine (request 3025 answers 0 or 1) or no modern skin loaded since
// start, none of these makes an engine call, and classic skins pay nothing.
#ifndef TAVRIN_SKIN_MODERN_SKIN_H
#define TAVRIN_SKIN_MODERN_SKIN_H

#include "host/skin_engine.h"

// At init and at the main window's message 503: finds the engine's window
// service (it appears when a modern skin is first loaded), installs the press
// hook once it exists and brings every layout to what the locks ask for.
void AttachModernSkin();

// At the main window's request 3018 (the skin changed): forgets the layouts
// of the old skin, then attaches as above.
void ModernSkinChanged();

// The flags changed: every existing layout's switches, at once.
void ApplyModernLocks();

// Quit: every layout gets its own values back and the hook goes.
void DetachModernSkin();

#endif
