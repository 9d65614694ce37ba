/*
 * Checks how CaseFileTimestamp derives a request id from a summary hash and how it judges the JSON
 * reply of a time-stamp service. Replies are built from one well-formed default entry with single
 * fields changed, so a row fails or passes because of the change it names. Qt Test calls each
 * "_data" slot first and then runs the slot of the same name once per row. The rows are matched by
 * column name, so the names in addColumn and QFETCH must agree. Data rows carry a marker in place
 * of the request id, which the test body swaps in before it calls inspect.
 */
#include "manager/casefiles/CaseFileTimestamp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUuid>

namespace {

// Kept in lower case with 64 digits: the tests compare results with it literally and derive
// upper-case and altered forms from it.
const QString Hash = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

// Builds an entry that inspect accepts when requestId is the id asked for; the changes can replace
// a default field or add a new one such as "Seconds", but cannot remove one.
QJsonObject entry(const QString& requestId, const QJsonObject& changes = {})
{
    QJsonObject value{{QStringLiteral("BlockchainName"), QStringLiteral("Chain")},
                      {QStringLiteral("TransactionID"), QStringLiteral("abc")},
                      {QStringLiteral("EvidenceID"), requestId},
                      {QStringLiteral("SubmittedHash"), Hash},
                      {QStringLiteral("ExplorerUrl"), QStringLiteral("https://explorer.example/tx/")}};
    // QJsonObject::insert overwrites the value of an existing key, so a change wins over the
    // default set above.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        value.insert(it.key(), it.value());
    return value;
}

} // namespace

class TestCaseFileTimestamp : public QObject
{
    Q_OBJECT

private slots:
    void requestId()
    {
        const QString id = CaseFileTimestamp::requestIdForSummary(Hash);
        // uuid.uuid5(uuid.UUID(int=0), Hash) in Python.
        QCOMPARE(id,
                 QStringLiteral("CF-") + QUuid::createUuidV5(QUuid(), Hash.toLatin1()).toString(QUuid::WithoutBraces));
        // 3 characters of "CF-" plus the 36 of a UUID without braces.
        QCOMPARE(id.size(), 39);
        // The digits' case must not matter, or the same summary would get two ids.
        QCOMPARE(CaseFileTimestamp::requestIdForSummary(Hash.toUpper()), id);
        // Hash ends in 8, so putting 0 there changes a single digit and must still give another
        // id.
        QVERIFY(id != CaseFileTimestamp::requestIdForSummary(Hash.left(63) + QLatin1Char('0')));
    }

