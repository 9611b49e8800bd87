// Locks on the player's modern skins: the plug-in's face to the skin engine.
// With no engine (request 3025 answers 0 or 1) or no modern skin loaded since
// start, none of these makes an engine call, and classic skins pay nothing.
#ifndef TAVRIN_SKIN_MODERN_SKIN_H
#define TAVRIN_SKIN_MODERN_SKIN_H

#include "host/skin_engine.h"

// At init, and again at the main window's message 503: the first call after
// init or quit asks for the engine's service object (request 3025); every
// call looks for its window service (it appears when a modern skin is first
// loaded) and brings every layout to the locks. While a lock is in force and
// the skin has layouts, the layouts are watched (layout_subclass.h): every
// top-level modern window subclassed, new ones as they are created.
void AttachModernSkin();

// At the player's message 3018 to its main window (the skin changed): what
// was remembered of the old skin's layouts is forgotten (they are gone),
// then as above.
void ModernSkinChanged();

// The flags changed: every existing layout's switches, at once, and the
// watch on the layouts started or stopped.
void ApplyModernLocks();

// Quit: the watch stops, every layout gets its own values back and every
// layout's subclass is taken out where ours is still on top.
void DetachModernSkin();

#endif
