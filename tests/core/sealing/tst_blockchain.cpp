// Blockchain time stamps: acceptance of replies, artifacts and transaction records.

#include "core/records/BlockChain.h"
#include "core/records/InterfaceTranslators.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/sealing/SealingTestSupport.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using ArchiveTest::readFile;
using ArchiveTest::writeFile;

namespace {

// The id and the hash that replies are checked against. The hash has 64 digits with lower case
// letters, so toUpper() gives a really different string for the row on capitals.
const QString RequestId = QStringLiteral("A-20240501-093000125UTC");
const QString Hash = QStringLiteral("ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12");

// Builds one transaction as JSON text. The extra text lands directly before the closing brace, so
// it must bring its own leading comma, as in ,"Error":0. The three values go in with a single
// arg() call, so a percent sign inside one of them is not taken for a place marker.
QString transaction(const QString& extra = {}, const QString& id = RequestId, const QString& hash = Hash)
{
    return QStringLiteral(
               R"({"BlockchainName":"Chain","TransactionID":"tx1","EvidenceID":"%1","SubmittedHash":"%2"%3})")
        .arg(id, hash, extra);
}

// A file that is absent or holds no JSON object gives an empty object, so the comparisons in the
// tests fail on empty strings and do not crash.
QJsonObject artifact(const QString& path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

} // namespace

class TestBlockChain : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the folder it is started with, so it is destroyed before that folder is
    // removed.
    StandinServer m_standin;

private slots:
    void initTestCase()
    {
        QString error;
        // When this check fails, Qt Test runs none of the test functions, so no submission is
        // tried without the server.
        QVERIFY2(SealingTest::startServices(m_dir.path(), m_standin, &error), qPrintable(error));
    }

