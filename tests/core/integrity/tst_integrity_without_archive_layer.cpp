// A run whose archive layer is unusable (no 7-Zip program where the setting
// points) ends in one "archive-error" record named after the case.

#include "core/integrity/IntegrityCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Runs the integrity check on a case whose folder was never created and pins what the caller gets
// back: a single record for the case, a status that claims no alteration, and no working files
// left over.
class TestIntegrityWithoutArchiveLayer : public QObject
{
    Q_OBJECT

private slots:
    void unusableLayerIsOneArchiveError()
    {
        QTemporaryDir root;
        IntegrityCheck::Request request;
        request.caseId = QStringLiteral("C-1");
        request.caseDirectory = root.filePath(QStringLiteral("C-1"));
        request.workRoot = root.filePath(QStringLiteral("temp"));
        request.verifyCaseHashList = true;
        // An acquisition is requested beside the case hash list, yet one record is expected: the
        // failure is reported once for the case and not again for A-1.
        request.acquisitions = {IntegrityCheck::Package{QStringLiteral("A-1"), -1, {}}};
        const IntegrityCheck::Result result =
            IntegrityCheck::run(request, std::make_shared<std::atomic_bool>(false), {}, {}, {}, {});
        QCOMPARE(result.records.size(), 1);
        QCOMPARE(result.records.first().name, QStringLiteral("C-1"));
        QCOMPARE(result.records.first().issues.first().code, QStringLiteral("archive-error"));
        // Incomplete, not Altered: a check that could not be carried out says nothing about the
        // evidence.
        QCOMPARE(result.records.first().status, IntegrityCheck::Status::Incomplete);
        QVERIFY(result.leftoverDirectory.isEmpty());
        // entryList() is empty for a missing folder as well as for an empty one, so this holds
        // whether or not the run created the work root.
        QCOMPARE(QDir(request.workRoot).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestIntegrityWithoutArchiveLayer)
#include "tst_integrity_without_archive_layer.moc"
