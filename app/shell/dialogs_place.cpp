/*
 * Computes a dialog's top-left corner: centred horizontally, one third down.
 */
#include "dialogs_place.h"

void DialogsPlaceOneThird(int screenWidth, int screenHeight, int width, int height,
                          int *x, int *y)
{
    *x = (screenWidth - width) / 2;
    *y = (screenHeight - height) / 3;
}
