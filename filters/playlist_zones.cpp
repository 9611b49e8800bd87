#include "filters/playlist_zones.h"

using namespace zone;

// The rectangles in which the player's playlist claims a press (classic skin).
// Reference size 0 x 116: right-anchored bounds are measured from the right
// edge itself (the last column is -1), bottom-anchored ones as on a 116-high
// playlist (H - 38 is 78), and stretched ones grow with the window.
static const PassZone kNormal[] = {
    {-20, -1, Right, 3, 12, Top, Always},            // windowshade, close
    {12, -20, Stretch, 20, 78, Stretch, Always},     // the list
    {-15, -7, Right, 20, 78, Stretch, Always},       // scroll bar
    {-15, -7, Right, 80, 89, Bottom, Always},        // scroll up, down
    // The five buttons that open a column of menu rows: kColumnButtonsFirst
    // and kColumnButtonCount name them below.
    {14, 35, Left, 86, 104, Bottom, Always},         // ADD
    {43, 64, Left, 86, 104, Bottom, Always},         // REM
    {72, 93, Left, 86, 104, Bottom, Always},         // SEL
    {101, 122, Left, 86, 104, Bottom, Always},       // MISC
    {-44, -22, Right, 86, 104, Bottom, Always},      // LIST OPTS
    {-144, -91, Right, 101, 108, Bottom, Always},    // previous, play, pause, stop, next, eject
    {-87, -53, Right, 98, 107, Bottom, Always},      // time
    {-225, -150, Right, 90, 108, Bottom, WhilePlayingWide},  // mini visualisation
    TAVRIN_CORNER_GRIP_FROM_EDGE,
};

static const PassZone kShaded[] = {
    {-20, -1, Right, 3, 12, Top, Always},              // windowshade, close
    {-28, -21, Right, 0, 13, Top, WhileSizeUnlocked},  // width grip
};

static const int kColumnButtonsFirst = 4;
static const int kColumnButtonCount = 5;

const ZoneTable kPlaylistNormalZones = TAVRIN_ZONE_TABLE(kNormal, 0, 116);
const ZoneTable kPlaylistShadedZones = TAVRIN_ZONE_TABLE(kShaded, 0, 116);
const ZoneTable kPlaylistColumnButtons = {kNormal + kColumnButtonsFirst, kColumnButtonCount, 0, 116};

bool OpensPlaylistColumn(PressPoint p, WindowSize size)
{
    const ZoneConditions when = {false, false, false};
    return TableHasPassZone(kPlaylistColumnButtons, p, size, when);
}
