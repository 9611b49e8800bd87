// The engine's containers (main, playlist, library, a frame's, video), each
// with its layouts made from the skin's plans, opened, shown and closed.
#ifndef TAVRIN_TOOLS_HOST_STANDIN_ENGINE_CONTAINERS_H
#define TAVRIN_TOOLS_HOST_STANDIN_ENGINE_CONTAINERS_H

#include <windows.h>

#include "engine_records.h"

// A new container of the skin's layouts for it, hidden, the first layout the
// one to show; a frame container's layouts start apart from those of the
// frame containers open before. frame: the library or frame it shows.
Container* OpenContainer(ModernContainer id, ModernSkin skin, HWND frame);
// Shows the layout it shows.
void ShowContainer(Container* c);
// Its hosted windows let go and hidden, its layouts' windows destroyed (old
// handles too) and every record of it dead.
void CloseContainer(Container* c);
void CloseAllContainers();

// An open container, 0 when none: the one of an id, the one of a frame.
Container* FindContainer(ModernContainer id);
Container* ContainerOfFrame(HWND frame);
// The layout of this name in the containers of an id (for frame containers,
// the one opened last); 0 when none.
LayoutRecord* FindContainerLayout(ModernContainer id, const char* name);

#endif
