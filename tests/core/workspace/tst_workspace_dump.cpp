/*
 * Hands HTTP exchanges to a WorkspaceDatabase with the dump asked for, and checks the files in the
 * dump folder, the calls of the generic script and the documents in the "FTI" table. Each test run
 * opens a workspace in a new folder, passes one exchange through dumpExchange and, holding the
 * record in a QPointer, waits until it has been deleted, which marks the end of its processing.
 * The record's exchangeKey names the dumped files and the indexed documents, so it is copied
 * before that wait. The two expressions that scanning looks for are stored once, in settings that
 * several tests share.
 */
#include "core/objects/Alerts.h"
#include "core/objects/Regex.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/FTIEntry.h"
#include "core/workspace/TableDocumentsFTS.h"
#include "core/workspace/TableRegex.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"
#include "tests/ftsudr/FtsTestRoot.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using namespace FtsTestSupport;

namespace {

// A failure to start, a timeout or a non-zero exit code comes back as text that begins with
// "failed: ". It then differs from the expected value, and the comparison prints the reason.
QString run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A program that reads its standard input ends only when it sees the end of that input.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // The word "missing" keeps a file that cannot be opened apart from an empty one, which the
    // empty page legitimately has.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// A PDF of one page per text, in Helvetica; an empty text gives a page without text.
QByteArray pdfOf(const QStringList& pages)
{
    QList<QByteArray> objects;
    QByteArray kids;
    // Objects 1 and 2 are the catalog and the page tree, then each page takes two numbers, itself
    // and its content, and the font comes last. Three pages are objects 3, 5 and 7, their contents
    // 4, 6 and 8, and the font is 9.
    const int fontObject = 3 + 2 * int(pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        const int page = 3 + 2 * i;
        kids += QByteArray::number(page) + " 0 R ";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents " + QByteArray::number(page + 1) +
                       " 0 R /Resources << /Font << /F1 " + QByteArray::number(fontObject) + " 0 R >> >> >>";
        // The text goes unescaped into a PDF string in parentheses, so a page text must hold no
        // parentheses or backslashes, and only Latin-1 characters.
        const QByteArray stream =
            pages.at(i).isEmpty() ? QByteArray() : "BT /F1 12 Tf 20 100 Td (" + pages.at(i).toLatin1() + ") Tj ET";
        objects << "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream";
    }
    // These two come last but take the front places: the page tree is prepended first and the
    // catalog before it, which makes them objects 2 and 1 as the references above expect.
    objects.prepend("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>");
    objects.prepend("<< /Type /Catalog /Pages 2 0 R >>");
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, because the cross-reference table
        // must point at the first byte of its "n 0 obj" line.
        offsets << int(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = int(pdf.size());
    // The count is one higher than the number of objects, as entry 0 is the head of the free list.
    // Every entry must be exactly 20 bytes long, which is why a space stands before the line
    // break.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

void defineExpression(DravoDatabase& settings, const QString& name, const QString& pattern)
{
    Regex regex;
    regex.setName(name);
    regex.setValue(pattern);
    regex.setChecked(true);
    settings.updateRegex(&regex, true, false);
}

} // namespace

class TestWorkspaceDump : public QObject
{
    Q_OBJECT

private:
    // Declared before the settings, so that it is destroyed after them; their SQLite file lies in
    // its folder.
    FtsTestRoot root;
    std::unique_ptr<DravoDatabase> settings;
    int counter = 0;
    // Goes up by one with each exchange across all tests. Directly after dumpExchange, the id just
    // used is nextId - 1.
    quint32 nextId = 1;

    // Every workspace in a folder of its own, with its dump folder.
    QString newWorkspace()
    {
        // The path returned has no suffix. The database file is this path with ".FDB", and the
        // dump folder is the same path with "-dump".
        const QString folder = root.path() + QStringLiteral("/workspaces/%1").arg(++counter);
        QDir().mkpath(folder);
        return folder + QStringLiteral("/workspace");
    }
    static QString dumpFolder(const QString& workspace) { return workspace + QStringLiteral("-dump"); }

    // An exchange of a tab, handed in as record and response body with the dump asked for.
    RequestResponse* dumpExchange(WorkspaceDatabase& workspace, const QString& folder, const QString& mimeType,
                                  const QByteArray& body, const QString& query = QString(), bool fromWorker = false)
    {
        const quint32 id = nextId++;
        // Both times depend on the id, so id 3 has 1003 and 2003. The record and the body are
        // handed over separately with the same three values.
        qint64 requestTime = 1000 + id;
        qint64 responseTime = 2000 + id;
        // Nothing here deletes the record. The tests watch it through a QPointer and expect it to
        // be deleted once it has been processed or stopped.
        auto* record =
            new RequestResponse(id, QStringLiteral("GET / HTTP/1.1"), 0, 1, QStringLiteral("GET"),
                                QUrl(QStringLiteral("http://127.0.0.1/files/page-%1.x?%2").arg(id).arg(query)), QUrl(),
                                QUrl(), requestTime, responseTime, QString(), QString());
        record->tabUid = QStringLiteral("tab");
        record->resourceUid = QStringLiteral("resource");
        record->workspaceId = QStringLiteral("workspace-7");
        record->setRequestTimeStamp(1700000000123);
        record->setResponseMimeType(mimeType);
        // The status line and the headers are separated by null characters, not by line breaks.
        record->setResponseRawHeaders(QStringLiteral("HTTP/1.1 200 OK") + QChar(0) + QStringLiteral("Server: fixture") +
                                      QChar(0) + QStringLiteral("ETag: \"e1\""));
        TableRequestResponse* table = workspace.requestResponse();
        // The record goes in before its body. The lambda captures local variables by reference,
        // which also holds for the worker because dumpExchange waits for the thread to end.
        auto handOver = [&] {
            bool dump = true;
            table->AddKavlent(record, QStringLiteral("tool 1.0"), QStringLiteral("case-9"), folder, dump,
                              workspace.regexMatches(), workspace.documents());
            table->AddResponseBody(id, requestTime, responseTime, body, folder, dump, workspace.regexMatches(),
                                   workspace.documents(), QStringLiteral("tool 1.0"), QStringLiteral("case-9"));
        };
        if (fromWorker) {
            QThread* worker = QThread::create(handOver);
            worker->start();
            worker->wait();
            delete worker;
        } else {
            handOver();
        }
        return record;
    }

    static QStringList scriptCalls(const QString& folder)
    {
        QFile log(folder + QStringLiteral("/script-calls.log"));
        // Without a log no script was called, so the callers get an empty list and count 0 calls.
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The documents' texts by UID and content type, read once the workspace is closed.
    QString indexed(const QString& path, const QString& uid, Enums::ContentTypes type)
    {
        const IsqlResult result = root.runBound(path + QStringLiteral(".FDB"),
                                                QStringLiteral("SELECT \"Content\" FROM \"FTI\" WHERE \"UID\" = ? "
                                                               "AND \"Type\" = ?"),
                                                {uid, QString::number(int(type))}, false);
        if (result.failed())
            return QStringLiteral("error: ") + result.errorText();
        // Several rows are joined, so that a document indexed twice shows up as "a|a" and fails
        // the comparison. No row at all gives an empty string.
        return result.column(QStringLiteral("Content")).join(QLatin1Char('|'));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(root.setUp(&error), qPrintable(error));
        QVERIFY(WorkspaceTestSupport::useBuiltSeed());
        // Must be set before the first getUserFileName, so that the scripts folder lies under the
        // test root and not in the user's own data.
        FileSystemUtil::UserDataDir = root.path() + QStringLiteral("/user");
        const QString scripts = FileSystemUtil::getUserFileName(FileSystemUtil::GenericScriptsDir);
        QVERIFY(QDir().mkpath(scripts));
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("workspace/Generic.py")),
                            scripts + QLatin1Char('/') + FileSystemUtil::GenericScript));
        settings = std::make_unique<DravoDatabase>(root.path() + QStringLiteral("/settings.sqlite"));
        defineExpression(*settings, QStringLiteral("Email"), QStringLiteral("[a-z]+@[a-z]+\\.test"));
        // The match holds a quotation mark and runs up to the next space or "<". Such a finding
        // has to be escaped to stay valid JSON.
        defineExpression(*settings, QStringLiteral("Quoted"), QStringLiteral("token\"[^ <]*"));
    }

