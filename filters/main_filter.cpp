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
    LockKind::Main,  // lock
    &g_mainWindow,   // window
    0,               // findWindow
    true,            // asksScale: request 608
    true,            // shadeTest
    kShadeMain,      // shadeWindow
    true,            // asksPlaying: request 104
    true,            // doubleClickIsPress
    0,               // columnOpen
    MainMessage,     // ownMessage: the player's messages
    0,               // pressDecided
};

LRESULT CALLBACK MainFilterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GateMessage(kMainRow, hwnd, message, wParam, lParam);
}
