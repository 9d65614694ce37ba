#pragma once

#include "core/archive/SevenZipListing.h"
#include "core/archive/SevenZipProcess.h"
#include "core/archive/ZipIO.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// ZIP archives with AES-256 entries, written and read through the 7zz program.
// Debian's libarchive sets up the AES-256 key schedule again for every 16-byte
// block: a 1 GiB encrypted pass costs it 9 to 12 s against 1 to 2 s in 7zz
// (measured); plain ZIP archives stay with libarchive, which is on par there.

// What an archive written through 7zz must list: one file entry per source.
struct SevenZipZipEntry
{
    QString name;
    qint64 size = 0;
};

// One AES-256 ZIP written by 7zz under a private name beside its path and put in
// place only when 7zz succeeded and its listing shows exactly the expected
// entries; the path is never replaced and nothing of a failed write remains.
struct SevenZipZipWrite
{
    QString program;
    QString archivePath; // must not exist
    QString password;    // not empty
    bool deflate = false;
    // The names as 7zz takes them (relative to the working folder, or absolute
    // for an entry named after the file alone), and the entries they must give.
    QString workingDirectory;
    QStringList names;
    QList<SevenZipZipEntry> expected;
    // A descriptor the program inherits (see SevenZipProcess); with it, the names
    // are links of ours that 7zz follows, otherwise links are stored as links.
    int inheritedDescriptor = -1;
    // Bytes packed so far, out of the expected total; false cancels.
    std::function<bool(quint64)> progress;

    // A source 7zz could not read: the name as handed over, and the errno.
    struct Unreadable
    {
        QString name;
        int code = 0;
    };

    // False with the reason; cancelled tells a refusal of the progress apart, and
    // unreadable receives the sources 7zz named as unreadable.
    bool run(QString* error, bool* cancelled = nullptr, QList<Unreadable>* unreadable = nullptr) const;
};

// The listing of a ZIP by 7zz, matched entry for entry against what libarchive
// read from the same archive: the same paths (backslashes read as slashes, a
// folder's final slash dropped), kinds, sizes and encryption, in the same order.
// False with the reason when 7zz cannot list it or the two do not agree; the
// kind of failure is damage only where the archive is at fault (a listing with
// its errors, one that does not fit or does not agree), not where 7zz did not
// start or was killed.
bool sevenZipListingAgrees(const QString& program, const QString& archivePath, const QString& password,
                           const QList<ZipEntryInfo>& entries, SevenZipListing* listing, QString* error,
                           ZipFailure* failure);

// The classification of a failed 7zz read: a wrong password only while no
// encrypted entry of the read came through, since then the password is proven
// right and a failed check is damage.
ZipFailure sevenZipReadFailure(const SevenZipProcess& process, int encryptedEntries);

// Reads the entries of an encrypted ZIP through "7zz x -so": the content of the
// read file entries arrives in archive order, each exactly as long as listed, and
// is split up by those sizes. Every entry comes through next(); only the selected
// file entries (all when no selection is given) have content.
class SevenZipZipReader : public ZipEntrySource
{
public:
    explicit SevenZipZipReader(const QString& program) : program(program) {}
    ~SevenZipZipReader() override = default;

    // entries: what libarchive listed; selection: indices, or null for all.
    bool open(const QString& archivePath, const QString& password, const QList<ZipEntryInfo>& entries,
              const QSet<quint32>* selection);
    int next(ZipEntryInfo* entry) override;
    bool readData(const std::function<bool(const char*, qsizetype)>& sink) override;
    QString errorString() const override { return error; }
    ZipFailure failure() const override { return failureKind; }
    // The content moves from 7zz's output into the file by splice().
    bool copyTo(int fd, qint64 limit, const std::function<bool(qint64)>& written, ZipCopyStop* stop,
                QString* writeError) override;

private:
    bool fail(ZipFailure kind, const QString& reason);
    bool failFromProcess();
    bool skipRemaining();

    QString program;
    std::unique_ptr<SevenZipProcess> process;
    QList<ZipEntryInfo> entries;
    QSet<quint32> streamed; // indices whose content is in the stream
    int encryptedStreamed = 0;
    qsizetype position = -1;
    qint64 remaining = 0; // of the current entry's content
    QByteArray buffer;
    QString error;
    ZipFailure failureKind = ZipFailure::None;
    bool halted = false; // the sink stopped the reading
    bool splicing = true;
};

// The entries of a ZIP through libarchive, or through 7zz when the archive holds
// encrypted entries and a password is given. Null with the reason and the kind
// of failure when the archive cannot be opened.
std::unique_ptr<ZipEntrySource> openZipEntries(const QString& program, const QString& archivePath,
                                               const QString& password, const QSet<quint32>* selection, QString* error,
                                               ZipFailure* failure);

// A test of an encrypted ZIP through 7zz: the listings agree, and "7zz t" reads
// every entry with its checks.
bool sevenZipTestZip(const QString& program, const QString& archivePath, const QString& password,
                     const QList<ZipEntryInfo>& entries, QString* error);
