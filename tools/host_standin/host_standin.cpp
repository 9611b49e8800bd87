/*
 * Plays the host player for a general-purpose plug-in. It creates the four skinned windows, plus a
 * picture child inside the video one, all sharing one window procedure. That procedure answers the
 * plug-in's numbered WM_USER requests to the main window from g_answers, logs them in g_requests,
 * and logs chosen messages in g_messages. Each message goes first to the registered handlers, then
 * to the request answerer, then is recorded and handled; with g_hostMouse on, mouse input goes to
 * PlayerMouse. CreateHostWindows must run before InitPlugin hands the plug-in the main window, and
 * g_hostUnicode is read when classes and windows are made.
 */
#include "host_standin.h"

#include <stdio.h>
#include <string.h>

// Zero until ResetHostAnswers gives it defaults; AnswerRequest reads it afresh on every request,
// so a test may change a field between two requests.
HostAnswers g_answers;
std::vector<HostRequestRecord> g_requests;
std::vector<HostMessageRecord> g_messages;
bool g_hostMouse;
bool g_hostUnicode = true;

// Indexed by HostWindowId; KindOf turns an index straight into a PlayerWindowKind, so the first
// four values of both enums must stay in the same order.
static HWND g_windows[kHostWindowCount];
static HMODULE g_plugin;
static HostPluginRecord* g_record;

// The player's own class names and titles.
static const char* const kWindowClasses[kHostWindowCount] = {"Winamp v1.x", "Winamp EQ", "Winamp PE", "Winamp Video"};
static const char* const kWindowTitles[kHostWindowCount] = {"Winamp", "Winamp Equalizer", "Winamp Playlist Editor",
                                                            "Winamp Video"};

// Removes and dispatches only what is queued at this moment and returns as soon as the queue is
// empty, never waiting; the null window takes messages for every window of the thread.
void DispatchWaitingMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpHostMessages(DWORD milliseconds)
{
    // The end may wrap past the 32-bit tick count; the loop compares the signed difference, so at
    // tick 4294967000 with 500 ms the end is 204, and (LONG)(204 - 4294967000) is 500, still
    // waiting.
    DWORD end = GetTickCount() + milliseconds;
    do {
        DispatchWaitingMessages();
        Sleep(5);
    } while ((LONG)(end - GetTickCount()) > 0);
}

void ResetHostAnswers()
{
    // Zeroing leaves fakeHandles false, iniPath 0 (no ini file), and scale, playing and every
    // shaded answer 0; only the four fields below get other defaults.
    memset(&g_answers, 0, sizeof(g_answers));
    g_answers.version = kPlayerVersion5_1;
    g_answers.length = 240;
    g_answers.easyMove = true;
    g_answers.equalizerDoubleSize = true;
}

void ClearHostRecords()
{
    g_requests.clear();
    g_messages.clear();
    g_actions.clear();
}

// Exactly the numbers AnswerRequest knows; any other WM_USER to the main window, 503 or an unknown
// number, falls through to the switch in HostWindowProc.
static bool IsRequest(LPARAM lParam)
{
    switch (lParam) {
    case 0: case 260: case 334: case 608: case 104: case 105: case 638: return true;
    }
    return false;
}

static LRESULT AnswerRequest(WPARAM wParam, LPARAM request)
{
    // Every known request is logged with its wParam before it is answered, including those that
    // answer 0.
    g_requests.push_back({wParam, request});
    switch (request) {
    case 0: return g_answers.version;
    case 260:
        // wParam 0, 1 and 3 name the equalizer, playlist and video window; with fakeHandles the
        // test's handles come back instead of the real ones, and any other wParam answers 0.
        if (wParam == 0) return (LRESULT)(g_answers.fakeHandles ? g_answers.equalizer : g_windows[kHostEqualizer]);
        if (wParam == 1) return (LRESULT)(g_answers.fakeHandles ? g_answers.playlist : g_windows[kHostPlaylist]);
        if (wParam == 3) return (LRESULT)(g_answers.fakeHandles ? g_answers.video : g_windows[kHostVideo]);
        return 0;
    case 334: return (LRESULT)g_answers.iniPath;
    case 608: return g_answers.scale;
    case 104: return g_answers.playing;
    // Only wParam 1 reports the length; any other wParam gets the unknown-request answer 1.
    case 105: return wParam == 1 ? g_answers.length : kUnknownRequestAnswer;
    case 638:
        // wParam -1 asks about the main window, 0 the equalizer and 1 the playlist.
        if (wParam == (WPARAM)-1) return g_answers.shadedMain;
        if (wParam == 0) return g_answers.shadedEqualizer;
        if (wParam == 1) return g_answers.shadedPlaylist;
        return 0;
    }
    return 0;
}

