// Report previews of the settings through the controller: previews in their
// temporary folder, opened (the desktop's handler replaced) and saved (the save
// chooser replaced) only while they are the latest of their category; logos of
// picked images checked with identify; the folder gone after clearing.

#include "manager/control/KalventController.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "manager/controls/ControlTypes.h"
#include "manager/settings/Configuration.h"

#include <QDesktopServices>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Takes the place of the desktop's file opener.
class PreviewOpenRecorder : public QObject
{
    Q_OBJECT

public:
    // URLs in the order they were opened. init() empties the list before every test function and
    // data row, so a test sees just the opens it caused itself.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this through the meta-object by the name "open" given in
    // initTestCase(), so it has to stay a slot with a single QUrl parameter, and a rename must
    // change that string too.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Returns the trimmed standard output; the exit code and the error output are not looked at. A
// tool that cannot be started yields empty text, which fails the callers' comparisons.
QString previewTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A file that cannot be opened gives an empty array.
QByteArray previewBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportPreviews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_temp;
    // Members are destroyed in reverse order of declaration. The controller is handed raw pointers
    // to the engine, configuration and telemetry, so it is declared after them.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QSharedPointer<SessionInfo> m_session;
    std::unique_ptr<Configuration> m_configuration;
    std::unique_ptr<Telemetry> m_telemetry;
    std::unique_ptr<KalventController> m_controller;
    PreviewOpenRecorder m_opener;
    // The path the replaced save chooser answers with; empty stands for a cancelled dialog.
    QString m_chosen;
    // When set, the chooser clears the previews before it answers, as if the settings window
    // closed while the dialog was open.
    bool m_clearWhileChoosing = false;

    // Reads the disk at each call, so it can be polled with QTRY_VERIFY while a folder is being
    // removed.
    QStringList previewFolders() const
    {
        return QDir(m_temp).entryList({QStringLiteral("quorvex-report-preview-*")}, QDir::Dirs);
    }

