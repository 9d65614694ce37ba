/* The library preloaded into child processes to make writes stop half-way:
   shared by the library and the tests that start programs with it. */
#ifndef QUORVEX_SHORT_WRITE_SHIM_H
#define QUORVEX_SHORT_WRITE_SHIM_H

/* Writes to files whose path holds this variable's value stop half-way; every
   later write to such a file fails with ENOSPC. */
#define QUORVEX_SHORT_WRITE_VARIABLE "QUORVEX_TEST_SHORT_WRITE_PATH_PART"

#endif
