// Times messages through the plug-in's filters inside the host stand-in,
// against a bare forwarding subclass, and prints the ratios.
//   bench_messages [path\to\gen_tavrin.dll]
//   bench_messages --modern [path\to\gen_tavrin.dll]
// With --modern: the pointer's moves over a modern skin's window with the
// locks held (the layouts' subclass acting, the creation hook in place)
// against the same with the locks suspended from the player's menu item (the
// subclass stays and only hands messages on), and against the layout with no
// subclass at all (suspended, its own procedure put back for those rounds).
#include <stdio.h>
#include <string.h>

#include <vector>

#include "host_standin.h"
#include "player_menus.h"
#include "real_input.h"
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
// queue and handled by the window; ns a move.
static double TimeMoves(int count)
{
    double start = Now();
    for (int i = 0; i < count; ++i) {
        SendPointerMove((i & 1) ? 3 : -3, 0);
        Pump();
    }
    Pump();
    return (Now() - start) * 1e9 / count;
}

enum BenchState { kNoSubclass, kSuspended, kHeld, kStateCount };

// The state for the next round: the locks suspended or held through the
// player's menu item, and the layout's procedure either ours or its own.
static void EnterState(BenchState state, HWND layout, LONG_PTR subclassed, bool* held)
{
    bool hold = state == kHeld;
    if (*held != hold) {
        SendMessageW(HostWindow(kHostMain), WM_COMMAND, kFirstReservedId, 0);
        *held = hold;
    }
    LONG_PTR own = (LONG_PTR)GetClassLongPtrW(layout, GCLP_WNDPROC);
    SetWindowLongPtrW(layout, GWLP_WNDPROC, state == kNoSubclass ? own : subclassed);
}

static int ModernBench(const char* dll)
{
    const int kMoves = 500;
    ResetHostAnswers();
    if (!CreateHostWindows(true) || !StartPlayerMenus() || !StartModernSkin(kWinampModernSkin) || !LoadPlugin(dll) ||
        InitPlugin() != 0) {
        fprintf(stderr, "cannot start %s in the host stand-in's modern skin\n", dll);
        return 2;
    }
    HWND layout = ModernLayout(kMainContainer);
    LONG_PTR subclassed = GetWindowLongPtrW(layout, GWLP_WNDPROC);
    if (subclassed == (LONG_PTR)GetClassLongPtrW(layout, GCLP_WNDPROC)) {
        printf("(the main layout is not subclassed: its three rows time the same thing)\n");
    }
    RECT r;
    GetWindowRect(layout, &r);
    MovePointerTo(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    Pump();
    // Each round times the three states once, in one of the six orders in
    // turn, so that none always comes first; each keeps its best round.
    static const BenchState kOrders[6][kStateCount] = {
        {kNoSubclass, kSuspended, kHeld}, {kHeld, kNoSubclass, kSuspended}, {kSuspended, kHeld, kNoSubclass},
        {kHeld, kSuspended, kNoSubclass}, {kNoSubclass, kHeld, kSuspended}, {kSuspended, kNoSubclass, kHeld},
    };
    double best[kStateCount] = {1e30, 1e30, 1e30};
    bool held = true;
    for (int round = 0; round < 60; ++round) {
        for (BenchState state : kOrders[round % 6]) {
            EnterState(state, layout, subclassed, &held);
            // A switch of the locks repaints and re-applies: let it settle,
            // and warm up, so that no state pays for the switch before it.
            Sleep(150);
            Pump();
            TimeMoves(50);
            double ns = TimeMoves(kMoves);
            if (ns < best[state]) best[state] = ns;
            g_messages.clear();
            g_requests.clear();
            g_actions.clear();
        }
    }
    // The same mouse move sent straight to the layout, many times a round:
    // what the subclass itself adds to each of the layout's messages, without
    // the input path's noise.
    const int kSent = 200000;
    const LPARAM at = MAKELPARAM(60, 40);
    // kSuspended's slot holds a bare forwarding subclass here instead.
    double sent[kStateCount] = {1e30, 1e30, 1e30};
    for (int round = 0; round < 15; ++round) {
        for (BenchState state : {kNoSubclass, kSuspended, kHeld}) {
            EnterState(state == kSuspended ? kNoSubclass : state, layout, subclassed, &held);
            if (state == kSuspended) g_bareNext = (WNDPROC)SetWindowLongPtrW(layout, GWLP_WNDPROC, (LONG_PTR)BareForward);
            double start = Now();
            for (int i = 0; i < kSent; ++i) SendMessageW(layout, WM_MOUSEMOVE, 0, at);
            double ns = (Now() - start) * 1e9 / kSent;
            if (ns < sent[state]) sent[state] = ns;
        }
    }
    EnterState(kHeld, layout, subclassed, &held);
    printf("mouse moves sent straight to a modern skin's main window (%d a round, best of 15 rounds)\n", kSent);
    printf("  no subclass                              %8.1f ns\n", sent[kNoSubclass]);
    printf("  bare forwarding subclass                 %8.1f ns   ratio %.3f\n", sent[kSuspended],
           sent[kSuspended] / sent[kNoSubclass]);
    printf("  locks held, through the subclass         %8.1f ns   ratio %.3f   (to bare %.3f)\n", sent[kHeld],
           sent[kHeld] / sent[kNoSubclass], sent[kHeld] / sent[kSuspended]);
    printf("pointer moves over a modern skin's main window (%d moves a round, best round of each;\n", kMoves);
    printf("each move is sent with SendInput, taken from the queue and handled)\n");
    printf("  no subclass (suspended, own procedure)   %8.1f ns\n", best[kNoSubclass]);
    printf("  locks suspended, subclass hands on       %8.1f ns   ratio %.3f\n", best[kSuspended],
           best[kSuspended] / best[kNoSubclass]);
    printf("  locks held, subclass and creation hook   %8.1f ns   ratio %.3f   (to suspended %.3f)\n", best[kHeld],
           best[kHeld] / best[kNoSubclass], best[kHeld] / best[kSuspended]);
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
