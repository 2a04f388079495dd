/* Text swaps of the information windows. */
#include "info/info_swaps.h"
#include "resources/resource.h"

static int InfoAdd(InfoTextSwap *out, int capacity, int count, int control, int text)
{
    if (out && count < capacity) {
        out[count].controlId = control;
        out[count].stringId = text;
        return count + 1;
    }
    return count;
}

int InfoHelpSwaps(int swap, int shellTest, InfoTextSwap *out, int capacity)
{
    int n = 0;
    switch (swap) {
    case HELP_SWAP_SETUP:
        /* Setup and chord setup help: Ctrl+Esc opens the Start menu, and the
         * Default Modes include Open Links, only where the shell has them. */
        if (shellTest) {
            n = InfoAdd(out, capacity, n, IDC_INFO_TASK_LIST, IDS_HELP_START_MENU);
            n = InfoAdd(out, capacity, n, IDC_INFO_DEFAULT_MODES, IDS_HELP_DEFAULT_MODES);
        }
        break;
    case HELP_SWAP_POPUP:
        /* Top-level popup window: its entries may open nested windows. */
        if (shellTest)
            n = InfoAdd(out, capacity, n, IDC_INFO_POPUP_TASK_LIST, IDS_HELP_POPUP_START_MENU);
        n = InfoAdd(out, capacity, n, IDC_INFO_POPUP_COUNT, IDS_HELP_POPUP_256);
        n = InfoAdd(out, capacity, n, IDC_INFO_POPUP_EDIT, IDS_HELP_POPUP_EDIT);
        break;
    case HELP_SWAP_NESTED_POPUP:
        if (shellTest)
            n = InfoAdd(out, capacity, n, IDC_INFO_POPUP_TASK_LIST, IDS_HELP_POPUP_START_MENU);
        break;
    case HELP_SWAP_POPUP_BUILDER:
        /* Top-level popup builder: the extra Popup Command Window choice. */
        n = InfoAdd(out, capacity, n, IDC_INFO_SHOW_GROUP, IDS_HELP_BUILDER_SHOW);
        n = InfoAdd(out, capacity, n, IDC_INFO_SHOW_POPUP, IDS_HELP_BUILDER_POPUP);
        break;
    default:
        break;
    }
    return n;
}

int InfoFeaturesTwoButton(int mouseButtons, unsigned buttonMode)
{
    return mouseButtons <= 2 && buttonMode != 3;
}
