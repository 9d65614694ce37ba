// The openssl program is run only by an absolute path from the settings.

#include "core/sealing/TS.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTimestampsProgram : public QObject
{
    Q_OBJECT

private slots:
    void relativeProgramIsRefused()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("data.txt");
        QFile data(file);
        QVERIFY(data.open(QIODevice::WriteOnly) && data.write("data") == 4);
        data.close();
        // A program named like the tool in the working folder must not be picked up.
        QVERIFY(QDir::setCurrent(dir.path()));
        QTest::ignoreMessage(QtWarningMsg, "The openssl program setting is not an absolute path: openssl");
        const TimestampTiming timing = TS::doTSWithTiming(file, file + ".tsq", file + ".tsr");
        QCOMPARE(timing.resultCode, QStringLiteral("query_failed"));
        QVERIFY(!timing.queryCreated && !timing.requestSent);
        QVERIFY(!QFile::exists(file + ".tsq"));
    }
};

QTEST_GUILESS_MAIN(TestTimestampsProgram)
#include "tst_timestamps_program.moc"
