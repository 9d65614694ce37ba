#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct ArchiveReadError;
enum class ZipFailure;

// Routines shared by the operations of Bit7zWrapper.
namespace ArchiveSupport {

struct FsStats
{
    quint64 files = 0;
    quint64 folders = 0;
    quint64 bytes = 0;
};

// Files, folders and bytes below a path; links are never followed.
FsStats collectFsStats(const QString& path);

// Turns "bytes done" into percentages 0..100 for the caller, each forwarded once
// in a row; nothing is forwarded while the total is 0.
class PercentProgress
{
public:
    PercentProgress(quint64& total, std::function<bool(quint64)> callback);
    bool operator()(quint64 done);

private:
    quint64& total;
    qint64 lastPercent = -1;
    std::function<bool(quint64)> callback;
};

// The absolute, cleaned output path of an archive entry below the destination,
// or false (logged) when the entry path is absolute, empty, has a ".." part or
// would leave the destination. Lexical only.
bool resolveArchiveItemOutputPath(const QString& entryPath, const QString& destination, QString* output);

// Opens a source file for reading without following a link and without blocking
// on a pipe; -1 with errno set on failure, also when the path is no regular file.
int openSourceFile(const QString& path);

// Writes below one destination folder without ever following a link: every folder
// and file is opened relative to its parent with O_NOFOLLOW. Files are written under
// temporary names and put in place together by commit(); until then, and whenever
// rollback() is called, everything this output created can be removed again.
class SafeOutput
{
public:
    ~SafeOutput();
    // Creates the destination (with missing parents) and opens it.
    bool open(const QString& destination);
    // Creates the folder at a relative, already checked path.
    bool makeFolder(const QString& relativePath);
    // A file being written under a temporary name beside its final one.
    class File
    {
    public:
        ~File();
        int fd = -1;

    private:
        friend class SafeOutput;
        int parentFd = -1;
        QStringList folder;
        QByteArray temporaryName;
        QByteArray finalName;
    };
    // Starts the file at a relative, already checked path, creating its folders.
    bool beginFile(const QString& relativePath, File* file);
    // Closes a completely written file and keeps it for commit().
    bool finishFile(File* file);
    // Renames every finished file into place (replacing a file or link there, never
    // following it).
    bool commit();
    // Removes what this output made: temporary files, files it put where nothing
    // was, the folders it created (when empty) and the destination when it made it.
    // Files it replaced keep their new content.
    void rollback();
    QString errorString() const { return error; }

private:
    struct Placed
    {
        QStringList folder;
        QByteArray temporaryName;
        QByteArray finalName;
    };
    int openFolder(const QStringList& parts, bool create);

    int rootFd = -1;
    QStringList createdRoots; // absolute, outermost first
    QList<QStringList> createdFolders;
    QList<Placed> finished;
    QList<Placed> placedNew;
    QString error;
};

// The free space at a destination (its nearest existing folder) must hold the
// bytes plus the margin of the setting "extractionFreeSpaceMarginBytes"; false with
// the reason in *error otherwise, and *tooLarge set when the space could be read.
bool hasSpaceFor(const QString& destination, quint64 bytes, QString* error, bool* tooLarge = nullptr);

// The caller's account of a failed read.
ArchiveReadError readError(ZipFailure failure, const QString& message);

// ZIP passwords are printable ASCII, as every ZIP tool reads them alike.
bool acceptedZipPassword(const QString& password);

// A memory file (never on disk) holding the bytes, for a program that reads them
// through an inherited descriptor; -1 on failure.
int memoryFile(const QByteArray& data, const char* name);

// Text of an errno value.
QString errnoText(int code);

// Writes all bytes to the descriptor, retrying interrupted writes; false with the
// reason in *error otherwise.
bool writeAll(int fd, const char* data, qsizetype size, QString* error);

} // namespace ArchiveSupport
