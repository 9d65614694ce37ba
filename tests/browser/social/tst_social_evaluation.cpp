// The evaluation of page snapshots against the fixture rules with captured
// platform responses merged in, and the archive of the evaluations in an
// evidence folder, checked with jq, cmp-like byte comparison and the file
// system. The platforms are the ".test" names of the fixture services file.

#include "browser/social/SocialPostCapture.h"
#include "forensics/social/SocialPostMetadata.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QUrl PostUrl(QStringLiteral("https://www.facebook.test/somepage/posts/1234567890"));

QJsonObject fixtureSnapshot(const QString& name)
{
    QFile file(TestSupport::fixture(QStringLiteral("social/snapshot-%1.json").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

SocialPostCapture::FrozenRules fixtureRules()
{
    SocialPostCapture::FrozenRules rules;
    QFile file(TestSupport::fixture(QStringLiteral("social/rules.json")));
    if (!file.open(QIODevice::ReadOnly))
        return rules;
    rules.rulesBytes = file.readAll();
    if (SocialPostMetadata::parseRules(rules.rulesBytes, &rules.rules))
        rules.status = QStringLiteral("valid");
    return rules;
}

// A page whose ticket already holds the snapshot the page script gave.
SocialPostCapture::Page capturedPage(const QString& side, const QUrl& url, const QJsonObject& snapshot)
{
    auto ticket = QSharedPointer<SocialPostCapture::Ticket>::create(url, 2500);
    ticket->completeSerialized(QJsonDocument(snapshot).toJson(QJsonDocument::Compact));
    return SocialPostCapture::Page{side, ticket};
}

QJsonObject entry(const QString& text, const QString& id = QString())
{
    return QJsonObject{{"id", id}, {"type", "application/json"}, {"text", text}};
}

QJsonObject response(const QString& text, int n)
{
    return QJsonObject{
        {"id", QStringLiteral("response-%1").arg(n)},
        {"type", "application/json"},
        {"sourceKind", "captured_response"},
        {"sourceUrl", "https://www.facebook.test/api/graphql/"},
        {"capturedAtUtc", "2026-12-19T09:00:00.000Z"},
        {"sha256", QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex())},
        {"text", text}};
}

QStringList codes(const QJsonObject& object)
{
    QStringList result;
    for (const QJsonValue& value : object.value("captureDiagnostics").toArray())
        result << value.toObject().value("code").toString();
    return result;
}

QStringList ids(const QJsonObject& snapshot)
{
    QStringList result;
    for (const QJsonValue& value : snapshot.value("scripts").toArray())
        result << value.toObject().value("id").toString();
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file of the folder with its bytes, by relative path.
QMap<QString, QByteArray> tree(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

QByteArray jqCanonical(const QString& path)
{
    QProcess jq;
    jq.start(QStringLiteral("jq"), {QStringLiteral("-j"), QStringLiteral("-c"), QStringLiteral("-S"), ".", path});
    if (!jq.waitForFinished(30000) || jq.exitCode() != 0)
        return QByteArray("<jq failed>");
    return jq.readAllStandardOutput();
}

} // namespace

class TestSocialEvaluation : public QObject
{
    Q_OBJECT

    QStringList m_lines;
    static TestSocialEvaluation* s_current;
    static QtMessageHandler s_previous;

    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_current)
            s_current->m_lines << message;
        s_previous(type, context, message);
    }

    QStringList selectionLines() const { return m_lines.filter(QStringLiteral("Social metadata source selection:")); }

private slots:
    void initTestCase()
    {
        s_current = this;
        s_previous = qInstallMessageHandler(handler);
        QVERIFY(fixtureRules().status == QLatin1String("valid"));
    }

    void init() { m_lines.clear(); }

    // A captured page judged by the rules: "matched", with the side and the
    // snapshot file; the responses naming the post come first.
    void capturedPostMatches()
    {
        QJsonObject snapshot = fixtureSnapshot(QStringLiteral("facebook-post"));
        snapshot.insert("snapshotFile", "social-metadata/other.json");
        const QJsonArray responses{response(QStringLiteral("{\"other\":\"12345678901\"}"), 1),
                                   response(QStringLiteral("{\"post_id\":\"1234567890\"}"), 2)};
        int calls = 0;
        const SocialPostCapture::Evaluation evaluation = SocialPostCapture::evaluate(
            fixtureRules(), capturedPage(QStringLiteral("left"), PostUrl, snapshot),
            [&](const QUrl& url) {
                ++calls;
                return url == PostUrl ? responses : QJsonArray();
            },
            QStringLiteral("social-metadata/E1-social-media-left-snapshot.json"));
        QCOMPARE(calls, 1);
        QCOMPARE(evaluation.record.value("status").toString(), QStringLiteral("matched"));
        QCOMPARE(evaluation.record.value("side").toString(), QStringLiteral("left"));
        QCOMPARE(evaluation.record.value("ruleVersion").toString(), QStringLiteral("1.2.0.0"));
        QCOMPARE(evaluation.snapshot.value("snapshotFile").toString(),
                 QStringLiteral("social-metadata/E1-social-media-left-snapshot.json"));
        // The response naming the post, the page script naming it, then the other response.
        QCOMPARE(ids(evaluation.snapshot), (QStringList{"response-2", "page-data", "response-1"}));
        QCOMPARE(selectionLines(), QStringList{"Social metadata source selection: page 1 response 2 kept 3 dropped 0 "
                                               "droppedTextBytes 0"});

        // With the snapshot file name empty no "snapshotFile" stays; without a
        // reader the page's scripts pass unchanged.
        const SocialPostCapture::Evaluation plain = SocialPostCapture::evaluate(
            fixtureRules(), capturedPage(QStringLiteral("right"), PostUrl, snapshot), {}, QString());
        QVERIFY(!plain.snapshot.contains("snapshotFile"));
        QCOMPARE(plain.snapshot.value("scripts"), snapshot.value("scripts"));
        QCOMPARE(plain.record.value("status").toString(), QStringLiteral("matched"));
    }

    void relevance_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("order");
        const QString profile = QStringLiteral("https://www.instagram.test/some_user/");
        QTest::newRow("id at start and end")
            << PostUrl.toString() << QStringList{"x", "1234567890 start", "end:1234567890"}
            << QStringList{"s1", "s2", "s0"};
        QTest::newRow("id inside a longer number")
            << PostUrl.toString() << QStringList{"a12345678901", "1234567890_x"} << QStringList{"s0", "s1"};
        QTest::newRow("second occurrence stands alone")
            << PostUrl.toString() << QStringList{"x", "21234567890 1234567890"} << QStringList{"s1", "s0"};
        QTest::newRow("id beside a non-ASCII letter")
            << PostUrl.toString() << QStringList{"é1234567890", "\"1234567890\"", "1234567890𝐀"}
            << QStringList{"s1", "s0", "s2"};
        QTest::newRow("profile name in upper case")
            << profile << QStringList{"nobody", "SOME_USER"} << QStringList{"s1", "s0"};
        QTest::newRow("profile name in a longer word")
            << profile << QStringList{"some_user_x", "some_users", " some_user."} << QStringList{"s2", "s0", "s1"};
        QTest::newRow("share link: nothing relevant")
            << "https://www.facebook.test/share/p/abc" << QStringList{"abc", "x"} << QStringList{"s0", "s1"};
    }

    // Entries naming the page's post or profile as a whole token come first.
    void relevance()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, order);
        QJsonArray scripts;
        for (int i = 0; i < texts.size(); ++i)
            scripts.append(entry(texts[i], QStringLiteral("s%1").arg(i)));
        QJsonObject snapshot{{"url", url}, {"scripts", scripts}, {"captureDiagnostics", QJsonArray()}};
        SocialPostCapture::appendResponses(snapshot, QJsonArray());
        QCOMPARE(ids(snapshot), order);
        QVERIFY(codes(snapshot).isEmpty());
    }

    // Count, size and budget limits: each drop recorded once by its code,
    // the dropped entries counted in the selection line.
    void limits()
    {
        // 130 valid candidates: the last two dropped, one code.
        {
            QJsonArray responses;
            QJsonArray scripts;
            for (int i = 0; i < 65; ++i) {
                responses.append(response(QStringLiteral("r%1").arg(i), i));
                scripts.append(entry(QStringLiteral("s%1").arg(i), QStringLiteral("s%1").arg(i)));
            }
            QJsonObject snapshot{{"url", PostUrl.toString()}, {"scripts", scripts}};
            SocialPostCapture::appendResponses(snapshot, responses);
            QCOMPARE(snapshot.value("scripts").toArray().size(), 128);
            QCOMPARE(ids(snapshot).last(), QStringLiteral("s62"));
            QCOMPARE(codes(snapshot), QStringList{"script_count_limit"});
            QCOMPARE(selectionLines().last(), QStringLiteral("Social metadata source selection: page 65 response 65 "
                                                             "kept 128 dropped 2 droppedTextBytes 6"));
        }
        // Texts of exactly 2 MiB are kept, one byte more dropped; entries
        // that are no objects or carry no text string are dropped.
        {
            const QString limit(SocialPostCapture::MaximumEntryTextBytes, QLatin1Char('a'));
            const QJsonArray responses{response(limit, 1), response(limit + QLatin1Char('a'), 2), QJsonValue(7),
                                       QJsonObject{{"text", 5}}};
            QJsonObject snapshot{{"url", PostUrl.toString()},
                                 {"scripts", QJsonArray{entry(limit + QLatin1Char('b'), "big"), entry("x", "small")}}};
            SocialPostCapture::appendResponses(snapshot, responses);
            QCOMPARE(ids(snapshot), (QStringList{"response-1", "small"}));
            QCOMPARE(codes(snapshot), (QStringList{"response_size_limit", "script_size_limit"}));
            QCOMPARE(selectionLines().last(),
                     QStringLiteral("Social metadata source selection: page 2 response 4 kept 2 dropped 4 "
                                    "droppedTextBytes %1")
                         .arg(2 * (SocialPostCapture::MaximumEntryTextBytes + 1)));
        }
        // Over the running budget: a response and a page script, each with its
        // code; a later small entry still fits.
        {
            const QString two(SocialPostCapture::MaximumEntryTextBytes - 64, QLatin1Char('z'));
            QJsonArray responses;
            for (int i = 0; i < 4; ++i)
                responses.append(response(two, i));
            responses.append(response("tiny", 9));
            const QJsonArray scripts{entry(two, "s-big"), entry("t", "s-tiny")};
            QJsonObject snapshot{{"url", PostUrl.toString()}, {"scripts", scripts}};
            SocialPostCapture::appendResponses(snapshot, responses);
            QCOMPARE(ids(snapshot), (QStringList{"response-0", "response-1", "response-2", "response-9", "s-tiny"}));
            QCOMPARE(codes(snapshot), (QStringList{"response_total_limit", "snapshot_size_limit"}));
            QVERIFY(QJsonDocument(snapshot).toJson(QJsonDocument::Compact).size() <=
                    SocialPostCapture::MergeBudgetBytes + 200);
        }
    }

    // Diagnostics make a "matched" record "partial"; other statuses stay.
    void diagnosticsMakeTheRecordPartial()
    {
        QJsonObject snapshot = fixtureSnapshot(QStringLiteral("facebook-post"));
        const SocialPostCapture::Evaluation evaluation = SocialPostCapture::evaluate(
            fixtureRules(), capturedPage(QStringLiteral("left"), PostUrl, snapshot),
            [](const QUrl&) { return QJsonArray{QJsonValue(1)}; }, QString());
        QCOMPARE(evaluation.record.value("status").toString(), QStringLiteral("partial"));
        QCOMPARE(evaluation.record.value("sourceStatus").toString(), QStringLiteral("partial"));
        QCOMPARE(codes(evaluation.record), QStringList{"response_size_limit"});
    }

    void unavailable_data()
    {
        QTest::addColumn<bool>("rules");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("captureStatus");
        QTest::newRow("timed out") << true << "capture_timeout"
                                   << "capture_timeout"
                                   << "capture_timeout";
        QTest::newRow("timed out without rules") << false << "capture_timeout"
                                                 << "rules_unavailable"
                                                 << "capture_timeout";
        QTest::newRow("captured without rules") << false << "captured"
                                                << "rules_unavailable"
                                                << "captured";
    }

    // A capture that failed or rules that are missing give the unavailable
    // record; missing rules win; no responses are asked for.
    void unavailable()
    {
        QFETCH(bool, rules);
        QFETCH(QString, completed);
        QFETCH(QString, status);
        QFETCH(QString, captureStatus);
        SocialPostCapture::FrozenRules frozen = rules ? fixtureRules() : SocialPostCapture::FrozenRules();
        if (!rules)
            frozen.status = QStringLiteral("rules_unavailable");
        const QJsonObject snapshot = fixtureSnapshot(QStringLiteral("facebook-post"));
        SocialPostCapture::Page page = capturedPage(QStringLiteral("left"), PostUrl, snapshot);
        if (completed != QLatin1String("captured")) {
            page.ticket = QSharedPointer<SocialPostCapture::Ticket>::create(PostUrl, 2500);
            page.ticket->complete(completed, QJsonObject());
        }
        int calls = 0;
        const SocialPostCapture::Evaluation evaluation = SocialPostCapture::evaluate(
            frozen, page,
            [&](const QUrl&) {
                ++calls;
                return QJsonArray();
            },
            QString());
        QCOMPARE(calls, 0);
        QCOMPARE(evaluation.record.value("status").toString(), status);
        QCOMPARE(evaluation.record.value("sourceStatus").toString(), QStringLiteral("unavailable"));
        QCOMPARE(evaluation.snapshot.value("captureStatus").toString(), captureStatus);
        if (completed == QLatin1String("captured"))
            QCOMPARE(evaluation.snapshot.value("scripts"), snapshot.value("scripts"));
    }

    // A merged snapshot of exactly 8 MiB is kept; one byte more gives the
    // size-limit snapshot and record, with the snapshot file kept.
    void snapshotSizeBound()
    {
        QJsonObject base{{"url", PostUrl.toString()},
                         {"observedAtUtc", ""},
                         {"scripts", QJsonArray()},
                         {"dom", QJsonArray()},
                         {"captureStatus", "captured"},
                         {"captureDiagnostics", QJsonArray()},
                         {"snapshotFile", "social-metadata/E1-social-media-left-snapshot.json"}};
        base.insert("padding", QString());
        const qsizetype fixed = QJsonDocument(base).toJson(QJsonDocument::Compact).size();
        for (const qsizetype extra : {qsizetype(0), qsizetype(1)}) {
            QJsonObject snapshot = base;
            snapshot.insert("padding",
                            QString(SocialPostCapture::Ticket::MaximumSnapshotBytes - fixed + extra, QLatin1Char('p')));
            const SocialPostCapture::Evaluation evaluation =
                SocialPostCapture::evaluate(fixtureRules(), capturedPage(QStringLiteral("left"), PostUrl, snapshot), {},
                                            QStringLiteral("social-metadata/E1-social-media-left-snapshot.json"));
            QCOMPARE(QJsonDocument(evaluation.snapshot).toJson(QJsonDocument::Compact).size() ==
                         SocialPostCapture::Ticket::MaximumSnapshotBytes,
                     extra == 0);
            QCOMPARE(evaluation.snapshot.value("captureStatus").toString(),
                     extra == 0 ? QStringLiteral("captured") : QStringLiteral("snapshot_size_limit"));
            QCOMPARE(evaluation.snapshot.value("snapshotFile").toString(),
                     QStringLiteral("social-metadata/E1-social-media-left-snapshot.json"));
            if (extra)
                QCOMPARE(evaluation.record.value("status").toString(), QStringLiteral("snapshot_size_limit"));
        }
    }

    // The ticket accepts an answer of exactly 8 MiB and refuses one byte more.
    void ticketAnswerBound()
    {
        for (const qsizetype extra : {qsizetype(0), qsizetype(1)}) {
            const QByteArray head = "{\"url\":\"" + PostUrl.toEncoded() + "\",\"p\":\"";
            QByteArray answer = head;
            answer.append(QByteArray(SocialPostCapture::Ticket::MaximumSnapshotBytes - head.size() - 2 + extra, 'p'));
            answer.append("\"}");
            SocialPostCapture::Ticket ticket(PostUrl, 2500);
            QVERIFY(ticket.completeSerialized(answer));
            QCOMPARE(ticket.take().status,
                     extra == 0 ? QStringLiteral("captured") : QStringLiteral("snapshot_size_limit"));
        }
    }

    // Both sides published at once: the three files, compact with sorted keys
    // (jq -c -S gives the same bytes), records with side and artifacts; a
    // second archive into the folder fails with placeholders and changes nothing.
    void archivePublishesOnce()
    {
        QTemporaryDir evidence;
        QVERIFY(evidence.isValid());
        const QString id = QStringLiteral("E-20261219.1");
        const SocialPostCapture::FrozenRules rules = fixtureRules();
        const QList<SocialPostCapture::Page> pages{
            capturedPage(QStringLiteral("left"), PostUrl, fixtureSnapshot(QStringLiteral("facebook-post"))),
            capturedPage(QStringLiteral("right"), QUrl(QStringLiteral("https://www.instagram.test/p/Cx1y2Z/")),
                         fixtureSnapshot(QStringLiteral("instagram-post")))};
        const SocialPostCapture::Bundle bundle = SocialPostCapture::archive(evidence.path(), id, rules, pages, {});
        QCOMPARE(bundle.status, QStringLiteral("saved"));
        const QString folder = evidence.filePath(QStringLiteral("social-metadata"));
        QCOMPARE(bundle.files, (QStringList{folder + "/" + id + "-social-media-left-snapshot.json",
                                            folder + "/" + id + "-social-media-metadata.json",
                                            folder + "/" + id + "-social-media-right-snapshot.json"}));
        QCOMPARE(QDir(evidence.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"social-metadata"});
        for (const QString& file : bundle.files)
            QCOMPARE(readAll(file), jqCanonical(file));
        const QJsonObject metadata = QJsonDocument::fromJson(readAll(bundle.files[1])).object();
        QCOMPARE(metadata.value("schemaVersion").toInt(), 1);
        QCOMPARE(metadata.value("records").toArray(), bundle.records);
        const QJsonObject left = bundle.records.at(0).toObject();
        QCOMPARE(left.value("status").toString(), QStringLiteral("matched"));
        QCOMPARE(left.value("side").toString(), QStringLiteral("left"));
        QCOMPARE(left.value("artifacts").toObject(),
                 (QJsonObject{{"snapshot", "social-metadata/" + id + "-social-media-left-snapshot.json"},
                              {"metadata", "social-metadata/" + id + "-social-media-metadata.json"}}));
        QCOMPARE(bundle.records.at(1).toObject().value("side").toString(), QStringLiteral("right"));
        const QJsonObject leftSnapshot = QJsonDocument::fromJson(readAll(bundle.files[0])).object();
        QCOMPARE(leftSnapshot.value("snapshotFile").toString(),
                 "social-metadata/" + id + "-social-media-left-snapshot.json");

        const QMap<QString, QByteArray> before = tree(evidence.path());
        const SocialPostCapture::Bundle again = SocialPostCapture::archive(
            evidence.path(), id, rules,
            {capturedPage(QStringLiteral("left"), PostUrl, fixtureSnapshot(QStringLiteral("facebook-post")))}, {});
        QCOMPARE(again.status, QStringLiteral("artifact_save_failed"));
        QVERIFY(again.files.isEmpty());
        QCOMPARE(again.records.size(), 1);
        const QJsonObject placeholder = again.records.first().toObject();
        QCOMPARE(placeholder.value("status").toString(), QStringLiteral("artifact_save_failed"));
        QCOMPARE(placeholder.value("sourceStatus").toString(), QStringLiteral("unavailable"));
        QCOMPARE(placeholder.value("side").toString(), QStringLiteral("left"));
        QCOMPARE(placeholder.value("ruleVersion").toString(), QStringLiteral("1.2.0.0"));
        QCOMPARE(tree(evidence.path()), before);
        QCOMPARE(QDir(evidence.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"social-metadata"});
    }

    // An empty folder of that name is not replaced either.
    void archiveKeepsAnEmptyFolder()
    {
        QTemporaryDir evidence;
        QVERIFY(QDir(evidence.path()).mkdir(QStringLiteral("social-metadata")));
        const SocialPostCapture::Bundle bundle = SocialPostCapture::archive(
            evidence.path(), QStringLiteral("E1"), fixtureRules(),
            {capturedPage(QStringLiteral("left"), PostUrl, fixtureSnapshot(QStringLiteral("facebook-post")))}, {});
        QCOMPARE(bundle.status, QStringLiteral("artifact_save_failed"));
        QVERIFY(QDir(evidence.filePath(QStringLiteral("social-metadata"))).isEmpty());
        QCOMPARE(QDir(evidence.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"social-metadata"});
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("sides");
        QTest::addColumn<QString>("snapshotFile");
        QTest::addColumn<QString>("status");
        const QStringList left{"left"};
        QTest::newRow("one letter") << "a" << left << ""
                                    << "saved";
        QTest::newRow("one digit") << "7" << left << ""
                                   << "saved";
        QTest::newRow("128 characters") << QString(128, QLatin1Char('a')) << left << ""
                                        << "saved";
        QTest::newRow("129 characters") << QString(129, QLatin1Char('a')) << left << ""
                                        << "evidence_id_invalid";
        QTest::newRow("leading dot") << ".E1" << left << ""
                                     << "evidence_id_invalid";
        QTest::newRow("leading dash") << "-E1" << left << ""
                                      << "evidence_id_invalid";
        QTest::newRow("two dots") << "E..1" << left << ""
                                  << "evidence_id_invalid";
        QTest::newRow("trailing dot") << "E1." << left << ""
                                      << "evidence_id_invalid";
        QTest::newRow("slash") << "E/1" << left << ""
                               << "evidence_id_invalid";
        QTest::newRow("parent") << "../E1" << left << ""
                                << "evidence_id_invalid";
        QTest::newRow("space") << "E 1" << left << ""
                               << "evidence_id_invalid";
        QTest::newRow("line break at the end") << "E1\n"
                                               << left << ""
                                               << "evidence_id_invalid";
        QTest::newRow("no sides") << "E1" << QStringList() << ""
                                  << "not_applicable";
        QTest::newRow("left twice") << "E1" << QStringList{"left", "left"} << ""
                                    << "capture_scope_invalid";
        QTest::newRow("other side") << "E1" << QStringList{"middle"} << ""
                                    << "capture_scope_invalid";
        QTest::newRow("three sides") << "E1" << QStringList{"left", "right", "left"} << ""
                                     << "capture_scope_invalid";
        QTest::newRow("own snapshot file") << "E1" << left << "social-metadata/E1-social-media-left-snapshot.json"
                                           << "saved";
        QTest::newRow("other side's file") << "E1" << left << "social-metadata/E1-social-media-right-snapshot.json"
                                           << "snapshot_scope_invalid";
        QTest::newRow("file outside") << "E1" << left << "../x.json"
                                      << "snapshot_scope_invalid";
    }

    // The archive refuses ids, sides and snapshot files it cannot publish,
    // leaving the evidence folder empty.
    void refusals()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, sides);
        QFETCH(QString, snapshotFile);
        QFETCH(QString, status);
        QTemporaryDir evidence;
        QList<SocialPostCapture::Evaluation> evaluations;
        for (const QString& side : sides) {
            QJsonObject snapshot = SocialPostCapture::unavailableSnapshot(PostUrl, QStringLiteral("capture_timeout"));
            if (!snapshotFile.isEmpty())
                snapshot.insert("snapshotFile", snapshotFile.replace(QLatin1String("E1"), id));
            QJsonObject record = SocialPostCapture::unavailableRecord(PostUrl, "capture_timeout", "1.2.0.0");
            record.insert("side", side);
            evaluations << SocialPostCapture::Evaluation{snapshot, record};
        }
        const SocialPostCapture::Bundle bundle =
            SocialPostCapture::archiveFrozen(evidence.path(), id, fixtureRules(), evaluations);
        QCOMPARE(bundle.status, status);
        const QStringList left =
            QDir(evidence.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (status == QLatin1String("saved")) {
            QCOMPARE(left, QStringList{"social-metadata"});
            QCOMPARE(bundle.files.size(), 2);
        } else {
            QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
            QVERIFY(bundle.records.isEmpty());
            QVERIFY(bundle.files.isEmpty());
        }
    }

    // A page without a ticket is refused before anything is evaluated.
    void pageWithoutTicket()
    {
        QTemporaryDir evidence;
        const SocialPostCapture::Bundle bundle = SocialPostCapture::archive(
            evidence.path(), QStringLiteral("E1"), fixtureRules(), {SocialPostCapture::Page{"left", {}}}, {});
        QCOMPARE(bundle.status, QStringLiteral("capture_scope_invalid"));
    }

    // Placeholders: a profile has the four profile fields and its user name in
    // the target; an unusable address has no platform, URL or target.
    void placeholders()
    {
        const QJsonObject profile = SocialPostCapture::unavailableRecord(
            QUrl(QStringLiteral("https://www.instagram.test/some_user/")), "capture_timeout", "1");
        QCOMPARE(profile.value("fields").toObject().keys(),
                 (QStringList{"displayName", "profileId", "profileUrl", "username"}));
        QCOMPARE(profile.value("target").toObject().value("username").toString(), QStringLiteral("some_user"));
        QCOMPARE(profile.value("target").toObject().value("provenance").toArray().size(), 1);
        const QJsonObject unusable =
            SocialPostCapture::unavailableRecord(QUrl(QStringLiteral("file:///etc/passwd")), "capture_timeout", "1");
        QVERIFY(!unusable.contains("platform"));
        QVERIFY(!unusable.contains("documentUrl"));
        QVERIFY(unusable.value("target").toObject().isEmpty());
        QCOMPARE(unusable.value("fields").toObject().size(), 8);
        QVERIFY(
            !SocialPostCapture::unavailableSnapshot(QUrl(QStringLiteral("file:///etc/passwd")), "x").contains("url"));
        QVERIFY(SocialPostCapture::unavailableSnapshot(QUrl(QStringLiteral("https://www.facebook.test/x/y/z")), "x")
                    .contains("url"));
    }
};

TestSocialEvaluation* TestSocialEvaluation::s_current = nullptr;
QtMessageHandler TestSocialEvaluation::s_previous = nullptr;

QTEST_GUILESS_MAIN(TestSocialEvaluation)
#include "tst_social_evaluation.moc"
