// EqualizerFilterProc: the player's equalizer window. The player is not asked
// for its scale: the decision takes it from the width (equalizer_zones.h).
#include "filters/filter_gate.h"
#include "host/host_interface.h"

Subclass g_equalizerWindow;

static const GateRow kEqualizerRow = {
    LockKind::Equalizer,  // lock
    &g_equalizerWindow,   // window
    0,                    // findWindow
    false,                // asksScale: the decision takes the scale from the width
    true,                 // shadeTest
    kShadeEqualizer,      // shadeWindow
    false,                // asksPlaying
    false,                // doubleClickIsPress
    0,                    // columnOpen
    0,                    // ownMessage
    0,                    // pressDecided
};

LRESULT CALLBACK EqualizerFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kEqualizerRow, hwnd, message, wParam, lParam);
}
