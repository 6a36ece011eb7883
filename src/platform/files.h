#pragma once
#include <QString>

namespace platform {

// Opens `path` for reading (O_RDONLY) or writing (O_WRONLY, with O_CREAT
// and O_TRUNC when asked) only when it is a regular file, and returns the
// descriptor, or -1 for anything else: a FIFO, a folder, a
// device, also behind a symbolic link. The open never blocks, as opening a
// FIFO waits for its other end; the type is checked on the descriptor
// opened, not on the name, and O_TRUNC empties the file only once the check
// has passed. The descriptor returned blocks as usual (a file system that
// honours O_NONBLOCK could answer a read or write with EAGAIN) and is
// closed on exec.
int openRegularFile(const QString& path, int flags);

} // namespace platform