// A window that is none of the four, such as a frame from CreateGenFrame, counts as kPlayerGen.
static PlayerWindowKind KindOf(HWND hwnd)
{
    for (int i = 0; i < kHostWindowCount; ++i) {
        if (g_windows[i] == hwnd) return (PlayerWindowKind)i;
    }
    return kPlayerGen;
}

// The video picture sits at x 11..W-9, y 20..H-39 of the video window.
static HWND g_picture;

// A client of 275x232 gives a 256x174 picture at (11, 20); a client narrower than 19 or lower than
// 58 pixels gives 0 in that direction rather than a negative size.
static void PlacePicture(HWND video)
{
    RECT r;
    GetClientRect(video, &r);
    int w = r.right - 19, h = r.bottom - 58;
    MoveWindow(g_picture, 11, 20, w > 0 ? w : 0, h > 0 ? h : 0, TRUE);
}

// Other numbers in the WM_USER range below WM_APP, kGenSizeCommand among them, are not recorded.
static bool IsRecorded(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_USER ||
           message == kVideoMoveCommand || message == WM_CAPTURECHANGED || message == WM_WINDOWPOSCHANGING ||
           message == WM_CHAR ||
           message >= WM_APP;
}

static std::vector<HostMessageHandler> g_handlers;

void AddHostMessageHandler(HostMessageHandler handler)
{
    g_handlers.push_back(handler);
}

// Removes only the first matching entry, so a handler added twice needs two removals.
void RemoveHostMessageHandler(HostMessageHandler handler)
{
    for (size_t i = 0; i < g_handlers.size(); ++i) {
        if (g_handlers[i] == handler) {
            g_handlers.erase(g_handlers.begin() + i);
            return;
        }
    }
}

// The first handler that answers true ends the search; later ones never see the message.
static bool OfferToHandlers(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A copy: a handler may add or remove handlers.
    std::vector<HostMessageHandler> handlers = g_handlers;
    for (HostMessageHandler handler : handlers) {
        if (handler(hwnd, message, wParam, lParam, result)) return true;
    }
    return false;
}

