// The local stand-in serves the start-up document and answers RFC 3161 queries
// with replies that openssl verifies against the authority it made.

#include "tests/support/StandinServer.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fetch(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& body = {},
                 int* status = nullptr)
{
    QNetworkReply* reply = body.isNull() ? manager.get(request) : manager.post(request, body);
    QEventLoop loop;
    // The connection stands before exec because finished ends the loop; without it the call would
    // never return.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = reply->readAll();
    reply->deleteLater();
    return data;
}

int openssl(const QStringList& arguments, const QString& folder, QByteArray* output = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Standard error is merged into the output, so a caller's failure message also shows openssl's
    // diagnostics.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("/usr/bin/openssl", arguments);
    process.waitForFinished(30000);
    if (output)
        *output = process.readAll();
    return process.exitCode();
}

} // namespace

class TestStandin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Declared after m_data, so it is destroyed first and its folder outlives it.
    StandinServer m_server;
    QNetworkAccessManager m_network;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(m_data.path(), &error), qPrintable(error));
    }

    void startupDocument()
    {
        // The document is served at the root and under a domain folder.
        for (const QString& path : {QString("domain_info.json"), QString("standin.test/domain_info.json")}) {
            int status = 0;
            const QJsonObject document =
                QJsonDocument::fromJson(fetch(m_network, QNetworkRequest(m_server.url(path)), {}, &status)).object();
            QCOMPARE(status, 200);
            // A missing key yields an undefined value, which is no string, so absent, mistyped and
            // empty entries all fail here, with the key as the message.
            for (const char* key : {"app_logo", "app_title", "www_page", "myportal_page", "content", "telemetry",
                                    "support_page", "reports", "timestamp", "casereportcreation", "whois_page",
                                    "loadingintro", "guide_acqend_page", "evidencereportcreation"})
                QVERIFY2(document.value(key).isString() && !document.value(key).toString().isEmpty(), key);
            // Every service address points back at the stand-in.
            QVERIFY(document.value("telemetry").toString().startsWith(m_server.url().toString()));
            const QJsonArray lookups = document.value("ip").toArray();
            // This also guards at(0) below: a value that is no array reads as an empty one.
            QCOMPARE(lookups.size(), 1);

            // The address is taken from the document as it stands, so the link a client would
            // follow is tested too.
            const QJsonObject ip =
                QJsonDocument::fromJson(fetch(m_network, QNetworkRequest(QUrl(lookups.at(0).toString())))).object();
            QCOMPARE(ip.value("ip").toString(), QString("127.0.0.1"));
            QVERIFY(!ip.value("ciso2").toString().isEmpty());
        }
        QCOMPARE(fetch(m_network, QNetworkRequest(m_server.url())), QByteArray("OK"));
    }

    void timeStampAuthority()
    {
        QTemporaryDir work;
        QFile data(work.filePath("evidence.bin"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("evidence bytes");
        // Closing flushes the bytes to disk before the openssl process reads the file.
        data.close();
        QCOMPARE(
            openssl({"ts", "-query", "-data", "evidence.bin", "-sha256", "-cert", "-out", "query.tsq"}, work.path()),
            0);
        QFile query(work.filePath("query.tsq"));
        QVERIFY(query.open(QIODevice::ReadOnly));

        QNetworkRequest request(m_server.url("tsa"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/timestamp-query");
        int status = 0;
        const QByteArray reply = fetch(m_network, request, query.readAll(), &status);
        QCOMPARE(status, 200);
        QFile replyFile(work.filePath("reply.tsr"));
        QVERIFY(replyFile.open(QIODevice::WriteOnly));
        replyFile.write(reply);
        replyFile.close();

        QByteArray output;
        // With -queryfile the reply is matched against the query that was sent, and the chain must
        // end at the authority's ca.pem; tsa.pem only helps to build it.
        const int code = openssl({"ts", "-verify", "-in", "reply.tsr", "-queryfile", "query.tsq", "-CAfile",
                                  m_server.dataDir() + "/ca.pem", "-untrusted", m_server.dataDir() + "/tsa.pem"},
                                 work.path(), &output);
        QVERIFY2(code == 0 && output.contains("Verification: OK"), output.constData());

        // A reply for other data does not verify.
        QVERIFY(data.open(QIODevice::WriteOnly));
        // Reopening with WriteOnly truncates the file, so nothing of the first text remains.
        data.write("altered bytes");
        data.close();
        // Here -data makes openssl hash the altered file; query.tsq still holds the digest of the
        // first bytes and would match the reply.
        QVERIFY(openssl({"ts", "-verify", "-in", "reply.tsr", "-data", "evidence.bin", "-CAfile",
                         m_server.dataDir() + "/ca.pem", "-untrusted", m_server.dataDir() + "/tsa.pem"},
                        work.path()) != 0);
    }

    void refusesBadQueries()
    {
        QNetworkRequest request(m_server.url("tsa"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/timestamp-query");
        int status = 0;
        // Garbage gets an RFC 3161 rejection, as a real authority answers.
        const QByteArray reply = fetch(m_network, request, "not a query", &status);
        QCOMPARE(status, 200);
        QTemporaryDir work;
        QFile replyFile(work.filePath("reply.tsr"));
        QVERIFY(replyFile.open(QIODevice::WriteOnly));
        replyFile.write(reply);
        replyFile.close();
        QByteArray text;
        // Exit code 0 shows that the rejection is itself a well-formed reply that openssl can
        // parse.
        QCOMPARE(openssl({"ts", "-reply", "-in", "reply.tsr", "-text"}, work.path(), &text), 0);
        QVERIFY2(text.contains("Status: Rejected."), text.constData());

        // A wrong content type is refused at the HTTP level, with 415 instead of a time-stamp
        // reply.
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        fetch(m_network, request, "x", &status);
        QCOMPARE(status, 415);
    }
};

QTEST_GUILESS_MAIN(TestStandin)
#include "tst_standin.moc"
