/* Prints texts of a program's string table, read from the file itself:
 *   pvt_strings PROGRAM ID...
 * One "ID<TAB>text" line each, with line breaks written as \n and a
 * missing string as "ID<TAB>(missing)". */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    HMODULE module;
    int i;

    if (argc < 2)
        return 2;
    module = LoadLibraryExA(argv[1], NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    for (i = 2; i < argc; i++) {
        char text[2048];
        const char *p;
        UINT id = (UINT)strtoul(argv[i], NULL, 0);
        int n = LoadStringA(module, id, text, sizeof text);
        printf("%u\t", id);
        if (n <= 0) {
            printf("(missing)\n");
            continue;
        }
        for (p = text; *p; p++) {
            if (*p == '\n')
                fputs("\\n", stdout);
            else if (*p == '\r')
                fputs("\\r", stdout);
            else
                putchar(*p);
        }
        putchar('\n');
    }
    return 0;
}
