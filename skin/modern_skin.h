// Locks on the player's modern skins: the plug-in's face to the skin engine.
// With no engine (request 3025 answers 0 or 1) or no modern skin loaded since
// start, none of these makes an engine call, and classic skins pay nothing.
#ifndef TAVRIN_SKIN_MODERN_SKIN_H
#define TAVRIN_SKIN_MODERN_SKIN_H

#include "host/skin_engine.h"

// At init: asks for the engine's service object (request 3025), finds its
// window service (it appears when a modern skin is first loaded) and brings
// every layout to the locks; the press hook is in place while a lock is in
// force and the skin has layouts.
void AttachModernSkin();

// Between init and quit, at the main window's message 503 (skinSwitched
// false) and request 3018 (true: the old skin's layouts are gone, and what
// was remembered of them is forgotten): the window service is looked for
// again, as at init.
void RefreshModernSkin(bool skinSwitched);

// The flags changed: every existing layout's switches, at once, and the
// press hook put in or taken out.
void ApplyModernLocks();

// Quit: every layout gets its own values back and the hook goes.
void DetachModernSkin();

#endif
