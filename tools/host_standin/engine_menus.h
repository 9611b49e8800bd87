// The engine's popup menus: top-level popups of the engine's class that are
// no layouts (OpenModernMenu, CloseModernMenu in skin_engine.h).
#ifndef TAVRIN_TOOLS_HOST_STANDIN_ENGINE_MENUS_H
#define TAVRIN_TOOLS_HOST_STANDIN_ENGINE_MENUS_H

void CloseAllMenus();

#endif
