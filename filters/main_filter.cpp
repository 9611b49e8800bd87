// MainFilterProc: the player's main window.
#include "filters/main_filter.h"

#include "filters/filter_gate.h"
#include "host/host_interface.h"

Subclass g_mainWindow;

static PlayerMessageHandler g_playerMessages;

void SetPlayerMessageHandler(PlayerMessageHandler handler)
{
    g_playerMessages = handler;
}

static bool MainMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return g_playerMessages && g_playerMessages(message, wParam, lParam, result);
}

static const GateRow kMainRow = {
    LockKind::Main, &g_mainWindow, 0, true, true, kShadeMain, true, true, false, 0, MainMessage, 0,
};

LRESULT CALLBACK MainFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kMainRow, hwnd, message, wParam, lParam);
}
