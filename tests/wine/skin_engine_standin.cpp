#include "skin_engine_standin.h"

namespace engine_standin {

void SetModifiers(bool alt, bool shift)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    // The current state is read first so other keys keep theirs; generic and left entries are set
    // alike, 0x80 meaning down.
    keys[VK_MENU] = keys[VK_LMENU] = alt ? 0x80 : 0;
    keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
}

LRESULT Request(WPARAM wParam, LPARAM number)
{
    // Sent synchronously to the classic main window, with the request number in lParam.
    return SendMessageW(HostWindow(kHostMain), WM_USER, wParam, number);
}

// ---------------------------------------------------------------- exact calls

// One call with a result: the variable starts as unanswered, which a call
// that does not write it leaves; params NULL when there are none.
template <typename Result>
static Result Ask(Obj* object, int msg, Result unanswered, std::vector<void*> params = {})
{
    // Preset so that a call that writes nothing returns unanswered, e.g. Alive presets -1, keeping
    // no answer apart from 0 and 1.
    Result result = unanswered;
    // An empty list passes null parameters; each entry is the address of a caller's local, which
    // lives until the call returns.
    object->dispatch(msg, &result, params.empty() ? nullptr : params.data(), (int)params.size());
    return result;
}

Obj* Service()
{
    LRESULT answer = Request(0, kRequestEngineService);
    // Answers of 0 or 1 are read as no service object.
    return answer == 0 || answer == 1 ? nullptr : (Obj*)answer;
}

Obj* Factory(Obj* service)
{
    // The GUID is copied to a local so its address can go in the parameter array.
    GUID guid = kWindowServiceGuid;
    return Ask<Obj*>(service, 50, nullptr, {&guid});
}

Obj* WindowService()
{
    Obj* service = Service();
    // The factory is asked only when a service exists.
    Obj* factory = service ? Factory(service) : nullptr;
    if (!factory) return nullptr;
    int zero = 0;
    // Exactly one parameter, a zero passed by address.
    return Ask<Obj*>(factory, 300, nullptr, {&zero});
}

Obj* EngineWindow(Obj* windows, HWND hwnd)
{
    return Ask<Obj*>(windows, 65, nullptr, {&hwnd});
}

int Alive(Obj* windows, Obj* window)
{
    // -1 means no answer, apart from the 0 or 1 the call writes.
    return Ask<int>(windows, 90, -1, {&window});
}

Obj* LayoutOf(Obj* window)
{
    return Ask<Obj*>(window, 1003, nullptr);
}

void* LayoutTest(Obj* window)
{
    GUID guid = kLayoutGuid;
    return Ask<void*>(window, 1850, nullptr, {&guid});
}

Obj* Gui(Obj* window)
{
    return Ask<Obj*>(window, 6620, nullptr);
}

int Mover(Obj* gui)
{
    return Ask<int>(gui, 810, -1);
}

void SetMover(Obj* gui, int mover)
{
    // No result variable, since 820 writes none.
    void* params[1] = {&mover};
    gui->dispatch(820, nullptr, params, 1);
}

void SetParameter(Obj* gui, const wchar_t* name, const wchar_t* value)
{
    // The parameters are the addresses of the name and value pointers; the result is ignored.
    Ask<int>(gui, 540, 0, {&name, &value});
}

const wchar_t* StoredText(Obj* gui, const wchar_t* name)
{
    // "untouched" keeps no answer apart from a null answer for a name never set.
    return Ask<const wchar_t*>(gui, 542, L"untouched", {&name});
}

Obj* Xml(Obj* gui)
{
    // The script object comes from 560; the xml object then comes from message 50 with its GUID
    // and a second parameter pointing to a null int pointer.
    Obj* script = Ask<Obj*>(gui, 560, nullptr);
    if (!script) return nullptr;
    GUID guid = kXmlObjectGuid;
    int* unused = nullptr;
    return Ask<Obj*>(script, 50, nullptr, {&guid, &unused});
}

int XmlIndex(Obj* xml, const wchar_t* name)
{
    // -2 keeps no answer apart from -1, the answer for a name that is not there.
    return Ask<int>(xml, 50, -2, {&name});
}

const wchar_t* XmlText(Obj* xml, int index)
{
    return Ask<const wchar_t*>(xml, 40, L"untouched", {&index});
}

std::wstring Text(const wchar_t* text)
{
    // Null becomes "(null)" so that both cases compare as strings.
    return text ? text : L"(null)";
}

// ---------------------------------------------------------------- places

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT Shifted(RECT r, int dx, int dy)
{
    OffsetRect(&r, dx, dy);
    return r;
}

