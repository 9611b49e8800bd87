// The "Lock windows" item in the player's menus and its global hotkey,
// through the real DLL and the stand-in's real menus.
#include "plugin_fixture.h"
#include "menu_driver.h"
#include "player_hotkeys.h"
#include "player_menus.h"

namespace {

const char kHotkeyId[] = "gen_tavrin_lock_windows";

class LockItem : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        DestroyHostWindows();
        ASSERT_TRUE(CreateHostWindows(true));
        ASSERT_TRUE(StartPlayerMenus());
        g_hostMouse = true;
    }
    void TearDown() override
    {
        ReleaseHeldButtons();
        Stop();
        StopPlayerMenus();
        for (HostMessageHandler h : handlers_) RemoveHostMessageHandler(h);
        PluginTest::TearDown();
    }

    // The id that init reserved: the first the player hands out.
    UINT ItemId() const { return kFirstReservedId; }
    HMENU Popup() const { return PlayerMenu(kMenuMainPopup); }
    HMENU Options() const { return PlayerMenu(kMenubarOptions); }

    // How many times each menu holds the item, and its check marks.
    int Count(HMENU menu) const
    {
        int n = 0;
        for (UINT id : MenuItemIds(menu)) n += id == ItemId();
        return n;
    }
    bool CheckedInBoth() const
    {
        bool popup = MenuItemChecked(Popup(), ItemId()), options = MenuItemChecked(Options(), ItemId());
        EXPECT_EQ(popup, options) << "the two marks differ";
        return popup && options;
    }
    LRESULT OptionsCounter() const { return SendMessageA(HostWindow(kHostMain), WM_USER, 0, kRequestOptionsCounter); }

    // A real left drag from one point of the window to another (client
    // pixels); true when the window moved or changed its size.
    bool Drag(HWND hwnd, POINT from, POINT to)
    {
        PlaceHostWindows();
        PumpMessages(30);
        RECT before, after;
        GetWindowRect(hwnd, &before);
        MovePointerTo(POINT{before.left + from.x, before.top + from.y});
        PumpMessages(30);
        PressButtonAndPump(kLeftButton);
        MovePointerInSteps(POINT{before.left + from.x, before.top + from.y},
                           POINT{before.left + to.x, before.top + to.y}, 4);
        ReleaseButtonAndPump(kLeftButton);
        GetWindowRect(hwnd, &after);
        return !EqualRect(&before, &after);
    }
    bool TitleDragMovesMain() { return Drag(HostWindow(kHostMain), {100, 5}, {160, 45}); }
    bool GripResizesPlaylist() { return Drag(HostWindow(kHostPlaylist), {270, 111}, {320, 169}); }

    LRESULT Command(UINT message, WPARAM wParam)
    {
        return SendMessageW(HostWindow(kHostMain), message, wParam, 0);
    }

    void AddHandler(HostMessageHandler h)
    {
        handlers_.push_back(h);
        AddHostMessageHandler(h);
    }

    std::vector<HostMessageHandler> handlers_;
};

// The item sits directly above the main popup's Options submenu, which the
// player still finds at 11 + the answer of request 280, and at the end of the
// menubar's Options menu; once in each, checked with the ini's defaults.
TEST_F(LockItem, BothMenusHoldTheItemAboveOptions)
{
    for (bool libraryFirst : {false, true}) {
        if (libraryFirst) {
            Stop();
            StopPlayerMenus();
            ASSERT_TRUE(Reload());
            ASSERT_TRUE(StartPlayerMenus());
            AddLibraryItem();  // another plug-in's item above Options first
        }
        LRESULT counter = OptionsCounter();
        ASSERT_EQ(0, Start(nullptr));
        EXPECT_EQ(counter + 1, OptionsCounter()) << libraryFirst;
        int options = kOptionsPosition + (int)OptionsCounter();
        EXPECT_EQ(PlayerOptionsSubmenu(), GetSubMenu(Popup(), options)) << libraryFirst;
        EXPECT_EQ(options - 1, MenuItemPosition(Popup(), ItemId())) << libraryFirst;
        EXPECT_EQ("Lock windows", MenuItemText(Popup(), options - 1)) << libraryFirst;
        std::vector<UINT> ids = MenuItemIds(Options());
        EXPECT_EQ(ItemId(), ids.back()) << libraryFirst;
        EXPECT_EQ(1, Count(Popup()));
        EXPECT_EQ(1, Count(Options()));
        EXPECT_TRUE(CheckedInBoth()) << libraryFirst;
        // Quit takes both out, and the counter back.
        Stop();
        EXPECT_EQ(0, Count(Popup()));
        EXPECT_EQ(0, Count(Options()));
        EXPECT_EQ(counter, OptionsCounter());
        EXPECT_EQ(PlayerOptionsSubmenu(), GetSubMenu(Popup(), kOptionsPosition + (int)counter));
    }
}

