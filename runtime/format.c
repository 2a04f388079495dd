/* Bounded formatting for programs linked without a C runtime. */
#include <stdint.h>
#include "runtime.h"

typedef struct {
    char *buf;
    size_t cap;
    size_t len;     /* what the whole text needs so far */
} RtOut;

static void RtPut(RtOut *o, char c)
{
    if (o->len + 1 < o->cap)
        o->buf[o->len] = c;
    o->len++;
}

static void RtRepeat(RtOut *o, char c, int n)
{
    while (n-- > 0)
        RtPut(o, c);
}

enum { RT_LEFT = 1, RT_ZERO = 2, RT_PLUS = 4, RT_SPACE = 8 };

/* Text of n bytes in a field of the given width. */
static void RtField(RtOut *o, const char *s, int n, int width, int flags)
{
    int i;
    if (!(flags & RT_LEFT))
        RtRepeat(o, ' ', width - n);
    for (i = 0; i < n; i++)
        RtPut(o, s[i]);
    if (flags & RT_LEFT)
        RtRepeat(o, ' ', width - n);
}

/* v / base, leaving the remainder in *rest, by 16-bit pieces: a 32-bit
 * processor has no 64-bit division, and this needs no helper for one. */
static uintmax_t RtDivide(uintmax_t v, unsigned base, unsigned *rest)
{
    uintmax_t q = 0;
    unsigned r = 0;
    int shift;
    for (shift = (int)(8 * sizeof v) - 16; shift >= 0; shift -= 16) {
        unsigned cur = (r << 16) | (unsigned)((v >> shift) & 0xFFFF);
        q |= (uintmax_t)(cur / base) << shift;
        r = cur % base;
    }
    *rest = r;
    return q;
}

/* A decimal count in a format, kept below a bound no field needs to reach. */
static int RtCount(const char **f)
{
    int n = 0;
    for (; **f >= '0' && **f <= '9'; (*f)++)
        if (n < 100000)
            n = n * 10 + (**f - '0');
    return n;
}

static void RtNumber(RtOut *o, uintmax_t v, int negative, unsigned base, int upper,
                     int width, int precision, int flags)
{
    char digits[24];
    const char *set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    int n = 0, zeros, sign = negative || (flags & (RT_PLUS | RT_SPACE)), body;
    do {
        unsigned digit;
        v = RtDivide(v, base, &digit);
        digits[n++] = set[digit];
    } while (v);
    if (precision == 0 && n == 1 && digits[0] == '0')
        n = 0;
    zeros = precision > n ? precision - n : 0;
    if ((flags & RT_ZERO) && !(flags & RT_LEFT) && precision < 0 && width > n + sign)
        zeros = width - n - sign;
    body = sign + zeros + n;
    if (!(flags & RT_LEFT))
        RtRepeat(o, ' ', width - body);
    if (negative)
        RtPut(o, '-');
    else if (flags & RT_PLUS)
        RtPut(o, '+');
    else if (flags & RT_SPACE)
        RtPut(o, ' ');
    RtRepeat(o, '0', zeros);
    while (n > 0)
        RtPut(o, digits[--n]);
    if (flags & RT_LEFT)
        RtRepeat(o, ' ', width - body);
}

int RtFormat(char *buf, size_t cap, const char *f, va_list args)
{
    RtOut o = { buf, cap, 0 };
    while (*f) {
        const char *start = f;
        int flags = 0, width = 0, precision = -1, size = 0;
        if (*f != '%') {
            RtPut(&o, *f++);
            continue;
        }
        f++;
        for (;; f++) {
            if (*f == '-') flags |= RT_LEFT;
            else if (*f == '0') flags |= RT_ZERO;
            else if (*f == '+') flags |= RT_PLUS;
            else if (*f == ' ') flags |= RT_SPACE;
            else if (*f != '#') break;
        }
        if (*f == '*') {
            width = va_arg(args, int);
            if (width < 0) {
                flags |= RT_LEFT;
                width = width == INT32_MIN ? 0 : -width;
            }
            f++;
        } else {
            width = RtCount(&f);
        }
        if (*f == '.') {
            f++;
            precision = 0;
            if (*f == '*') {
                precision = va_arg(args, int);
                f++;
            } else {
                precision = RtCount(&f);
            }
        }
        /* size: -2 hh, -1 h, 0 int, 1 long, 2 long long, 3 size_t/ptrdiff_t, 4 intmax_t */
        if (*f == 'h') { size = -1; if (*++f == 'h') { size = -2; f++; } }
        else if (*f == 'l') { size = 1; if (*++f == 'l') { size = 2; f++; } }
        else if (*f == 'z' || *f == 't') { size = 3; f++; }
        else if (*f == 'j') { size = 4; f++; }
        switch (*f) {
        case 'd': case 'i': {
            intmax_t v;
            if (size == 2) v = va_arg(args, long long);
            else if (size == 1) v = va_arg(args, long);
            else if (size == 3) v = (intmax_t)va_arg(args, ptrdiff_t);
            else if (size == 4) v = va_arg(args, intmax_t);
            else {
                v = va_arg(args, int);
                if (size == -1) v = (short)v;
                else if (size == -2) v = (signed char)v;
            }
            RtNumber(&o, v < 0 ? (uintmax_t)0 - (uintmax_t)v : (uintmax_t)v, v < 0, 10, 0,
                     width, precision, flags);
            break;
        }
        case 'u': case 'x': case 'X': case 'o': {
            uintmax_t v;
            if (size == 2) v = va_arg(args, unsigned long long);
            else if (size == 1) v = va_arg(args, unsigned long);
            else if (size == 3) v = va_arg(args, size_t);
            else if (size == 4) v = va_arg(args, uintmax_t);
            else {
                v = va_arg(args, unsigned);
                if (size == -1) v = (unsigned short)v;
                else if (size == -2) v = (unsigned char)v;
            }
            RtNumber(&o, v, 0, *f == 'o' ? 8 : *f == 'u' ? 10 : 16, *f == 'X',
                     width, precision, flags & ~(RT_PLUS | RT_SPACE));
            break;
        }
        case 'p':
            RtNumber(&o, (uintptr_t)va_arg(args, void *), 0, 16, 1, width,
                     (int)(2 * sizeof(void *)), flags & RT_LEFT);
            break;
        case 'c': {
            char c = (char)va_arg(args, int);
            RtField(&o, &c, 1, width, flags);
            break;
        }
        case 's': {
            const char *s = va_arg(args, const char *);
            int n = 0;
            if (s == NULL)
                s = "(null)";
            while ((precision < 0 || n < precision) && s[n])
                n++;
            RtField(&o, s, n, width, flags);
            break;
        }
        case '%':
            RtPut(&o, '%');
            break;
        default:
            /* Not a conversion this formatter knows: copy it as it stands. */
            while (start < f)
                RtPut(&o, *start++);
            if (*f)
                RtPut(&o, *f);
            else
                f--;
            break;
        }
        f++;
    }
    if (cap)
        buf[o.len < cap ? o.len : cap - 1] = '\0';
    return o.len > INT32_MAX ? -1 : (int)o.len;
}
