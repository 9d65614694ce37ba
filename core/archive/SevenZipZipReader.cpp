// Encrypted ZIP archives read through the 7zz program.

#include "core/archive/SevenZipZip.h"

#include <QRegularExpression>

#include <cstring>

namespace {

// One mebibyte: the size of the shared read buffer and the most that one splice is asked to move.
constexpr qsizetype SevenZipReadBlock = 1 << 20;
// Selected names on the command line up to this many bytes.
constexpr qsizetype SevenZipSelectionBytes = 512 * 1024;

// The comparable form of an entry path.
QString comparablePath(const QString& path)
{
    // 7zz and the central directory may write the same path with other separators or with a
    // folder's closing slash, so both sides go through here before they are compared: "docs\img/"
    // and "docs/img" both give "docs/img".
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

// The common terms in which an entry of the central directory and an item of the 7zz listing are
// compared.
enum class EntryKind { File, Folder, Link, Special };

EntryKind kindOf(const ZipEntryInfo& entry)
{
    // The link flag is asked first, so a link stays a link whatever other flags it carries. What
    // is neither link, folder nor file counts as special.
    if (entry.isLink)
        return EntryKind::Link;
    if (entry.isDirectory)
        return EntryKind::Folder;
    return entry.isFile ? EntryKind::File : EntryKind::Special;
}

EntryKind kindOf(const SevenZipListedItem& item)
{
    // Link and special come before the folder flag, since File is only what remains when no flag
    // is set.
    if (item.link)
        return EntryKind::Link;
    if (item.special)
        return EntryKind::Special;
    return item.folder ? EntryKind::Folder : EntryKind::File;
}

// 7-Zip's account of a damaged archive without its guesses at the password: where
// the password was proven right they would only mislead.
QString damageText(const QString& text)
{
    // "CRC Failed in encrypted file. Wrong password? : a.txt" becomes "CRC Failed in encrypted
    // file : a.txt". The second pattern needs a colon straight after the words and turns "Wrong
    // password : a.txt" into "Data Error : a.txt".
    static const QRegularExpression guess(QStringLiteral("\\.?\\s*Wrong password\\?"));
    static const QRegularExpression verdict(QStringLiteral("\\bWrong password(\\s*:)"));
    QString result = text;
    result.replace(guess, QString());
    result.replace(verdict, QStringLiteral("Data Error\\1"));
    return result;
}

} // namespace

// Makes 7zz list the archive and holds that list against the central directory entry by entry. The
// reader cuts one unbroken stream by the listed sizes, so both views must agree in number, order,
// kind and file size before a byte is read. The failure is preset to Damaged, which stands for
// each mismatch below; only a failed run of the program replaces it.
bool sevenZipListingAgrees(const QString& program, const QString& archivePath, const QString& password,
                           const QList<ZipEntryInfo>& entries, SevenZipListing* listing, QString* error,
                           ZipFailure* failure)
{
    *failure = ZipFailure::Damaged;
    SevenZipProcess lister(program);
    if (!lister.run(
            {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-tzip"), QStringLiteral("--"), archivePath},
            &password)) {
        *failure = sevenZipReadFailure(lister, 0);
        *error = *failure == ZipFailure::Damaged ? damageText(lister.failureText()) : lister.failureText();
        return false;
    }
    // A listing that can't be parsed keeps the preset Damaged and the parser's own reason.
    if (!SevenZipListing::parse(lister.output, listing, error))
        return false;
    if (listing->type != QLatin1String("zip") || listing->items.size() != entries.size()) {
        *error = QStringLiteral("7-Zip lists %1 entries, the central directory %2")
                     .arg(listing->items.size())
                     .arg(entries.size());
        return false;
    }
    // Entries are matched by position and not looked up by name, so two entries of the same name
    // are still told apart.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ZipEntryInfo& entry = entries.at(i);
        const SevenZipListedItem& item = listing->items.at(i);
        const EntryKind kind = kindOf(entry);
        // Sizes must match for files only, as only files take up bytes in the stream; a folder or
        // link passes with whatever size either side gives.
        const bool sameSize = kind != EntryKind::File || item.size == entry.size;
        if (comparablePath(item.path) != comparablePath(entry.path) || kindOf(item) != kind || !sameSize ||
            item.encrypted != entry.encrypted) {
            *error = QStringLiteral("7-Zip and the central directory describe entry %1 differently: %2")
                         .arg(i)
                         .arg(entry.path);
            return false;
        }
    }
    return true;
}

// Sorts the error lines of a 7zz run into a failure kind. The caller passes how many encrypted
// entries the run had to decrypt, since that number decides whether a complaint about the password
// can be believed. The order of the returns matters: proof that the password is right comes before
// any line that blames it.
ZipFailure sevenZipReadFailure(const SevenZipProcess& process, int encryptedEntries)
{
    // A run ended by a signal or without a proper exit code says nothing about the archive,
    // whatever it printed before.
    if (process.exitSignal != 0 || process.exitCode < 0)
        return ZipFailure::Other;
    int wrongPassword = 0;
    int failedEntries = 0;
    int encryptedFailures = 0;
    bool damage = false;
    static const QRegularExpression damageWords(
        QStringLiteral("CRC Failed|Data Error|Headers Error|Unexpected end|Unsupported|Is not archive|Cannot open the "
                       "file as|There are data after|There are some data after|Unconfirmed start"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QByteArray& bytes : process.errors.split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        // Only error lines with a " : " part count as failed entries; one line can raise several
        // of these counters.
        if (line.startsWith(QLatin1String("ERROR: ")) && line.contains(QLatin1String(" : ")))
            ++failedEntries;
        if (line.startsWith(QLatin1String("ERROR: Wrong password")))
            ++wrongPassword;
        if (line.startsWith(QLatin1String("ERROR: ")) && line.contains(QLatin1String("in encrypted file")))
            ++encryptedFailures;
        if (damageWords.match(line).hasMatch())
            damage = true;
    }
    // Each encrypted entry checks the password on its own: one that came through
    // proves it right.
    const bool proven = encryptedEntries > 0 && failedEntries > 0 && failedEntries < encryptedEntries;
    // With three encrypted entries and one "CRC Failed" line, 1 < 3 proves the password and the
    // result is Damaged. If all three fail, nothing is proven and the checks below decide.
    if (proven && (damage || wrongPassword > 0))
        return ZipFailure::Damaged;
    if (wrongPassword > 0)
        return ZipFailure::WrongPassword;
    // A failed check of the only encrypted entry may be a wrong password that
    // passed the entry's two-byte password check by chance.
    if (encryptedFailures > 0 && encryptedEntries < 2)
        return ZipFailure::WrongPassword;
    return damage ? ZipFailure::Damaged : ZipFailure::Other;
}

// Keeps the first failure: later ones, often mere results of stopping the program, don't replace
// its kind or text. Returns false so that callers can return the call itself.
bool SevenZipZipReader::fail(ZipFailure kind, const QString& reason)
{
    if (failureKind == ZipFailure::None) {
        failureKind = kind;
        error = kind == ZipFailure::Damaged ? damageText(reason) : reason;
    }
    // There is no process yet when open() fails on the listing.
    if (process)
        process->stop();
    return false;
}

// Called when the stream gave no more bytes although some were due, or when the program ended
// badly. The program must have finished before its exit code and error lines are judged.
bool SevenZipZipReader::failFromProcess()
{
    // The program's own account of why the stream ended.
    process->finish();
    const ZipFailure kind = sevenZipReadFailure(*process, encryptedStreamed);
    // A clean exit with bytes still due means that the listed sizes promise more than the content
    // holds, so this case is Damaged whatever the error lines say.
    const QString text = process->exitCode == 0 && process->exitSignal == 0
                             ? QStringLiteral("the archive holds less data than it lists")
                             : process->failureText();
    return fail(process->exitCode == 0 && process->exitSignal == 0 ? ZipFailure::Damaged : kind, text);
}

// Settles which files 7zz will put on its output and in which set their indexes stand; next() and
// readData() rely on that set matching the stream exactly. A null selection means every file.
bool SevenZipZipReader::open(const QString& archivePath, const QString& password, const QList<ZipEntryInfo>& listed,
                             const QSet<quint32>* selection)
{
    entries = listed;
    SevenZipListing listing;
    QString reason;
    ZipFailure kind = ZipFailure::None;
    if (!sevenZipListingAgrees(program, archivePath, password, entries, &listing, &reason, &kind))
        return fail(kind, reason);

    bool linksOrSpecial = false;
    QList<qsizetype> files;
    QList<qsizetype> selected;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ZipEntryInfo& entry = entries.at(i);
        // Folders don't count here, as they add no bytes to the stream.
        linksOrSpecial = linksOrSpecial || entry.isLink || (!entry.isFile && !entry.isDirectory);
        if (!entry.isFile)
            continue;
        files.append(i);
        // The selection holds entry indexes, while the lists built here hold positions in entries.
        if (!selection || selection->contains(entry.index))
            selected.append(i);
    }
    QStringList names;
    qsizetype nameBytes = 0;
    for (qsizetype i : std::as_const(selected)) {
        // The name is taken as 7zz itself listed it, not as the central directory spells it,
        // because 7zz has to find it again.
        names.append(listing.items.at(i).path);
        nameBytes += names.last().toUtf8().size() + 1;
    }
    // File contents go to standard output, so messages and progress are switched off to keep
    // foreign bytes out of the stream. After "--" a name that starts with a dash is no switch.
    QStringList arguments{
        QStringLiteral("x"),     QStringLiteral("-so"),   QStringLiteral("-tzip"), QStringLiteral("-spd"),
        QStringLiteral("-bso0"), QStringLiteral("-bsp0"), QStringLiteral("--"),    archivePath};
    // By name when only some files are wanted or the stream must leave out what
    // is no file: 7zz takes a plain name literally (-spd) and from the root only.
    // Else, or when the names do not fit the command line, the whole archive,
    // whose files that were not chosen are read past.
    QList<qsizetype> inStream = files;
    // With ten files and three chosen, three names are passed and only those are in the stream. If
    // the names are too long, all ten are in it. With links or special entries present that way is
    // closed: their bytes would come unannounced and shift every file after them.
    if (selected.size() != files.size() || linksOrSpecial) {
        if (nameBytes <= SevenZipSelectionBytes) {
            arguments += names;
            inStream = selected;
        } else if (linksOrSpecial) {
            return fail(ZipFailure::Other, QStringLiteral("too many entries to choose from the archive"));
        }
    }
    for (qsizetype i : std::as_const(inStream)) {
        streamed.insert(entries.at(i).index);
        // This count goes to sevenZipReadFailure() later, so it covers what the run decrypts,
        // including files that are only read past.
        if (entries.at(i).encrypted)
            ++encryptedStreamed;
    }
    buffer.resize(SevenZipReadBlock);
    process = std::make_unique<SevenZipProcess>(program);
    if (selected.isEmpty())
        streamed.clear(); // nothing to read: no program run
    else if (!process->start(arguments, &password))
        return fail(ZipFailure::Other, process->failureText());
    return true;
}

// Reads the rest of the current entry and drops it. Each read is capped at what remains, so it
// can't take bytes of the next file.
bool SevenZipZipReader::skipRemaining()
{
    while (remaining > 0) {
        const qint64 count = process->read(buffer.data(), std::min<qint64>(remaining, buffer.size()));
        if (count <= 0)
            return failFromProcess();
        remaining -= count;
    }
    return true;
}

// Gives 1 with the next entry, 0 at the end and -1 on failure. Entries outside the stream are
// reported too, with nothing to read. The caller should go on to the 0, since only there are the
// exit code and the length of the stream checked.
int SevenZipZipReader::next(ZipEntryInfo* entry)
{
    if (failureKind != ZipFailure::None || halted)
        return -1;
    // The rest of the previous entry must go before the position moves, or its bytes would be
    // taken for the next file's.
    if (!skipRemaining())
        return -1;
    ++position;
    if (position < entries.size()) {
        *entry = entries.at(position);
        // A file that isn't in the stream gets zero, so skipping it never touches the process; a
        // negative size is treated as zero as well.
        remaining = streamed.contains(entry->index) ? std::max<qint64>(entry->size, 0) : 0;
        return 1;
    }
    // Stays one past the last entry, a position that readData() refuses.
    position = entries.size();
    if (streamed.isEmpty())
        return 0;
    // The end: no byte beyond the listed sizes, and 7zz content with every check.
    const qint64 extra = process->read(buffer.data(), 1);
    if (extra > 0) {
        fail(ZipFailure::Damaged, QStringLiteral("an entry holds more data than the archive lists"));
        return -1;
    }
    if (extra < 0 || !process->finish()) {
        failFromProcess();
        return -1;
    }
    return 0;
}

// Hands the current file to the sink in blocks of at most the buffer's size; the block is only
// valid during the call, as the next read overwrites it.
bool SevenZipZipReader::readData(const std::function<bool(const char*, qsizetype)>& sink)
{
    if (failureKind != ZipFailure::None || halted)
        return false;
    if (position < 0 || position >= entries.size())
        return fail(ZipFailure::Other, QStringLiteral("no entry to read"));
    const ZipEntryInfo& entry = entries.at(position);
    if (entry.isFile && !streamed.contains(entry.index))
        return fail(ZipFailure::Other, QStringLiteral("the entry was not chosen for reading: ") + entry.path);
    while (remaining > 0) {
        const qint64 count = process->read(buffer.data(), std::min<qint64>(remaining, buffer.size()));
        if (count <= 0)
            return failFromProcess();
        remaining -= count;
        if (!sink(buffer.constData(), qsizetype(count))) {
            // A refusal by the sink is no failure of the archive: failureKind stays unset, but
            // halted bars further reading because the program is stopped mid-stream.
            error = QStringLiteral("stopped");
            halted = true;
            process->stop();
            return false;
        }
    }
    return true;
}

bool SevenZipZipReader::copyTo(int fd, qint64 limit, const std::function<bool(qint64)>& written, ZipCopyStop* stop,
                               QString* writeError)
{
    *stop = ZipCopyStop::None;
    // The listed size is all that will be read for an entry, so it is held against the limit
    // before any byte moves.
    if (position >= 0 && position < entries.size() && entries.at(position).size > limit) {
        *stop = ZipCopyStop::Oversized;
        return false;
    }
    // Without splice, or in a state readData() refuses, the bytes go the plain way.
    if (!splicing || failureKind != ZipFailure::None || halted || position < 0 || position >= entries.size() ||
        (entries.at(position).isFile && !streamed.contains(entries.at(position).index)))
        return ZipEntrySource::copyTo(fd, limit, written, stop, writeError);
    while (remaining > 0) {
        int code = 0;
        const qint64 count = process->spliceTo(fd, std::min<qint64>(remaining, SevenZipReadBlock), &code);
        if (count == -2) {
            // A file system without splice: the bytes go through this process.
            splicing = false;
            // The bytes already spliced have left remaining, so the plain copy goes on where
            // splice stopped: of 3 MiB with 1 MiB moved it reads 2 MiB. Its own total starts at
            // zero, which can't break the limit since the full size passed it above.
            return ZipEntrySource::copyTo(fd, limit, written, stop, writeError);
        }
        if (count == 0) {
            *stop = ZipCopyStop::ReadFailed;
            return failFromProcess();
        }
        if (count < 0) {
            *stop = ZipCopyStop::WriteFailed;
            *writeError = QString::fromLocal8Bit(std::strerror(code));
            halted = true;
            process->stop();
            return false;
        }
        remaining -= count;
        if (written && !written(count)) {
            *stop = ZipCopyStop::Stopped;
            error = QStringLiteral("stopped");
            halted = true;
            process->stop();
            return false;
        }
    }
    return true;
}

// Lists the archive first and picks the reader by the result. The 7zz reader is used only for an
// encrypted archive with a password; without one, ZipReader opens it. The selection serves the 7zz
// reader alone, so callers still have to pass over unwanted entries themselves.
std::unique_ptr<ZipEntrySource> openZipEntries(const QString& program, const QString& archivePath,
                                               const QString& password, const QSet<quint32>* selection, QString* error,
                                               ZipFailure* failure)
{
    bool encrypted = false;
    QList<ZipEntryInfo> entries;
    if (!ZipReader::list(archivePath, &entries, &encrypted, error, failure))
        return nullptr;
    if (encrypted && !password.isEmpty()) {
        auto reader = std::make_unique<SevenZipZipReader>(program);
        if (!reader->open(archivePath, password, entries, selection)) {
            *error = reader->errorString();
            *failure = reader->failure();
            return nullptr;
        }
        return reader;
    }
    auto reader = std::make_unique<ZipReader>();
    if (!reader->open(archivePath, password)) {
        *error = reader->errorString();
        *failure = reader->failure();
        return nullptr;
    }
    return reader;
}

// Checks the listing against the expected entries before the content test, as the test alone would
// not notice a missing or renamed entry. The caller gets only the text, not the failure kind.
bool sevenZipTestZip(const QString& program, const QString& archivePath, const QString& password,
                     const QList<ZipEntryInfo>& entries, QString* error)
{
    SevenZipListing listing;
    ZipFailure kind = ZipFailure::None;
    if (!sevenZipListingAgrees(program, archivePath, password, entries, &listing, error, &kind))
        return false;
    SevenZipProcess tester(program);
    if (!tester.run({QStringLiteral("t"), QStringLiteral("-tzip"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"),
                     QStringLiteral("--"), archivePath},
                    &password)) {
        *error = tester.failureText();
        return false;
    }
    return true;
}
