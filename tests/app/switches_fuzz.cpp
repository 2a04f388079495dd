// Any command line: the parser stays within its buffers and its flags stay 0 or 1.
#include <stddef.h>
#include <stdint.h>
#include <string>
#include "shell/switches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string line(reinterpret_cast<const char *>(data), size);
    ShellStateRecord st = {};
    SwitchesParse(line.c_str(), &st, SwitchDefaultNames);
    SwitchesApplyPrecedence(&st);
    if (st.hidden > 1 || st.slow > 1 || (st.ButtonMode != 0 && st.ButtonMode != 1 && st.ButtonMode != 3))
        __builtin_trap();
    return 0;
}
