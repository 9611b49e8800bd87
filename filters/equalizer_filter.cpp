// EqualizerFilterProc: the player's equalizer window. Its scale comes from its
// width, not from the double-size request: the player doubles the equalizer
// only when its own setting agrees.
#include "filters/filter_gate.h"
#include "host/host_interface.h"

Subclass g_equalizerWindow;

static const GateRow kEqualizerRow = {
    LockKind::Equalizer, &g_equalizerWindow, 0, false, true, kShadeEqualizer, false, false, false, 0, 0, 0,
};

LRESULT CALLBACK EqualizerFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kEqualizerRow, hwnd, message, wParam, lParam);
}
