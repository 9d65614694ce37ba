// The request guard of the review's document views: which addresses a shown
// file may load.

#include "browser/review/ReviewWebProfile.h"

#include <QTest>

// Each row of requests_data() holds a request address, the first party it is made under, whether
// it is a navigation, and the expected answer. QTest runs requests() once per row, which turns the
// texts into QUrls and asks the static ReviewRequestGuard::allowed() for its verdict. No page is
// loaded.
class TestReviewRequestGuard : public QObject
{
    Q_OBJECT

private slots:
    void requests_data()
    {
        // The values streamed into a row must follow this column order and these types, and
        // requests() fetches them by these names.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("firstParty");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("allowed");
        // %23 is an escaped '#' in the folder name. Written plainly it would start a fragment, and
        // the path would end at /cases/A.
        const QString page = QStringLiteral("file:///cases/A%231/Downloads/page.html");
        QTest::newRow("the shown file") << page << page << false << true;
        QTest::newRow("the shown file, another fragment") << page + QStringLiteral("#part") << page << false << true;
        QTest::newRow("the PDF viewer") << QStringLiteral(
                                               "chrome-extension://mhjfbmdgcfjbbpaeojofohoefgiehjai/index.html")
                                        << page << false << true;
        QTest::newRow("inline picture") << QStringLiteral("data:image/png;base64,AAAA") << page << false << true;
        QTest::newRow("blob") << QStringLiteral("blob:file:///0a1b") << page << false << true;
        QTest::newRow("blank page") << QStringLiteral("about:blank") << page << false << true;
        QTest::newRow("loopback beacon") << QStringLiteral("http://127.0.0.1:8080/beacon.png") << page << false
                                         << false;
        QTest::newRow("remote script") << QStringLiteral("https://tracker.test/t.js") << page << false << false;
        QTest::newRow("web socket") << QStringLiteral("ws://127.0.0.1:9/") << page << false << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/x") << page << false << false;
        QTest::newRow("neighbour file") << QStringLiteral("file:///etc/passwd") << page << false << false;
        // Only the file name matches the shown page, so the folder has to count too.
        QTest::newRow("same name, other folder")
            << QStringLiteral("file:///cases/A%231/page.html") << page << false << false;
        // Request and first party are equal here, yet the answer is no: a file address that names
        // a host is refused before equality can help.
        QTest::newRow("file on a host") << QStringLiteral("file://server/share/page.html")
                                        << QStringLiteral("file://server/share/page.html") << false << false;
        QTest::newRow("program resources") << QStringLiteral("qrc:/EvidenceReview.qml") << page << false << false;
        QTest::newRow("file system scheme")
            << QStringLiteral("filesystem:file:///temporary/x") << page << false << false;
        QTest::newRow("unknown scheme") << QStringLiteral("quorvex-x://a") << page << false << false;
        // The first party differs from the request, which refuses the neighbour file above, but a
        // navigation to a local file is let through.
        QTest::newRow("navigation to the shown file") << page << QStringLiteral("file:///") << true << true;
        QTest::newRow("navigation to a remote page") << QStringLiteral("https://site.test/") << page << true << false;
        QTest::newRow("navigation to a file on a host")
            << QStringLiteral("file://server/share/page.html") << page << true << false;
        QTest::newRow("invalid") << QStringLiteral("http://[::1") << page << false << false;
        // The address is the shown file's own; the remote first party alone turns the answer to
        // no.
        QTest::newRow("file page of a remote top") << QStringLiteral("file:///cases/A%231/Downloads/page.html")
                                                   << QStringLiteral("http://127.0.0.1/") << false << false;
    }

    void requests()
    {
        QFETCH(QString, request);
        QFETCH(QString, firstParty);
        QFETCH(bool, navigation);
        QFETCH(bool, allowed);
        QCOMPARE(ReviewRequestGuard::allowed(QUrl(request), QUrl(firstParty), navigation), allowed);
    }
};

// QUrl and a static call need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestReviewRequestGuard)
#include "tst_review_request_guard.moc"
