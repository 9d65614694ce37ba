// Downloads of one URL into memory and into a file.

#include "LoopbackHttpServer.h"

#include "core/network/QtDownload.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestQtDownload : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

private slots:
    void initTestCase()
    {
        m_server.setReply("/files/spec.json", {200, "{\"a\":1}", false});
        m_server.setReply("/empty", {200, {}, false});
        m_server.setReply("/query", {200, "q", false});
    }

    void pathWithDomainIntoFile()
    {
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("spec.json"));
        QtDownload download;
        download.setDomain(QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
        download.setTarget(QStringLiteral("files/spec.json"));
        download.setLocal(local);
        QSignalSpy done(&download, &QtDownload::done);
        QSignalSpy progress(&download, &QtDownload::progress);
        download.download();
        QVERIFY(done.wait(10000));
        QCOMPARE(m_server.requests().last().target, QByteArray("/files/spec.json"));
        QCOMPARE(download.error, int(QNetworkReply::NoError));
        QCOMPARE(download.data, QByteArray("{\"a\":1}"));
        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{\"a\":1}"));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toString(), QStringLiteral("files/spec.json"));
        QCOMPARE(progress.last().at(1).toLongLong(), 7);
        QTest::qWait(50);
        QCOMPARE(done.count(), 1);
    }

    void emptyBodyStillEnds()
    {
        QtDownload download;
        download.setTarget(m_server.url(QStringLiteral("/empty")));
        QSignalSpy done(&download, &QtDownload::done);
        download.download();
        QVERIFY(done.wait(10000));
        QCOMPARE(download.error, int(QNetworkReply::NoError));
        QVERIFY(download.data.isEmpty());
    }

    void errorEndsOnceAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("x"));
        QtDownload download;
        download.setTarget(m_server.url(QStringLiteral("/absent")));
        download.setLocal(local);
        QSignalSpy done(&download, &QtDownload::done);
        download.download();
        QVERIFY(done.wait(10000));
        QCOMPARE(download.error, int(QNetworkReply::ContentNotFoundError));
        QVERIFY(!QFile::exists(local));
        QTest::qWait(50);
        QCOMPARE(done.count(), 1);
    }

    void htmlEntitiesInTarget()
    {
        QtDownload download;
        download.setTarget(m_server.url(QStringLiteral("/query?x=1&amp;y=2")));
        QSignalSpy done(&download, &QtDownload::done);
        download.download();
        QVERIFY(done.wait(10000));
        QCOMPARE(m_server.requests().last().target, QByteArray("/query?x=1&y=2"));
        QCOMPARE(download.data, QByteArray("q"));
    }
};

QTEST_GUILESS_MAIN(TestQtDownload)
#include "tst_qtdownload.moc"
