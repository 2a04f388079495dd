/* Start-up decisions that need no window: the command-line switches, their
 * precedence and merge with the stored options, what a running copy is told,
 * the replace loop's waiting, and when to show the splash or ask how a
 * two-button mouse is to be used.  No windows.h: the Win32 start-up binds it. */
#ifndef PIVARA_SWITCHES_H
#define PIVARA_SWITCHES_H

#include <stddef.h>
#include <stdint.h>
#include "shell/shell_state.h"

/* The switches, in string-table order of the names' ids (SwitchNameIds). */
enum SwitchId {
    SWITCH_HIDE, SWITCH_SHOW, SWITCH_2B, SWITCH_3B, SWITCH_KILL, SWITCH_SLOW,
    SWITCH_FAST, SWITCH_DISABLE, SWITCH_ENABLE, SWITCH_UNINSTALL, SWITCH_SETUP,
    SWITCH_KEEPHOOK, SWITCH_RELOAD,
    SWITCH_COUNT
};

/* String ids of the switch names, indexed by SwitchId. */
extern const unsigned SwitchNameIds[SWITCH_COUNT];
/* The names as the string table holds them (for code without one). */
extern const char *const SwitchDefaultNames[SWITCH_COUNT];

/* Buffer a switch token is collected into: 255 characters and the zero. */
enum { SWITCH_TOKEN_LEN = 256 };

/* Copies the token that starts at pos into out (at most outSize - 1
 * characters and a zero) up to the next space or the end of the text.
 * Returns the position of that space or of the end.  *overlong is set when
 * the token did not fit (out then holds its first outSize - 1 characters). */
const char *SwitchesNextToken(const char *pos, char *out, size_t outSize, int *overlong);

/* Which switch a token names (case-insensitive, the whole token), or -1. */
int SwitchesMatch(const char *token, const char *const names[SWITCH_COUNT]);

/* Sets the switch flags of st from the command-line text (may be null).
 * The whole text is parsed whatever its length; a token longer than 255
 * characters names no switch.  Flags already set stay set. */
void SwitchesParse(const char *cmdLine, ShellStateRecord *st,
                   const char *const names[SWITCH_COUNT]);

/* Within the command line: Show beats Hide, Enable beats Disable, Fast beats Slow. */
void SwitchesApplyPrecedence(ShellStateRecord *st);

/* The stored general options that start-up reads. */
struct StoredStartOptions {
    uint32_t twoButtonMode;
    uint32_t hiddenMode;
    uint32_t slowClick;
    uint32_t keepHook;
    uint32_t quietLaunch;
};

/* Merges the stored options into the switch flags. */
void SwitchesMerge(ShellStateRecord *st, const StoredStartOptions *stored);

/* With a running copy found: replace (close) it rather than hand over? */
int StartupReplacesRunning(const ShellStateRecord *st);

/* After the running copy was closed: does this copy end there too (Kill alone)? */
int StartupKillOnly(const ShellStateRecord *st);

/* One step of the hand-over to a running copy. */
enum { HANDOVER_STEPS_MAX = 7 };
/* Fills codes with the system commands posted to a running copy, in order
 * (IDM_SHOW means: show it minimised first, then post IDM_SHOW); returns
 * how many. */
int StartupHandOver(const ShellStateRecord *st, unsigned codes[HANDOVER_STEPS_MAX]);

/* Post IDM_SPLASH at start? */
int StartupWantsSplash(const ShellStateRecord *st, uint32_t quietLaunch);

/* Ask how a mouse of mouseButtons buttons is to be used? */
int StartupAsksButtonQuestion(const ShellStateRecord *st, int mouseButtons);

/* The answer to the two-button question: what to tell the user and which
 * button mode follows.  answer is the message-box result. */
struct ButtonAnswer {
    int proceed;          /* 0: exit without installing the hook */
    unsigned textId;      /* message shown next */
    unsigned captionId;
    uint32_t buttonMode;
};
ButtonAnswer StartupButtonAnswer(int answer);

/* Message-box results the answer distinguishes (the system's numbers). */
enum { ANSWER_YES = 6, ANSWER_NO = 7 };

/* The replace loop: closes a running copy's window and waits for it to go.
 * The platform is reached through these calls. */
struct ReplaceOps {
    void *ctx;
    void *(*findWindow)(void *ctx);              /* the class's window, or null */
    void (*postClose)(void *ctx, void *window);  /* WM_CLOSE (1, 0) */
    void (*sleep)(void *ctx, unsigned ms);
};
enum { REPLACE_ATTEMPTS = 10, REPLACE_POLLS = 50, REPLACE_PAUSE_MS = 100 };
enum ReplaceResult { REPLACE_GONE = 1, REPLACE_STUCK = 0 };
/* target: the window found at start.  REPLACE_STUCK means message 4 is due. */
ReplaceResult StartupReplaceLoop(void *target, const ReplaceOps *ops);

#endif
