#pragma once

#include <cstddef>

#include <sys/types.h>

// Writes all `size` bytes at `offset` of the file open as `descriptor`. A write the
// system cuts short (a full file system, a file-size limit) says nothing of why; the next
// write says it, in errno. False, with errno set, when the bytes are not all written.
bool WriteWholeAt(int descriptor, const void *bytes, std::size_t size, off_t offset);