static LRESULT HostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool unicode)
{
    LRESULT handled;
    // The empty check spares a vector copy per message. A message a handler claims is neither
    // answered as a request nor recorded.
    if (!g_handlers.empty() && OfferToHandlers(hwnd, message, wParam, lParam, &handled)) return handled;
    if (message == WM_USER && hwnd == g_windows[kHostMain] && IsRequest(lParam)) return AnswerRequest(wParam, lParam);
    if (IsRecorded(message)) g_messages.push_back({hwnd, message, wParam, lParam});
    switch (message) {
    case WM_USER:
        if (lParam == 503) return kHostGenFramesResult;
        // The player answers 1 to every request number it does not know.
        return hwnd == g_windows[kHostMain] ? kUnknownRequestAnswer : kHostResult;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
        // With g_hostMouse off these are only recorded and answered with kHostResult; they never
        // reach the default procedure.
        if (g_hostMouse) PlayerMouse(hwnd, KindOf(hwnd), message, wParam, lParam);
        return kHostResult;
    case kVideoMoveCommand:
        // The video window records the new top-left and moves there; frames
        // leave the message unhandled.
        if (KindOf(hwnd) == kPlayerVideo && wParam == 1 && lParam) {
            // The POINT is in screen coordinates, which is what SetWindowPos takes for this
            // ownerless popup; SWP_NOSIZE keeps its size.
            const POINT* to = (const POINT*)lParam;
            g_actions.push_back("video move");
            SetWindowPos(hwnd, 0, to->x, to->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return kHostResult;
    case WM_SIZE:
        // g_picture is still 0 while CreateHostWindows creates the video window, so this skips
        // until the picture exists; the message then goes on to the default procedure.
        if (hwnd == g_windows[kHostVideo] && g_picture) PlacePicture(hwnd);
        break;
    case WM_PAINT: {
        // Its title and outline, so that a person can tell the windows apart.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        FrameRect(dc, &r, (HBRUSH)GetStockObject(LTGRAY_BRUSH));
        PlayerWindowKind kind = KindOf(hwnd);
        // The main window's shade comes from the answer to request 638; the others count as shaded
        // when their client is exactly 14 pixels high.
        bool shaded = kind == kPlayerMain ? g_answers.shadedMain == 1 : r.bottom == 14;
        PaintPlayerControls(dc, kind, r.right, r.bottom, shaded);
        wchar_t title[128] = {};
        GetWindowTextW(hwnd, title, 128);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0xD0, 0xD4, 0xDA));
        RECT text = {r.left + 20, r.top + 1, r.right - 30, r.top + 15};
        DrawTextW(dc, title, -1, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_WINDOWPOSCHANGING:
        if (!lParam) return 0;  // a broken message: nothing for the system to read
        break;
    default:
        // Mouse messages not handled above, such as the right button or the wheel, and messages
        // from WM_APP up answer kHostResult without default handling.
        if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message >= WM_APP) return kHostResult;
        break;
    }
    // The default procedure matches the window's character set, so text messages read their
    // strings in the set the window was made with.
    return unicode ? DefWindowProcW(hwnd, message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

// The same player behind a Unicode class (5.x) and an ANSI one (older players).
static LRESULT CALLBACK HostWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return HostWindowProc(hwnd, message, wParam, lParam, true);
}

static LRESULT CALLBACK HostWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return HostWindowProc(hwnd, message, wParam, lParam, false);
}

// The picture: a press captures the mouse on it, and with easy move every
// move asks the video window to go to its press position plus the pointer's
// travel. Nothing reaches the video window itself; a double-click toggles
// full screen.
static POINT g_pictureCursor;
static RECT g_pictureFrame;

static LRESULT PictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool unicode)
{
    if (g_hostMouse) {
        switch (message) {
        case WM_LBUTTONDOWN:
            SetCapture(hwnd);
            // The press keeps the cursor and the video window's screen rectangle. Each held move
            // asks for that top-left plus the cursor's travel: frame at (420, 100), press at (500,
            // 150) and pointer at (510, 170) give (430, 120).
            GetCursorPos(&g_pictureCursor);
            GetWindowRect(GetParent(hwnd), &g_pictureFrame);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() == hwnd && g_answers.easyMove) {
                POINT now;
                GetCursorPos(&now);
                POINT to = {g_pictureFrame.left + now.x - g_pictureCursor.x,
                            g_pictureFrame.top + now.y - g_pictureCursor.y};
                // Sent, not posted: unless a handler claims it, the video window's procedure
                // records "video move" and moves before this returns.
                SendMessageW(GetParent(hwnd), kVideoMoveCommand, 1, (LPARAM)&to);
            }
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        case WM_LBUTTONDBLCLK:
            // Only recorded; double-clicks arrive because FillHostClass gives the class
            // CS_DBLCLKS.
            g_actions.push_back("video dblclk Fullscreen");
            return 0;
        }
    }
    if (message == WM_PAINT) {
        PaintLabelledChild(hwnd, "picture");
        return 0;
    }
    return unicode ? DefWindowProcW(hwnd, message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

static LRESULT CALLBACK PictureProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PictureProc(hwnd, message, wParam, lParam, true);
}

static LRESULT CALLBACK PictureProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PictureProc(hwnd, message, wParam, lParam, false);
}

void PaintLabelledChild(HWND hwnd, const char* label)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0x80, 0x84, 0x8A));
    DrawTextA(dc, label, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(hwnd, &ps);
}

WNDPROC HostProcedure()
{
    return g_hostUnicode ? HostWindowProcW : HostWindowProcA;
}

