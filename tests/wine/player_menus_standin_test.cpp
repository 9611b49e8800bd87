// The stand-in's menus, menu requests and global-hotkeys list on their own,
// with no plug-in: what the requests answer, where the items are, what a
// choice through real menus delivers to the player, what the hotkeys plug-in
// takes, and how the skin engine's rebuilds treat items that others put in
// its areas.
#include <gtest/gtest.h>

#include "host_standin.h"
#include "menu_driver.h"
#include "player_hotkeys.h"
#include "player_menus.h"
#include "plugin_fixture.h"

namespace {

void PrintTo(const PlayerCommandRecord& c, std::ostream* os)
{
    *os << "{" << c.id << ", " << (c.message == WM_SYSCOMMAND ? "WM_SYSCOMMAND" : "WM_COMMAND") << "}";
}

typedef std::vector<PlayerCommandRecord> Commands;
typedef std::vector<UINT> Ids;
const UINT kSub = (UINT)-1;  // a submenu, as GetMenuItemID reads it
const UINT kSep = 0;
const UINT kTestId = 40471;  // the first id request 3019 hands out

class PlayerMenusStandin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetHostAnswers();
        ClearHostRecords();
        g_hostMouse = false;
        ASSERT_TRUE(CreateHostWindows(true));
        ASSERT_TRUE(StartPlayerMenus());
        main_ = HostWindow(kHostMain);
        SetForegroundWindow(main_);
        PumpMessages(30);
    }
    void TearDown() override
    {
        StopPlayerMenus();
        DestroyHostWindows();
        g_hotkeysLoaded = true;
    }
    LRESULT Ask(WPARAM wParam, LPARAM request) { return SendMessageW(main_, WM_USER, wParam, request); }
    void Insert(HMENU menu, int position, UINT id, const char* text)
    {
        ASSERT_TRUE(InsertMenuA(menu, (UINT)position, MF_BYPOSITION | MF_STRING, id, text));
    }

    HWND main_ = 0;
};

// ---------------------------------------------------------------------------
// Requests

struct RequestCase {
    WPARAM wParam;
    LPARAM request;
    LRESULT answer;
};

// Asked in this order: the two counters, the menubar area, id reservations,
// an unknown number and the version.
const RequestCase kRequestSequence[] = {
    {0, 280, 0},           {1, 280, 1},          {1, 280, 2},           {5, 280, 2},
    {(WPARAM)-1, 280, 1},  {2, 280, 1},          {0, 606, 0},           {(WPARAM)-1, 606, -1},
    {1, 606, 0},           {1, 606, 1},          {7, 606, 1},           {0, 280, 1},
    {0, 609, 1},           {0, 3019, 40471},     {3, 3019, 40472},      {1, 3019, 40475},
    {0, 3019, 40476},      {0, 12345, 1},        {0, 0, kPlayerVersion5_1},
};

TEST_F(PlayerMenusStandin, RequestsAnswerAsThePlayer)
{
    std::vector<HostRequestRecord> expected;
    for (const RequestCase& c : kRequestSequence) {
        EXPECT_EQ(c.answer, Ask(c.wParam, c.request)) << "request " << c.request << " wParam " << (INT_PTR)c.wParam;
        if (c.request != 12345) expected.push_back({c.wParam, c.request});
    }
    // Known requests are recorded; the unknown one is answered 1 and not.
    EXPECT_EQ(expected, g_requests);
}

// Before 5.1 the player does not know request 3019: it answers 1, as to any
// unknown request, and reserves nothing.
TEST_F(PlayerMenusStandin, OlderPlayerReservesNoIds)
{
    g_answers.version = kPlayerVersion5_03;
    EXPECT_EQ(kUnknownRequestAnswer, Ask(0, 3019));
    EXPECT_EQ(kUnknownRequestAnswer, Ask(4, 3019));
    g_answers.version = kPlayerVersion5_1;
    EXPECT_EQ(40471, Ask(0, 3019));
}

