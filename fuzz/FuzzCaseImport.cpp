// The import of a closed case's package from another machine, both stages, on
// untrusted bytes as the package "C-1.zip": its entries, the sealed case
// archive inside with the case database, case files and acquisition packages,
// and their nested evidence packages. Whatever the package holds, the import
// writes nothing outside its working and user folders, removes its working
// folder, and leaves the user folder untouched unless it succeeded.

#include "fuzz/FuzzTarget.h"

#include "manager/cases/CaseImport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct CaseImportFixture
{
    QTemporaryDir folder{Fuzz::scratchTemplate(QStringLiteral("import"))};
    QString package;
    QString user;
    QString temp;

    CaseImportFixture()
    {
        if (!folder.isValid())
            return;
        package = folder.filePath(QStringLiteral("in/C-1.zip"));
        user = folder.filePath(QStringLiteral("user"));
        temp = folder.filePath(QStringLiteral("temp"));
        if (!QDir().mkpath(folder.filePath(QStringLiteral("in"))) || !QDir().mkpath(user) || !QDir().mkpath(temp))
            package.clear();
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzCaseImport)
{
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    static CaseImportFixture fixture;
    if (fixture.package.isEmpty())
        std::abort();
    if (!Fuzz::writeFile(fixture.package, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        std::abort();
    const CaseImport::Plan plan = CaseImport::plan(fixture.package, fixture.user, fixture.temp);
    FUZZ_CHECK(plan.caseId == QLatin1String("C-1"), "the package's case id not taken from its name");
    if (!QDir().mkpath(plan.workFolder))
        std::abort();
    bool success = false;
    if (CaseImport::extractPackage(plan, QString(), {})) {
        for (const QString& name : plan.required)
            FUZZ_CHECK(QFileInfo(plan.workFolder + QLatin1Char('/') + name).isFile(), "a required entry missing");
        const CaseImport::Outcome outcome = CaseImport::restore(plan, QString(), {});
        success = outcome.success;
        FUZZ_CHECK(success || !outcome.error.isEmpty(), "a failed import without its reason");
    }
    FUZZ_CHECK(!QFileInfo::exists(plan.workFolder) && Fuzz::entriesBelow(fixture.temp).isEmpty(),
               "the working folder left behind");
    const QStringList published = Fuzz::entriesBelow(fixture.user);
    FUZZ_CHECK(success || published.isEmpty(), "a failed import left files in the user folder");
    for (const QString& path : published)
        FUZZ_CHECK(path.startsWith(fixture.user + QStringLiteral("/C-1/")) ||
                       path == fixture.user + QStringLiteral("/C-1") ||
                       path == fixture.user + QStringLiteral("/C-1-summary.json") ||
                       path == fixture.user + QStringLiteral("/C-1-summary-json-timestamp.json") ||
                       path == fixture.user + QStringLiteral("/C-1.zip"),
                   "an import wrote a file that is not the case's");
    FUZZ_CHECK(QDir(fixture.folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size() ==
                   3,
               "an import wrote beside its folders");
    QDir(fixture.user).removeRecursively();
    QDir().mkpath(fixture.user);
    return 0;
}
