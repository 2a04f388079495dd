/* Reads the hook library's shared state from outside, for the soak run:
 *   pvt_hookstate hold SECS   maps PIVHOOK.DLL for SECS seconds, so its
 *                             shared section outlives the programs that come
 *                             and go meanwhile; prints "held"
 *   pvt_hookstate read        prints "instance=X hook=X" from the shared
 *                             record (the installing module and the hook
 *                             handle, 0 when no hook is installed)
 * Exit code 2 when the library or its section cannot be found. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The start of the library's shared section ".pvdata". */
static void *const *shared_record(HMODULE dll)
{
    const BYTE *base = (const BYTE *)dll;
    const IMAGE_DOS_HEADER *dos = (const IMAGE_DOS_HEADER *)base;
    const IMAGE_NT_HEADERS *nt = (const IMAGE_NT_HEADERS *)(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER *s = IMAGE_FIRST_SECTION(nt);

    for (int i = 0; i < nt->FileHeader.NumberOfSections; i++, s++)
        if (memcmp(s->Name, ".pvdata", 8) == 0)
            return (void *const *)(base + s->VirtualAddress);
    return NULL;
}

int main(int argc, char **argv)
{
    HMODULE dll = LoadLibraryA("PIVHOOK.DLL");
    void *const *record = dll ? shared_record(dll) : NULL;

    if (!record)
        return 2;
    if (argc == 3 && strcmp(argv[1], "hold") == 0) {
        printf("held\n");
        fflush(stdout);
        Sleep((DWORD)atoi(argv[2]) * 1000);
        return 0;
    }
    if (argc == 2 && strcmp(argv[1], "read") == 0) {
        /* HookInstance, then HookHandle. */
        printf("instance=%p hook=%p\n", record[0], record[1]);
        return 0;
    }
    return 3;
}