TEST_F(PlayerMenusStandin, NamesGetOneNumberEachWhateverTheCase)
{
    static char name[] = "GenHotkeysAdd";
    static char lower[] = "genhotkeysadd";
    static char upper[] = "GENHOTKEYSADD";
    static char other[] = "SomeOtherName";
    LRESULT number = Ask((WPARAM)name, 65536);
    EXPECT_GE(number, 65537);
    EXPECT_EQ(HotkeysMessageNumber(), number);  // the hotkeys plug-in asked first
    EXPECT_EQ(number, Ask((WPARAM)lower, 65536));
    EXPECT_EQ(number, Ask((WPARAM)upper, 65536));
    LRESULT second = Ask((WPARAM)other, 65536);
    EXPECT_GE(second, 65537);
    EXPECT_NE(number, second);
    EXPECT_EQ(second, Ask((WPARAM)other, 65536));
    EXPECT_EQ(number, Ask((WPARAM)name, 65536));
}

TEST_F(PlayerMenusStandin, Request281AnswersTheMenus)
{
    EXPECT_EQ((LRESULT)PlayerMenu(kMenubar), Ask((WPARAM)-1, 281));
    EXPECT_TRUE(IsMenu(PlayerMenu(kMenubar)));
    std::vector<HMENU> seen;
    for (WPARAM which = 0; which <= 10; ++which) {
        HMENU menu = (HMENU)Ask(which, 281);
        EXPECT_TRUE(IsMenu(menu)) << which;
        EXPECT_EQ(PlayerMenu(which), menu) << which;
        for (HMENU earlier : seen) EXPECT_NE(earlier, menu) << which;
        seen.push_back(menu);
    }
    EXPECT_EQ(PlayerMenu(kMenuMainPopup), GetSubMenu(PlayerSystemMenu(), 0));
    // The menubar holds File, Play, Options, View (the Windows menu) and Help.
    EXPECT_EQ(PlayerMenu(kMenubarOptions), GetSubMenu(PlayerMenu(kMenubar), 2));
    EXPECT_EQ(PlayerMenu(kMenubarWindows), GetSubMenu(PlayerMenu(kMenubar), 3));
    const WPARAM kNoMenu[] = {11, 12, (WPARAM)-2, 1000};
    for (WPARAM which : kNoMenu) EXPECT_EQ(0, Ask(which, 281)) << (INT_PTR)which;
}

// ---------------------------------------------------------------------------
// The menus as built

const Ids kMainPopupIds = {kCmdAbout, kSep, kSub, kCmdFileInfo, kSub, kSep, kCmdMainWindow, kCmdPlaylist,
                           kCmdEqualizer, kCmdVideo, kSep, kSub, kSub, kSub, kSub, kSep, kCmdHelp, kCmdExit};
const Ids kClassicOptionsIds = {kCmdPreferences, kCmdSkinBrowser, kSep, kCmdTimeElapsed, kCmdTimeRemaining,
                                kSep, kCmdAlwaysOnTop, kCmdDoubleSize, kCmdEasyMove, kSep, kCmdRepeat, kCmdShuffle,
                                kSep, kCmdWindowshade};
const Ids kModernOptionsIds = {kCmdPreferences, kCmdSkinBrowser, kSep, kCmdTimeElapsed, kCmdTimeRemaining,
                               kSep, kCmdAlwaysOnTop, kCmdDoubleSize, kCmdEasyMove, kSep, kCmdRepeat, kCmdShuffle,
                               kSep, kCmdSkinSettings, kCmdColorThemes};
const Ids kClassicMenubarOptionsIds = {kCmdSkinBrowser, kSep, kCmdTimeElapsed, kCmdTimeRemaining, kSep,
                                       kCmdAlwaysOnTop, kCmdDoubleSize, kSep, kCmdRepeat, kCmdShuffle,
                                       kCmdManualAdvance, kSep, kCmdPreferences};
const Ids kModernMenubarOptionsIds = {kCmdSkinBrowser, kSep, kCmdTimeElapsed, kCmdTimeRemaining, kSep,
                                      kCmdAlwaysOnTop, kCmdDoubleSize, kSep, kCmdRepeat, kCmdShuffle,
                                      kCmdManualAdvance, kSep, kCmdSkinSettings, kCmdColorThemes, kSep,
                                      kCmdPreferences};

struct SubmenuName {
    int position;
    const char* text;
};
const SubmenuName kMainPopupSubmenus[] = {
    {2, "Play"}, {4, "Bookmarks"}, {11, "Options"}, {12, "Playback"}, {13, "Visualization"}, {14, "Skins"},
};

