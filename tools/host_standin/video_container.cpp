// The classic video window under a modern skin, as the player shows and hides
// it: announced to the main window (wParam 3, 600 or 601) and shown or hidden
// after. The engine's side (opening the video container at 600, closing it at
// 601) is in skin_engine.cpp.
#include "host_standin.h"
#include "skin_layouts.h"

static const WPARAM kVideoAnnounced = 3;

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