    // What is dumped of each kind of response, and what is handed on at once.
    void dumpedFiles_data()
    {
        // "files" stands for the data file and its ".meta", "regex" for the ".regex" file, and
        // "script" for exactly one call of the generic script.
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<bool>("script");
        // 1536 bytes are 1.5 Kb, so a size rounded to whole Kb in the metadata would be noticed.
        QByteArray png(1536, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(png.data()), png.size() / 4);
        QTest::newRow("image") << "image/png" << png << "png" << true << false << true;
        // The body holds an address that the Email expression matches, yet no ".regex" file is
        // expected: script responses are dumped but not scanned.
        QTest::newRow("script") << "application/x-javascript" << QByteArray("var a = 'x@y.test';") << "javascript"
                                << true << false << true;
        QTest::newRow("style sheet") << "text/css" << QByteArray("p {}") << "css" << false << false << false;
        QTest::newRow("JSON") << "application/json" << QByteArray("{}") << "json" << false << false << false;
        QTest::newRow("empty page") << "text/html" << QByteArray() << "html" << true << false << false;
        QTest::newRow("PDF without text")
            << "application/pdf" << pdfOf({QString(), QString()}) << "pdf" << true << false << false;
        // The body is no PDF but holds an address. A ".regex" file and a script call are still
        // expected, unlike for the readable PDF that has no text.
        QTest::newRow("unreadable PDF") << "application/pdf" << QByteArray("no pdf ann@site.test") << "pdf" << true
                                        << true << true;
    }

