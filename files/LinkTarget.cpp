/*
 * Follows a path's symbolic links one by one, with lstat and readlink, until it reaches something
 * that is no link or does not exist. A dangling link thus gives the name of the file still to be
 * made.
 */
#include "files/LinkTarget.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40; // as the kernel's own limit on a path's links

} // namespace

QByteArray CLinkTarget::FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {};
    return path.left(slash + 1);
}

int CLinkTarget::Resolve(const QByteArray& path, QByteArray& target, struct stat& status,
                         bool& exists) {
    target = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (::lstat(target.constData(), &status) != 0) {
            if (errno != ENOENT)
                return errno;
            exists = false;
            return 0;
        }
        if (!S_ISLNK(status.st_mode)) {
            exists = true;
            return 0;
        }
        // The spare byte shows a cut-off read: a link that fills the buffer may be longer.
        QByteArray link(qsizetype(status.st_size > 0 ? status.st_size : 256) + 1, '\0');
        const ssize_t length = ::readlink(target.constData(), link.data(), link.size());
        if (length < 0)
            return errno;
        if (length >= link.size()) {
            --links; // the link grew meanwhile: read it again
            continue;
        }
        link.truncate(length);
        // A relative link counts from its own folder: /a/b pointing to c gives /a/c.
        target = link.startsWith('/') ? link : FolderOf(target) + link;
    }
    return ELOOP;
}
