/*
 * Keeps the sixteen boxes and the lock flags in g_lockSettings in step. InitMatrix draws every box
 * from the flags, and HandleMatrixClick writes the flags a clicked box stands for, then redraws
 * the boxes those flags feed. Each row is a WindowKind whose move and size fields point at
 * LockSettings members. A row whose size pointer is null has no size box and is skipped wherever
 * sizes are counted or written. Every handled click ends in RefreshAllRow, so the All row follows
 * the rows below it.
 */
#include "dialog/lock_matrix.h"

#include "resources/resource.h"
#include "settings/lock_settings.h"
#include "settings/window_kinds.h"

static void ShowBox(const MatrixView& view, int id, int state)
{
    view.show(view.dialog, id, state);
}

static int ReadBox(const MatrixView& view, int id)
{
    return view.read(view.dialog, id);
}

static int TriStateOfCount(int set, int total)
{
    // Zero set is unchecked even when total is zero too; for example 3 of 5 set gives
    // indeterminate, and 5 of 5 gives checked.
    if (set == 0) return kBoxUnchecked;
    return set == total ? kBoxChecked : kBoxIndeterminate;
}

int TriStateOf(std::initializer_list<uint8_t> flags)
{
    int set = 0;
    // Any non-zero flag value counts as set, not only 1.
    for (uint8_t flag : flags) set += flag != 0;
    return TriStateOfCount(set, (int)flags.size());
}

int SetBoxFromFlags(const MatrixView& view, int id, std::initializer_list<uint8_t> flags)
{
    int state = TriStateOf(flags);
    ShowBox(view, id, state);
    return state;
}

static bool HasSize(const WindowKind& row)
{
    return row.size.flag != nullptr;
}

// A column of the All row: every kind's move flag, or every size flag.
static int ShowColumn(const MatrixView& view, int id, bool sizes)
{
    int set = 0, total = 0;
    for (const WindowKind& row : kWindowKinds) {
        // The size column counts only rows with a size flag, so its total can be smaller than the
        // move column's.
        if (sizes && !HasSize(row)) continue;
        total += 1;
        set += g_lockSettings.*(sizes ? row.size.flag : row.move.flag) != 0;
    }
    int state = TriStateOfCount(set, total);
    ShowBox(view, id, state);
    return state;
}

void RefreshAllRow(const MatrixView& view)
{
    int move = ShowColumn(view, IDC_ALL_MOVE, false);
    int size = ShowColumn(view, IDC_ALL_SIZE, true);
    // B takes the numerically larger state, so an indeterminate column makes B indeterminate, and
    // move checked with size unchecked gives checked.
    ShowBox(view, IDC_ALL_BOTH, move > size ? move : size);
}

static void ShowRowBoth(const MatrixView& view, const WindowKind& row)
{
    const LockSettings& s = g_lockSettings;
    if (HasSize(row)) SetBoxFromFlags(view, row.boxes.both, {s.*row.move.flag, s.*row.size.flag});
    else SetBoxFromFlags(view, row.boxes.both, {s.*row.move.flag});
}

void InitMatrix(const MatrixView& view)
{
    const LockSettings& s = g_lockSettings;
    for (const WindowKind& row : kWindowKinds) SetBoxFromFlags(view, row.boxes.move, {s.*row.move.flag});
    for (const WindowKind& row : kWindowKinds) {
        if (HasSize(row)) SetBoxFromFlags(view, row.boxes.size, {s.*row.size.flag});
    }
    for (const WindowKind& row : kWindowKinds) ShowRowBoth(view, row);
    // The All row is counted from the flags themselves, not read back from the row boxes shown
    // above.
    RefreshAllRow(view);
}

// A 3-state box sets its flags when it reported unchecked or indeterminate
// and clears them when it reported checked.
static uint8_t TargetOf(int reported)
{
    return reported == kBoxChecked ? 0 : 1;
}

// A box of the All row writes its whole column (the B box both columns); the
// B boxes of the rows whose flags changed are shown again.
static void ClickAllColumn(const MatrixView& view, bool moves, bool sizes, uint8_t target)
{
    for (const WindowKind& row : kWindowKinds) {
        if (moves) g_lockSettings.*row.move.flag = target;
        if (sizes && HasSize(row)) g_lockSettings.*row.size.flag = target;
    }
    if (moves) {
        for (const WindowKind& row : kWindowKinds) ShowBox(view, row.boxes.move, target);
    }
    if (sizes) {
        for (const WindowKind& row : kWindowKinds) {
            if (HasSize(row)) ShowBox(view, row.boxes.size, target);
        }
    }
    for (const WindowKind& row : kWindowKinds) {
        // When only the size column was written, rows without a size flag are untouched and keep
        // their B box as it was.
        if (moves || HasSize(row)) ShowRowBoth(view, row);
    }
}

// An auto box has already flipped: it mirrors its one flag.
static void ClickAutoBox(const MatrixView& view, const WindowKind& row, int id)
{
    uint8_t checked = ReadBox(view, id) == kBoxChecked ? 1 : 0;
    // The id matched either the move box or the size box, so anything that is not the move box
    // selects the size flag.
    g_lockSettings.*(id == row.boxes.move ? row.move.flag : row.size.flag) = checked;
    ShowRowBoth(view, row);
}

// A row's B box writes both of the row's flags.
static void ClickRowBoth(const MatrixView& view, const WindowKind& row)
{
    uint8_t target = TargetOf(ReadBox(view, row.boxes.both));
    g_lockSettings.*row.move.flag = target;
    if (HasSize(row)) g_lockSettings.*row.size.flag = target;
    ShowBox(view, row.boxes.move, target);
    if (HasSize(row)) ShowBox(view, row.boxes.size, target);
    ShowRowBoth(view, row);
}

void HandleMatrixClick(const MatrixView& view, int id)
{
    if (id == IDC_ALL_MOVE || id == IDC_ALL_SIZE || id == IDC_ALL_BOTH) {
        // M writes moves only, S writes sizes only, and B writes both; the target comes from the
        // All box as it reads now.
        ClickAllColumn(view, id != IDC_ALL_SIZE, id != IDC_ALL_MOVE, TargetOf(ReadBox(view, id)));
        RefreshAllRow(view);
        return;
    }
    for (const WindowKind& row : kWindowKinds) {
        // A row without a size flag never matches on its size box id.
        if (id == row.boxes.move || (HasSize(row) && id == row.boxes.size)) {
            ClickAutoBox(view, row, id);
        } else if (id == row.boxes.both) {
            ClickRowBoth(view, row);
        } else {
            continue;
        }
        // Only the first matching row handles the click; an id no row owns leaves the loop with no
        // flag written and nothing redrawn.
        RefreshAllRow(view);
        return;
    }
}
