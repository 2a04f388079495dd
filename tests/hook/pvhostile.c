/* A hostile program: maps PIVHOOK.DLL as any program can, finds its shared
 * section through the library's section table, and writes into it.
 *
 *   pvhostile scribble SECONDS SEED
 *       writes random bytes over random stretches of the section (now and
 *       then all of it) for SECONDS; prints "scribbled N".
 *   pvhostile plant SECONDS COMMAND PARAMS
 *       for SECONDS keeps its own command and parameters in the middle
 *       button's and the Middle then Right chord's buffers (folder empty),
 *       with both gestures set to run a command; prints "planted N".
 *   pvhostile read
 *       prints the record's gesture and state words, then its twelve texts:
 *       "modes M1 M2 M3 M4 drags D2 D4 shows S1 S2 S3 S4 locks LP LS
 *        states P S middle M stage G delay D slow F disabled F"
 *       and "texts T1|T2|...|T12|", each text as far as its end, or
 *       "<no end>" where none lies within its buffer.
 * Exit code 2 when the library or its section cannot be found. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "hook_state.h"

static unsigned char *Section;
static DWORD SectionSize;

/* The shared section as this process maps it. */
static int FindSection(void)
{
    BYTE *base = (BYTE *)LoadLibraryA("PIVHOOK.DLL");
    IMAGE_NT_HEADERS *nt;
    IMAGE_SECTION_HEADER *sec;
    WORD i;
    if (!base)
        return 0;
    nt = (IMAGE_NT_HEADERS *)(base + ((IMAGE_DOS_HEADER *)base)->e_lfanew);
    sec = IMAGE_FIRST_SECTION(nt);
    for (i = 0; i < nt->FileHeader.NumberOfSections; i++, sec++) {
        if (memcmp(sec->Name, ".pvdata", 8) == 0) {
            Section = base + sec->VirtualAddress;
            SectionSize = sec->Misc.VirtualSize;
            return SectionSize >= sizeof(HookState);
        }
    }
    return 0;
}

static unsigned Random(unsigned *x)
{
    *x ^= *x << 13;
    *x ^= *x >> 17;
    *x ^= *x << 5;
    return *x;
}

static int Scribble(DWORD seconds, unsigned seed)
{
    DWORD end = GetTickCount() + seconds * 1000;
    unsigned x = seed | 1, writes = 0;
    while ((LONG)(end - GetTickCount()) > 0) {
        DWORD at = 0, n = SectionSize, k;
        if (Random(&x) % 8 != 0) {
            at = Random(&x) % SectionSize;
            n = 1 + Random(&x) % (SectionSize - at);
        }
        for (k = 0; k < n; k++)
            Section[at + k] = (unsigned char)Random(&x);
        writes++;
        Sleep(1);
    }
    printf("scribbled %u\n", writes);
    return 0;
}

static void PlantText(char *field, const char *text)
{
    lstrcpynA(field, text, PV_PATH_LEN);
}

static int Plant(DWORD seconds, const char *cmd, const char *params)
{
    HookState *s = (HookState *)Section;
    DWORD end = GetTickCount() + seconds * 1000;
    unsigned writes = 0;
    while ((LONG)(end - GetTickCount()) > 0) {
        PlantText(s->Button3Cmd, cmd);
        PlantText(s->Cmd3Param, params);
        PlantText(s->Cmd3Dir, "");
        PlantText(s->Chord4Cmd, cmd);
        PlantText(s->Cmd4Param, params);
        PlantText(s->Cmd4Dir, "");
        s->Button3Mode = 10;
        s->Chord4Mode = 10;
        writes++;
        Sleep(1);
    }
    printf("planted %u\n", writes);
    return 0;
}

static int Read(void)
{
    const HookState *s = (const HookState *)Section;
    const char *texts = (const char *)Section + offsetof(HookState, Chord1Cmd);
    int i;
    printf("modes %lu %lu %lu %lu drags %ld %ld shows %ld %ld %ld %ld locks %ld %ld "
           "states %lu %lu middle %ld stage %lu delay %lu slow %ld disabled %ld\n",
           (unsigned long)s->Chord1Mode, (unsigned long)s->Chord2Mode,
           (unsigned long)s->Button3Mode, (unsigned long)s->Chord4Mode,
           (long)s->Drag2Mode, (long)s->Drag4Mode, (long)s->Cmd1Mode, (long)s->Cmd2Mode,
           (long)s->Cmd3Mode, (long)s->Cmd4Mode, (long)s->DragLockPrimary,
           (long)s->DragLockSecondary, (unsigned long)s->PrimaryState,
           (unsigned long)s->SecondaryState, (long)s->MiddlePressed,
           (unsigned long)s->DoubleClickStage, (unsigned long)s->ClickDelay,
           (long)s->SlowFlag, (long)s->DisabledFlag);
    printf("texts ");
    for (i = 0; i < 12; i++) {
        const char *t = texts + i * PV_PATH_LEN;
        if (memchr(t, 0, PV_PATH_LEN))
            printf("%s|", t);
        else
            printf("<no end>|");
    }
    printf("\n");
    return 0;
}

int main(int argc, char **argv)
{
    if (!FindSection()) {
        fprintf(stderr, "no shared section\n");
        return 2;
    }
    if (argc == 4 && strcmp(argv[1], "scribble") == 0)
        return Scribble((DWORD)atoi(argv[2]), (unsigned)strtoul(argv[3], NULL, 0));
    if (argc == 5 && strcmp(argv[1], "plant") == 0)
        return Plant((DWORD)atoi(argv[2]), argv[3], argv[4]);
    if (argc == 2 && strcmp(argv[1], "read") == 0)
        return Read();
    fprintf(stderr, "usage: pvhostile scribble SECONDS SEED | plant SECONDS COMMAND PARAMS | read\n");
    return 2;
}
