// Every test here is a short run of the player: the host stand-in creates its
// windows, loads gen_tavrin.dll, writes the flags into a real ini file and
// calls init; the test presses and clicks; quit and unload end the run.
#ifndef TAVRIN_TESTS_WINE_PLUGIN_FIXTURE_H
#define TAVRIN_TESTS_WINE_PLUGIN_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host_standin.h"
#include "real_input.h"

// Flags as eight digits in ini order: MoveMain, MoveEqualizer, MovePlaylist,
// MoveVideo, MoveGen, SizePlaylist, SizeVideo, SizeGen.
const char* const kAllLocked = "11111111";
const char* const kNoneLocked = "00000000";

// The eight ini keys in that order, as the tests write and read them.
extern const char* const kIniKeys[8];

const char* PluginPath();  // the DLL under test
const char* FrameOwnerPath();

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the flags to the ini file (null: no file) and starts the plug-in.
    int Start(const char* flags, LRESULT version = kPlayerVersion5_1);
    // Quit and unload, as the player does at its end.
    void Stop();
    // Stop, then load the DLL afresh for another run of the player in the same test.
    bool Reload();
    // The copy of the DLL that this run loaded, while it is in memory.
    HMODULE LoadedCopy() const;

    void WriteIni(const std::string& text);
    std::string ReadIni() const;
    const char* IniPath() const { return iniPath_; }

    // Sends a left press; true when it reached the stand-in's own procedure.
    // Also checks the filter's result: the host's own, or 0 when swallowed.
    bool Passes(HWND hwnd, int x, int y);
    // Which of the four window procedures are the stand-in's own again.
    bool OwnProcedure(HWND hwnd) const;

    std::vector<HostRequestRecord> initRequests_;  // what init asked
    bool started_ = false;
    bool quit_ = false;
    char iniPath_[MAX_PATH];

private:
    bool LoadFreshCopy();
    char copyPath_[MAX_PATH];
};

// Ctrl held down, or only its toggle bit set, through the thread's key state.
void SetCtrl(bool down, bool toggled = false);

// The request sequence the stand-in recorded since the last clear.
std::vector<HostRequestRecord> Requests();

// With TAVRIN_PICTURES set to a folder, saves what the screen shows of the
// window there as a BMP named after the current test.
void SaveDialogPicture(HWND hwnd);

// Every how many pixels the sweeps press (--sweep-stride=N; 1: every pixel).
int SweepStride();

// Pumps the thread's messages for a while.
void PumpMessages(DWORD milliseconds);

// The plug-in's configuration dialog that shows on this thread now, or 0.
HWND FindConfigDialog();
// Opens the real dialog through the record's config operation and runs the
// script inside its modal loop (from a thread timer, once the dialog shows);
// the script ends the dialog. A watchdog ends it after 15 seconds instead.
struct DialogRun {
    bool scriptRan;
    bool watchdogFired;
};
DialogRun RunConfigDialog(std::function<void(HWND)> script);
// A click on one of the dialog's boxes or buttons (BM_CLICK).
void ClickDialogItem(HWND dialog, int id);

// A real button going down or up where the pointer is, or both, each followed
// by 30 ms of the thread's messages: the window under the pointer has handled
// it when the call returns.
void PressButtonAndPump(MouseButton button);
void ReleaseButtonAndPump(MouseButton button);
void ClickButtonAndPump(MouseButton button);
// The pointer from one point towards another in equal steps, each move
// followed by 30 ms of the thread's messages; the last step ends on to.
void MovePointerInSteps(POINT from, POINT to, int steps);
// Lets go of the buttons that are still down, after a test that stopped in
// the middle of a gesture.
void ReleaseHeldButtons();

#endif
