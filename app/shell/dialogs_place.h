/* Where a dialog goes: centred across the screen, one third down the free
 * height.  Portable arithmetic behind CenterWindow. */
#ifndef PIVARA_DIALOGS_PLACE_H
#define PIVARA_DIALOGS_PLACE_H

/* Top-left corner for a window of the given size.  Signed divisions that
 * truncate toward zero: a window larger than the screen gets a negative
 * coordinate and is not moved further. */
void DialogsPlaceOneThird(int screenWidth, int screenHeight, int width, int height,
                          int *x, int *y);

#endif
