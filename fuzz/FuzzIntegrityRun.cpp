// The whole integrity check of a case folder on untrusted bytes: the first
// byte picks whether the rest is the closed case's package (checked with its
// sealed archive inside) or one acquisition's archive in the case folder (its
// evidence packages, summaries and hash lists inside). Whatever the bytes
// hold, the run ends with every record's status, writes nothing outside its
// work folder and removes that folder.

#include "fuzz/FuzzTarget.h"

#include "core/integrity/IntegrityCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct IntegrityRunFixture
{
    // On memory where the machine has it: every input rewrites the package.
    QTemporaryDir folder{Fuzz::scratchTemplate(QStringLiteral("integrity"))};
    QString cases;
    QString caseDirectory;
    QString work;

    IntegrityRunFixture()
    {
        if (!folder.isValid())
            return;
        cases = folder.filePath(QStringLiteral("cases"));
        caseDirectory = cases + QStringLiteral("/C-1");
        work = folder.filePath(QStringLiteral("work"));
        if (!QDir().mkpath(caseDirectory))
            cases.clear();
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzIntegrityRun)
{
    if (size < 1)
        return 0;
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    static IntegrityRunFixture fixture;
    if (fixture.cases.isEmpty())
        std::abort();
    const bool casePackage = data[0] & 1;
    const QString path = casePackage ? fixture.caseDirectory + QStringLiteral(".zip")
                                     : fixture.caseDirectory + QStringLiteral("/A-1") + IntegrityCheck::archiveSuffix;
    QFile::remove(fixture.caseDirectory + QStringLiteral(".zip"));
    QFile::remove(fixture.caseDirectory + QStringLiteral("/A-1") + IntegrityCheck::archiveSuffix);
    if (!Fuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))))
        std::abort();
    const QStringList before = Fuzz::entriesBelow(fixture.cases);

    IntegrityCheck::Request request;
    request.caseId = QStringLiteral("C-1");
    request.caseDirectory = fixture.caseDirectory;
    request.workRoot = fixture.work;
    request.verifyCasePackage = casePackage;
    request.verifyCaseHashList = casePackage;
    request.wholeCase = true;
    request.acquisitions.append({QStringLiteral("A-1"), -1, {}});
    const IntegrityCheck::Result result =
        IntegrityCheck::run(request, std::make_shared<std::atomic_bool>(false), {}, {}, {}, {});

    FUZZ_CHECK(!result.cancelled, "a run cancelled by itself");
    FUZZ_CHECK(result.leftoverDirectory.isEmpty() && Fuzz::entriesBelow(fixture.work).isEmpty(),
               "the work folder left behind");
    FUZZ_CHECK(Fuzz::entriesBelow(fixture.cases) == before, "the case folder changed by the check");
    FUZZ_CHECK(!result.records.isEmpty(), "a run with no record");
    for (const IntegrityCheck::Record& record : result.records) {
        FUZZ_CHECK(record.status >= IntegrityCheck::Status::Verified &&
                       record.status <= IntegrityCheck::Status::Altered,
                   "a status outside the known ones");
        FUZZ_CHECK(record.issues.size() <= IntegrityCheck::maxKeptIssues && record.issueCount >= record.issues.size(),
                   "issues beyond their bound or their count");
        FUZZ_CHECK(record.issues.isEmpty() || record.status != IntegrityCheck::Status::Verified,
                   "issues in a verified record");
        // The mark says what the status says, a missing time stamp and an
        // untrusted authority over what could not be checked.
        FUZZ_CHECK((record.mark == IntegrityCheck::Status::Altered) ==
                           (record.status == IntegrityCheck::Status::Altered) &&
                       (record.mark == IntegrityCheck::Status::Verified) ==
                           (record.status == IntegrityCheck::Status::Verified) &&
                       (record.status != IntegrityCheck::Status::Untrusted || record.mark == record.status) &&
                       (record.status != IntegrityCheck::Status::Unstamped || record.mark == record.status),
                   "a mark that does not follow the status");
    }
    const QStringList outside = Fuzz::entriesBelow(fixture.folder.path());
    for (const QString& entry : outside)
        FUZZ_CHECK(entry.startsWith(fixture.cases + QLatin1Char('/')) || entry == fixture.cases ||
                       entry.startsWith(fixture.work + QLatin1Char('/')) || entry == fixture.work,
                   "a file written outside the case and work folders");
    return 0;
}
