// Files that a page offers for download, stored the way the browser stores
// them: under a download time stamp and the extension of the name the page
// gave, never under that name itself; the summary records the name, and the
// chain-of-custody table shows the file under it.

#include "EvidenceSite.h"

#include "browser/custody/EventModel.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace DFN = DownloadedFileNaming;

// Drives a real Qt WebEngine page against a local fixture site and checks what lands on disk and
// what the event model displays. The profile and page are created once and shared by the tests,
// and each test calls the download helper, which plays the browser's part by naming and accepting
// the offered file. One test covers the stored name and bytes for awkward names; the other carries
// a single file on through its summary to the table.
class TestDownloadStorage : public QObject
{
    Q_OBJECT

    EvidenceSite m_site;
    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    QTemporaryDir m_acquisition;

    // An empty path marks a download that failed or timed out, so callers check it before using
    // the other fields.
    struct Stored
    {
        QString original;
        QString stamp;
        QString path;
    };

    // Downloads the fixture's file of that name into the folder as the browser does.
    Stored download(const QString& name, const QString& folder)
    {
        Stored stored;
        QPointer<QWebEngineDownloadRequest> request;
        // The handler writes to this call's local variables by reference, so it has to be
        // disconnected before the function returns; otherwise the next download would also run it
        // on dead variables.
        const QMetaObject::Connection connection =
            connect(m_profile, &QWebEngineProfile::downloadRequested, this, [&](QWebEngineDownloadRequest* offered) {
                stored.original = offered->suggestedFileName();
                stored.stamp = DFN::nextTimestamp(folder);
                const QString storedName = DFN::shortFileName(stored.stamp, stored.original);
                stored.path = QDir(folder).filePath(storedName);
                // Directory and file name take effect only if set before accept().
                offered->setDownloadDirectory(folder);
                offered->setDownloadFileName(storedName);
                offered->accept();
                request = offered;
            });
        m_page->load(m_site.url(QStringLiteral("/download?name=") + QUrl::toPercentEncoding(name)));
        // The wait spins the event loop, which is what lets the handler above run. A cancelled or
        // interrupted request counts as finished too, hence the separate check of its state.
        const bool finished = QTest::qWaitFor([&] { return request && request->isFinished(); }, 60000);
        disconnect(connection);
        if (!finished || !request || request->state() != QWebEngineDownloadRequest::DownloadCompleted)
            return Stored();
        return stored;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_profile = new QWebEngineProfile(QStringLiteral("evidence-downloads"), this);
        m_page = new QWebEnginePage(m_profile, this);
    }

    void cleanupTestCase()
    {
        // The page goes first because a profile must outlive its pages. Both are children of this
        // object, and leaving them to it would delete the profile first, as it was added first.
        delete m_page;
        delete m_profile;
    }

    void storedNames_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("suffix");
        // The suffix keeps the case it was offered in, and only the last part counts:
        // archive.tar.gz gives .gz. An empty suffix means the file is stored under the bare stamp,
        // as for .bashrc, whose only dot is the leading one.
        QTest::newRow("upper-case extension") << "report.PDF"
                                              << ".PDF";
        QTest::newRow("windows path") << "\\dir\\a.txt"
                                      << ".txt";
        QTest::newRow("double extension") << "archive.tar.gz"
                                          << ".gz";
        QTest::newRow("hidden file") << ".bashrc"
                                     << "";
        QTest::newRow("trailing dot") << "file."
                                      << "";
        QTest::newRow("blank in extension") << "a.b c"
                                            << "";
        QTest::newRow("hyphen first") << "x.-ab"
                                      << "";
        QTest::newRow("33-character extension") << "x." + QString(33, QLatin1Char('k')) << "";
    }

    // The stored name is the stamp and, only when usable, the offered extension;
    // the bytes are the ones the site sent.
    void storedNames()
    {
        QFETCH(QString, offered);
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        const Stored stored = download(offered, folder.path());
        QVERIFY2(!stored.path.isEmpty(), qPrintable(offered));
        // Comparing the whole listing, hidden files included, also catches a second file left
        // beside the stored one. It relies on the folder being new for each row.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{stored.stamp + suffix});
        QFile file(stored.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QStringLiteral("download of %1\n").arg(offered).toUtf8());
    }

    // With its enriched summary the download shows the name it was offered under,
    // in the event table's file column too.
    void storedFileShowsItsOfferedName()
    {
        const QString folder = m_acquisition.filePath(QStringLiteral("Evidences/E-1/Downloads"));
        QVERIFY(QDir().mkpath(folder));
        const Stored stored = download(QStringLiteral("report.pdf"), folder);
        QVERIFY(!stored.path.isEmpty());
        QCOMPARE(stored.original, QStringLiteral("report.pdf"));

        EventModel model;
        // Only the stored path is given here, so the offered name can reach the table only by way
        // of the enriched summary.
        auto* payload = new EvidenceFile(stored.path, m_acquisition.path(), Enums::EvidenceType::FileDownload,
                                         QStringLiteral("E-1"));
        model.CreateNew(Enums::EventType::System, QStringLiteral("File downloaded"), {}, {}, {}, {}, {}, {}, payload,
                        Enums::EvidenceType::FileDownload);
        const QString summary = payload->fileInfo()->saveSummaryJson(stored.path, QString(), nullptr, false, {}, {},
                                                                     QStringLiteral("application/pdf"), {}, false);
        QVERIFY(!summary.isEmpty());
        QString error;
        QVERIFY2(DFN::enrichSummary(summary, stored.original, stored.stamp, &error), qPrintable(error));
        model.CreateNew(Enums::EventType::System, QStringLiteral("Evidence summary saved (JSON)"), {}, {}, {}, {}, {},
                        {}, new EvidenceFile(summary, m_acquisition.path(), Enums::EvidenceType::Summary, "E-1"),
                        Enums::EvidenceType::Summary);

        // On disk the file is the stamp plus .pdf; the display name puts -report.pdf after the
        // stamp instead.
        QCOMPARE(DFN::displayNameForPath(stored.path), stored.stamp + QStringLiteral("-report.pdf"));
        QCOMPARE(DFN::displayNameForPath(summary), stored.stamp + QStringLiteral("-report.pdf-summary.json"));
        // The newest event is at row 0, so the download, added first, is at row 1. It was added
        // before its summary existed and must still show the offered name, with the path relative
        // to the acquisition folder.
        QCOMPARE(model.data(model.index(1, EventModel::FileNameColumn)).toString(),
                 "Evidences/E-1/Downloads/" + stored.stamp + "-report.pdf");
        QCOMPARE(model.data(model.index(0, EventModel::FileNameColumn)).toString(),
                 "Evidences/E-1/Downloads/" + stored.stamp + "-report.pdf-summary.json");
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestDownloadStorage test;
    // The result is held back so that the engine shuts down after cleanupTestCase() has deleted
    // the page and profile, but while the application object still exists.
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_download_storage.moc"
