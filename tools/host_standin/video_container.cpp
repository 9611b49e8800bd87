// The classic video window under a modern skin, as the player shows and hides
// it: announced to the main window (wParam 3, 600 or 601) and shown or hidden
// after. The engine's side (opening the video container at 600, closing it at
// 601) is in skin_engine.cpp; here are the player's side and the hook that
// closes the container in the middle of a press.
#include "host_standin.h"
#include "skin_layouts.h"

static const WPARAM kVideoAnnounced = 3;

static bool g_closeAtNextMove;

HWND ShowModernVideo()
{
    HWND video = HostWindow(kHostVideo);
    if (SendMessageW(HostWindow(kHostMain), WM_USER, kVideoAnnounced, kAnnounceShow)) ShowWindow(video, SW_SHOWNA);
    return ModernLayout(kVideoContainer);
}

void HideModernVideo()
{
    SendMessageW(HostWindow(kHostMain), WM_USER, kVideoAnnounced, kAnnounceHide);
    ShowWindow(HostWindow(kHostVideo), SW_HIDE);
}

void CloseModernVideoAtNextMove()
{
    g_closeAtNextMove = true;
}

bool CloseVideoAtThisMove(const SkinNode* layout)
{
    if (!g_closeAtNextMove || layout->kind != kLayoutNode || layout->container->id != kVideoContainer) return false;
    g_closeAtNextMove = false;
    HideModernVideo();
    return true;
}

void ForgetVideoClose()
{
    g_closeAtNextMove = false;
}