    void acceptance_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one transaction") << QString("{\"res0\":%1}").arg(transaction()) << true;
        // The hash is compared without regard to case, while the next row shows that the request
        // id has to match exactly.
        QTest::newRow("hash in capitals")
            << QString("{\"res0\":%1}").arg(transaction({}, RequestId, Hash.toUpper())) << true;
        QTest::newRow("request id in other case")
            << QString("{\"res0\":%1}").arg(transaction({}, RequestId.toLower())) << false;
        QTest::newRow("other hash") << QString("{\"res0\":%1}").arg(transaction({}, RequestId, "ff")) << false;
        // One bad transaction is enough to refuse the whole reply, even though res0 alone would
        // pass.
        QTest::newRow("second transaction rejected")
            << QString("{\"res0\":%1,\"res1\":%2}").arg(transaction(), transaction(",\"Status\":\"pending\"")) << false;
        // Blanks around the top-level status and a capital letter in it do no harm.
        QTest::newRow("padded top-level status")
            << QString("{\"Status\":\"  Success \",\"res0\":%1}").arg(transaction()) << true;
        // An Error member refuses a reply only if it says something: false, 0 and an empty string
        // count as no error, while the text in the next row does not pass.
        QTest::newRow("harmless errors") << QString("{\"Error\":false,\"res0\":%1,\"res1\":%2}")
                                                .arg(transaction(",\"Error\":0"), transaction(",\"Error\":\"\""))
                                         << true;
        QTest::newRow("error text") << QString("{\"Error\":\"quota\",\"res0\":%1}").arg(transaction()) << false;
        QTest::newRow("status not text") << QString("{\"Status\":1,\"res0\":%1}").arg(transaction()) << false;
        // The name begins with res but has no number after it, so it is not taken for a
        // transaction and the reply holds none.
        QTest::newRow("no transaction member") << QString("{\"result\":%1}").arg(transaction()) << false;
        // The id becomes a single blank, so an id made of white space counts as empty.
        QTest::newRow("empty transaction id")
            << QString("{\"res0\":%1}").arg(transaction()).replace("tx1", " ") << false;
        QTest::newRow("not an object") << "[1]" << false;
        QTest::newRow("not JSON") << "<html>" << false;
    }

    void acceptance()
    {
        QFETCH(QString, reply);
        QFETCH(bool, accepted);
        QCOMPARE(BlockChain::isAcceptedResponse(reply, RequestId, Hash), accepted);
    }

    void submissionToTheService()
    {
        const QString file = m_dir.filePath("A-summary.json");
        QVERIFY(writeFile(file, "summary"));
        const QString base = m_dir.filePath("A");
        // Leaves an earlier artifact in the way. It is no JSON, so if the submission did not
        // replace it, artifact() would return an empty object and the checks on res0 below would
        // fail.
        QVERIFY(writeFile(base + BlockChain::RawFileSuffix, "old artifact"));
        BlockChain chain;
        QSignalSpy transactions(&chain, &BlockChain::transactionsChanged);
        // The base is only a prefix: the artifact's name is the base followed by RawFileSuffix.
        // The flag near the end turns the submission on, and the text after it is the reason that
        // gets recorded when it is off.
        const BlockchainTiming timing =
            chain.submitBlockchainWithTiming(RequestId, Hash, base, QFileInfo(file), nullptr, "subject", true, {});
        QCOMPARE(timing.resultCode, QStringLiteral("success"));
        QVERIFY(timing.enabled && timing.requestSent && timing.httpOk && timing.responseAccepted);
        QVERIFY(timing.artifactWritten && timing.artifactPresent);
        QVERIFY(chain.isTransactionDone());
        // One signal for the whole submission, so a listener is not told about half-finished
        // states.
        QCOMPARE(transactions.count(), 1);
        const QJsonObject stored = artifact(base + BlockChain::RawFileSuffix).value("res0").toObject();
        QCOMPARE(stored.value("EvidenceID").toString(), RequestId);
        QCOMPARE(stored.value("SubmittedHash").toString(), Hash);
        BlockChainInfo* info = chain.getByName("Stand-in Chain");
        QVERIFY(info);
        QCOMPARE(info->submittedHash(), Hash);
        QCOMPARE(info->id(), stored.value("TransactionID").toString());
        // The entry is a child of the chain and is deleted with it; callers must not delete it or
        // keep it longer than the chain.
        QCOMPARE(info->parent(), &chain);
    }

    // The stored reason is the same whatever the window's language: with
    // Qt's German catalogue loaded a refused connection was sealed as
    // "Verbindung verweigert".
    void failuresKeepTheirReason_data()
    {
        // The service column is a keyword that the test turns into an address. The code goes to
        // the result and to the stored Status, the reason to the artifact, and the shorter why to
        // the caller. For http_error the reason is a fixed beginning followed by the words of why.
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        // Why, in words (the network layer's names of its errors stood there).
        QTest::addColumn<QString>("why");
        QTest::newRow("error status (HTTP 404)")
            << "badkey"
            << "http_error"
            << "Blockchain timestamp API is unavailable: the server answered with HTTP status 404"
            << "the server answered with HTTP status 404";
        QTest::newRow("connection refused")
            << "refusing"
            << "http_error"
            << "Blockchain timestamp API is unavailable: the server refused the connection"
            << "the server refused the connection";
        // The 300 ms in both texts come from the last argument of the submission in the test, so
        // the three have to be changed together.
        QTest::newRow("no answer") << "silent"
                                   << "timeout"
                                   << "Blockchain timestamp API did not respond within 300 ms"
                                   << "the server did not answer within 300 ms";
        // This is a successful HTTP answer whose content is another document, so the refusal comes
        // from checking the reply and not from the network.
        QTest::newRow("unrelated reply") << "domain_info"
                                         << "invalid_response"
                                         << "Blockchain timestamp API returned an invalid or mismatched response"
                                         << "the service's answer was invalid or did not concern the request";
    }

    void failuresKeepTheirReason()
    {
        QFETCH(QString, service);
        QFETCH(QString, code);
        QFETCH(QString, reason);
        QFETCH(QString, why);
        const InterfaceTranslators german(QStringLiteral("de"), {});
        // Listens but never answers: the system completes the connection, the request goes out and
        // no reply comes, so only the time limit ends the wait.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // A port that nothing listens on any more.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // Read before close(), because a server that no longer listens reports port 0.
        const quint16 refusing = closed.serverPort();
        closed.close();
        const QString endpoint = SystemVars::GetInstance()->timestampService;
        if (service == "badkey")
            SystemVars::GetInstance()->timestampService = m_standin.url("missing").toString();
        else if (service == "refusing")
            SystemVars::GetInstance()->timestampService = QStringLiteral("http://127.0.0.1:%1/").arg(refusing);
        else if (service == "silent")
            SystemVars::GetInstance()->timestampService =
                QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
        else
            SystemVars::GetInstance()->timestampService = m_standin.url("domain_info.json").toString();
        // The four rows share this base, so each submission also has to replace the artifact left
        // by the row before it.
        const QString base = m_dir.filePath("F");
        BlockChain chain;
        const BlockchainTiming timing =
            chain.submitBlockchainWithTiming(RequestId, Hash, base, QFileInfo(base), nullptr, "subject", true, {}, 300);
        // Put back before the first check, because a failing check leaves the function at once and
        // the following tests would then run with the wrong address.
        SystemVars::GetInstance()->timestampService = endpoint;
        QCOMPARE(timing.resultCode, code);
        QCOMPARE(timing.reason, why);
        // A failed request leaves an artifact as well. It has the form of a transaction, with the
        // error text in TransactionID as well as in Error, so a reader of transactions can show
        // why there is no stamp.
        QVERIFY(timing.artifactWritten);
        const QJsonObject stored = artifact(base + BlockChain::RawFileSuffix).value("res0").toObject();
        QCOMPARE(stored.value("Status").toString(), code);
        QCOMPARE(stored.value("EvidenceID").toString(), RequestId);
        QCOMPARE(stored.value("TransactionID").toString(), stored.value("Error").toString());
        QCOMPARE(stored.value("Error").toString(), reason);
        // The failure record names the right request and has a transaction id that is not empty,
        // yet it must never pass as a stamp.
        QVERIFY(!BlockChain::isAcceptedResponse(QString::fromUtf8(readFile(base + BlockChain::RawFileSuffix)),
                                                RequestId, Hash));
    }

    void disabledDocumentAndCleanupFailure()
    {
        const QString base = m_dir.filePath("D");
        BlockChain chain;
        BlockchainTiming timing = chain.submitBlockchainWithTiming(RequestId, Hash, base, QFileInfo(base), nullptr, {},
                                                                   false, "switched off");
        QCOMPARE(timing.resultCode, QStringLiteral("disabled"));
        QVERIFY(!timing.requestSent);
        // Compared byte by byte, which fixes the compact form and the sorted keys. The request id
        // and the hash were passed in but stay blank here, and the reason for switching off takes
        // the place of the transaction id.
        QCOMPARE(
            readFile(base + BlockChain::RawFileSuffix),
            QByteArray(R"({"res0":{"BlockchainName":"Blockchain","BlockchainType":"","EvidenceID":"","ExplorerUrl":"",)"
                       R"("Seconds":"","SubmittedHash":"","Timestamped String":"","TransactionID":"switched off"}})"));

        // An old artifact that cannot be removed (a folder with content) stops the call.
        const QString blocked = m_dir.filePath("B");
        // Makes the artifact's path a folder with a file inside, which cannot be removed like a
        // plain file. The call must end there, without a transaction.
        QVERIFY(writeFile(blocked + BlockChain::RawFileSuffix + "/inner", "x"));
        BlockChain other;
        timing = other.submitBlockchainWithTiming(RequestId, Hash, blocked, QFileInfo(blocked), nullptr, {}, true, {});
        QCOMPARE(timing.resultCode, QStringLiteral("output_cleanup_failed"));
        QVERIFY(!other.isTransactionDone());
        QVERIFY(other.transactions().isEmpty());
    }

    // The stand-in answers only requests that carry the configured keys.
    void standInRefusesOtherKeys_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("status");
        QTest::newRow("time stamp, wrong key")
            << "timestamp/" << QByteArray("X-Timestamp-Api") << QByteArray("wrong") << 401;
        QTest::newRow("time stamp, no key") << "timestamp/" << QByteArray("X-Other") << QByteArray("x") << 401;
        QTest::newRow("time stamp, key") << "timestamp/" << QByteArray("X-Timestamp-Api")
                                         << SealingTest::BlockchainKey.toUtf8() << 200;
        QTest::newRow("telemetry, wrong key")
            << "telemetry" << QByteArray("X-apiauthkey") << QByteArray("wrong") << 401;
    }

    void standInRefusesOtherKeys()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, key);
        QFETCH(int, status);
        QNetworkAccessManager manager;
        QNetworkRequest request(m_standin.url(path));
        request.setRawHeader(header, key);
        // Hash and request id are sent in each row, so that the key is what decides between 401
        // and 200.
        request.setRawHeader("X-Hash", Hash.toUtf8());
        request.setRawHeader("X-RequestID", RequestId.toUtf8());
        // Declared after the manager, so the reply is deleted first and leaves its parent before
        // the manager goes. In the other order it would be deleted twice.
        std::unique_ptr<QNetworkReply> reply(path == "telemetry" ? manager.post(request, QByteArray("{}"))
                                                                 : manager.get(request));
        QEventLoop loop;
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // If the reply were already finished, its signal would be gone and the loop would wait for
        // ever.
        if (!reply->isFinished())
            loop.exec();
        // The attribute is unset when no HTTP answer came, which reads as 0 and fails the row.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    }

    void readingBack()
    {
        BlockChain chain;
        // The service's reply as stored: its "Status" and "Error" beside the numbered
        // transactions are no transactions of their own (no blank row in the details).
        chain.fromRaw(
            QStringLiteral(R"({"Status":"success","Error":"","res1":{"BlockchainName":"Other","TransactionID":"u"},)"
                           R"("res0":{"BlockchainName":"Chain","TransactionID":"t"},"note":{"BlockchainName":"x"}})"));
        // Of the five members only res0 and res1 count. They come in the order of their names
        // although res1 stands first in the text, and note is left out in spite of its
        // BlockchainName.
        QCOMPARE(chain.transactions().size(), 2);
        QCOMPARE(chain.transactions().at(0).value<BlockChainInfo*>()->name(), QStringLiteral("Chain"));
        QCOMPARE(chain.transactions().at(1).value<BlockChainInfo*>()->name(), QStringLiteral("Other"));
        // An empty list does not clear what was read, and neither does a file that does not exist:
        // the two transactions survive both calls.
        chain.setTransactions({});
        QCOMPARE(chain.transactions().size(), 2);
        chain.fromRawFile(m_dir.filePath("nothing"));
        QCOMPARE(chain.transactions().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestBlockChain)
#include "tst_blockchain.moc"
