/* The floor for the installer's copy benchmark: CopyFileA over a list of
 * files in a plain loop, with nothing else around it.
 *   install_copyloop SOURCEDIR TARGETDIR NAME... */
#include <windows.h>
#include <stdio.h>

int main(int argc, char **argv)
{
    char source[MAX_PATH], target[MAX_PATH];
    int i;
    if (argc < 4)
        return 2;
    for (i = 3; i < argc; ++i) {
        snprintf(source, sizeof source, "%s\\%s", argv[1], argv[i]);
        snprintf(target, sizeof target, "%s\\%s", argv[2], argv[i]);
        if (!CopyFileA(source, target, FALSE))
            return 1;
    }
    return 0;
}