// Chosen once from the real right-click menu, the locks are suspended: the
// main window drags and the playlist resizes, both marks are off. Chosen
// again (by command, from any menu or from the taskbar's Winamp submenu),
// they hold again. The item's command never reaches the player; others do.
TEST_F(LockItem, ChoosingItSuspendsAndResumesTheLocks)
{
    ASSERT_EQ(0, Start(kAllLocked));
    EXPECT_FALSE(TitleDragMovesMain());
    EXPECT_FALSE(GripResizesPlaylist());
    ClearPlayerMenuRecords();
    ASSERT_EQ(kMenuChosen, ChooseMenuItem(kRightClickMain, ItemId()));
    EXPECT_FALSE(CheckedInBoth());
    EXPECT_TRUE(TitleDragMovesMain());
    EXPECT_TRUE(GripResizesPlaylist());
    EXPECT_EQ(0, Command(WM_COMMAND, ItemId()));
    EXPECT_TRUE(CheckedInBoth());
    EXPECT_FALSE(TitleDragMovesMain());
    EXPECT_FALSE(GripResizesPlaylist());
    EXPECT_EQ(0, Command(WM_SYSCOMMAND, ItemId()));
    EXPECT_FALSE(CheckedInBoth());
    EXPECT_EQ(0, Command(WM_COMMAND, MAKEWPARAM(ItemId(), 1)));  // an accelerator's
    EXPECT_TRUE(CheckedInBoth());
    // The taskbar's choice is the whole wParam: the id with other low bits is not ours.
    Command(WM_SYSCOMMAND, ItemId() | 0x10000);
    EXPECT_TRUE(CheckedInBoth());
    Command(WM_COMMAND, kCmdEasyMove);
    const PlayerCommandRecord reached[] = {{kCmdEasyMove, WM_COMMAND}};
    EXPECT_EQ(std::vector<PlayerCommandRecord>(std::begin(reached), std::end(reached)), g_playerCommands);
}

// The ini file's text on disk when it holds these flags (in ini order) in
// the section alone, each written as one digit in its place.
std::string IniHolding(const char* flags)
{
    std::string text = "[gen_tavrin]\r\n";
    for (int i = 0; i < 8; ++i) text += std::string(kIniKeys[i]) + "=" + flags[i] + "\r\n";
    return text;
}

// With no lock set there is nothing to suspend: the item is unchecked, and
// choosing it sets all eight flags and writes them at once: the file on disk
// holds them before any quit, as a player that crashes next leaves it.
TEST_F(LockItem, WithNoLockSetTheItemLocksEverything)
{
    ASSERT_EQ(0, Start(kNoneLocked));
    ASSERT_EQ(IniHolding(kNoneLocked), ReadIni());
    EXPECT_FALSE(CheckedInBoth());
    EXPECT_TRUE(TitleDragMovesMain());
    ASSERT_EQ(kMenuChosen, ChooseMenuItem(kRightClickMain, ItemId()));
    EXPECT_TRUE(CheckedInBoth());
    EXPECT_EQ(IniHolding(kAllLocked), ReadIni());
    EXPECT_FALSE(TitleDragMovesMain());
    EXPECT_FALSE(GripResizesPlaylist());
    Stop();
    EXPECT_EQ(IniHolding(kAllLocked), ReadIni());
}

// A suspension is not stored: the file keeps the flags while the locks are
// suspended, quit writes the flags as they were, and the next run of the
// player locks again.
TEST_F(LockItem, QuitDuringASuspensionSavesTheFlags)
{
    ASSERT_EQ(0, Start("10101010"));
    Command(WM_COMMAND, ItemId());
    EXPECT_FALSE(CheckedInBoth());
    EXPECT_EQ(IniHolding("10101010"), ReadIni());
    Stop();
    std::string saved;
    for (const char* key : kIniKeys) saved += char('0' + GetPrivateProfileIntA("gen_tavrin", key, 9, IniPath()));
    EXPECT_EQ("10101010", saved);
    StopPlayerMenus();
    ASSERT_TRUE(Reload());
    ASSERT_TRUE(StartPlayerMenus());
    g_answers.iniPath = IniPath();
    ASSERT_EQ(0, Start(nullptr));
    EXPECT_TRUE(CheckedInBoth());
    EXPECT_FALSE(TitleDragMovesMain());
}

