/* The C heap over the process heap: HeapAlloc and HeapFree are on every
 * system the programs run on, and need no runtime DLL. */
#include <windows.h>
#include <stddef.h>

void *malloc(size_t size)
{
    return HeapAlloc(GetProcessHeap(), 0, size ? size : 1);
}

void *calloc(size_t count, size_t size)
{
    size_t total;
    if (size && count > (size_t)-1 / size)
        return NULL;
    total = count * size;
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, total ? total : 1);
}

void *realloc(void *block, size_t size)
{
    if (block == NULL)
        return malloc(size);
    if (size == 0)
        size = 1;
    return HeapReAlloc(GetProcessHeap(), 0, block, size);
}

void free(void *block)
{
    if (block)
        HeapFree(GetProcessHeap(), 0, block);
}
