/* Command-line switches: the token splitter, the parser, the precedence of
 * the switches among themselves and their merge with the stored options. */
#include "shell/switches.h"
#include "resources/resource.h"

// Indexed by SwitchId, so both tables must keep the enum's order.
const unsigned SwitchNameIds[SWITCH_COUNT] = {
    IDS_SW_HIDE, IDS_SW_SHOW, IDS_SW_2B, IDS_SW_3B, IDS_SW_KILL, IDS_SW_SLOW,
    IDS_SW_FAST, IDS_SW_DISABLE, IDS_SW_ENABLE, IDS_SW_UNINSTALL, IDS_SW_SETUP,
    IDS_SW_KEEPHOOK, IDS_SW_RELOAD,
};

const char *const SwitchDefaultNames[SWITCH_COUNT] = {
    "Hide", "Show", "2B", "3B", "Kill", "Slow",
    "Fast", "Disable", "Enable", "Uninstall", "Setup",
    "KeepHook", "Reload",
};

const char *SwitchesNextToken(const char *pos, char *out, size_t outSize, int *overlong)
{
    size_t n = 0;
    *overlong = 0;
    // A token ends only at a space or at the end of the text; tabs stay part of it.
    for (; *pos && *pos != ' '; pos++) {
        // Characters past the buffer are still skipped, so the returned position is the token's
        // real end: with outSize 4, "Hidden" gives "Hid", overlong 1, and pos at the space.
        if (n + 1 < outSize)
            out[n++] = *pos;
        else
            *overlong = 1;
    }
    if (outSize)
        out[n] = 0;
    return pos;
}

static char SwitchesLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

static int SwitchesEqualNoCase(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (SwitchesLower(*a) != SwitchesLower(*b))
            return 0;
    // Both must end together: "Hid" against "Hide" stops with *b at 'e' and fails, so a prefix
    // never matches.
    return *a == *b;
}

int SwitchesMatch(const char *token, const char *const names[SWITCH_COUNT])
{
    // Missing or empty names are skipped, so an empty token matches nothing; the first matching
    // index wins.
    for (int i = 0; i < SWITCH_COUNT; i++)
        if (names[i] && names[i][0] && SwitchesEqualNoCase(token, names[i]))
            return i;
    return -1;
}

static void SwitchesSet(ShellStateRecord *st, int which)
{
    switch (which) {
    case SWITCH_HIDE: st->hidden = 1; break;
    case SWITCH_SHOW: st->showRequested = 1; break;
    // A button mode once set is kept: with both 2B and 3B given, the first on the line wins.
    case SWITCH_2B: if (!st->ButtonMode) st->ButtonMode = 1; break;
    case SWITCH_3B: if (!st->ButtonMode) st->ButtonMode = 3; break;
    case SWITCH_KILL: st->kill = 1; break;
    case SWITCH_SLOW: st->slow = 1; break;
    case SWITCH_FAST: st->fastRequested = 1; break;
    case SWITCH_DISABLE: st->disableRequested = 1; break;
    case SWITCH_ENABLE: st->enableRequested = 1; break;
    case SWITCH_UNINSTALL: st->uninstall = 1; break;
    case SWITCH_SETUP: st->setupRequested = 1; break;
    case SWITCH_KEEPHOOK: st->keepHook = 1; break;
    case SWITCH_RELOAD: st->reload = 1; break;
    default: break;
    }
}

void SwitchesParse(const char *cmdLine, ShellStateRecord *st,
                   const char *const names[SWITCH_COUNT])
{
    char token[SWITCH_TOKEN_LEN];
    const char *p = cmdLine;

    if (!p)
        return;
    while (*p) {
        if (*p == ' ') {
            while (*p == ' ')
                p++;
            continue;
        }
        if (*p == '-' || *p == '/') {
            int overlong;
            p = SwitchesNextToken(p + 1, token, sizeof token, &overlong);
            /* A cut-off token must not pass for the switch it starts with. */
            if (!overlong)
                SwitchesSet(st, SwitchesMatch(token, names));
            // Stop at the end of the text; otherwise step past the space that ended the token.
            if (!*p)
                break;
            p++;
            continue;
        }
        p++;
    }
}

// Each requested flag clears its opposite; the request flags themselves stay set.
void SwitchesApplyPrecedence(ShellStateRecord *st)
{
    if (st->showRequested)
        st->hidden = 0;
    if (st->enableRequested)
        st->disableRequested = 0;
    if (st->fastRequested)
        st->slow = 0;
}

// Stored button mode and keep-hook fill in only what the switches left unset; stored hidden or
// slow start is dropped when Show or Fast was asked for.
void SwitchesMerge(ShellStateRecord *st, const StoredStartOptions *stored)
{
    if (!st->ButtonMode)
        st->ButtonMode = stored->twoButtonMode;
    // Any nonzero stored value becomes 1.
    if (!st->keepHook)
        st->keepHook = stored->keepHook != 0;
    if (stored->hiddenMode && !st->showRequested)
        st->hidden = 1;
    if (stored->slowClick && !st->fastRequested)
        st->slow = 1;
}
