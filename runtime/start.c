/* The programs' entry point.  They link no C runtime DLL: Windows 95 and
 * NT 3.51 ship none that every machine has.  This runs the static
 * constructors, hands WinMain the command line without the program's own
 * name and the show state the starter asked for, and ends the process with
 * WinMain's result. */
#include <windows.h>
#include "runtime.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int show);

/* Provided by the linker around the .ctors contents: a count or -1, then
 * the constructors, then a zero. */
typedef void (*RtConstructor)(void);
extern RtConstructor __CTOR_LIST__[];

static void RtRunConstructors(void)
{
    unsigned n = 0;
    if (__CTOR_LIST__[0] == (RtConstructor)-1)
        while (__CTOR_LIST__[n + 1])
            n++;
    else
        n = (unsigned)(UINT_PTR)__CTOR_LIST__[0];
    /* Last first, as the compiler lays them out. */
    while (n > 0)
        __CTOR_LIST__[n--]();
}

/* Functions registered with atexit (the destructors of static objects), run
 * last first when WinMain returns.  Registration beyond the table fails, as
 * the C standard allows past its 32. */
#define RT_EXIT_MAX 32
static void (*RtExitList[RT_EXIT_MAX])(void);
static int RtExitCount;

int atexit(void (*function)(void))
{
    if (RtExitCount >= RT_EXIT_MAX)
        return -1;
    RtExitList[RtExitCount++] = function;
    return 0;
}

static void RtRunExitList(void)
{
    while (RtExitCount > 0)
        RtExitList[--RtExitCount]();
}

void WINAPI RtStartup(void)
{
    STARTUPINFOA si;
    int show = SW_SHOWDEFAULT;
    LPSTR line = GetCommandLineA();
    si.cb = sizeof si;
    si.dwFlags = 0;
    GetStartupInfoA(&si);
    if (si.dwFlags & STARTF_USESHOWWINDOW)
        show = si.wShowWindow;
    int result;
    RtRunConstructors();
    result = WinMain(GetModuleHandleA(NULL), NULL, line ? RtArguments(line) : (LPSTR)"", show);
    RtRunExitList();
    ExitProcess((UINT)result);
}
