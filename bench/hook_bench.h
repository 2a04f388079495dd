/* Shared by the hook benchmark's driver and its stand-in system. */
#ifndef PIVARA_HOOK_BENCH_H
#define PIVARA_HOOK_BENCH_H

#include <stdint.h>
#include "hook_core.h"
#include "hook_os.h"

enum { BENCH_PENDING = 16 };

typedef struct BenchOs {
    unsigned short keys[256];
    struct { unsigned flags; uintptr_t tag; } pending[BENCH_PENDING];
    int npending;
    int worker;      /* worker started by the last decision, plus one */
    long actions;    /* actions and worker starts so far */
} BenchOs;

extern BenchOs Bench;

#endif
