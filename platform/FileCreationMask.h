// The process's file-creation mask, read without changing it: umask() sets
// the mask while it reads it, which races with other threads creating files.
#pragma once

#include <sys/types.h>

mode_t CurrentUmask();
