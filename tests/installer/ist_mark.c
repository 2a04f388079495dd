/* A program the installer starts: writes "ran" and its arguments into the
 * file named first, in its current folder, so a test sees it ran and where. */
#include <stdio.h>

int main(int argc, char **argv)
{
    FILE *f = argc > 1 ? fopen(argv[1], "w") : NULL;
    int i;
    if (!f)
        return 1;
    fprintf(f, "ran");
    for (i = 2; i < argc; ++i)
        fprintf(f, " %s", argv[i]);
    fprintf(f, "\n");
    fclose(f);
    return 0;
}
