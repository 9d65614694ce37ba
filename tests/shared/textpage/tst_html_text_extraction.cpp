/*
 * Checks the text that parseText takes from HTML documents, and that script in a document makes no
 * request. The cases share one workspace and one loopback site, both set up in initTestCase; the
 * site gets the path of a log file, which the script cases read back to see what was requested. Qt
 * Test runs the cases in the order they are declared, and the last one stops the workspace, so a
 * case that needs a page belongs above it.
 */
#include "core/traffic/HtmlTextPage.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "shared/textpage/ConsoleCapturePage.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"
#include "tests/support/LoopbackSite.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrentRun>

namespace {

// parseText from a worker, while this thread runs the page.
QString parseOnWorker(TableRequestResponse* table, const QByteArray& document)
{
    QFuture<QString> text = QtConcurrent::run([table, document] { return table->parseText(document); });
    // Waiting in result() at once would block this thread, and the page, which needs its events,
    // could not answer the worker.
    while (!text.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return text.result();
}

} // namespace

class TestHtmlTextExtraction : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last, since the request log and the workspace's files lie in
    // it.
    QTemporaryDir dir;
    LoopbackSite site;
    std::unique_ptr<WorkspaceDatabase> workspace;

    QString requestLog() const { return dir.filePath(QStringLiteral("requests.log")); }

    // Reads the log afresh on each call, so a polling check sees new requests. A log that cannot
    // be opened gives an empty list, which looks the same as no requests.
    QStringList requestedPaths() const
    {
        QFile log(requestLog());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(WorkspaceTestSupport::useBuiltSeed());
        QVERIFY(site.start(QStringLiteral("textpage/request-log-site.py"), {requestLog()}));
        installHiddenTextPages();
        workspace = std::make_unique<WorkspaceDatabase>(dir.filePath(QStringLiteral("ws")), nullptr, nullptr);
        // The cases use requestResponse() without a check of their own; a failure here makes Qt
        // Test skip them.
        QVERIFY(workspace->requestResponse() && !workspace->requestResponse()->isStopping());
    }

    void cleanupTestCase() { workspace.reset(); }

    void bodyText_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("text");
        // The page parses the JSON form of the document, so the text keeps
        // JSON's quotes around it and its backslashes.
        QTest::newRow("plain") << QByteArray("<html><body><p>Hello world</p></body></html>")
                               << QStringLiteral("\"Hello world\"");
        QTest::newRow("markup") << QByteArray("<div><b>bold</b> <a href=\"x\">link</a></div>")
                                << QStringLiteral("\"bold link\"");
        QTest::newRow("quotes") << QByteArray("<p>He said \"hi\" and 'bye'</p>")
                                << QStringLiteral("\"He said \\\"hi\\\" and 'bye'\"");
        // No space takes the place of a break: "first", "line" and "second" run together.
        QTest::newRow("line breaks dropped")
            << QByteArray("<p>first\nline</p>\r\n<p>second</p>") << QStringLiteral("\"firstlinesecond\"");
        QTest::newRow("backslashes kept")
            << QByteArray("<p>C:\\new\\table \\u0041</p>") << QStringLiteral("\"C:\\\\new\\\\table \\\\u0041\"");
        // Unlike the bare quotes above, which stay as \", a quote right after a backslash goes
        // together with it: a\"b gives ab.
        QTest::newRow("backslash-quote pairs removed") << QByteArray("<p>a\\\"b</p>") << QStringLiteral("\"ab\"");
        // U+2028 is a line separator, yet it stays, unlike the CR and LF above.
        QTest::newRow("non-ASCII") << QByteArray("<p>Gr\xc3\xbc\xc3\x9f Gott \xe2\x80\xa8 end</p>")
                                   << QStringLiteral("\"Gr\u00fc\u00df Gott \u2028 end\"");
        // An empty document still gives JSON's two quotes; a text without even these means that
        // there was no page.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("\"\"");
    }

    void bodyText()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, text);
        QCOMPARE(parseOnWorker(workspace->requestResponse(), document), text);
    }

    // A document that would end the script's string literal stays text: the
    // request its script makes never reaches the server.
    void documentCannotRunScript_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::newRow("backslash, backslash and two quotes") << QStringLiteral("<p>x\\\\\"\";fetch('%1');//</p>");
        QTest::newRow("quote") << QStringLiteral("<p>x\";fetch('%1');//</p>");
        // The line break parts the backslash from the quote; dropping it makes them neighbours.
        QTest::newRow("line break and quote") << QStringLiteral("<p>x\\\n\";fetch('%1');//</p>");
        QTest::newRow("closing script tag") << QStringLiteral("</script><script>fetch('%1')</script>");
    }

    void documentCannotRunScript()
    {
        QFETCH(QString, payload);
        // Each row has its own path, such as "/escaped-quote", so that requests of other rows in
        // the shared log do not count. The list is searched for whole entries, so
        // "/escaped-quote-control" does not match it either.
        const QString path =
            QStringLiteral("/escaped-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString document = payload.arg(site.url(path).toString());
        const QString text = parseOnWorker(workspace->requestResponse(), document.toUtf8());

        // A request made afterwards by a page of the same engine arrives; the
        // payload's would have been made before it.
        std::unique_ptr<HtmlTextPage> control = HtmlTextPage::make({});
        const QString controlPath = path + QStringLiteral("-control");
        control->runScript(QStringLiteral("fetch('%1')").arg(site.url(controlPath).toString()), {});
        QTRY_VERIFY_WITH_TIMEOUT(requestedPaths().contains(controlPath), 30000);
        QVERIFY2(!requestedPaths().contains(path), qPrintable(text));
        // An empty text would also go with no request; finding the script's source in it shows
        // that the document was parsed.
        QVERIFY2(text.contains(QStringLiteral("fetch(")), qPrintable(text));
    }

    void withoutPageTheTextIsEmpty()
    {
        const QString file = dir.filePath(QStringLiteral("acquisition-DB.sqlite"));
        TableRequestResponse acquisition(file, 0);
        QCOMPARE(acquisition.parseText("<p>x</p>"), QStringLiteral(""));
        // QCOMPARE takes a null and an empty QString as equal, so this tells them apart.
        QVERIFY(!acquisition.parseText("<p>x</p>").isNull());

        workspace->stop();
        QCOMPARE(parseOnWorker(workspace->requestResponse(), "<p>x</p>"), QStringLiteral(""));
    }
};

int main(int argc, char** argv)
{
    // Has to be set before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    TestHtmlTextExtraction test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_html_text_extraction.moc"
