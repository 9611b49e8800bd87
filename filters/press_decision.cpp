#include "filters/press_decision.h"

#include "filters/equalizer_zones.h"
#include "filters/gen_zones.h"
#include "filters/main_zones.h"
#include "filters/playlist_zones.h"
#include "filters/video_zones.h"

// The main window always knows whether the player plays: a press on a bar
// still waits to learn whether the playing entry can be sought.
static PressDecision DecideMainPress(PressPoint p, WindowSize size, bool shaded, bool playing)
{
    const ZoneConditions known = {playing, false, false};
    return DecideZones(shaded ? kMainShadedZones : kMainNormalZones, p, size, known, true);
}

// The second press of a double-click passes where the player has a
// double-click action of its own and is otherwise decided as a press.
static PressDecision DecideMainDoubleClick(PressPoint p, WindowSize size, bool shaded, bool playing)
{
    const ZoneConditions when = {playing, false, false};
    if (shaded && TableHasPassZone(kMainDoubleClickAsPressShaded, p, size, when)) {
        return DecideMainPress(p, size, shaded, playing);
    }
    if (TableHasPassZone(shaded ? kMainDoubleClickShaded : kMainDoubleClickNormal, p, size, when)) {
        return PressDecision::Pass;
    }
    return DecideMainPress(p, size, shaded, playing);
}

PressDecision DecidePress(const PressInput& press)
{
    const bool shaded = press.view.shaded;
    const bool sizeUnlocked = !press.locks.size;
    switch (press.kind) {
    case LockKind::Main: {
        PressPoint p = ScaledPoint(press.point, press.view.scaleShift);
        if (press.doubleClick) return DecideMainDoubleClick(p, press.size, shaded, press.view.playing);
        return DecideMainPress(p, press.size, shaded, press.view.playing);
    }
    case LockKind::Equalizer: {
        PressPoint p = ScaledPoint(press.point, EqualizerScaleShift(press.size.width));
        return DecideWithoutPlaying(shaded ? kEqualizerShadedZones : kEqualizerNormalZones, p, press.size,
                                    sizeUnlocked);
    }
    case LockKind::Playlist:
        // An open column takes the press wherever it lands: no drag.
        if (press.columnOpen && !shaded) return PressDecision::Pass;
        return DecideWithoutPlaying(shaded ? kPlaylistShadedZones : kPlaylistNormalZones, press.point, press.size,
                                    sizeUnlocked);
    case LockKind::Video:
        return DecideWithoutPlaying(kVideoZones, press.point, press.size, sizeUnlocked);
    case LockKind::Gen:
        return DecideWithoutPlaying(kGenZones, press.point, press.size, sizeUnlocked);
    }
    return PressDecision::Swallow;
}
