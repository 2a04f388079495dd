/* What compiled C++ needs of a runtime when it uses no exceptions, no RTTI
 * and no library: a call through a pure virtual slot, which only a fault in
 * the program can make, ends the process. */
#include <windows.h>

void __cxa_pure_virtual(void)
{
    ExitProcess(3);
}
