#pragma once

#include <QString>

#include <functional>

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
// and file is opened relative to its parent with O_NOFOLLOW.
class SafeOutput
{
public:
    ~SafeOutput();
    // Creates the destination (with missing parents) and opens it.
    bool open(const QString& destination);
    // Creates the folder at a relative, already checked path.
    bool makeFolder(const QString& relativePath);
    // A file being written under a temporary name beside its final one; commit()
    // renames it into place (replacing a file or link there, never following it).
    class File
    {
    public:
        ~File();
        int fd = -1;
        bool commit(QString* error);

    private:
        friend class SafeOutput;
        int parentFd = -1;
        QByteArray temporaryName;
        QByteArray finalName;
    };
    // Starts the file at a relative, already checked path, creating its folders.
    bool beginFile(const QString& relativePath, File* file);
    QString errorString() const { return error; }

private:
    int openFolder(const QStringList& parts, bool create);

    int rootFd = -1;
    QString error;
};

// ZIP passwords are printable ASCII, as every ZIP tool reads them alike.
bool acceptedZipPassword(const QString& password);

// Text of an errno value.
QString errnoText(int code);

} // namespace ArchiveSupport
