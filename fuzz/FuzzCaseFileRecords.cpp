// The case file records of a case folder, which may come from another
// machine's case package: the input up to its first NUL byte is the summary of
// the case file "report.pdf", the rest (when there is a NUL) its blockchain
// receipt, whose every "@" stands for the request id of that summary. The
// package beside them has 100 bytes. A record is available only with a
// summary that names this case and file with well-formed hashes.

#include "fuzz/FuzzTarget.h"

#include "manager/casefiles/CaseFileStore.h"
#include "manager/casefiles/CaseFileTimestamp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct CaseFileRecordsFixture
{
    QTemporaryDir folder{Fuzz::scratchTemplate(QStringLiteral("case-files"))};
    QString caseDirectory;
    QString files;

    CaseFileRecordsFixture()
    {
        if (!folder.isValid())
            return;
        caseDirectory = folder.filePath(QStringLiteral("C-1"));
        files = caseDirectory + QStringLiteral("/files");
        QFile archive(files + QStringLiteral("/report.pdf.zip"));
        if (!QDir().mkpath(files) || !archive.open(QIODevice::WriteOnly) || archive.write(QByteArray(100, 'z')) != 100)
            caseDirectory.clear();
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzCaseFileRecords)
{
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    static CaseFileRecordsFixture fixture;
    if (fixture.caseDirectory.isEmpty())
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray summary = split < 0 ? bytes : bytes.left(split);
    const QString summaryPath = fixture.files + QStringLiteral("/report.pdf-summary.json");
    const QString receiptPath = fixture.files + QStringLiteral("/report.pdf.bchain.json");
    QFile::remove(receiptPath);
    if (!Fuzz::writeFile(summaryPath, summary))
        std::abort();
    if (split >= 0) {
        const QString summarySha256 =
            QString::fromLatin1(QCryptographicHash::hash(summary, QCryptographicHash::Sha256).toHex());
        QByteArray receipt = bytes.mid(split + 1);
        receipt.replace('@', CaseFileTimestamp::requestIdForSummary(summarySha256).toLatin1());
        if (!Fuzz::writeFile(receiptPath, receipt))
            std::abort();
    }

    CaseFileStore::Context context;
    context.caseDirectory = fixture.caseDirectory;
    context.caseId = QStringLiteral("C-1");
    QString error;
    const QVariantList records = CaseFileStore::listFiles(context, &error);
    FUZZ_CHECK(records.size() == 1, "not the one record of the folder");
    const QVariantMap record = records.first().toMap();
    const bool available = record.value(QStringLiteral("available")).toBool();
    FUZZ_CHECK(available == error.isEmpty(), "a problem beside an available record, or none beside a missing one");
    if (!available)
        return 0;
    static const QRegularExpression sha256(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    FUZZ_CHECK(sha256.match(record.value(QStringLiteral("sha256")).toString()).hasMatch() &&
                   sha256.match(record.value(QStringLiteral("originalSha256")).toString()).hasMatch(),
               "an available record whose hashes are not SHA-256 digests");
    FUZZ_CHECK(record.value(QStringLiteral("fileName")).toString() == QLatin1String("report.pdf"),
               "an available record for another file");
    FUZZ_CHECK(record.value(QStringLiteral("sizeBytes")).toLongLong() >= 0, "a negative size");
    return 0;
}
