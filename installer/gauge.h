/* The "GasGauge" progress bar of the copy and group dialogs.  Commands are
 * the GGM_* values of install_logic.h, sent as WM_COMMAND wParam. */
#ifndef INSTALL_GAUGE_H
#define INSTALL_GAUGE_H

#include <windows.h>
#include "install_logic.h"

#define GAUGE_CLASS "GasGauge"
#define GAUGE_EXTRA_BYTES 40
/* Window bytes of the gauge's values */
#define GAUGE_RANGE 0
#define GAUGE_POS 4
#define GAUGE_WIDTH 8
#define GAUGE_HEIGHT 12
#define GAUGE_BACK_COLOR 16
#define GAUGE_BAR_COLOR 20

/* Registers the class; 1 on success, 0 on failure. */
int GaugeRegister(HINSTANCE instance);

#endif