TEST_F(PlayerMenusStandin, MenusHoldThePlayersItemsByPosition)
{
    HMENU popup = PlayerMenu(kMenuMainPopup);
    EXPECT_EQ(kMainPopupIds, MenuItemIds(popup));
    for (const SubmenuName& s : kMainPopupSubmenus) EXPECT_EQ(s.text, MenuItemText(popup, s.position));
    EXPECT_EQ(PlayerOptionsSubmenu(), GetSubMenu(popup, 11));
    EXPECT_EQ(kClassicOptionsIds, MenuItemIds(PlayerOptionsSubmenu()));
    HMENU options = PlayerOptionsSubmenu();
    EXPECT_EQ("Easy move", MenuItemText(options, MenuItemPosition(options, kCmdEasyMove)));
    EXPECT_EQ(kClassicMenubarOptionsIds, MenuItemIds(PlayerMenu(kMenubarOptions)));
    EXPECT_EQ("Preferences...", MenuItemText(PlayerMenu(kMenubarOptions), 12));
    EXPECT_EQ(-1, MenuItemPosition(PlayerMenu(kMenubarOptions), kCmdEasyMove));
    int winamp = -1;
    for (int i = 0; i < GetMenuItemCount(PlayerSystemMenu()); ++i) {
        if (GetSubMenu(PlayerSystemMenu(), i) == popup) winamp = i;
    }
    ASSERT_GE(winamp, 0);
    EXPECT_EQ("Winamp", MenuItemText(PlayerSystemMenu(), winamp));
}

// ---------------------------------------------------------------------------
// Choosing through real menus

struct ChoiceCase {
    MenuGesture gesture;
    UINT id;
    UINT arrivesAs;
};
const ChoiceCase kChoices[] = {
    {kRightClickMain, kCmdEasyMove, WM_COMMAND},       // in the Options submenu
    {kRightClickMain, kCmdFileInfo, WM_COMMAND},       // at the top
    {kRightClickMain, 40045, WM_COMMAND},              // Playback > Play
    {kAltSpaceMain, kCmdEasyMove, WM_SYSCOMMAND},      // Winamp > Options > Easy move
    {kAltSpaceMain, kCmdAbout, WM_SYSCOMMAND},         // Winamp > About
    {kMenubarOptionsEntry, kCmdPreferences, WM_COMMAND},
    {kMenubarWindowsEntry, kCmdPlaylist, WM_COMMAND},
};

TEST_F(PlayerMenusStandin, ChoicesReachThePlayerAsTheirMenuSendsThem)
{
    for (const ChoiceCase& c : kChoices) {
        ClearPlayerMenuRecords();
        EXPECT_EQ(kMenuChosen, ChooseMenuItem(c.gesture, c.id)) << c.id;
        EXPECT_EQ(Commands({{c.id, c.arrivesAs}}), g_playerCommands) << c.id;
    }
}

// The right-click opens the main popup with the main window as owner;
// choosing "Easy move" switches the setting, and the player's check mark
// follows at the next open.
TEST_F(PlayerMenusStandin, RightClickChoosesEasyMoveByItsText)
{
    HMENU options = PlayerOptionsSubmenu();
    ClearPlayerMenuRecords();
    ASSERT_EQ(kMenuChosen, ChooseMenuItemText(kRightClickMain, "easy move"));
    EXPECT_EQ(Commands({{kCmdEasyMove, WM_COMMAND}}), g_playerCommands);
    EXPECT_EQ(std::vector<HMENU>({PlayerMenu(kMenuMainPopup), options}), g_menusOpened);
    EXPECT_FALSE(g_answers.easyMove);
    EXPECT_TRUE(MenuItemChecked(options, kCmdEasyMove));  // as it was shown
    ASSERT_EQ(kMenuBrowsed, BrowseToMenuItem(kRightClickMain, kCmdEasyMove));
    EXPECT_FALSE(MenuItemChecked(options, kCmdEasyMove));
    EXPECT_EQ(1u, g_playerCommands.size());
    // The release that opened the menu reached the window as ever.
    EXPECT_EQ(2u, MessagesTo(main_, WM_RBUTTONUP).size());
}

