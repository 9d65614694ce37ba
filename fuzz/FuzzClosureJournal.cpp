// The record of an interrupted case closure beside a case folder, which any
// file placed in the user folder can stand for: the input is the record of the
// case "C-1". A record read as present names that case, a stage, an open
// previous status and well-formed digests, and reads back the same once written
// again; nothing else is present.

#include "fuzz/FuzzTarget.h"

#include "manager/cases/CaseClosure.h"
#include "manager/cases/CaseClosureJournal.h"

#include <QRegularExpression>
#include <QTemporaryDir>

QUORVEX_FUZZ_TARGET(fuzzClosureJournal)
{
    Fuzz::ensureApplication();
    static QTemporaryDir folder(Fuzz::scratchTemplate(QStringLiteral("closure-journal")));
    if (!folder.isValid())
        std::abort();
    const QString path = CaseClosureJournal::path(folder.path(), QStringLiteral("C-1"));
    if (!Fuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        std::abort();

    using CaseClosureJournal::Entry;
    const Entry entry = CaseClosureJournal::read(path, QStringLiteral("C-1"));
    FUZZ_CHECK(entry.state != Entry::State::Absent && entry.state != Entry::State::Unreadable,
               "a regular file of this user is read");
    if (entry.state != Entry::State::Present) {
        FUZZ_CHECK(!entry.problem.isEmpty(), "a record that is not one says why");
        return 0;
    }
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-f]{64}$"));
    FUZZ_CHECK(entry.caseId == QLatin1String("C-1"), "the record names its case");
    FUZZ_CHECK(CaseClosure::isOpenState(entry.previousStatus), "only an open case was closed");
    FUZZ_CHECK(entry.closureMs > 0, "the closure has a time");
    for (const QString& digest : entry.products)
        FUZZ_CHECK(sha256.match(digest).hasMatch(), "a product's digest is a SHA-256");
    if (entry.stage == CaseClosureJournal::Stage::Started)
        FUZZ_CHECK(entry.products.isEmpty() && entry.package.isEmpty(), "a started closure names no file");
    else
        FUZZ_CHECK(sha256.match(entry.package).hasMatch(), "a package's digest is a SHA-256");

    QString error;
    FUZZ_CHECK(CaseClosureJournal::write(path, entry, &error), "the record is written again");
    const Entry again = CaseClosureJournal::read(path, QStringLiteral("C-1"));
    FUZZ_CHECK(again.state == Entry::State::Present && again.stage == entry.stage &&
                   again.previousStatus == entry.previousStatus && again.previousClosureMs == entry.previousClosureMs &&
                   again.closureMs == entry.closureMs && again.products == entry.products &&
                   again.package == entry.package && again.previousPackage == entry.previousPackage,
               "a written record reads back the same");
    return 0;
}
