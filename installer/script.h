/* The installation script "INSTALL.INF": the tables its reader fills and
 * the reader itself.  Portable: the reader works on the script's bytes as
 * a ScriptSource gives them, so that it builds and is tested natively. */
#ifndef INSTALL_SCRIPT_H
#define INSTALL_SCRIPT_H

#include <stddef.h>
#include <stdint.h>

#define SCRIPT_MAX_DISKS 5
#define SCRIPT_MAX_FILES 50
#define SCRIPT_MAX_GROUPS 5
#define SCRIPT_DIR_SLOTS 5
#define SCRIPT_PATH_LEN 260      /* paths, folders, file names */
#define SCRIPT_TEXT_LEN 256      /* package name, caption, single values */
#define SCRIPT_ITEM_LEN 255      /* item name, arguments, icon path, group name */
#define SCRIPT_LINE_LEN 272      /* a line holds at most 271 characters */
#define SCRIPT_HEADER_LEN 255    /* longest section name a header may hold */
#define SCRIPT_SECTION_LEN 65536 /* a section's text and its NUL */
#define SCRIPT_MAX_BYTES 65535   /* a script must be smaller than this */

/* Directory slots */
#define SCRIPT_DIR_INSTALL 0  /* slot 1 followed by slot 2; the destination */
#define SCRIPT_DIR_BASE 1     /* key "1" */
#define SCRIPT_DIR_NAME 2     /* key "2" */
#define SCRIPT_DIR_SUB_A 3    /* key "A" */
#define SCRIPT_DIR_SUB_B 4    /* key "B" */

/* The running Windows' family, which picks the platform sections (the
 * compiler for Windows keeps the bare name WINNT for itself). */
enum PlatformFamilyCode { PLATFORM_WIN95 = 0, PLATFORM_WINNT4 = 1, PLATFORM_WINNT = 2 };

struct DiskEntry {
    char id;                        /* compared exactly */
    char path[SCRIPT_PATH_LEN];     /* empty: the start directory */
    char label[SCRIPT_PATH_LEN];
};

struct FileEntry {
    char diskId;
    unsigned char copy;             /* R: copied */
    unsigned char icon;             /* I: a Program Manager item */
    char groupLetter;               /* the character after I, as written */
    char destCode;                  /* % $ 0 A B */
    char sourceFolder[SCRIPT_PATH_LEN];
    char sourceFile[SCRIPT_PATH_LEN];
    char targetFile[SCRIPT_PATH_LEN];
    char itemName[SCRIPT_ITEM_LEN];
    char itemArgs[SCRIPT_ITEM_LEN];
    char iconPath[SCRIPT_ITEM_LEN];
    int32_t size;                   /* bytes: kilobytes x 1024 */
};

struct GroupEntry {
    char name[SCRIPT_ITEM_LEN];
    char kind;                      /* upper-cased: S startup, D delete first */
    int32_t number;                 /* second argument of CreateGroup */
};

/* Why a script was refused.  Every kind is a limit of the tables; the
 * section names where it was met and number gives the limit. */
enum ScriptErrorKind {
    SCRIPT_OK = 0,
    SCRIPT_TOO_LARGE,         /* number: the byte limit */
    SCRIPT_LINE_TOO_LONG,     /* number: longest line */
    SCRIPT_FIELD_TOO_LONG,    /* number: longest text of field `field` */
    SCRIPT_TOO_MANY_DISKS,    /* number: most disks */
    SCRIPT_TOO_MANY_FILES,    /* number: most files */
    SCRIPT_BAD_DIRECTORY_KEY, /* a key other than 1, 2, A or B */
    SCRIPT_TOO_MANY_DIRECTORIES, /* number: most directory lines */
    SCRIPT_BAD_GROUP_LETTER,  /* a letter other than A to E */
    SCRIPT_TOO_MANY_GROUPS,   /* number: most groups */
    SCRIPT_BAD_SIZE,          /* number: largest size in kilobytes */
    SCRIPT_PATH_TOO_LONG,     /* number: longest path; a joined path */
    SCRIPT_BAD_DESTINATION,   /* a copied file's destination names no folder */
    SCRIPT_NEGATIVE_SIZE,     /* a file size below 0 */
    SCRIPT_BAD_REMOVER,       /* the remover is not a plain file name */
    SCRIPT_ERROR_KINDS
};

struct ScriptError {
    int kind;                       /* ScriptErrorKind */
    char section[SCRIPT_HEADER_LEN + 1];
    int number;
    int field;                      /* 1-based, for SCRIPT_FIELD_TOO_LONG */
};