::testing::AssertionResult At(const RECT& expected, const RECT& actual)
{
    if (SameRect(expected, actual)) return ::testing::AssertionSuccess();
    // The failure message shows both rectangles as left, top, right, bottom.
    return ::testing::AssertionFailure() << "expected {" << expected.left << "," << expected.top << ","
                                         << expected.right << "," << expected.bottom << "} got {" << actual.left << ","
                                         << actual.top << "," << actual.right << "," << actual.bottom << "}";
}

// ---------------------------------------------------------------- hosting

::testing::AssertionResult HostedExactly(HWND window, HWND host, RECT offsets)
{
    if (GetParent(window) != host) return ::testing::AssertionFailure() << "not the host's child";
    // The classic window's root must be the host's parent, the layout.
    if (GetAncestor(window, GA_ROOT) != GetParent(host)) return ::testing::AssertionFailure() << "root not the layout";
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (!(style & WS_CHILD) || (style & WS_POPUP)) return ::testing::AssertionFailure() << "styles not a child's";
    RECT hostClient, r;
    GetClientRect(host, &hostClient);
    GetWindowRect(window, &r);
    // Converts the two corners from screen to host client coordinates, using the RECT as two
    // POINTs.
    MapWindowPoints(nullptr, host, (POINT*)&r, 2);
    // For example, a 300x200 host client with offsets {10,20,5,38} expects {-10,-20,305,238}.
    RECT expected = {-offsets.left, -offsets.top, hostClient.right + offsets.right,
                     hostClient.bottom + offsets.bottom};
    if (!SameRect(expected, r)) return At(expected, r) << " (in the host)";
    RECT region;
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    int kind = GetWindowRgn(window, rgn);
    GetRgnBox(rgn, &region);
    DeleteObject(rgn);
    if (kind != SIMPLEREGION) return ::testing::AssertionFailure() << "no simple region";
    int w = r.right - r.left, h = r.bottom - r.top;
    // The region is in window coordinates; in the same example the window is 315x258 and the
    // region must be {10,20,310,220}.
    RECT inside = {offsets.left, offsets.top, w - offsets.right, h - offsets.bottom};
    if (!SameRect(inside, region)) return At(inside, region) << " (region)";
    return ::testing::AssertionSuccess();
}

std::vector<Announcement> g_announcements;
WNDPROC g_mainProcedure;

LRESULT CALLBACK WatchMain(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only show, hide and skin-change announcements are recorded; the window concerned is the
    // playlist for wParam 1 or a skin change, the video for 3, and otherwise wParam read as a
    // handle.
    if (message == WM_USER && (lParam == kAnnounceShow || lParam == kAnnounceHide || lParam == kRequestSkinChanged)) {
        // For 3018: is the playlist hosted yet?
        HWND window = wParam == 1 || lParam == kRequestSkinChanged ? HostWindow(kHostPlaylist)
                      : wParam == 3                                ? HostWindow(kHostVideo)
                                                                   : (HWND)wParam;
        // Visibility is read before the original procedure runs and hosting after it; a window
        // counts as hosted when its parent is not the desktop.
        Announcement a = {wParam, lParam, IsWindow(window) && IsWindowVisible(window) != FALSE, false};
        LRESULT result = CallWindowProcW(g_mainProcedure, hwnd, message, wParam, lParam);
        a.hostedAfter = IsWindow(window) && GetAncestor(window, GA_PARENT) != GetDesktopWindow();
        g_announcements.push_back(a);
        return result;
    }
    // Every other message goes to the original procedure unchanged.
    return CallWindowProcW(g_mainProcedure, hwnd, message, wParam, lParam);
}

ClassicState StateOf(HWND window)
{
    ClassicState state;
    GetWindowRect(window, &state.rect);
    state.style = GetWindowLongPtrW(window, GWL_STYLE);
    return state;
}

::testing::AssertionResult LetGo(HWND window, const ClassicState& was)
{
    // Its parent must be the desktop again.
    if (GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return ::testing::AssertionFailure() << "still hosted";
    if (IsWindowVisible(window)) return ::testing::AssertionFailure() << "visible";
    if (GetWindowLongPtrW(window, GWL_STYLE) != was.style) return ::testing::AssertionFailure() << "other styles";
    // GetWindowRgn answers ERROR when the window has no region.
    if (GetWindowRgn(window, CreateRectRgn(0, 0, 0, 0)) != ERROR) return ::testing::AssertionFailure() << "a region";
    RECT now;
    GetWindowRect(window, &now);
    // The place is compared last, and the message shows both rectangles.
    return At(was.rect, now);
}

}  // namespace engine_standin