    // "@" in a reply stands for the request id; "url" is the first transaction's link.
    void inspect_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("url");
        // The real id is computed in inspect(), so the rows carry this marker instead.
        const QString r = QStringLiteral("@");
        auto doc = [](const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); };
        const QString link = QStringLiteral("https://explorer.example/tx/abc");
        QTest::newRow("one entry") << doc({{"res0", entry(r)}}) << "timestamped" << QStringList{"abc"} << link;
        QTest::newRow("empty") << QByteArray() << "invalid" << QStringList() << "";
        QTest::newRow("array") << QByteArray("[1]") << "invalid" << QStringList() << "";
        QTest::newRow("empty object") << QByteArray("{}") << "invalid" << QStringList() << "";
        // A filled "Error" outweighs the entry beside it, which would be accepted alone.
        QTest::newRow("Error text") << doc({{"Error", "down"}, {"res0", entry(r)}}) << "unavailable" << QStringList()
                                    << "";
        // Values that are empty, zero, false or null do not count as an error. Each is wrapped in
        // an array for the row name because a QJsonDocument holds only an array or an object at
        // its top.
        for (const QJsonValue& quiet : {QJsonValue(""), QJsonValue(false), QJsonValue(0), QJsonValue(QJsonArray()),
                                        QJsonValue(QJsonObject()), QJsonValue(QJsonValue::Null)})
            QTest::newRow(qPrintable(
                "quiet Error " + QString::fromUtf8(QJsonDocument(QJsonArray{quiet}).toJson(QJsonDocument::Compact))))
                << doc({{"Error", quiet}, {"res0", entry(r)}}) << "timestamped" << QStringList{"abc"} << link;
        QTest::newRow("Status OK with blanks")
            << doc({{"Status", " OK "}, {"res0", entry(r)}}) << "timestamped" << QStringList{"abc"} << link;
        QTest::newRow("Status pending") << doc({{"Status", "pending"}, {"res0", entry(r)}}) << "unavailable"
                                        << QStringList() << "";
        // A "Status" that is not text is treated like one that is not OK, not ignored.
        QTest::newRow("Status number") << doc({{"Status", 1}, {"res0", entry(r)}}) << "unavailable" << QStringList()
                                       << "";
        QTest::newRow("entry Error") << doc({{"res0", entry(r, {{"Error", "x"}})}}) << "unavailable" << QStringList()
                                     << "";
        QTest::newRow("upper-case hash") << doc({{"res0", entry(r, {{"SubmittedHash", Hash.toUpper()}})}})
                                         << "timestamped" << QStringList{"abc"} << link;
        // One entry of another request spoils the whole reply, even though res0 is good.
        QTest::newRow("second entry of another request")
            << doc({{"res0", entry(r)}, {"res1", entry("CF-other")}}) << "invalid" << QStringList() << "";
        QTest::newRow("other hash") << doc({{"res0", entry(r, {{"SubmittedHash", QString(64, 'a')}})}}) << "invalid"
                                    << QStringList() << "";
        // The exact name "Blockchain" leads to "disabled"; the next row differs only in the case
        // of that name and is "invalid".
        QTest::newRow("placeholder") << doc({{"res0",
                                              entry(r, {{"BlockchainName", "Blockchain"}, {"SubmittedHash", ""}})}})
                                     << "disabled" << QStringList() << "";
        QTest::newRow("placeholder in lower case")
            << doc({{"res0", entry(r, {{"BlockchainName", "blockchain"}, {"SubmittedHash", ""}})}}) << "invalid"
            << QStringList() << "";
        // Neither key has digits after "res", so no entry is found and the reply ends like the
        // empty object.
        QTest::newRow("res with letters only")
            << doc({{"resX", entry(r)}, {"res", entry(r)}}) << "invalid" << QStringList() << "";
        QTest::newRow("entry not an object") << doc({{"res0", "text"}}) << "invalid" << QStringList() << "";
        QTest::newRow("blank name") << doc({{"res0", entry(r, {{"BlockchainName", "  "}})}}) << "invalid"
                                    << QStringList() << "";
        // Blanks around a transaction id are kept, both in the id and in the link made from it,
        // unlike those around "Status".
        QTest::newRow("id with blanks") << doc({{"res0", entry(r, {{"TransactionID", " abc "}})}}) << "timestamped"
                                        << QStringList{" abc "} << "https://explorer.example/tx/ abc ";
        // Entries follow the text order of their keys, not the numbers in them: "res10" sorts
        // before "res2", so "ten" comes first and supplies the link.
        QTest::newRow("10 before 2") << doc({{"res2", entry(r, {{"TransactionID", "two"}})},
                                             {"res10", entry(r, {{"TransactionID", "ten"}})}})
                                     << "timestamped" << QStringList{"ten", "two"} << "https://explorer.example/tx/ten";
        QTest::newRow("http link") << doc({{"res0", entry(r, {{"ExplorerUrl", "http://127.0.0.1:8/tx/"}})}})
                                   << "timestamped" << QStringList{"abc"} << "http://127.0.0.1:8/tx/abc";
        // From here on the link is refused but the time stamp still counts: an unusable
        // ExplorerUrl costs the entry its url, not its status or id.
        QTest::newRow("user information")
            << doc({{"res0", entry(r, {{"ExplorerUrl", "https://me@explorer.example/"}})}}) << "timestamped"
            << QStringList{"abc"} << "";
        QTest::newRow("javascript") << doc({{"res0", entry(r, {{"ExplorerUrl", "javascript:alert(1)//"}})}})
                                    << "timestamped" << QStringList{"abc"} << "";
        QTest::newRow("file") << doc({{"res0", entry(r, {{"ExplorerUrl", "file:///etc/"}})}}) << "timestamped"
                              << QStringList{"abc"} << "";
        QTest::newRow("no host") << doc({{"res0", entry(r, {{"ExplorerUrl", "https:///tx/"}})}}) << "timestamped"
                                 << QStringList{"abc"} << "";
    }

    void inspect()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, status);
        QFETCH(QStringList, ids);
        QFETCH(QString, url);
        const QString requestId = CaseFileTimestamp::requestIdForSummary(Hash);
        // The quotes are part of the search, so only a whole value "@" is replaced and the "@"
        // inside the user information link stays.
        reply.replace("\"@\"", ("\"" + requestId + "\"").toUtf8());
        const QVariantMap result = CaseFileTimestamp::inspect(reply, requestId, Hash);
        QCOMPARE(result.value(QStringLiteral("status")).toString(), status);
        const QVariantList transactions = result.value(QStringLiteral("transactions")).toList();
        // Collected in the order of the result, so the comparison checks order as well as content.
        QStringList seen;
        for (const QVariant& transaction : transactions)
            seen.append(transaction.toMap().value(QStringLiteral("id")).toString());
        QCOMPARE(seen, ids);
        // The hash must be present for "timestamped" and absent for every other status.
        QCOMPARE(result.contains(QStringLiteral("submittedHash")), status == QLatin1String("timestamped"));
        // The url column is compared only here; in rows without transactions it has no effect.
        if (!transactions.isEmpty()) {
            // The hash comes back in lower case even where the reply held it in upper case.
            QCOMPARE(result.value(QStringLiteral("submittedHash")).toString(), Hash);
            QCOMPARE(transactions.first().toMap().value(QStringLiteral("url")).toString(), url);
        }
    }

    // When the service says it stamped ("Seconds" of an entry): the earliest of
    // the entries that name a moment; nothing for what names none.
    void stampedAt_data()
    {
        QTest::addColumn<QJsonValue>("first");
        QTest::addColumn<QJsonValue>("second"); // undefined: a reply of one entry
        QTest::addColumn<QString>("stampedAt");
        // 1798761600 seconds after 1970 is 20819 days of 86400 seconds, which is this midnight in
        // UTC.
        const QString moment = QStringLiteral("2027-01-01T00:00:00.000Z");
        // Undefined rather than null, so that the test can tell a field to leave out from a field
        // with a value.
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("text") << QJsonValue("1798761600") << none << moment;
        QTest::newRow("number") << QJsonValue(1798761600.0) << none << moment;
        // The second entry is 100 seconds earlier and wins, despite its position and the blanks
        // around its number.
        QTest::newRow("earliest of two") << QJsonValue("1798761700") << QJsonValue(" 1798761600 ") << moment;
        QTest::newRow("second names none") << QJsonValue("1798761600") << QJsonValue("soon") << moment;
        QTest::newRow("absent") << none << none << QString();
        QTest::newRow("not a number") << QJsonValue("soon") << none << QString();
        QTest::newRow("negative") << QJsonValue("-5") << none << QString();
        // A fraction is rejected, not rounded to the whole second.
        QTest::newRow("fraction") << QJsonValue(1798761600.5) << none << QString();
        // This is the first second of the year 10000.
        QTest::newRow("beyond the year 9999") << QJsonValue("253402300800") << none << QString();
        // Far outside the range of a 64-bit integer, so it must be refused before any conversion
        // to one.
        QTest::newRow("huge number") << QJsonValue(1e300) << none << QString();
    }

    void stampedAt()
    {
        QFETCH(QJsonValue, first);
        QFETCH(QJsonValue, second);
        QFETCH(QString, stampedAt);
        const QString requestId = CaseFileTimestamp::requestIdForSummary(Hash);
        // With an undefined value the entry gets no "Seconds" key at all.
        QJsonObject reply{{QStringLiteral("res0"),
                           entry(requestId, first.isUndefined() ? QJsonObject() : QJsonObject{{"Seconds", first}})}};
        // The second entry has its own transaction id but shares request id and hash, so both
        // entries belong to the request.
        if (!second.isUndefined())
            reply.insert(QStringLiteral("res1"), entry(requestId, {{"TransactionID", "def"}, {"Seconds", second}}));
        const QVariantMap result = CaseFileTimestamp::inspect(QJsonDocument(reply).toJson(), requestId, Hash);
        // A missing or unreadable moment must not lower the status.
        QCOMPARE(result.value(QStringLiteral("status")).toString(), QStringLiteral("timestamped"));
        // The key itself is absent when no moment is known; the value check below could not tell
        // that from an empty text.
        QCOMPARE(result.contains(QStringLiteral("stampedAt")), !stampedAt.isEmpty());
        QCOMPARE(result.value(QStringLiteral("stampedAt")).toString(), stampedAt);
    }

    // The entry's id and the requested id are both empty and so equal, yet the reply must not
    // pass: without a request id nothing ties it to this request.
    void inspectWithoutRequestId()
    {
        const QByteArray reply = QJsonDocument(QJsonObject{{"res0", entry(QString())}}).toJson();
        QCOMPARE(CaseFileTimestamp::inspect(reply, QString(), Hash).value(QStringLiteral("status")).toString(),
                 QStringLiteral("invalid"));
    }
};

// Runs without a GUI application. The moc file is included after it because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestCaseFileTimestamp)
#include "tst_casefiletimestamp.moc"