// An id the player does not know: answered 0, recorded, nothing else done;
// an item of someone else's in the popup delivers its id the same way.
TEST_F(PlayerMenusStandin, UnknownCommandIsAnsweredZeroAndDoesNothing)
{
    EXPECT_EQ(0, SendMessageW(main_, WM_COMMAND, kTestId, 0));
    EXPECT_EQ(0, SendMessageW(main_, WM_SYSCOMMAND, kTestId + 1, 0));
    Insert(PlayerMenu(kMenuMainPopup), 11, kTestId + 2, "Someone's item");
    ASSERT_EQ(kMenuChosen, ChooseMenuItemText(kRightClickMain, "Someone's item"));
    EXPECT_EQ(Commands({{kTestId, WM_COMMAND}, {kTestId + 1, WM_SYSCOMMAND}, {kTestId + 2, WM_COMMAND}}),
              g_playerCommands);
    EXPECT_TRUE(g_answers.easyMove);
}

// A menu that opens without the item, and one that nobody closes, end by
// themselves: the first at once, the second by the watchdog.
TEST_F(PlayerMenusStandin, MenusNeverOutliveTheTest)
{
    EXPECT_EQ(kMenuItemMissing, ChooseMenuItem(kRightClickMain, 41234));
    EXPECT_TRUE(g_playerCommands.empty());
    SetMenuWatchdog(1000);
    ClearPlayerMenuRecords();
    RECT r;
    GetWindowRect(main_, &r);
    MovePointerTo(POINT{r.left + 40, r.top + 40});
    ClickMouseButton(kRightButton);
    PumpMessages(200);  // returns only once the watchdog ended the menu
    EXPECT_EQ(std::vector<std::string>({"menu closed by watchdog"}), g_actions);
    EXPECT_EQ(std::vector<HMENU>({PlayerMenu(kMenuMainPopup)}), g_menusOpened);
    EXPECT_TRUE(g_playerCommands.empty());
}

// ---------------------------------------------------------------------------
// The global-hotkeys plug-in

HotkeyRecord g_lockRecord = {(char*)"Toggle easy move", 0, WM_COMMAND, kCmdEasyMove, 0, (char*)"gen_test_easymove",
                             0, {}};
HotkeyRecord g_sameIdRecord = {(char*)"Second", 0, WM_COMMAND, kTestId, 0, (char*)"GEN_TEST_EASYMOVE", 0, {}};
HotkeyRecord g_frontRecord = {(char*)L"Vorne \x00E4", kHotkeyWideName | kHotkeyToFront, WM_APP + 7, 3, 4,
                              (char*)"gen_test_front", 0, {}};

TEST_F(PlayerMenusStandin, PostedHotkeyIsListedAndRunsItsCommand)
{
    static char name[] = "GenHotkeysAdd";
    LRESULT number = Ask((WPARAM)name, 65536);
    ASSERT_TRUE(PostMessageW(main_, WM_USER, (WPARAM)&g_lockRecord, number));
    EXPECT_TRUE(g_hotkeyList.empty());  // taken when the post arrives
    PumpMessages(50);
    ASSERT_EQ(1u, g_hotkeyList.size());
    const HotkeyListEntry& a = g_hotkeyList[0];
    EXPECT_EQ("Toggle easy move", a.name);
    EXPECT_EQ(0u, a.flags);
    EXPECT_EQ((UINT)WM_COMMAND, a.uMsg);
    EXPECT_EQ((WPARAM)kCmdEasyMove, a.wParam);
    EXPECT_EQ(0, a.lParam);
    EXPECT_EQ("gen_test_easymove", a.id);
    EXPECT_EQ(nullptr, a.wnd);
    EXPECT_EQ(&g_lockRecord, a.record);
    EXPECT_FALSE(a.nameCorrupted);
    EXPECT_TRUE(g_playerCommands.empty());
    LRESULT result = -1;
    ASSERT_TRUE(RunHotkeyAction("GEN_TEST_EasyMove", &result));
    EXPECT_EQ(0, result);
    EXPECT_EQ(Commands({{kCmdEasyMove, WM_COMMAND}}), g_playerCommands);
    EXPECT_FALSE(g_answers.easyMove);
    EXPECT_FALSE(RunHotkeyAction("gen_test_other", &result));
}

