// Times messages through the plug-in's filters inside the host stand-in,
// against a bare forwarding subclass, and prints the ratios.
//   bench_messages [path\to\gen_tavrin.dll]
//   bench_messages --modern [path\to\gen_tavrin.dll]
// With --modern: the pointer's moves over a modern skin's window, with the
// plug-in's press hook in place (locks held) against the same without it
// (locks suspended from the player's menu item).
#include <stdio.h>
#include <string.h>

#include <vector>

#include "host_standin.h"
#include "player_menus.h"
#include "skin_engine.h"

static WNDPROC g_bareNext;

// The same kind of subclass as the filters on the stand-in's Unicode windows.
static LRESULT CALLBACK BareForward(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(g_bareNext, hwnd, message, wParam, lParam);
}

static double Now()
{
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return (double)t.QuadPart / (double)f.QuadPart;
}

static double Time(HWND hwnd, UINT message, LPARAM lParam, int count)
{
    double start = Now();
    for (int i = 0; i < count; ++i) SendMessageW(hwnd, message, 0, lParam);
    double ns = (Now() - start) * 1e9 / count;
    g_messages.clear();
    g_requests.clear();
    return ns;
}

// The windows are timed in turn, round after round, and each keeps its best
// round: whatever else the machine does then weighs on all of them alike.
static void BestOf(const std::vector<HWND>& windows, UINT message, LPARAM lParam, int count, std::vector<double>* best)
{
    best->assign(windows.size(), 1e30);
    for (int round = 0; round < 15; ++round) {
        for (size_t w = 0; w < windows.size(); ++w) {
            double ns = Time(windows[w], message, lParam, count);
            if (ns < (*best)[w]) (*best)[w] = ns;
        }
    }
}

static void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// Real pointer moves back and forth by a few pixels, each taken from the
// queue (where the hook sees it) and handled by the window; ns a move.
static double TimeMoves(int count)
{
    double start = Now();
    for (int i = 0; i < count; ++i) {
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = MOUSEEVENTF_MOVE;
        in.mi.dx = (i & 1) ? 3 : -3;
        SendInput(1, &in, sizeof(in));
        Pump();
    }
    Pump();
    return (Now() - start) * 1e9 / count;
}

static int ModernBench(const char* dll)
{
    const int kMoves = 3000;
    ResetHostAnswers();
    if (!CreateHostWindows(true) || !StartPlayerMenus() || !StartModernSkin(kWinampModernSkin) || !LoadPlugin(dll) ||
        InitPlugin() != 0) {
        fprintf(stderr, "cannot start %s in the host stand-in's modern skin\n", dll);
        return 2;
    }
    HWND layout = ModernLayout(kMainContainer);
    RECT r;
    GetWindowRect(layout, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Pump();
    // Suspended and resumed in turn (S H H S, H S S H, ...), so that neither
    // always comes first; each keeps its best round.
    double best[2] = {1e30, 1e30};  // [0] suspended, [1] held
    bool held = true;
    for (int turn = 0; turn < 30; ++turn) {
        if (turn % 4 != 2) {
            SendMessageW(HostWindow(kHostMain), WM_COMMAND, kFirstReservedId, 0);
            held = !held;
        }
        Sleep(20);
        Pump();
        double ns = TimeMoves(kMoves);
        if (ns < best[held]) best[held] = ns;
        g_messages.clear();
        g_requests.clear();
        g_actions.clear();
    }
    printf("pointer moves over a modern skin's main window (%d moves a round, best round of each;\n", kMoves);
    printf("each move is sent with SendInput, taken from the queue and handled)\n");
    printf("  locks suspended, no hook          %8.1f ns\n", best[0]);
    printf("  locks held, press hook in place   %8.1f ns   ratio %.3f\n", best[1], best[1] / best[0]);
    QuitPlugin();
    StopPlayerMenus();
    ResetModernSkin();
    DestroyHostWindows();
    UnloadPlugin();
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && !strcmp(argv[1], "--modern")) return ModernBench(argc > 2 ? argv[2] : "gen_tavrin.dll");
    const char* dll = argc > 1 ? argv[1] : "gen_tavrin.dll";
    const int kMessages = 200000;
    ResetHostAnswers();
    if (!CreateHostWindows(false) || !LoadPlugin(dll) || InitPlugin() != 0) {
        fprintf(stderr, "cannot start %s in the host stand-in\n", dll);
        return 2;
    }
    // A mouse move is recorded by the stand-in; use a message it only answers.
    const UINT kPlain = WM_APP + 1;
    HWND plain = CreateGenFrame("TavrinBenchPlain", "plain", 0, 0, 275, 116, false);
    HWND bare = CreateGenFrame("TavrinBenchBare", "bare", 0, 0, 275, 116, false);
    g_bareNext = (WNDPROC)SetWindowLongPtrW(bare, GWLP_WNDPROC, (LONG_PTR)BareForward);

    std::vector<HWND> frames;
    for (int i = 0; i < 1000; ++i) frames.push_back(CreateGenFrame("Winamp Gen", "frame", 0, 0, 275, 116, false));
    SendMessageA(HostWindow(kHostMain), WM_USER, 0, 503);

    std::vector<HWND> windows = {plain, bare, HostWindow(kHostMain), HostWindow(kHostVideo), frames[500]};
    std::vector<double> ns;
    BestOf(windows, kPlain, 0, kMessages, &ns);
    printf("message forwarding under Wine (%d messages a round, best of 15 rounds)\n", kMessages);
    printf("  no subclass                       %8.1f ns\n", ns[0]);
    printf("  bare forwarding subclass          %8.1f ns\n", ns[1]);
    printf("  main window filter                %8.1f ns   ratio to bare %.3f\n", ns[2], ns[2] / ns[1]);
    printf("  video window filter               %8.1f ns   ratio to bare %.3f\n", ns[3], ns[3] / ns[1]);
    printf("  generic frame, 1000 registered    %8.1f ns   ratio to bare %.3f\n", ns[4], ns[4] / ns[1]);

    std::vector<HWND> pressed = {HostWindow(kHostMain), HostWindow(kHostVideo)};
    BestOf(pressed, WM_LBUTTONDOWN, MAKELPARAM(100, 5), kMessages / 20, &ns);
    printf("locked presses on the title, whole filter (key state, rectangle, host requests)\n");
    printf("  main window, three requests       %8.1f ns\n", ns[0]);
    printf("  video window, no request          %8.1f ns\n", ns[1]);

    QuitPlugin();
    for (HWND f : frames) DestroyWindow(f);
    DestroyHostWindows();
    UnloadPlugin();
    return 0;
}
