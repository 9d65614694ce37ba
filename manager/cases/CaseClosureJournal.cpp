/*
 * Turns the record of a running closure into JSON and back, and computes the file digests it is
 * compared with. write() goes from an Entry through the two name tables to a checked file; read()
 * takes the way back through a size limit and journalParse(), which stops at the first field that
 * does not hold. What came of reading is told by the Entry's state, so a caller looks at that
 * before any other field. The tables are indexed by the enumeration values, which ties their order
 * to the header's.
 */
#include "manager/cases/CaseClosureJournal.h"

#include "core/records/CheckedFile.h"
#include "core/records/NamespaceStep.h"
#include "core/sealing/SealingState.h"
#include "manager/cases/CaseClosure.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace CaseClosureJournal {

namespace {

// The bound on what read() loads. Nine digests of 64 digits come to 576 characters, so a full
// record stays far below it.
constexpr qint64 journalMaxBytes = 64 * 1024;
// The form of the record; earlier records named no digests and prove nothing.
const QString journalFormat = QStringLiteral("2");

// The stages by name, in the order of the enumeration.
const char* const journalStages[] = {"started", "publishing", "verified"};

// The products by key, in the order of the enumeration.
const char* const journalProducts[] = {"hashList",           "innerArchive",   "reportPdf",
                                       "reportJson",         "summary",        "timestampQuery",
                                       "timestampQueryText", "timestampReply", "blockchainReceipt"};

// The enumeration value is the index: Publishing is 1 and gives "publishing". A stage added to the
// enumeration needs its name at the same position here, or the lookup runs past the table.
QString journalStageName(Stage stage)
{
    return QString::fromLatin1(journalStages[int(stage)]);
}

// The reverse of journalStageName(), an exact and case-sensitive match. *stage is left alone when
// the name is unknown, so the result has to be tested before the stage is used.
bool journalStageOf(const QString& name, Stage* stage)
{
    // The bound is the length of journalStages and has to grow with it; otherwise a new stage
    // could be written but not read back.
    for (int i = 0; i < 3; ++i) {
        if (name == QLatin1String(journalStages[i])) {
            *stage = Stage(i);
            return true;
        }
    }
    return false;
}

// Reads a number in the form write() gives it, as decimal text. A missing key, a JSON number such
// as 5 and text such as "" or "5x" all give false; "5" gives 5.
bool journalInteger(const QJsonObject& document, const char* key, qint64* value)
{
    const QJsonValue field = document.value(QLatin1String(key));
    if (!field.isString())
        return false;
    bool ok = false;
    *value = field.toString().toLongLong(&ok);
    return ok;
}

// Digests are compared elsewhere as plain strings with the result of fileDigest(), which is lower
// case. An upper-case digest is therefore refused here instead of failing later as a different
// file.
bool journalDigest(const QJsonValue& value, QString* digest)
{
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-f]{64}$"));
    if (!value.isString() || !sha256.match(value.toString()).hasMatch())
        return false;
    *digest = value.toString();
    return true;
}

// The entry comes in with whatever was parsed before the fault and keeps it, so the fields of an
// Invalid entry may be filled but have not been checked as a whole.
Entry journalInvalid(Entry entry, const QString& problem)
{
    entry.state = Entry::State::Invalid;
    entry.problem = problem;
    return entry;
}

Entry journalUnreadable(Entry entry, const QString& problem)
{
    entry.state = Entry::State::Unreadable;
    entry.problem = problem;
    return entry;
}

