// The playlist's pass zones, reference size 0 x 116: right-anchored zones are
// measured from the right edge itself.
#ifndef TAVRIN_FILTERS_PLAYLIST_ZONES_H
#define TAVRIN_FILTERS_PLAYLIST_ZONES_H

#include "filters/pass_zone.h"

extern const ZoneTable kPlaylistNormalZones;
extern const ZoneTable kPlaylistShadedZones;
extern const ZoneTable kPlaylistColumnButtons;

// A press on one of the buttons (ADD, REM, SEL, MISC, LIST OPTS) that open a
// column: the player then gives the next press anywhere in the playlist to
// that column, and never drags from it.
bool OpensPlaylistColumn(PressPoint p, WindowSize size);

#endif
