// The integrity check of a closed case whose package has a password: intact, it
// is verified; a byte flipped inside the package is an alteration, not a
// question of the password, and its account says no such thing.

#include "IntegrityFixture.h"

#include "core/integrity/IntegrityCheck.h"

#include <QTemporaryDir>
#include <QTest>

using namespace IntegrityCheck;

namespace {

const QString CasePassword = QStringLiteral("case secret");

Result runCheck(const IntegrityFixture::SealedCase& sealed, const QString& work)
{
    const Request request{.caseId = sealed.casePackage.id,
                          .caseDirectory = sealed.caseDirectory,
                          .workRoot = work,
                          .password = CasePassword,
                          .verifyCasePackage = true,
                          .verifyCaseHashList = true,
                          .wholeCase = true,
                          .casePackage = sealed.casePackage,
                          .acquisitions = sealed.acquisitions,
                          .verifyTimestamps = false,
                          .timestampRuntime = {},
                          .sealedPackage = {},
                          .recordedTimestamps = {}};
    return run(request, std::make_shared<std::atomic_bool>(false), {}, {}, {}, {});
}

} // namespace

class TestIntegrityEncrypted : public QObject
{
    Q_OBJECT

private slots:
    void flippedByteInThePackageIsAnAlteration()
    {
        QTemporaryDir root;
        IntegrityFixture::SealedCase sealed;
        QVERIFY(IntegrityFixture::makeSealedCase(root.path(), QStringLiteral("C-7"), {"A-1", "A-2"}, &sealed,
                                                 CasePassword));
        const Result intact = runCheck(sealed, root.filePath(QStringLiteral("temp")));
        QCOMPARE(intact.records.size(), 3);
        for (const Record& record : intact.records) {
            QVERIFY2(record.issues.isEmpty(), qPrintable(record.name + QLatin1Char(' ') + record.issues.value(0).code));
            QCOMPARE(record.status, Status::Verified);
        }

        // The middle of the package lies in the encrypted content of the case archive.
        const QString package = sealed.caseDirectory + QStringLiteral(".zip");
        QFile file(package);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 middle = file.size() / 2;
        QVERIFY(file.seek(middle));
        char byte = 0;
        QVERIFY(file.getChar(&byte));
        QVERIFY(file.seek(middle));
        QVERIFY(file.putChar(char(byte ^ 0x01)));
        file.close();

        const Result altered = runCheck(sealed, root.filePath(QStringLiteral("temp")));
        QCOMPARE(altered.records.size(), 1);
        const Record& record = altered.records.first();
        QCOMPARE(record.status, Status::Altered);
        QCOMPARE(record.issues.size(), 1);
        QCOMPARE(record.issues.first().code, QStringLiteral("archive-error"));
        // Beside "altered", no guess that the right password was wrong.
        QVERIFY2(!record.issues.first().detail.contains(QLatin1String("Wrong password")),
                 qPrintable(record.issues.first().detail));
        QCOMPARE(IntegrityFixture::treeOf(root.filePath(QStringLiteral("temp"))), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestIntegrityEncrypted)
#include "tst_integrity_encrypted.moc"
