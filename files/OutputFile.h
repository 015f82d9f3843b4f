#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A file written whole or not at all, for everything the program saves. A regular file
// (or a new one) is written to a file beside it that has no name (O_TMPFILE) until Commit()
// links it in, so that nothing is left however the program ends; where the file system
// has no such files, to a named temporary file. Either is renamed over an existing file,
// keeping its permission bits (and, where allowed, its owner). A FIFO, a
// device or any other file that is not regular is written in place: nothing is renamed or
// removed. A symbolic link is followed to its target. Errors give the system's reason.
// Without Commit() the temporary file is removed and the target stays as it was.
class COutputFile : public QIODevice {
public:
    enum class EKind {
        Replaced, // a regular or new file, through a temporary file
        InPlace,  // a FIFO, device or other file that is not regular
        Descriptor,
        Scratch // an unnamed file to write and read back, gone when it is closed
    };

    explicit COutputFile(const QString& path);
    // The path as the file system's bytes, for names that are not UTF-8.
    explicit COutputFile(QByteArray nativePath);
    ~COutputFile() override;
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    // Opens the path for writing (WriteOnly is the only mode taken).
    bool open(OpenMode mode) override;
    // Writes to a descriptor that is already open (standard output); it stays open.
    bool OpenDescriptor(int descriptor);
    // Opens a file without a name in the temporary folder ($TMPDIR, else /tmp) to be read
    // back with ReadAt; it can seek, and nothing of it stays once it is closed.
    bool OpenScratch();
    // Reads a scratch file's bytes: how many were read, 0 at its end, -1 on an error.
    qint64 ReadAt(qint64 offset, char* data, qint64 size);
    bool CanSeek() const { return m_kind == EKind::Replaced || m_kind == EKind::Scratch; }
    // Whether files without a name are used where the file system has them (the default);
    // off, every file is written as on a file system that has none.
    static void SetUnnamedAllowed(bool allowed);
    // Without a commit, closing discards what was written.
    void close() override;
    bool isSequential() const override { return true; }

    // Puts the written bytes in place; false, with the reason, when they could not be.
    bool Commit();
    // Ends the writing and leaves the target as it was.
    void Discard();
    // Moves where the next write goes, from the start of the file, so that a header can be
    // completed once the length is known. Only a file written through a temporary file (or
    // a scratch file) can be moved in; for the other kinds this is false and the writing
    // goes on unharmed.
    bool Seek(qint64 offset);

    EKind Kind() const { return m_kind; }
    // The errno of the last failure, 0 when there was none.
    int ErrorNumber() const { return m_nErrno; }

    // Removes every temporary file not yet committed; safe in a signal handler, so that a
    // program ended by a signal leaves no half-written file behind.
    static void RemoveUnfinished();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail(int error);
    bool OpenTemporary(const QByteArray& target, bool exists, unsigned mode, unsigned owner,
                       unsigned group);
    int OpenNamed(const QByteArray& target);
    bool LinkUnnamed();
    void Register();
    void Unregister();
    void CloseDescriptor();

    QByteArray m_path;              // as given
    QByteArray m_target;            // the symbolic links followed
    QByteArray m_temporary;         // empty unless a temporary file exists
    bool m_bUnnamed = false;        // written to a file without a name, not yet linked in
    bool m_bLinkedAsTarget = false; // linked in where there was no file
    int m_nDescriptor = -1;
    bool m_bOwnsDescriptor = false;
    bool m_bFailed = false;
    int m_nErrno = 0;
    EKind m_kind = EKind::Replaced;
    int m_nSlot = -1;
};
