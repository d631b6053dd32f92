/* Load and unload entries and the heap used by every buffer of the library. */
#include "fec_internal.h"

#include <stdio.h>
#include <stdlib.h>

__attribute__((constructor)) void init(void)
{
    puts("LIBFECSTREAM: attached");
    fflush(stdout);
}

__attribute__((destructor)) void fini(void)
{
    puts("LIBFECSTREAM: detached");
    fflush(stdout);
}

void *raptoralloc(uint32_t size)
{
    return malloc(size ? size : 1);
}

void raptorfree(void *p)
{
    free(p);
}