// A wide name, the bring-to-front flag and a window of its own.
TEST_F(PlayerMenusStandin, HotkeyWithWideNameRunsOnItsWindow)
{
    g_frontRecord.wnd = HostWindow(kHostEqualizer);
    PostMessageW(main_, WM_USER, (WPARAM)&g_frontRecord, HotkeysMessageNumber());
    PumpMessages(50);
    ASSERT_EQ(1u, g_hotkeyList.size());
    EXPECT_EQ("Vorne \xC3\xA4", g_hotkeyList[0].name);
    SetForegroundWindow(HostWindow(kHostPlaylist));
    ClearHostRecords();
    LRESULT result = 0;
    ASSERT_TRUE(RunHotkeyAction("gen_test_front", &result));
    EXPECT_EQ(kHostResult, result);
    EXPECT_EQ(main_, GetForegroundWindow());
    std::vector<HostMessageRecord> sent = MessagesTo(HostWindow(kHostEqualizer), WM_APP + 7);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(3u, sent[0].wParam);
    EXPECT_EQ(4, sent[0].lParam);
    EXPECT_TRUE(MessagesTo(main_, WM_APP + 7).empty());
}

TEST_F(PlayerMenusStandin, HotkeyRecordUnderAnyOtherNumberIsIgnored)
{
    static char other[] = "SomeOtherName";
    const LPARAM kNumbers[] = {0, 1, 65535, 65536, Ask((WPARAM)other, 65536)};
    for (LPARAM number : kNumbers) PostMessageW(main_, WM_USER, (WPARAM)&g_lockRecord, number);
    PumpMessages(50);
    EXPECT_TRUE(g_hotkeyList.empty());
    // Without the hotkeys plug-in nobody takes it under its own number either.
    g_hotkeysLoaded = false;
    PostMessageW(main_, WM_USER, (WPARAM)&g_lockRecord, HotkeysMessageNumber());
    PumpMessages(50);
    EXPECT_TRUE(g_hotkeyList.empty());
    EXPECT_TRUE(g_playerCommands.empty());
}

TEST_F(PlayerMenusStandin, SameHotkeyIdTwiceIsRecordedAsAFault)
{
    PostMessageW(main_, WM_USER, (WPARAM)&g_lockRecord, HotkeysMessageNumber());
    PostMessageW(main_, WM_USER, (WPARAM)&g_sameIdRecord, HotkeysMessageNumber());
    PumpMessages(50);
    ASSERT_EQ(1u, g_hotkeyList.size());
    EXPECT_TRUE(g_hotkeyList[0].nameCorrupted);
    EXPECT_EQ(std::vector<std::string>({"id added twice: GEN_TEST_EASYMOVE"}), g_hotkeyFaults);
}

// ---------------------------------------------------------------------------
// The skin engine under modern skins

TEST_F(PlayerMenusStandin, ModernSkinsTakeEqualizerAndAddTheEnginesItems)
{
    SetMenusModern(true);
    HMENU popup = PlayerMenu(kMenuMainPopup);
    EXPECT_EQ(-1, MenuItemPosition(popup, kCmdEqualizer));
    EXPECT_EQ(-1, Ask(0, 280));
    EXPECT_EQ(PlayerOptionsSubmenu(), GetSubMenu(popup, 10));
    EXPECT_EQ(kModernOptionsIds, MenuItemIds(PlayerOptionsSubmenu()));
    EXPECT_EQ(kModernMenubarOptionsIds, MenuItemIds(PlayerMenu(kMenubarOptions)));
    // Opening the menus rebuilds the same items.
    ASSERT_EQ(kMenuBrowsed, BrowseToMenuItem(kRightClickMain, kCmdEasyMove));
    ASSERT_EQ(kMenuBrowsed, BrowseToMenuItem(kMenubarOptionsEntry, kCmdPreferences));
    EXPECT_EQ(kModernOptionsIds, MenuItemIds(PlayerOptionsSubmenu()));
    EXPECT_EQ(kModernMenubarOptionsIds, MenuItemIds(PlayerMenu(kMenubarOptions)));
    // The engine's own ids stay with it.
    ClearPlayerMenuRecords();
    EXPECT_EQ(kMenuChosen, ChooseMenuItem(kRightClickMain, kCmdSkinSettings));
    EXPECT_TRUE(g_playerCommands.empty());
    SetMenusModern(false);
    EXPECT_EQ(kMainPopupIds, MenuItemIds(popup));
    EXPECT_EQ(0, Ask(0, 280));
    EXPECT_EQ(kClassicOptionsIds, MenuItemIds(PlayerOptionsSubmenu()));
    EXPECT_EQ(kClassicMenubarOptionsIds, MenuItemIds(PlayerMenu(kMenubarOptions)));
}

