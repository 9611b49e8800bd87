#include "plugin_fixture.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// These defaults last only when the executable's path has no backslash; otherwise main rewrites
// both paths to sit beside the executable.
static char g_pluginPath[MAX_PATH] = "gen_tavrin.dll";
static char g_frameOwnerPath[MAX_PATH] = "frame_owner.exe";
// Never below 1: main turns zero, negative or non-numeric values into 1.
static int g_sweepStride = 1;

int SweepStride()
{
    return g_sweepStride;
}

const char* PluginPath()
{
    return g_pluginPath;
}

const char* FrameOwnerPath()
{
    return g_frameOwnerPath;
}

// Each key's position matches a digit position in the flag strings that Start takes.
const char* const kIniKeys[8] = {"TavrinMoveMain",  "TavrinMoveEqualizer", "TavrinMovePlaylist",
                                 "TavrinMoveVideo", "TavrinMoveGen",       "TavrinSizePlaylist",
                                 "TavrinSizeVideo", "TavrinSizeGen"};

// The DLL pins itself in memory at init, as the player's process ends with
// it; every test is a player's run of its own, so each one loads a fresh copy
// under a name of its own. The copies stay until the Wine prefix goes.
bool PluginTest::LoadFreshCopy()
{
    // Counts loads across every test in the process, so with the process id each name is new, e.g.
    // process 1234's third load is gen_tavrin-1234-3.dll.
    static int copies;
    char folder[MAX_PATH];
    GetTempPathA(sizeof(folder), folder);
    // GetTempPathA ends its result with a backslash, so the folder name can be joined directly;
    // the length bound keeps strncat inside the buffer.
    strncat(folder, "tavrin-plugins", sizeof(folder) - strlen(folder) - 1);
    // A failure because the folder already exists is ignored; CopyFileA below is the real check.
    CreateDirectoryA(folder, 0);
    snprintf(copyPath_, sizeof(copyPath_), "%s\\gen_tavrin-%lu-%d.dll", folder, GetCurrentProcessId(), ++copies);
    // FALSE lets the copy overwrite a file of the same name.
    if (!CopyFileA(PluginPath(), copyPath_, FALSE)) return false;
    return LoadPlugin(copyPath_);
}

HMODULE PluginTest::LoadedCopy() const
{
    // Looked up by path on each call, so this gives null once the copy is no longer loaded.
    return GetModuleHandleA(copyPath_);
}

void PluginTest::SetUp()
{
    // The host's answers and records are reset before its windows are made, so each run starts
    // from the defaults.
    ResetHostAnswers();
    ClearHostRecords();
    g_hostMouse = false;
    SetCtrl(false);
    ASSERT_TRUE(CreateHostWindows(false));
    char dir[MAX_PATH];
    GetTempPathA(sizeof(dir), dir);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // dir already ends in a backslash, e.g. Settings.MissingFileIsCreatedAtQuit gets
    // "<temp>\tavrin_Settings_MissingFileIsCreatedAtQuit.ini".
    snprintf(iniPath_, sizeof(iniPath_), "%stavrin_%s_%s.ini", dir, info->test_suite_name(), info->name());
    // Removes a leftover file, so a test that writes no ini starts without one.
    DeleteFileA(iniPath_);
    // A failing ASSERT returns from SetUp, and gtest then skips the test body.
    ASSERT_TRUE(LoadFreshCopy()) << "cannot load a copy of " << PluginPath();
}

void PluginTest::TearDown()
{
    // Stop runs while the host windows still exist, so quit sees live windows.
    Stop();
    DestroyHostWindows();
    // Puts back the default for the next test in case this one switched the host to ANSI.
    g_hostUnicode = true;
    DeleteFileA(iniPath_);
    SetCtrl(false);
}