QString journalErrno(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The record's content as one object, or the reason it is none.
Entry journalParse(const QByteArray& bytes, const QString& caseId)
{
    // The state starts as Absent and becomes Present in the last step of this function, so no
    // early return can hand out a half-checked record as a usable one.
    Entry found;
    QJsonParseError parse{};
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parse);
    // Text that does not parse yields a null document, so an empty or cut-off file ends here just
    // as a JSON array does.
    if (!parsed.isObject())
        return journalInvalid(found, QStringLiteral("it is not a JSON object"));
    const QJsonObject document = parsed.object();
    // toString() gives an empty string for a missing key and for a value that is not a string. The
    // number 2 in place of "2" is thus refused as well.
    if (document.value(QLatin1String("format")).toString() != journalFormat)
        return journalInvalid(found, QStringLiteral("it is not in the form that names the digests of its files"));
    found.caseId = document.value(QLatin1String("caseId")).toString();
    if (found.caseId != caseId)
        return journalInvalid(found, QStringLiteral("it names another case"));
    if (!journalStageOf(document.value(QLatin1String("stage")).toString(), &found.stage))
        return journalInvalid(found, QStringLiteral("its stage is unknown"));
    // A rollback writes this status into the case database, so it has to be one that a case can
    // have before its closure.
    found.previousStatus = document.value(QLatin1String("previousStatus")).toString();
    // Only an open case is ever closed.
    if (!CaseClosure::isOpenState(found.previousStatus))
        return journalInvalid(found, QStringLiteral("the status it names before the closure is not an open case's"));
    // Both times must parse, but only the closure's own has to be positive: a previous time of 0
    // is accepted. The comparison comes last because closureMs is set by the call before it.
    if (!journalInteger(document, "previousClosureMs", &found.previousClosureMs) ||
        !journalInteger(document, "closureMs", &found.closureMs) || found.closureMs <= 0)
        return journalInvalid(found, QStringLiteral("its closure times are not numbers"));
    // A missing key, or one that is not an object, gives an empty set here. That passes at the
    // later stages, but a product found on disk is then refused by CaseClosureProof::check().
    const QJsonObject products = document.value(QLatin1String("products")).toObject();
    for (auto it = products.constBegin(); it != products.constEnd(); ++it) {
        // The position of the key in the table is the Product value: "summary" stops at 4, which
        // is Product::Summary. An unknown key ends at 9, the table's size, and is refused before
        // the cast below.
        int index = 0;
        while (index < int(std::size(journalProducts)) && it.key() != QLatin1String(journalProducts[index]))
            ++index;
        QString digest;
        if (index == int(std::size(journalProducts)) || !journalDigest(it.value(), &digest))
            return journalInvalid(found, QStringLiteral("it names an unknown file or a malformed digest"));
        found.products.insert(Product(index), digest);
    }
    // From Publishing on the package digest is required, since recovery decides by it what the
    // file at the final path is. The previous package is optional: a missing key means that none
    // is replaced, while a key with an empty value is malformed.
    if (found.stage != Stage::Started) {
        if (!journalDigest(document.value(QLatin1String("package")), &found.package))
            return journalInvalid(found, QStringLiteral("it names no digest of the package"));
        if (document.contains(QLatin1String("previousPackage")) &&
            !journalDigest(document.value(QLatin1String("previousPackage")), &found.previousPackage))
            return journalInvalid(found, QStringLiteral("its digest of the previous package is malformed"));
    } else if (!products.isEmpty() || document.contains(QLatin1String("package"))) {
        // write() leaves these keys out of a Started record, so their presence means that the
        // stage and the content do not belong together.
        return journalInvalid(found, QStringLiteral("it names files at a stage that has made none"));
    }
    found.state = Entry::State::Present;
    return found;
}

} // namespace

// Maps each product to its place among the closure's paths. The query text has no field of its own
// and lies beside the query under the same name with "_text" added. The switch has no default, so
// compilers can warn when a new product lacks a case.
QString productPath(const CaseClosurePaths& paths, Product product)
{
    switch (product) {
    case Product::HashList:
        return paths.hashList;
    case Product::InnerArchive:
        return paths.innerArchive;
    case Product::ReportPdf:
        return paths.reportPdf;
    case Product::ReportJson:
        return paths.reportJson;
    case Product::Summary:
        return paths.summary;
    case Product::Query:
        return paths.query;
    case Product::QueryText:
        return paths.query + QStringLiteral("_text");
    case Product::Reply:
        return paths.reply;
    case Product::Blockchain:
        return paths.blockchainFile;
    }
    return {};
}

// For the folder "/u" and the case "C1" this gives "/u/C1-closure.json".
// CaseClosureRecovery::recoverAll() gets the id back by cutting off the same suffix.
QString path(const QString& userFolder, const QString& caseId)
{
    return userFolder + QLatin1Char('/') + caseId + QLatin1String(Suffix);
}