// The Windows menu: the engine's items go between its markers, wherever they
// are, so an item counted with request 606 at the end stays.
TEST_F(PlayerMenusStandin, ModernWindowsMenuKeepsItemsAddedAtItsEnd)
{
    HMENU windows = PlayerMenu(kMenubarWindows);
    const Ids kClassic = {kCmdMainWindow, kCmdPlaylist, kCmdEqualizer, kCmdVideo};
    const Ids kModern = {kCmdMainWindow, kCmdPlaylist, kCmdEqualizer, kCmdVideo, kSep, kCmdAlbumArt,
                         kCmdColorEditor, kTestId};
    EXPECT_EQ(kClassic, MenuItemIds(windows));
    SetMenusModern(true);
    AppendMenuA(windows, MF_STRING, kTestId, "Someone's window");
    EXPECT_EQ(1, Ask(1, 606));
    ClearPlayerMenuRecords();
    ASSERT_EQ(kMenuChosen, ChooseMenuItem(kMenubarWindowsEntry, kTestId));
    EXPECT_EQ(kModern, MenuItemIds(windows));
    EXPECT_EQ(std::vector<HMENU>({windows}), g_menusOpened);
    EXPECT_EQ(Commands({{kTestId, WM_COMMAND}}), g_playerCommands);
    EXPECT_EQ(windows, MenuHolding(PlayerMenu(kMenubar), kTestId));
}

// Where another plug-in puts an item in the classic Options submenu, and what
// the Options submenu holds after it opens again under a modern skin.
struct OptionsInsertCase {
    const char* name;
    int position;  // -1: appended
    Ids after;
};
const OptionsInsertCase kOptionsInserts[] = {
    {"appended: it disappears", -1, kModernOptionsIds},
    {"first: Shuffle goes instead",
     0,
     {kTestId, kCmdPreferences, kCmdSkinBrowser, kSep, kCmdTimeElapsed, kCmdTimeRemaining, kSep, kCmdAlwaysOnTop,
      kCmdDoubleSize, kCmdEasyMove, kSep, kCmdRepeat, kSep, kCmdSkinSettings, kCmdColorThemes}},
    {"after Easy move: Shuffle goes instead",
     9,
     {kCmdPreferences, kCmdSkinBrowser, kSep, kCmdTimeElapsed, kCmdTimeRemaining, kSep, kCmdAlwaysOnTop,
      kCmdDoubleSize, kCmdEasyMove, kTestId, kSep, kCmdRepeat, kSep, kCmdSkinSettings, kCmdColorThemes}},
};

TEST_F(PlayerMenusStandin, ModernRebuildDeletesWrongItemsInTheOptionsSubmenu)
{
    for (const OptionsInsertCase& c : kOptionsInserts) {
        // Each case on the menus as the player makes them.
        StopPlayerMenus();
        ASSERT_TRUE(StartPlayerMenus());
        SetMenusModern(true);
        HMENU options = PlayerOptionsSubmenu();
        if (c.position < 0) AppendMenuA(options, MF_STRING, kTestId, "Inserted");
        else Insert(options, c.position, kTestId, "Inserted");
        EXPECT_EQ(kMenuBrowsed, BrowseToMenuItem(kRightClickMain, kCmdEasyMove)) << c.name;
        EXPECT_EQ(c.after, MenuItemIds(options)) << c.name;
    }
}