WNDPROC CurrentProcedure(HWND hwnd)
{
    return (WNDPROC)(g_hostUnicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC) : GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

// The class names here are plain ASCII.
static void Widen(const char* text, wchar_t* wide, size_t size)
{
    // Copies at most size - 1 characters and always terminates: "abc" with size 3 gives L"ab".
    // Each byte becomes the code unit of the same value.
    size_t i = 0;
    for (; text[i] && i + 1 < size; ++i) wide[i] = (unsigned char)text[i];
    wide[i] = 0;
}

// One class, Unicode or ANSI as the stand-in is, with one of the two
// procedures of a pair.
struct ClassProcedures {
    WNDPROC unicode;
    WNDPROC ansi;
};
static const ClassProcedures kSkinnedWindow = {HostWindowProcW, HostWindowProcA};
static const ClassProcedures kPicture = {PictureProcW, PictureProcA};

// What the class is in either character set: double-clicks, the arrow, a
// dark background.
template <typename WindowClass>
static void FillHostClass(WindowClass* wc, WNDPROC procedure)
{
    memset(wc, 0, sizeof(*wc));
    wc->style = CS_DBLCLKS;
    wc->lpfnWndProc = procedure;
    wc->hInstance = GetModuleHandleA(0);
    wc->hCursor = LoadCursorW(0, (LPCWSTR)IDC_ARROW);
    wc->hbrBackground = (HBRUSH)GetStockObject(DKGRAY_BRUSH);
}

static bool RegisterHostClass(const char* name, ClassProcedures procedures)
{
    wchar_t wideName[256];
    Widen(name, wideName, 256);
    WNDCLASSW existing;
    // A class already registered under this name is kept, whichever set it has; CreateHostWindow
    // checks what its windows turn out to be.
    if (GetClassInfoW(GetModuleHandleA(0), wideName, &existing)) return true;
    if (g_hostUnicode) {
        WNDCLASSW wc;
        FillHostClass(&wc, procedures.unicode);
        wc.lpszClassName = wideName;
        return RegisterClassW(&wc) != 0;
    }
    WNDCLASSA wc;
    FillHostClass(&wc, procedures.ansi);
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

// A window of the stand-in's class, in the stand-in's character set. Class
// names are one namespace whatever their case and character set: a class
// registered earlier under another spelling or in the other set is replaced,
// so the window's class reads exactly as asked (this fails while windows of
// the old class still exist).
static HWND CreateHostWindow(const char* className, ClassProcedures procedures, const char* title, DWORD style,
                             HWND parent, int x, int y, int width, int height)
{
    DWORD exStyle = parent ? 0 : WS_EX_TOOLWINDOW;
    // At most two tries; the second follows unregistering a class whose window came out with the
    // wrong name or character set.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!RegisterHostClass(className, procedures)) return 0;
        HWND hwnd;
        if (g_hostUnicode) {
            wchar_t wideClass[256], wideTitle[256];
            Widen(className, wideClass, 256);
            Widen(title, wideTitle, 256);
            hwnd = CreateWindowExW(exStyle, wideClass, wideTitle, style, x, y, width, height, parent, 0,
                                   GetModuleHandleA(0), 0);
        } else {
            hwnd = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, 0,
                                   GetModuleHandleA(0), 0);
        }
        char actual[256] = {};
        GetClassNameA(hwnd, actual, sizeof(actual));
        // Accepted when creation failed or when both the class name, case included, and the
        // window's Unicode state match. A class left registered as ANSI while g_hostUnicode is
        // true gives an ANSI window, so the window is destroyed, the class unregistered, and the
        // second try registers it as Unicode.
        if (!hwnd || (strcmp(actual, className) == 0 && (IsWindowUnicode(hwnd) != FALSE) == g_hostUnicode)) {
            return hwnd;
        }
        DestroyWindow(hwnd);
        // While other windows of the class exist this unregistering fails, the second try finds
        // the same class, and a second mismatch ends in 0 below.
        UnregisterClassA(className, GetModuleHandleA(0));
    }
    return 0;
}

static HWND CreateSkinnedWindow(const char* className, const char* title, int x, int y, int width, int height,
                                bool visible)
{
    return CreateHostWindow(className, kSkinnedWindow, title, WS_POPUP | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0), 0, x, y, width,
                            height);
}

// Where the windows start, apart from each other.
static const POINT kOrigins[kHostWindowCount] = {{100, 100}, {100, 236}, {100, 372}, {420, 100}};
// The first three stack at x 100, each 116 high with 20-pixel gaps (100, 236, 372); the video
// window, twice as high, sits to the right at x 420.
static const SIZE kSizes[kHostWindowCount] = {{275, 116}, {275, 116}, {275, 116}, {275, 232}};