// Sorts failures by what recovery does with them: an Invalid record is set aside, an Unreadable
// one stays where it is. A file above the size limit counts as Invalid, because it could be opened
// but cannot be a record.
Entry read(const QString& path, const QString& caseId)
{
    const OwnFileRead file = readOwnFile(path, journalMaxBytes);
    switch (file.outcome) {
    case OwnFileRead::Outcome::Absent:
        return {};
    case OwnFileRead::Outcome::Unreadable:
        return journalUnreadable({}, file.problem);
    case OwnFileRead::Outcome::TooLarge:
        return journalInvalid({}, QStringLiteral("it is larger than any closure record"));
    case OwnFileRead::Outcome::Read:
        break;
    }
    return journalParse(file.bytes, caseId);
}

// entry.state is not looked at. Past Started the caller must have filled in the package digest,
// because journalParse() refuses such a record without one; at Started, products and digests in
// the entry are left out.
bool write(const QString& path, const Entry& entry, QString* error)
{
    QJsonObject document{{QStringLiteral("format"), journalFormat},
                         {QStringLiteral("caseId"), entry.caseId},
                         {QStringLiteral("stage"), journalStageName(entry.stage)},
                         {QStringLiteral("previousStatus"), entry.previousStatus},
                         {QStringLiteral("previousClosureMs"), QString::number(entry.previousClosureMs)},
                         {QStringLiteral("closureMs"), QString::number(entry.closureMs)}};
    if (entry.stage != Stage::Started) {
        QJsonObject products;
        for (auto it = entry.products.constBegin(); it != entry.products.constEnd(); ++it)
            products.insert(QLatin1String(journalProducts[int(it.key())]), it.value());
        document.insert(QStringLiteral("products"), products);
        document.insert(QStringLiteral("package"), entry.package);
        if (!entry.previousPackage.isEmpty())
            document.insert(QStringLiteral("previousPackage"), entry.previousPackage);
    }
    return CheckedFileWriter::writeFile(path, QJsonDocument(document).toJson(QJsonDocument::Indented), error);
}

bool remove(const QString& path)
{
    return SealingState::removeJournal(path);
}

// Moves the record out of the way without losing it. The fresh UUID lets several set-aside records
// of one case lie side by side.
QString setAside(const QString& path, QString* error)
{
    const QString aside = path + QLatin1String(SetAsideInfix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
    NamespaceStep::reached(NamespaceStep::Moment::Before, "rename", aside);
    // RENAME_NOREPLACE makes the kernel fail with EEXIST when the new name is taken, in one step
    // with the rename, so an earlier record cannot be overwritten.
    const bool renamed = ::renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD,
                                     QFile::encodeName(aside).constData(), RENAME_NOREPLACE) == 0;
    // Saved before the next call, which may change errno. The value has a meaning only when the
    // rename failed.
    const int code = errno;
    NamespaceStep::reached(NamespaceStep::Moment::After, "rename", aside);
    if (!renamed) {
        if (error)
            *error = journalErrno(code);
        return {};
    }
    // The rename has already taken place, so a failed sync is logged and the new path is still
    // returned; reporting an error would claim that the record is at its old name.
    if (!syncFolder(QFileInfo(path).absolutePath()))
        qWarning().noquote() << "The folder of a set-aside closure record could not be synced" << aside;
    return aside;
}

// Hashes in blocks of 1 MiB, so memory use does not grow with the package. An empty result means
// failure and cannot be mistaken for an empty file, whose SHA-256 is also 64 digits.
QString fileDigest(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info
    {
    };
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Type and owner are taken from the open descriptor, not from the path, so they belong to the
    // very file that is hashed. When fstat() fails, the rest of the condition is skipped and info
    // is not read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (ok) {
        const ssize_t got = ::read(fd, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and keeps ok true. A negative result clears it, so the
        // digest of a partly read file is not returned.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        // The last block is usually shorter than the buffer, so just the bytes of this read are
        // added.
        hash.addData(QByteArrayView(buffer.constData(), got));
    }
    ::close(fd);
    return ok ? QString::fromLatin1(hash.result().toHex()) : QString();
}

} // namespace CaseClosureJournal
