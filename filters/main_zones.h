// The main window's pass zones: fixed size 275 x 116, 14 high when shaded.
#ifndef TAVRIN_FILTERS_MAIN_ZONES_H
#define TAVRIN_FILTERS_MAIN_ZONES_H

#include "filters/pass_zone.h"

extern const ZoneTable kMainNormalZones;
extern const ZoneTable kMainShadedZones;

// Where the player answers a double-click with an action of its own
// (windowshade on the title strip, the menu icon, the song title, the
// visualisation), and, shaded, where it takes a double-click as a press
// before the title strip's windowshade.
extern const ZoneTable kMainDoubleClickNormal;
extern const ZoneTable kMainDoubleClickShaded;
extern const ZoneTable kMainDoubleClickAsPressShaded;

#endif