bool CreateHostWindows(bool visible)
{
    for (int i = 0; i < kHostWindowCount; ++i) {
        g_windows[i] = CreateSkinnedWindow(kWindowClasses[i], kWindowTitles[i], kOrigins[i].x, kOrigins[i].y,
                                           kSizes[i].cx, kSizes[i].cy, visible);
        if (!g_windows[i]) return false;
    }
    // It starts at zero size because the video window's WM_SIZE came before it existed;
    // PlacePicture below sizes it.
    g_picture = CreateHostWindow("WinampVideoChild", kPicture, "", WS_CHILD | WS_VISIBLE, g_windows[kHostVideo], 0, 0,
                                 0, 0);
    if (!g_picture) return false;
    PlacePicture(g_windows[kHostVideo]);
    ResetPlayerMouse();
    return true;
}

void PlaceHostWindows()
{
    for (int i = 0; i < kHostWindowCount; ++i) {
        SetWindowPos(g_windows[i], 0, kOrigins[i].x, kOrigins[i].y, kSizes[i].cx, kSizes[i].cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HWND HostVideoPicture()
{
    return g_picture;
}

void ShowHostVideo()
{
    if (SendMessageW(g_windows[kHostMain], WM_USER, kAnnouncedVideo, kAnnounceShow)) {
        ShowWindow(g_windows[kHostVideo], SW_SHOWNA);
    }
}

void HideHostVideo()
{
    SendMessageW(g_windows[kHostMain], WM_USER, kAnnouncedVideo, kAnnounceHide);
    ShowWindow(g_windows[kHostVideo], SW_HIDE);
}

void DestroyHostWindows()
{
    g_picture = 0;  // goes with the video window
    for (int i = 0; i < kHostWindowCount; ++i) {
        if (g_windows[i]) DestroyWindow(g_windows[i]);
        g_windows[i] = 0;
    }
}

HWND HostWindow(HostWindowId id)
{
    return g_windows[id];
}

void SetHostWindowSize(HostWindowId id, int width, int height)
{
    SetWindowPos(g_windows[id], 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateGenFrame(const char* className, const char* title, int x, int y, int width, int height, bool visible)
{
    return CreateSkinnedWindow(className, title, x, y, width, height, visible);
}

std::vector<HostMessageRecord> MessagesTo(HWND hwnd, UINT message)
{
    std::vector<HostMessageRecord> found;
    for (const HostMessageRecord& m : g_messages) {
        if (m.hwnd == hwnd && m.message == message) found.push_back(m);
    }
    return found;
}

bool LoadPlugin(const char* path)
{
    g_plugin = LoadLibraryA(path);
    if (!g_plugin) return false;
    typedef HostPluginRecord*(__cdecl * GetRecord)(void);
    // Looked up by its exported name; a module without it leaves g_record 0 and returns false,
    // while the module stays loaded and PluginModule still reports it.
    GetRecord get = (GetRecord)(void*)GetProcAddress(g_plugin, "winampGetGeneralPurposePlugin");
    g_record = get ? get() : 0;
    return g_record != 0;
}

HostPluginRecord* Plugin()
{
    return g_record;
}

HMODULE PluginModule()
{
    return g_plugin;
}

// Needs a successful LoadPlugin and the host windows; both fields are set before init so that the
// plug-in can read them there.
int InitPlugin()
{
    g_record->hwndParent = g_windows[kHostMain];
    g_record->hDllInstance = g_plugin;
    return g_record->init();
}

void ConfigPlugin()
{
    g_record->config();
}

void QuitPlugin()
{
    g_record->quit();
}

void UnloadPlugin()
{
    if (g_plugin) FreeLibrary(g_plugin);
    g_plugin = 0;
    g_record = 0;
}

bool SaveScreenPicture(const RECT& area, const char* path)
{
    // A positive biHeight makes the section bottom-up, the row order a BMP file stores, so the
    // bits go to the file unchanged.
    int w = area.right - area.left, h = area.bottom - area.top;
    HDC screen = GetDC(0);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = 0;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, 0, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    // Rows are padded to 4 bytes: width 275 gives 825 bytes, rounded up to 828.
    DWORD stride = ((DWORD)w * 3 + 3) & ~3u;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + stride * h;
    FILE* f = fopen(path, "wb");
    bool saved = f != 0;
    if (f) {
        fwrite(&file, sizeof(file), 1, f);
        fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, f);
        fwrite(bits, stride, h, f);
        fclose(f);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(0, screen);
    return saved;
}
