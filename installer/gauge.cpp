/* The "GasGauge" control: a bar in two colours with its percentage drawn
 * inverted over it, so that the figure reads on both parts. */
#include <stdio.h>

#include "gauge.h"

namespace {

LONG Value(HWND gauge, int index)
{
    return GetWindowLongA(gauge, index);
}

void SetValue(HWND gauge, int index, LONG value)
{
    SetWindowLongA(gauge, index, value);
}

void GaugeCommand(HWND gauge, WPARAM command, LPARAM lParam)
{
    LONG word = (LONG)LOWORD(lParam);
    switch (command) {
    case GGM_BARCOLOR:
        SetValue(gauge, GAUGE_BAR_COLOR, (LONG)lParam);
        break;
    case GGM_BACKCOLOR:
        SetValue(gauge, GAUGE_BACK_COLOR, (LONG)lParam);
        break;
    case GGM_SETRANGE:
        SetValue(gauge, GAUGE_RANGE, word);
        if (Value(gauge, GAUGE_POS) > word)
            SetValue(gauge, GAUGE_POS, word);
        break;
    case GGM_SETPOS:
        SetValue(gauge, GAUGE_POS, word < Value(gauge, GAUGE_RANGE) ? word : Value(gauge, GAUGE_RANGE));
        break;
    default:
        return;
    }
    InvalidateRect(gauge, NULL, FALSE);
}

void FillPart(HDC dc, HBRUSH brush, COLORREF penColour, int left, int right, int height)
{
    HPEN pen = CreatePen(PS_SOLID, 1, penColour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    SelectObject(dc, brush);
    Rectangle(dc, left, 0, right, height);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void GaugePaint(HWND gauge)
{
    int width = Value(gauge, GAUGE_WIDTH), height = Value(gauge, GAUGE_HEIGHT);
    int filled = GaugeFilled(Value(gauge, GAUGE_POS), Value(gauge, GAUGE_RANGE), width);

    PAINTSTRUCT ps;
    HDC dc = BeginPaint(gauge, &ps);
    HBRUSH done = CreateSolidBrush((COLORREF)Value(gauge, GAUGE_BAR_COLOR));
    HBRUSH rest = CreateSolidBrush((COLORREF)Value(gauge, GAUGE_BACK_COLOR));
    HGDIOBJ oldBrush = SelectObject(dc, done);
    FillPart(dc, done, RGB(255, 0, 0), 0, filled, height);
    if (filled < width)
        FillPart(dc, rest, RGB(255, 255, 255), filled, width, height);

    char text[16];
    snprintf(text, sizeof text, "%d%%", GaugePercent(filled, width));
    SIZE size;
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);

    /* Black leaves the bar as it is; cyan turns red to white and white to
     * red. */
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    COLORREF oldBack = SetBkColor(memory, RGB(0, 0, 0));
    COLORREF oldText = SetTextColor(memory, RGB(0, 255, 255));
    TextOutA(memory, 0, 0, text, lstrlenA(text));
    BitBlt(dc, (width - size.cx) >> 1, (height - size.cy) >> 1, size.cx, size.cy, memory, 0, 0,
           SRCINVERT);
    SetBkColor(memory, oldBack);
    SetTextColor(memory, oldText);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);

    SelectObject(dc, oldBrush);
    DeleteObject(done);
    DeleteObject(rest);
    EndPaint(gauge, &ps);
}

LRESULT CALLBACK GaugeProc(HWND gauge, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        const CREATESTRUCTA *cs = (const CREATESTRUCTA *)lParam;
        SetValue(gauge, GAUGE_RANGE, 100);
        SetValue(gauge, GAUGE_POS, 0);
        SetValue(gauge, GAUGE_WIDTH, cs->cx);
        SetValue(gauge, GAUGE_HEIGHT, cs->cy);
        SetValue(gauge, GAUGE_BACK_COLOR, (LONG)RGB(255, 255, 255));
        SetValue(gauge, GAUGE_BAR_COLOR, (LONG)RGB(255, 0, 0));
        return 1;
    }
    case WM_SIZE:
        SetValue(gauge, GAUGE_WIDTH, LOWORD(lParam));
        SetValue(gauge, GAUGE_HEIGHT, HIWORD(lParam));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_COMMAND:
        GaugeCommand(gauge, wParam, lParam);
        return 1;
    case WM_PAINT:
        GaugePaint(gauge);
        return 0;
    }
    return DefWindowProcA(gauge, msg, wParam, lParam);
}

} // namespace

int GaugeRegister(HINSTANCE instance)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = GaugeProc;
    wc.cbWndExtra = GAUGE_EXTRA_BYTES;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = GAUGE_CLASS;
    return RegisterClassA(&wc) != 0;
}