int PluginTest::Start(const char* flags, LRESULT version)
{
    // With null flags, the ini file and g_answers.iniPath stay as the caller left them.
    if (flags) {
        std::string text = "[gen_tavrin]\r\n";
        // flags[i] is one character appended as the value; the string needs at least eight, e.g.
        // "10000000" gives TavrinMoveMain=1 and then seven keys =0.
        for (int i = 0; i < 8; ++i) text += std::string(kIniKeys[i]) + "=" + flags[i] + "\r\n";
        WriteIni(text);
        g_answers.iniPath = iniPath_;
    }
    g_answers.version = version;
    int result = InitPlugin();
    started_ = true;
    // init's requests are copied before the records are cleared, so Requests() afterwards shows
    // only what followed init.
    initRequests_ = g_requests;
    ClearHostRecords();
    return result;
}

void PluginTest::Stop()
{
    // quit_ keeps QuitPlugin to one call per run when Stop is called again, as TearDown does after
    // a test's own Stop.
    if (!PluginModule()) return;
    if (started_ && !quit_) QuitPlugin();
    quit_ = true;
    UnloadPlugin();
}

bool PluginTest::Reload()
{
    Stop();
    // Cleared so that the next Start's run gets its own quit.
    started_ = quit_ = false;
    ResetHostAnswers();
    ClearHostRecords();
    return LoadFreshCopy();
}

void PluginTest::WriteIni(const std::string& text)
{
    FILE* f = fopen(iniPath_, "wb");
    // This ASSERT returns from WriteIni only, not from the test.
    ASSERT_TRUE(f != nullptr);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

std::string PluginTest::ReadIni() const
{
    std::string text;
    FILE* f = fopen(iniPath_, "rb");
    // A missing file reads as an empty string.
    if (!f) return text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) text.append(buffer, n);
    fclose(f);
    return text;
}

bool PluginTest::Passes(HWND hwnd, int x, int y)
{
    size_t before = MessagesTo(hwnd, WM_LBUTTONDOWN).size();
    LRESULT result = SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    bool reached = MessagesTo(hwnd, WM_LBUTTONDOWN).size() == before + 1;
    // A press that arrived must return the host's own result, and a swallowed one 0.
    EXPECT_EQ(reached ? kHostResult : 0, result) << "press at " << x << "," << y;
    return reached;
}

bool PluginTest::OwnProcedure(HWND hwnd) const
{
    return CurrentProcedure(hwnd) == HostProcedure();
}

void SetCtrl(bool down, bool toggled)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    // 0x80 is the key-down bit and 0x01 the toggle bit of a keyboard state entry.
    BYTE state = (BYTE)((down ? 0x80 : 0) | (toggled ? 0x01 : 0));
    // The generic and left Control entries are set alike, so whichever one the plug-in reads, it
    // sees the same state.
    keys[VK_CONTROL] = keys[VK_LCONTROL] = state;
    SetKeyboardState(keys);
}

std::vector<HostRequestRecord> Requests()
{
    return g_requests;
}

void PumpMessages(DWORD milliseconds)
{
    PumpHostMessages(milliseconds);
}