// One action in the player's global hotkeys, posted once under the number
// that request 65536 answered; what it sends toggles the locks.
TEST_F(LockItem, TheHotkeyActionTogglesTheLocks)
{
    ASSERT_EQ(0, Start(kAllLocked));
    PumpMessages(50);  // the record is posted
    ASSERT_EQ(1u, g_hotkeyList.size());
    const HotkeyListEntry& a = g_hotkeyList[0];
    EXPECT_EQ("Lock windows (toggle)", a.name);
    EXPECT_EQ(kHotkeyId, a.id);
    EXPECT_EQ(0u, a.flags);
    EXPECT_EQ((UINT)WM_COMMAND, a.uMsg);
    EXPECT_EQ((WPARAM)ItemId(), a.wParam);
    EXPECT_EQ(0, a.lParam);
    EXPECT_EQ(nullptr, a.wnd);
    EXPECT_TRUE(g_hotkeyFaults.empty());
    LRESULT result = 1;
    ASSERT_TRUE(RunHotkeyAction(kHotkeyId, &result));
    EXPECT_FALSE(CheckedInBoth());
    EXPECT_TRUE(TitleDragMovesMain());
    ASSERT_TRUE(RunHotkeyAction(kHotkeyId, &result));
    EXPECT_TRUE(CheckedInBoth());
    EXPECT_FALSE(TitleDragMovesMain());
}

// An older player answers 1 to request 65536: no record is posted at all.
bool AnswerRegistrationAsUnknown(HWND hwnd, UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_USER || hwnd != HostWindow(kHostMain) || lParam != kRequestRegisterName) return false;
    *result = kUnknownRequestAnswer;
    return true;
}

TEST_F(LockItem, NoHotkeyWithoutARegisteredNumber)
{
    StopPlayerMenus();
    AddHandler(AnswerRegistrationAsUnknown);
    ASSERT_TRUE(StartPlayerMenus());
    ClearHostRecords();
    ASSERT_EQ(0, Start(kAllLocked));
    PumpMessages(50);
    EXPECT_TRUE(g_hotkeyList.empty());
    for (const HostMessageRecord& m : MessagesTo(HostWindow(kHostMain), WM_USER)) {
        EXPECT_NE(kUnknownRequestAnswer, m.lParam) << "a record posted under the number 1";
    }
    EXPECT_EQ(1, Count(Popup())) << "the item is there all the same";
}

// A player before 5.1, or one that hands out no id (1: it does not know the
// request; 0): no item, no hotkey; init succeeds and the locks work.
LRESULT g_idAnswer;
bool AnswerCommandId(HWND hwnd, UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_USER || hwnd != HostWindow(kHostMain) || lParam != kRequestReserveIds) return false;
    *result = g_idAnswer;
    return true;
}

TEST_F(LockItem, NoItemWithoutACommandId)
{
    const struct {
        const char* player;
        LRESULT version;
        bool answerId;
        LRESULT id;
    } cases[] = {
        {"5.0", 0x5003, false, 0},
        {"answers 1", 0x5010, true, 1},
        {"answers 0", 0x5010, true, 0},
    };
    for (const auto& c : cases) {
        Stop();
        StopPlayerMenus();
        for (HostMessageHandler h : handlers_) RemoveHostMessageHandler(h);
        handlers_.clear();
        ASSERT_TRUE(Reload());
        g_idAnswer = c.id;
        if (c.answerId) AddHandler(AnswerCommandId);
        ASSERT_TRUE(StartPlayerMenus());
        g_hotkeyList.clear();
        std::vector<UINT> popup = MenuItemIds(Popup()), options = MenuItemIds(Options());
        LRESULT counter = OptionsCounter();
        ASSERT_EQ(0, Start(kAllLocked, c.version)) << c.player;
        PumpMessages(50);
        EXPECT_EQ(popup, MenuItemIds(Popup())) << c.player;
        EXPECT_EQ(options, MenuItemIds(Options())) << c.player;
        EXPECT_EQ(counter, OptionsCounter()) << c.player;
        EXPECT_TRUE(g_hotkeyList.empty()) << c.player;
        EXPECT_FALSE(TitleDragMovesMain()) << c.player;
        for (WPARAM id : {(WPARAM)0, (WPARAM)1, (WPARAM)kFirstReservedId}) Command(WM_COMMAND, id);
        EXPECT_FALSE(TitleDragMovesMain()) << c.player << ": no command of ours";
    }
}

}  // namespace
