#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

struct archive;

// Writes a plain ZIP archive through libarchive: stored or deflated entries, ZIP64
// where sizes need it (encrypted ones are written by 7zz, see SevenZipZip.h). The
// archive file is created by create() and must not exist before; discard()
// removes it again.
class ZipWriter
{
public:
    enum class Compression { Store, Deflate };
    enum class Status { Ok, SourceFailed, Failed, Cancelled };

    ZipWriter() = default;
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool create(const QString& path, Compression compression);
    // Streams the file open at fd (size from fstat) under the entry name. A read
    // error of the source gives SourceFailed with sourceError(); the archive is
    // unusable afterwards and must be discarded.
    Status addFile(int fd, const QString& entryName);
    Status addData(const QByteArray& data, const QString& entryName);
    // Writes the central directory and closes the file.
    bool finish();
    // Closes and removes the file made by create(); true when nothing of it remains.
    bool discard();

    QString errorString() const { return error; }
    int sourceError() const { return sourceErrno; }
    quint64 bytesProcessed() const { return processed; }

    // Called with the content bytes written so far; false cancels.
    std::function<bool(quint64)> progress;

private:
    bool fail(const QString& context);
    bool writeHeader(const QString& entryName, qint64 size, qint64 mtime, int mode);
    void startWriteBack(quint64 bytes);

    static constexpr quint64 WriteBackStep = 32 << 20;
    quint64 unsyncedBytes = 0;

    archive* handle = nullptr;
    int fileDescriptor = -1;
    QString archivePath;
    bool created = false;
    QString error;
    int sourceErrno = 0;
    quint64 processed = 0;
};

// One entry of a ZIP archive as the reader sees it.
struct ZipEntryInfo
{
    QString path; // as stored, decoded from UTF-8
    quint32 index = 0;
    bool isDirectory = false;
    bool isFile = false;
    bool isLink = false; // symbolic or hard link
    bool isHardLink = false;
    qint64 size = 0;
    bool encrypted = false;
};

// What kind of failure the last read met.
enum class ZipFailure {
    None,
    Damaged,       // CRC, data or header error, unexpected end, not a ZIP archive
    WrongPassword, // missing or incorrect passphrase
    Oversized,     // an entry holds more data than it declares
    Other
};

// Why copying an entry's content to a file stopped.
enum class ZipCopyStop {
    None,
    ReadFailed,  // see errorString() and failure()
    Oversized,   // the content is longer than the limit
    WriteFailed, // the file could not be written
    Stopped      // the caller's callback said so
};

// The entries of a ZIP archive one after the other, with their content.
class ZipEntrySource
{
public:
    virtual ~ZipEntrySource() = default;
    // 1 for an entry, 0 at the end (everything read was sound), -1 on an error.
    virtual int next(ZipEntryInfo* entry) = 0;
    // Streams the current entry's content, its checks included; the sink returns
    // false to stop, which gives false.
    virtual bool readData(const std::function<bool(const char*, qsizetype)>& sink) = 0;
    virtual QString errorString() const = 0;
    virtual ZipFailure failure() const = 0;
    // Writes the current entry's content to the descriptor, at most limit bytes;
    // written receives the count of each piece written and answers false to stop.
    // False with the cause in *stop (and the write error's text in *writeError).
    virtual bool copyTo(int fd, qint64 limit, const std::function<bool(qint64)>& written, ZipCopyStop* stop,
                        QString* writeError);
};

// Reads a ZIP archive through libarchive (central directory; the format is never
// detected). Entries come in archive order with their index.
class ZipReader : public ZipEntrySource
{
public:
    ZipReader() = default;
    ~ZipReader() override;
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool open(const QString& path, const QString& password);
    int next(ZipEntryInfo* entry) override;
    // Checksums are checked by libarchive.
    bool readData(const std::function<bool(const char*, qsizetype)>& sink) override;
    QString errorString() const override { return error; }
    ZipFailure failure() const override { return failureKind; }
    // Whether any entry read so far is encrypted.
    bool hasEncryptedEntries() const { return encryptedSeen; }

    // Every entry of an archive (central directory and headers, no content), and
    // whether any is encrypted; false with the reason and the kind of failure.
    static bool list(const QString& path, QList<ZipEntryInfo>* entries, bool* encrypted, QString* error,
                     ZipFailure* failure);

private:
    void setError();

    archive* handle = nullptr;
    quint32 nextIndex = 0;
    QString error;
    ZipFailure failureKind = ZipFailure::None;
    bool encryptedSeen = false;
};