static BOOL CALLBACK FindShownDialog(HWND hwnd, LPARAM found)
{
    char name[16] = {};
    GetClassNameA(hwnd, name, sizeof(name));
    // "#32770" is the window class of a standard dialog box; returning FALSE stops the enumeration
    // at the first visible one.
    if (!strcmp(name, "#32770") && IsWindowVisible(hwnd)) {
        *(HWND*)found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindConfigDialog()
{
    HWND dialog = 0;
    // Only this thread's windows are searched, the thread that runs ConfigPlugin's modal loop.
    EnumThreadWindows(GetCurrentThreadId(), FindShownDialog, (LPARAM)&dialog);
    return dialog;
}

static std::function<void(HWND)> g_dialogScript;
static DialogRun g_dialogRun;

// Thread timers run inside the dialog's own modal loop.
static VOID CALLBACK RunDialogScript(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindConfigDialog();
    // The 20 ms timer keeps firing until the dialog shows; scriptRan ignores a tick already queued
    // once the script has started.
    if (!dialog || g_dialogRun.scriptRan) return;
    // Killed before the script runs, since the script may pump messages itself.
    KillTimer(0, id);
    g_dialogRun.scriptRan = true;
    g_dialogScript(dialog);
}

static VOID CALLBACK EndDialogLate(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(0, id);
    g_dialogRun.watchdogFired = true;
    HWND dialog = FindConfigDialog();
    // watchdogFired is set even when no dialog is found to end.
    if (dialog) EndDialog(dialog, 0);
}

DialogRun RunConfigDialog(std::function<void(HWND)> script)
{
    g_dialogScript = script;
    g_dialogRun = DialogRun{false, false};
    // Thread timers (no window) fire in whatever message loop runs on this thread, including the
    // dialog's modal one.
    UINT_PTR timer = SetTimer(0, 0, 20, RunDialogScript);
    UINT_PTR watchdog = SetTimer(0, 0, 15000, EndDialogLate);
    ConfigPlugin();
    // Both timers are killed here as well, for the case where the dialog never showed or ended
    // before they fired.
    KillTimer(0, timer);
    KillTimer(0, watchdog);
    return g_dialogRun;
}

void ClickDialogItem(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void PressButtonAndPump(MouseButton button)
{
    PressMouseButton(button);
    PumpMessages(30);
}

void ReleaseButtonAndPump(MouseButton button)
{
    ReleaseMouseButton(button);
    PumpMessages(30);
}

void ClickButtonAndPump(MouseButton button)
{
    PressButtonAndPump(button);
    ReleaseButtonAndPump(button);
}

void MovePointerInSteps(POINT from, POINT to, int steps)
{
    for (int step = 1; step <= steps; ++step) {
        // Integer steps that always end exactly on to, e.g. x from 0 to 10 in 3 steps gives 3, 6
        // and 10.
        MovePointerTo(POINT{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        PumpMessages(30);
    }
}

void ReleaseHeldButtons()
{
    // The high bit of GetAsyncKeyState means the button is down now.
    if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) ReleaseButtonAndPump(kLeftButton);
    if (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ReleaseButtonAndPump(kRightButton);
}

void SaveDialogPicture(HWND hwnd)
{
    const char* dir = getenv("TAVRIN_PICTURES");
    // Unset or empty: no picture is saved.
    if (!dir || !*dir) return;
    RedrawWindow(hwnd, 0, 0, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    // Pumping lets the repaint reach the screen before the capture.
    PumpMessages(200);
    RECT r;
    GetWindowRect(hwnd, &r);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    char path[MAX_PATH];
    snprintf(path, sizeof(path), "%s\\%s.bmp", dir, test->name());
    SaveScreenPicture(r, path);
}

// The DLL may be named on the command line (--dll=PATH), as the 32-bit run does.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The executable's full path first; it is cut after its last backslash below.
    GetModuleFileNameA(0, g_frameOwnerPath, sizeof(g_frameOwnerPath));
    char* slash = strrchr(g_frameOwnerPath, '\\');
    if (slash) {
        // Keeps the folder with its trailing backslash, so both file names can be joined straight
        // on.
        slash[1] = 0;
        snprintf(g_pluginPath, sizeof(g_pluginPath), "%sgen_tavrin.dll", g_frameOwnerPath);
        strncat(g_frameOwnerPath, "frame_owner.exe", sizeof(g_frameOwnerPath) - strlen(g_frameOwnerPath) - 1);
    }
    for (int i = 1; i < argc; ++i) {
        // A --dll given on the command line overrides the folder default, and the last one given
        // wins.
        if (!strncmp(argv[i], "--dll=", 6)) snprintf(g_pluginPath, sizeof(g_pluginPath), "%s", argv[i] + 6);
        if (!strncmp(argv[i], "--sweep-stride=", 15)) g_sweepStride = atoi(argv[i] + 15) > 0 ? atoi(argv[i] + 15) : 1;
    }
    return RUN_ALL_TESTS();
}