struct ScriptTables {
    char packageName[SCRIPT_TEXT_LEN];
    char caption[SCRIPT_TEXT_LEN];
    unsigned char silent;
    /* "REMOVER": the file the installer copies itself to in the
     * installation directory, to remove the installation later (none when
     * empty), and the command, relative to that directory, the remover runs
     * first (to end the program and delete its settings). */
    char remover[SCRIPT_TEXT_LEN];
    char removeFirst[SCRIPT_TEXT_LEN];

    DiskEntry disks[SCRIPT_MAX_DISKS];
    int diskCount;
    FileEntry files[SCRIPT_MAX_FILES];
    int fileCount;
    char dirs[SCRIPT_DIR_SLOTS][SCRIPT_PATH_LEN];
    char dirsUnused[SCRIPT_DIR_SLOTS][SCRIPT_PATH_LEN]; /* third field, unused */
    int dirCount;
    GroupEntry groups[SCRIPT_MAX_GROUPS];
    int groupCount;

    char stopMessage[SCRIPT_TEXT_LEN];
    char question[SCRIPT_TEXT_LEN];
    char notice[SCRIPT_TEXT_LEN];
    char readme[SCRIPT_TEXT_LEN];
    char firstCommand[SCRIPT_TEXT_LEN];
    char runCommand[SCRIPT_TEXT_LEN];
    char adminCommand[SCRIPT_TEXT_LEN];

    ScriptError error;              /* the first limit met; kind 0 when none */
};

/* Section names and keys, by their string id (29 to 58, 60 to 62). */
#define SCRIPT_NAME_FIRST_ID 29
#define SCRIPT_NAME_SETUP 29
#define SCRIPT_NAME_DISKS 30
#define SCRIPT_NAME_PROGMAN 31
/* Platform sections: SCRIPT_NAME_PLATFORM + 3 x table + family. */
#define SCRIPT_NAME_PLATFORM 32
enum ScriptPlatformTable {
    SCRIPT_T_FILES, SCRIPT_T_DIRECTORIES, SCRIPT_T_STOP, SCRIPT_T_QUESTION,
    SCRIPT_T_NOTICE, SCRIPT_T_README, SCRIPT_T_FIRST, SCRIPT_T_RUN, SCRIPT_T_ADMIN
};
#define SCRIPT_KEY_REMOVER 59
#define SCRIPT_KEY_PACKAGE 60
#define SCRIPT_KEY_CAPTION 61
#define SCRIPT_KEY_SILENT 62
#define SCRIPT_NAME_LAST_ID 62
#define SCRIPT_NAME_LEN 32

/* Where the reader gets its script and names. */
struct ScriptSource {
    /* Reads the script from its start into buf, at most cap bytes; returns
     * the number read (0 when there is no script). */
    size_t (*read)(void *ctx, char *buf, size_t cap);
    void *ctx;
    /* Section names and keys by string id. */
    char names[SCRIPT_NAME_LAST_ID - SCRIPT_NAME_FIRST_ID + 1][SCRIPT_NAME_LEN];
};

const char *ScriptName(const ScriptSource *src, int id);

/* The section named name in a fresh SCRIPT_SECTION_LEN buffer, freed with
 * FreeSection; an empty text when the script or the section is missing,
 * none when there is no memory.  Sets *tooLarge when the script holds
 * SCRIPT_MAX_BYTES bytes or more. */
char *FindSection(const ScriptSource *src, const char *name, int *tooLarge);
void FreeSection(char *section);

/* Next significant line of a section at *cursor into line (SCRIPT_LINE_LEN).
 * Returns 1 with a line, 0 at the end, -1 for a line over 271 characters
 * (the cursor is then past it). */
int NextLine(const char **cursor, char *line);

/* Next double-quoted field of line from *pos into out (cap bytes with its
 * NUL).  Returns the field's full length; a result of cap or more means it
 * did not fit, and out then holds nothing. */
size_t NextField(const char *line, size_t *pos, char *out, size_t cap);

/* Fills ScriptSettings from "setup"; the rest from the other sections in
 * their fixed order, the platform ones of family.  Each stops at the first
 * limit met and records it in t->error. */
void ReadSetup(ScriptTables *t, const ScriptSource *src);
void ReadScript(ScriptTables *t, const ScriptSource *src, int family);

/* Empties every table but the settings of "setup". */
void ScriptEmptyTables(ScriptTables *t);

/* Decimal number: leading white space, an optional sign, digits up to the
 * first non-digit; no digits gives 0.  Wraps like a 32-bit integer. */
int32_t ScriptNumber(const char *text);

#endif
