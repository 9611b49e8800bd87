#include "filters/pass_zone.h"

// Tests one axis. 'near' is the press coordinate measured from the left or top
// edge, 'far' the same coordinate measured from the right or bottom edge as if
// the window had its reference size. 64-bit, so no window size can overflow.
static bool AxisContains(int32_t lo, int32_t hi, ZoneAnchor anchor, int64_t nearCoord, int64_t farCoord)
{
    switch (anchor) {
    case ZoneAnchor::Left:
    case ZoneAnchor::Top:
        return lo <= nearCoord && nearCoord <= hi;
    case ZoneAnchor::Right:
    case ZoneAnchor::Bottom:
        return lo <= farCoord && farCoord <= hi;
    case ZoneAnchor::Stretch:
        return lo <= nearCoord && farCoord <= hi;
    }
    return false;
}

bool ZoneContains(const PassZone& zone, const ZoneTable& table, PressPoint p, WindowSize size)
{
    int64_t tx = (int64_t)p.x - size.width + table.referenceWidth;
    int64_t ty = (int64_t)p.y - size.height + table.referenceHeight;
    return AxisContains(zone.x0, zone.x1, zone.xAnchor, p.x, tx) &&
           AxisContains(zone.y0, zone.y1, zone.yAnchor, p.y, ty);
}

static bool ConditionHolds(ZoneCondition condition, ZoneConditions when, WindowSize size)
{
    switch (condition) {
    case ZoneCondition::Always: return true;
    case ZoneCondition::WhilePlaying: return when.playing;
    case ZoneCondition::WhileSizeUnlocked: return when.sizeUnlocked;
    case ZoneCondition::WhilePlayingWide: return when.playing && size.width >= kWideWindow;
    case ZoneCondition::WhileSeekable: return when.playing && when.seekable;
    }
    return false;
}

bool TableHasPassZone(const ZoneTable& table, PressPoint p, WindowSize size, ZoneConditions when)
{
    for (int i = 0; i < table.count; ++i) {
        const PassZone& zone = table.zones[i];
        if (ConditionHolds(zone.activeWhen, when, size) && ZoneContains(zone, table, p, size)) return true;
    }
    return false;
}

// One pass over the table: a zone whose condition holds now passes the press
// at once; one whose condition only the answer still to come would make hold
// (whether it plays, or, while it plays, whether the entry can be sought)
// makes the press wait for that answer, unless a later zone passes it.
PressDecision DecideZones(const ZoneTable& table, PressPoint p, WindowSize size, ZoneConditions known,
                          bool playingKnown)
{
    known.seekable = false;
    ZoneConditions answered = known;
    PressDecision waits = PressDecision::Swallow;
    if (!playingKnown) {
        answered.playing = true;
        waits = PressDecision::PassWhilePlaying;
    } else if (known.playing) {
        answered.seekable = true;
        waits = PressDecision::PassWhileSeekable;
    }
    PressDecision decision = PressDecision::Swallow;
    for (int i = 0; i < table.count; ++i) {
        const PassZone& zone = table.zones[i];
        bool holds = ConditionHolds(zone.activeWhen, known, size);
        if (!holds && (decision != PressDecision::Swallow || !ConditionHolds(zone.activeWhen, answered, size))) continue;
        if (!ZoneContains(zone, table, p, size)) continue;
        if (holds) return PressDecision::Pass;
        decision = waits;
    }
    return decision;
}

PressDecision DecideWithoutPlaying(const ZoneTable& table, PressPoint p, WindowSize size, bool sizeUnlocked)
{
    const ZoneConditions known = {false, sizeUnlocked, false};
    return DecideZones(table, p, size, known, false);
}