// Safe places: the main popup above Options with request 280, the menubar
// Options menu right before "Preferences..." or at its end. An item inside
// the engine's area of the menubar Options menu is removed in place of one of
// the engine's items, which then shows twice.
TEST_F(PlayerMenusStandin, ModernRebuildKeepsItemsInSafePlaces)
{
    SetMenusModern(true);
    HMENU popup = PlayerMenu(kMenuMainPopup);
    HMENU menubarOptions = PlayerMenu(kMenubarOptions);
    Insert(popup, MenuItemPosition(popup, kCmdVideo), kTestId, "Above Options");
    EXPECT_EQ(0, Ask(1, 280));
    Insert(menubarOptions, MenuItemPosition(menubarOptions, kCmdPreferences), kTestId + 1, "Before Preferences");
    AppendMenuA(menubarOptions, MF_STRING, kTestId + 2, "At the end");

    ClearPlayerMenuRecords();
    ASSERT_EQ(kMenuChosen, ChooseMenuItemText(kRightClickMain, "Above Options"));
    ASSERT_EQ(kMenuChosen, ChooseMenuItem(kMenubarOptionsEntry, kTestId + 1));
    ASSERT_EQ(kMenuChosen, ChooseMenuItem(kMenubarOptionsEntry, kTestId + 2));
    EXPECT_EQ(Commands({{kTestId, WM_COMMAND}, {kTestId + 1, WM_COMMAND}, {kTestId + 2, WM_COMMAND}}),
              g_playerCommands);
    ASSERT_EQ(kMenuBrowsed, BrowseToMenuItem(kRightClickMain, kCmdEasyMove));
    EXPECT_EQ(kModernOptionsIds, MenuItemIds(PlayerOptionsSubmenu()));
    EXPECT_TRUE(MenuItemChecked(PlayerOptionsSubmenu(), kCmdEasyMove));  // found by the counter

    Insert(menubarOptions, 12, kTestId + 3, "Inside the area");
    ASSERT_EQ(kMenuBrowsed, BrowseToMenuItem(kMenubarOptionsEntry, kCmdPreferences));
    const Ids kAfter = {kCmdSkinBrowser, kSep, kCmdTimeElapsed, kCmdTimeRemaining, kSep, kCmdAlwaysOnTop,
                        kCmdDoubleSize, kSep, kCmdRepeat, kCmdShuffle, kCmdManualAdvance, kSep, kCmdSkinSettings,
                        kCmdColorThemes, kCmdColorThemes, kSep, kTestId + 1, kCmdPreferences, kTestId + 2};
    EXPECT_EQ(kAfter, MenuItemIds(menubarOptions));
}

// An item inserted above Options without request 280: the player and the
// engine look for Options one place too high and miss it.
TEST_F(PlayerMenusStandin, ItemAboveOptionsWithoutTheCounterHidesOptions)
{
    HMENU popup = PlayerMenu(kMenuMainPopup);
    Insert(popup, 0, kTestId, "Uncounted");
    ASSERT_EQ(kMenuBrowsed, BrowseToMenuItem(kRightClickMain, kCmdEasyMove));
    EXPECT_FALSE(MenuItemChecked(PlayerOptionsSubmenu(), kCmdEasyMove));  // the player did not find it
    EXPECT_EQ(1, Ask(1, 280));
    ASSERT_EQ(kMenuBrowsed, BrowseToMenuItem(kRightClickMain, kCmdEasyMove));
    EXPECT_TRUE(MenuItemChecked(PlayerOptionsSubmenu(), kCmdEasyMove));
}

// ---------------------------------------------------------------------------
// The media library

TEST_F(PlayerMenusStandin, LibraryItemGoesBeforeVideoAndCountsItself)
{
    AddLibraryItem();
    HMENU popup = PlayerMenu(kMenuMainPopup);
    EXPECT_EQ(std::vector<HostRequestRecord>({{1, 280}}), g_requests);
    EXPECT_EQ(9, MenuItemPosition(popup, kCmdLibrary));
    EXPECT_EQ(10, MenuItemPosition(popup, kCmdVideo));
    EXPECT_EQ(PlayerOptionsSubmenu(), GetSubMenu(popup, 12));
    EXPECT_EQ(1, Ask(0, 280));
    SetMenusModern(true);
    EXPECT_EQ(PlayerOptionsSubmenu(), GetSubMenu(popup, 11));
    EXPECT_EQ(0, Ask(0, 280));
    ClearPlayerMenuRecords();
    ASSERT_EQ(kMenuChosen, ChooseMenuItemText(kRightClickMain, "Media Library"));
    EXPECT_EQ(Commands({{kCmdLibrary, WM_COMMAND}}), g_playerCommands);
}

}  // namespace
