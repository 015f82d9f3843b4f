#pragma once

#include <QByteArray>
#include <sys/stat.h>

// Where a path leads once its symbolic links are followed, as the kernel would follow them
// for a write: the writers of files and the practice history open the target itself, so
// that what they replace or rename is the file and never the link.
class CLinkTarget {
public:
    // The file that the path (the file system's bytes) reaches, and its status; exists is
    // false when there is none yet. 0, or the errno that stopped it (ELOOP for a loop).
    static int Resolve(const QByteArray& path, QByteArray& target, struct stat& status,
                       bool& exists);
    // The folder part of a path with its last slash, or empty for a bare name.
    static QByteArray FolderOf(const QByteArray& path);
};