    void dumpedFiles()
    {
        QFETCH(QString, mimeType);
        QFETCH(QByteArray, body);
        QFETCH(QString, extension);
        QFETCH(bool, files);
        QFETCH(bool, regex);
        QFETCH(bool, script);
        const QString path = newWorkspace();
        const QString folder = dumpFolder(path);
        QString data;
        {
            WorkspaceDatabase workspace(path, settings.get(), nullptr);
            // Announced for this row only, because an announced message that does not come fails
            // the test.
            if (QLatin1String(QTest::currentDataTag()) == QLatin1String("unreadable PDF"))
                QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("pdf cannot be read .*")));
            QPointer<RequestResponse> record = dumpExchange(workspace, folder, mimeType, body);
            data = folder + QLatin1Char('/') + record->exchangeKey + QLatin1Char('.') + extension;
            // The macro keeps the event loop running while it waits, for at most 30 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(record.isNull(), 30000);
        }
        // Checked for rows without files too, where all three must be absent.
        QCOMPARE(QFile::exists(data), files);
        QCOMPARE(QFile::exists(data + QStringLiteral(".meta")), files);
        QCOMPARE(QFile::exists(data + QStringLiteral(".regex")), regex);
        QCOMPARE(scriptCalls(folder).size(), script ? 1 : 0);
        if (!files)
            return;
        QCOMPARE(fileBytes(data), body);
        const QString meta = data + QStringLiteral(".meta");
        // With -r jq prints the string without quotation marks, so that it can equal the first
        // field of md5sum.
        QCOMPARE(run(QStringLiteral("jq"), {QStringLiteral("-r"), QStringLiteral(".hash_MD5"), meta}),
                 run(QStringLiteral("md5sum"), {data}).section(QLatin1Char(' '), 0, 0));
        const QJsonObject metadata = QJsonDocument::fromJson(fileBytes(meta)).object();
        // The fixed number of keys reveals a key that was added or dropped without a check of its
        // own below.
        QCOMPARE(metadata.size(), 24);
        QCOMPARE(metadata.value(QStringLiteral("Filesize Kb")).toDouble(), body.size() / 1024.0);
        QCOMPARE(metadata.value(QStringLiteral("extracted_filename")).toString(), QFileInfo(data).fileName());
        QCOMPARE(metadata.value(QStringLiteral("regex_results_file")).toString(),
                 QFileInfo(data).fileName() + QStringLiteral(".regex"));
        // The name comes from the path of the URL alone, without the "?" and the query that follow
        // it.
        QCOMPARE(metadata.value(QStringLiteral("original_filename")).toString(),
                 QStringLiteral("page-%1.x").arg(nextId - 1));
        QCOMPARE(metadata.value(QStringLiteral("Workspace_ID")).toString(), QStringLiteral("workspace-7"));
        QCOMPARE(metadata.value(QStringLiteral("Resource_ID")).toString(), QStringLiteral("resource"));
        QCOMPARE(metadata.value(QStringLiteral("Resource_Mimetype")).toString(), mimeType);
        QCOMPARE(metadata.value(QStringLiteral("Tool_version")).toString(), QStringLiteral("tool 1.0"));
        QCOMPARE(metadata.value(QStringLiteral("Case_ID")).toString(), QStringLiteral("case-9"));
        // The same moment in two forms: 1700000000123 milliseconds after the epoch are 2023-11-14
        // 22:13:20.123 in UTC.
        QCOMPARE(metadata.value(QStringLiteral("download_timestamp_epoc")).toInteger(), 1700000000123);
        QCOMPARE(metadata.value(QStringLiteral("download_timestamp_utc")).toString(),
                 QStringLiteral("2023-11-14 22:13:20.123"));
        QCOMPARE(metadata.value(QStringLiteral("etag")).toString().trimmed(), QStringLiteral("\"e1\""));
        if (script) {
            // Each line of the log is a JSON array with the arguments of one call: the script's
            // path, the metadata file and the dump folder.
            const QJsonArray arguments = QJsonDocument::fromJson(scriptCalls(folder).at(0).toUtf8()).array();
            QCOMPARE(arguments.size(), 3);
            QCOMPARE(arguments.at(0).toString(), FileSystemUtil::getUserFileName(FileSystemUtil::GenericScriptsDir) +
                                                     QStringLiteral("/Generic.py"));
            QCOMPARE(arguments.at(1).toString(), meta);
            QCOMPARE(arguments.at(2).toString(), folder);
        }
        // Only HTML is indexed.
        const IsqlResult documents =
            root.runOne(path + QStringLiteral(".FDB"), QStringLiteral("SELECT COUNT(*) AS N FROM \"FTI\";"));
        // The empty page is HTML as well and leaves no document either, so 0 holds for every row
        // that comes this far.
        QCOMPARE(documents.column(QStringLiteral("N")), QStringList({"0"}));
    }

    // The text of every page of a PDF, first page first, is scanned.
    void pdfTextIsScanned()
    {
        const QString path = newWorkspace();
        const QString folder = dumpFolder(path);
        // The page without text in the middle shows that scanning does not end there.
        const QByteArray pdf =
            pdfOf({QStringLiteral("mail ann@site.test"), QString(), QStringLiteral("bob@site.test")});
        QString data;
        {
            WorkspaceDatabase workspace(path, settings.get(), nullptr);
            QPointer<RequestResponse> record = dumpExchange(workspace, folder, QStringLiteral("application/pdf"), pdf);
            data = folder + QLatin1Char('/') + record->exchangeKey + QStringLiteral(".pdf");
            QTRY_VERIFY_WITH_TIMEOUT(record.isNull(), 30000);
        }
        // pdftotext must find both addresses first. If it does not, the fixture is at fault and
        // not the scan checked below.
        const QString text = run(QStringLiteral("pdftotext"), {data, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("ann@site.test")) && text.contains(QStringLiteral("bob@site.test")),
                 qPrintable(text));
        // The findings are compared as they stand, unsorted, because their order has to follow the
        // pages.
        QCOMPARE(QString::fromUtf8(fileBytes(data + QStringLiteral(".regex"))),
                 QStringLiteral("{\"Reg_Type\":\"Email\",\"Reg_Value\":\"ann@site.test\"}\n"
                                "{\"Reg_Type\":\"Email\",\"Reg_Value\":\"bob@site.test\"}\n"));
        QCOMPARE(scriptCalls(folder).size(), 1);
    }

    // An HTML response queued from a worker: its findings are one valid JSON
    // line each, the script's result and alerts come back, and the page
    // becomes searchable through the plug-in and the document index.
    void htmlResponseBecomesSearchable()
    {
        const QString path = newWorkspace();
        const QString folder = dumpFolder(path);
        // Three findings are expected: both addresses and token"a\b, which ends at the space
        // before "about".
        const QByteArray page("<html><body><p>Write to ann@site.test or token\"a\\b about kestrels</p>"
                              "<p>bob@site.test</p></body></html>");
        Alerts alerts;
        QString uid;
        QString data;
        {
            WorkspaceDatabase workspace(path, settings.get(), &alerts);
            // Makes sure that the expressions from the settings are loaded before the exchange is
            // handed in; without them there would be nothing to find.
            QVERIFY(workspace.regexMatches()->regexEntries().size() >= 2);
            QPointer<RequestResponse> record =
                dumpExchange(workspace, folder, QStringLiteral("text/html"), page, {}, true);
            uid = record->exchangeKey;
            data = folder + QLatin1Char('/') + uid + QStringLiteral(".html");
            QTRY_VERIFY_WITH_TIMEOUT(record.isNull(), 30000);
            // The alert gets a wait of its own, as the deletion of the record does not promise
            // that it has already arrived.
            QTRY_COMPARE(alerts.alerts().size(), 1);
            QCOMPARE(alerts.alerts().at(0)->action(), QStringLiteral("t"));
            QCOMPARE(alerts.alerts().at(0)->details(), QStringLiteral("c"));
            QCOMPARE(alerts.alerts().at(0)->type(), QStringLiteral("alert"));
        }
        // jq parses every finding and prints it on one line. A finding that is not valid JSON
        // makes run return a "failed: " text.
        QStringList findings = run(QStringLiteral("jq"), {QStringLiteral("-c"), QStringLiteral("."), data + ".regex"})
                                   .split(QLatin1Char('\n'));
        // Sorted, because the test sets no order between findings of different expressions.
        findings.sort();
        QCOMPARE(findings, QStringList({"{\"Reg_Type\":\"Email\",\"Reg_Value\":\"ann@site.test\"}",
                                        "{\"Reg_Type\":\"Email\",\"Reg_Value\":\"bob@site.test\"}",
                                        "{\"Reg_Type\":\"Quoted\",\"Reg_Value\":\"token\\\"a\\\\b\"}"}));
        // jq would also accept an object spread over several lines, so the line breaks of the file
        // itself are counted.
        QCOMPARE(QString::fromUtf8(fileBytes(data + ".regex")).count(QLatin1Char('\n')), 3);
        QCOMPARE(scriptCalls(folder).size(), 1);

        QCOMPARE(indexed(path, uid, Enums::HTML), QString::fromUtf8(page));
        QCOMPARE(indexed(path, uid, Enums::Script), QStringLiteral("script saw ") + uid);
        // The metadata and the findings are indexed with the very text of their files.
        QCOMPARE(indexed(path, uid, Enums::Meta), QString::fromUtf8(fileBytes(data + ".meta")));
        QCOMPARE(indexed(path, uid, Enums::RegexHTML), QString::fromUtf8(fileBytes(data + ".regex")));

        // One exchange has several documents with the same UID, and more than one may hold the
        // word, hence the DISTINCT.
        const IsqlResult found = root.runOne(
            path + QStringLiteral(".FDB"),
            QStringLiteral("SELECT DISTINCT F.\"UID\" FROM FTS$SEARCH('IDX_FTI_Content', 'kestrels', 100) S JOIN "
                           "\"FTI\" F ON F.\"ID\" = S.FTS$ID;"));
        QVERIFY2(!found.failed(), qPrintable(found.errorText()));
        QCOMPARE(found.column(QStringLiteral("UID")), QStringList({uid}));
        {
            // The workspace is opened a second time, so the search has to work on what was stored
            // and not on anything left in memory.
            WorkspaceDatabase workspace(path, settings.get(), &alerts);
            TableDocumentsFTS* index = workspace.documents();
            QSignalSpy searched(index, &TableDocumentsFTS::queryChanged);
            index->setQuery(QStringLiteral("kestrels"));
            // The wait counts only signals that come after it has begun, so the result must arrive
            // through the event loop and not inside setQuery.
            QVERIFY(searched.wait(20000));
            QStringList hits;
            for (const QVariant& entry : index->entries())
                hits << entry.value<FTIEntry*>()->property("uid").toString();
            hits.removeDuplicates();
            QCOMPARE(hits, QStringList({uid}));
        }
    }

    // The script text of an HTML response for each way the script ends.
    void scriptOutcomes_data()
    {
        // The mode travels as the query of the request URL. The text is a regular expression that
        // the whole script document must match.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain result") << "mode=plain"
                                      << "plain words";
        QTest::newRow("no result file") << "mode=none"
                                        << "";
        // "." does not match a line break, so exactly one line may stand between the first line
        // and "script broke".
        QTest::newRow("failure") << "mode=fail"
                                 << "python finished with error\n.*\nscript broke\n";
    }

    void scriptOutcomes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        const QString path = newWorkspace();
        QString uid;
        {
            // Opened without settings and without alerts, which processing must cope with.
            WorkspaceDatabase workspace(path, nullptr, nullptr);
            if (mode == QLatin1String("mode=none"))
                QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Couldn't find file .*")));
            QPointer<RequestResponse> record = dumpExchange(workspace, dumpFolder(path), QStringLiteral("text/html"),
                                                            QByteArray("<p>heron</p>"), mode);
            uid = record->exchangeKey;
            QTRY_VERIFY_WITH_TIMEOUT(record.isNull(), 30000);
        }
        const QString script = indexed(path, uid, Enums::Script);
        // The pattern is anchored at both ends. Otherwise the empty text of the "no result file"
        // row would match any document.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(text)).match(script).hasMatch(),
                 qPrintable(script));
        // The page itself is indexed however the script ends.
        QCOMPARE(indexed(path, uid, Enums::HTML), QStringLiteral("<p>heron</p>"));
    }

    // A stop while the script runs ends it at once, and the exchange is
    // deleted, not listed.
    void stopEndsARunningScript()
    {
        const QString path = newWorkspace();
        WorkspaceDatabase workspace(path, nullptr, nullptr);
        // Live mode is switched on, so that the empty list at the end does not merely come from it
        // being off.
        workspace.requestResponse()->setIsLive(true);
        QPointer<RequestResponse> record = dumpExchange(workspace, dumpFolder(path), QStringLiteral("image/png"),
                                                        QByteArray("png"), QStringLiteral("mode=hang"));
        // The file "hanging" shows that the script is running. A stop before that would not test
        // the end of a running script.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dumpFolder(path) + QStringLiteral("/hanging")), 30000);
        // The record must still exist here, or its deletion below would say nothing about the
        // stop.
        QVERIFY(record);
        QElapsedTimer clock;
        clock.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Stopping generic script.*")));
        workspace.stop();
        // The script would not end in this time by itself, so a short stop means that it was ended
        // and not waited for.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // The deletion may need another turn of the event loop after stop returns, so it is
        // awaited.
        QTRY_VERIFY(record.isNull());
        QVERIFY(workspace.requestResponse()->entriesLive().isEmpty());
    }
};

// The main function creates a QCoreApplication, whose event loop the waiting macros above depend
// on.
QTEST_GUILESS_MAIN(TestWorkspaceDump)
#include "tst_workspace_dump.moc"