    QVariantMap profile(bool enabled) const
    {
        return {{QStringLiteral("enabled"), enabled},
                {QStringLiteral("logo"), QString()},
                {QStringLiteral("title"), QStringLiteral("Preview Lab")},
                {QStringLiteral("subtitle"), QStringLiteral("Unit 7")}};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_temp = m_home.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(m_temp));
        // Qt takes its temporary path from TMPDIR, so this has to come before the first preview.
        // m_home was already created with the test object and lies outside m_temp, which keeps the
        // folder listing limited to what is made from here on.
        qputenv("TMPDIR", m_temp.toUtf8());
        const QString program = m_home.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));
        QDir::setCurrent(program);
        FileSystemUtil::UserDataDir = m_home.path();
        FileSystemUtil::AppDataDir = m_home.filePath(QStringLiteral("previews.test"));
        SystemVars::GetInstance()->domain = QStringLiteral("previews.test");
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
        SystemVars::GetInstance()->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};
        QVERIFY(QDir().mkpath(Configuration::getConfigDir()));
        QFile marker(Configuration::getConfigDir() + QStringLiteral("/wireshark_dontshow"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        m_session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        m_configuration = std::make_unique<Configuration>();
        m_telemetry = std::make_unique<Telemetry>(false, QString(), QString(), QString(), m_session->version(),
                                                  QString(), QString());
        ControlTypes::registerTypes();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Set before load(), because the QML looks up context properties while it is being
        // created.
        m_engine->rootContext()->setContextProperty(QStringLiteral("loader"), QString());
        m_engine->rootContext()->setContextProperty(QStringLiteral("splash"), QString());
        m_engine->load(QUrl(QStringLiteral("qrc:/SpinnerWindow.qml")));
        // load() returns nothing; a QML file that fails to load shows up as a missing root object.
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_controller = std::make_unique<KalventController>(m_telemetry.get(), m_engine.get(), m_session,
                                                           m_configuration.get(), QString());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opener, "open");
        // The fields are read when the chooser is called, not when it is installed, so a test
        // steers the next save by setting m_chosen and m_clearWhileChoosing beforehand.
        KalventController::reportPreviewSaveChooser = [this](const QString& title, const QString& proposed,
                                                             const QString& filter) {
            // A wrong title, filter or proposed name answers like a cancel. Nothing is then
            // written to m_chosen, and the byte comparison in latestPreviewOnly() fails.
            if (title != QLatin1String("Save Report Preview") || filter != QLatin1String("PDF (*.pdf)") ||
                !proposed.endsWith(QLatin1String("-Report-Preview.pdf")))
                return QString();
            // Runs while saveReportPreview() is still on the call stack, so the preview vanishes
            // between the start of the save and the chosen path.
            if (m_clearWhileChoosing)
                m_controller->clearReportPreviews();
            return m_chosen;
        };
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The controller goes before the engine whose pointer it was given.
        m_controller.reset();
        m_engine.reset();
    }

    void init()
    {
        m_controller->clearReportPreviews();
        // Polls, since the folder may disappear some time after the call returns. Tests can
        // therefore count folders from zero.
        QTRY_VERIFY(previewFolders().isEmpty());
        m_opener.opened.clear();
    }

    void refusedCategory()
    {
        // 2 and -1 lie just outside the categories 0 and 1 that the other tests use.
        QVERIFY(m_controller->reportPreview(2, profile(true)).isEmpty());
        QVERIFY(m_controller->reportPreview(-1, profile(true)).isEmpty());
        QVERIFY(previewFolders().isEmpty());
    }

    // Only the latest preview of a category opens or saves.
    void latestPreviewOnly()
    {
        const QUrl first = m_controller->reportPreview(1, profile(true));
        // Same category as the first, so it supersedes it; the next one has category 0 and leaves
        // this one the latest of category 1.
        const QUrl second = m_controller->reportPreview(1, profile(false));
        const QUrl acquisition = m_controller->reportPreview(0, profile(true));
        QVERIFY(!first.isEmpty() && !second.isEmpty() && !acquisition.isEmpty());
        QCOMPARE(previewFolders().size(), 1);
        // The superseded file is still on disk, so the refusals below come from its being outdated
        // and not from a missing file.
        QVERIFY(QFile::exists(first.toLocalFile()));
        QVERIFY(
            previewTool(QStringLiteral("pdfinfo"), {second.toLocalFile()}).contains(QLatin1String("Evidence Report")));

        const QString gone = QStringLiteral("The report preview is no longer available.");
        QCOMPARE(m_controller->openReportPreview(1, first), gone);
        // A current preview under the wrong category is refused as well.
        QCOMPARE(m_controller->openReportPreview(0, second), gone);
        QCOMPARE(m_controller->openReportPreview(1, second), QString());
        // Exactly one entry also proves that the two refused calls opened nothing. The path is
        // compared in canonical form, with links resolved.
        QCOMPARE(m_opener.opened,
                 QList<QUrl>{QUrl::fromLocalFile(QFileInfo(second.toLocalFile()).canonicalFilePath())});

        // The next three URLs keep the path of the latest preview and differ in one other URL part
        // each.
        QUrl withQuery = second;
        withQuery.setQuery(QStringLiteral("x=1"));
        QUrl withFragment = second;
        withFragment.setFragment(QStringLiteral("page=1"));
        QUrl withHost = second;
        withHost.setHost(QStringLiteral("elsewhere"));
        const QString copy = m_home.filePath(QStringLiteral("copy.pdf"));
        // Same bytes at another path: the file's place decides, not its content.
        QVERIFY(QFile::copy(second.toLocalFile(), copy));
        const QString staleLink = m_home.filePath(QStringLiteral("stale-link.pdf"));
        QVERIFY(QFile::link(first.toLocalFile(), staleLink));
        for (const QUrl& url :
             {withQuery, withFragment, withHost, QUrl::fromLocalFile(copy), QUrl::fromLocalFile(staleLink)})
            QCOMPARE(m_controller->openReportPreview(1, url), gone);
        // A link to the latest preview names that preview.
        const QString latestLink = m_home.filePath(QStringLiteral("latest-link.pdf"));
        // Resolves to the latest preview, unlike the stale link above, which resolves to the
        // superseded one.
        QVERIFY(QFile::link(second.toLocalFile(), latestLink));
        QCOMPARE(m_controller->openReportPreview(1, QUrl::fromLocalFile(latestLink)), QString());
        m_opener.opened.clear();

        m_chosen = m_home.filePath(QStringLiteral("saved.pdf"));
        QCOMPARE(m_controller->saveReportPreview(1, first), gone);
        QVERIFY(!QFile::exists(m_chosen));
        QCOMPARE(m_controller->saveReportPreview(1, second), QString());
        QCOMPARE(previewBytes(m_chosen), previewBytes(second.toLocalFile()));

        // Cancelled, onto the preview itself, into the preview folder.
        m_chosen.clear();
        // A cancel returns the same empty text as a successful save, so it is not reported as an
        // error.
        QCOMPARE(m_controller->saveReportPreview(0, acquisition), QString());
        m_chosen = acquisition.toLocalFile();
        QCOMPARE(m_controller->saveReportPreview(0, acquisition), QString());
        const QString folder = QFileInfo(acquisition.toLocalFile()).absolutePath();
        // The subfolder must exist, or the save to sub/x.pdf could fail merely for want of a
        // directory.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        for (const QString& inside : {folder + QStringLiteral("/other.pdf"), folder + QStringLiteral("/sub/x.pdf")}) {
            m_chosen = inside;
            QCOMPARE(m_controller->saveReportPreview(0, acquisition),
                     QStringLiteral("Could not save the report preview."));
            QVERIFY(!QFile::exists(inside));
        }
    }

    // The settings window closes while the save dialog is open: the preview is
    // gone, nothing is written, and the folder is still removed.
    void clearedDuringTheSaveDialog()
    {
        const QUrl preview = m_controller->reportPreview(1, profile(true));
        QVERIFY(!preview.isEmpty());
        m_chosen = m_home.filePath(QStringLiteral("late.pdf"));
        m_clearWhileChoosing = true;
        const QString answer = m_controller->saveReportPreview(1, preview);
        // Reset before the checks, because a failing QCOMPARE leaves the function at once and the
        // flag would still be set for later tests.
        m_clearWhileChoosing = false;
        QCOMPARE(answer, QStringLiteral("The report preview is no longer available."));
        QVERIFY(!QFile::exists(m_chosen));
        QTRY_VERIFY(previewFolders().isEmpty());
    }

    void logos_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("expected");
        // The longer side is brought down to 512 and the ratio kept: 2000 to 512 is a factor of
        // 0.256, and 1000 times 0.256 gives 256. The 300x200 image below already fits and is not
        // enlarged.
        QTest::newRow("wide") << QSize(2000, 1000) << "PNG 512x256";
        QTest::newRow("small") << QSize(300, 200) << "PNG 300x200";
    }

    void logos()
    {
        QFETCH(QSize, size);
        QFETCH(QString, expected);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString source = m_home.filePath(QStringLiteral("logo.jpg"));
        // The source is a JPEG while the expected text begins with PNG, so the conversion is
        // tested along with the size.
        QVERIFY(image.save(source, "JPG"));
        const QString logo = m_controller->reportLogoFromFile(QUrl::fromLocalFile(source));
        const QString png = m_home.filePath(QStringLiteral("logo.png"));
        QFile out(png);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromBase64(logo.toLatin1()));
        // Closing flushes the buffered bytes before identify reads the file from another process.
        out.close();
        QCOMPARE(previewTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"), png}),
                 expected);
    }

    void unusableLogos()
    {
        // The name promises a PNG but the content is plain text, so a check of the suffix alone
        // would not pass this test.
        const QString text = m_home.filePath(QStringLiteral("notes.png"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        file.close();
        QVERIFY(m_controller->reportLogoFromFile(QUrl::fromLocalFile(text)).isEmpty());
        QVERIFY(m_controller->reportLogoFromFile(QUrl(QStringLiteral("https://example.test/logo.png"))).isEmpty());
        QVERIFY(m_controller->reportLogoFromFile(QUrl::fromLocalFile(m_home.filePath("absent.png"))).isEmpty());
    }

    // Clearing removes the folder; its previews are gone; the next preview makes a new folder.
    void clearing()
    {
        const QUrl preview = m_controller->reportPreview(0, profile(true));
        QVERIFY(!preview.isEmpty());
        // Noted before clearing, to compare with the folder of the next preview; a different path
        // means the old URL cannot point at a new file.
        const QString folder = QFileInfo(preview.toLocalFile()).absolutePath();
        m_controller->clearReportPreviews();
        QTRY_VERIFY(previewFolders().isEmpty());
        QCOMPARE(m_controller->openReportPreview(0, preview),
                 QStringLiteral("The report preview is no longer available."));
        const QUrl next = m_controller->reportPreview(0, profile(true));
        QVERIFY(!next.isEmpty());
        QVERIFY(QFileInfo(next.toLocalFile()).absolutePath() != folder);
    }

    // The sample report of the stored header settings is opened as a PDF.
    void sampleReport()
    {
        m_controller->sampleReport();
        // Checked without polling: the open has to have happened by the time sampleReport()
        // returns.
        QCOMPARE(m_opener.opened.size(), 1);
        const QString pdf = m_opener.opened.first().toLocalFile();
        QVERIFY(pdf.endsWith(QLatin1String(".pdf")));
        QVERIFY(previewBytes(pdf).startsWith("%PDF-"));
        // The "-" makes pdftotext write to standard output, which is what previewTool() collects.
        QVERIFY(previewTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .contains(QLatin1String("Acquisition Report")));
        QFile::remove(pdf);
    }
};

// The QML window and the desktop services need a GUI application, which the guiless main does not
// create.
QTEST_MAIN(TestReportPreviews)
#include "tst_report_previews.moc"
