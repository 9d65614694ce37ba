// The review's file operations over a real acquisition folder: the path and
// name rules, previews, copies of files through the save dialog, and the
// decrypted export of a secure download archive, which never writes into the
// acquisition folder. The dialogs are the real ones, answered in this process.

#include "browser/controller/Kalvent.h"
#include "browser/controller/ReviewFileUtils.h"
#include "browser/logging/BrowserLogCategories.h"
#include "browser/network/HarReviewModel.h"
#include "browser/startup/Configuration.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/library/Catalogues.h"
#include "core/logging/MessageLog.h"
#include "core/objects/Proxy.h"
#include "core/process/SaveFolder.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RequestResponse.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/util/DisplayText.h"
#include "tests/browser/controller/BrowserLanguage.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/DrawnText.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString AcquisitionId = QStringLiteral("A-20261217-100000000UTC");
const QString Stamp = QStringLiteral("20261217-100500123UTC");
const QString ArchivePassword = QStringLiteral("s3cret pass");
const QString BodyUnavailable = QStringLiteral("The selected response body is not available for download.");
const QString HarBodyUnavailable = QStringLiteral("The selected HAR response body is not available for download.");

// Stores a response body and its exchange in the acquisition's traffic store.
bool storeExchange(AcquisitionDatabase* database, quint32 id, const QString& url, const QByteArray& body)
{
    const QString capture = QStringLiteral("capture-%1").arg(id);
    const RequestResponseBodyStore::BodyKey key{capture, RequestResponseBodyStore::Direction::Response, 0, 0};
    if (!database->beginRequestResponseBody(key, -1, QString()).ok())
        return false;
    for (qint64 offset = 0, sequence = 0; offset < body.size(); offset += 65536, ++sequence) {
        if (!database->appendRequestResponseBodyChunk(key, sequence, offset, body.mid(offset, 65536)).ok())
            return false;
    }
    if (!database
             ->finishRequestResponseBody(key, RequestResponseBodyStore::State::Complete, body.size(), QByteArray(),
                                         QString())
             .ok())
        return false;
    auto* record = new RequestResponse(id, QStringLiteral("GET / HTTP/1.1"), 0, 1, QStringLiteral("GET"), QUrl(url),
                                       QUrl(), QUrl(), 1000 + id, 1005 + id, QString(), QString());
    record->setRequestTimeStamp(1797501600000 + id);
    record->setCaptureId(capture);
    record->setRedirectIndex(0);
    database->AddRequestResponse(record);
    return true;
}

// A HAR entry of a text response; `content` holds the body's fields.
QByteArray harEntry(const QString& url, const QJsonObject& content)
{
    const QJsonObject entry{
        {"startedDateTime", "2026-01-02T03:04:05.050Z"},
        {"time", 5},
        {"request",
         QJsonObject{{"method", "GET"}, {"url", url}, {"httpVersion", "HTTP/1.1"}, {"headers", QJsonArray()}}},
        {"response", QJsonObject{{"status", 200},
                                 {"statusText", "OK"},
                                 {"httpVersion", "HTTP/1.1"},
                                 {"headers", QJsonArray()},
                                 {"content", content}}},
        {"timings", QJsonObject{{"send", 0}, {"wait", 5}, {"receive", 0}}}};
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

// A place as the review's messages name it: one left-to-right run that a
// wrapped line never parts.
QString shownPlace(const QString& path)
{
    return DisplayText::leftToRight(DisplayText::unbroken(path));
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeSummary(const QString& payload, const QJsonObject& information)
{
    return writeBytes(payload + QStringLiteral("-summary.json"),
                      QJsonDocument(QJsonObject{{"File information", information}}).toJson());
}

// The lines that the browser's log file takes while it lives: its policy with
// the log switch off, as a session runs unless the user turns logging on.
class BrowserLogLines
{
public:
    BrowserLogLines()
    {
        s_lines.clear();
        MessageLog::setPolicy(browserLogPolicy());
        m_logging = MessageLog::isLogging();
        MessageLog::setLogging(false);
        s_previous = qInstallMessageHandler(&BrowserLogLines::keep);
    }
    ~BrowserLogLines()
    {
        qInstallMessageHandler(s_previous);
        MessageLog::setLogging(m_logging);
        MessageLog::setPolicy(MessageLog::Policy{});
    }
    BrowserLogLines(const BrowserLogLines&) = delete;
    BrowserLogLines& operator=(const BrowserLogLines&) = delete;

    static QStringList lines() { return s_lines; }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const QByteArray line = MessageLog::line(type, context, text);
        if (!line.isEmpty())
            s_lines.append(QString::fromUtf8(line));
        if (s_previous)
            s_previous(type, context, text);
    }

    bool m_logging = false;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

} // namespace

class TestKalventReviewFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_outside;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;
    QString m_archive;
    QString m_plain;
    const QByteArray m_secret = QByteArray("secret evidence bytes\n").repeated(300);
    const QByteArray m_body = QByteArray("captured response body\n").repeated(9000);

    QString acquisition() const { return m_storage->AcquisitionDirecotry(); }

    // What the last export said it wrote, and whether it asked for the password.
    QStringList m_written;
    bool m_passwordAsked = false;

    // Downloads the archive unencrypted as the review window does: the place
    // first (the save dialog answered with `destination`), then the password
    // once the controller asks for it; waits until the download is over. The
    // failure texts it emitted (what it said it wrote goes to m_written).
    QStringList exportTo(const QString& path, const QString& password, const QString& destination,
                         DialogAnswer* answer = nullptr)
    {
        QSignalSpy failures(m_controller.get(), &Kalvent::secureDownloadExportFailed);
        QSignalSpy written(m_controller.get(), &Kalvent::secureDownloadWritten);
        QSignalSpy asked(m_controller.get(), &Kalvent::secureDownloadPasswordRequested);
        std::unique_ptr<DialogAnswer> own;
        if (!answer) {
            own = std::make_unique<DialogAnswer>(destination);
            answer = own.get();
        }
        m_controller->chooseUnencryptedDestination(path);
        m_passwordAsked = !asked.isEmpty();
        if (m_passwordAsked)
            m_controller->saveUnencryptedFileAs(asked.first().at(0).toString(), password);
        QStringList texts;
        if (!QTest::qWaitFor([this] { return !m_controller->secureExportRunning(); }, 60000))
            texts.append(QStringLiteral("export still running"));
        for (const QList<QVariant>& emitted : failures)
            texts.append(emitted.at(0).toString());
        m_written.clear();
        for (const QList<QVariant>& emitted : written)
            m_written.append(emitted.at(0).toString());
        return texts;
    }

private slots:
    void initTestCase()
    {
        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setIsAcquisitionReview(true, QStringLiteral("C-20261217-100000000UTC"), AcquisitionId);
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), false);
        QVERIFY(QDir().mkpath(acquisition()));
        {
            const QSharedPointer<AcquisitionDatabase> created =
                AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), AcquisitionId, 2, false);
            QVERIFY(created->isReady());
            QVERIFY(
                storeExchange(created.data(), 1, QStringLiteral("https://site.test/files/report%20one.pdf"), m_body));
            QVERIFY(storeExchange(created.data(), 2, QStringLiteral("https://site.test/"), QByteArray("root page")));
            created->Close();
        }
        bool inserted = false;
        SqliteProgram::run(m_storage->AcquisitionDbFile(),
                           QStringLiteral("INSERT INTO AcquisitionMeta (AcquisitionID, Name, CreationTime, "
                                          "ClosureTime) VALUES ('%1', 'Reviewed', '1797501600000', '1797502200000');")
                               .arg(AcquisitionId),
                           &inserted);
        QVERIFY(inserted);

        // A secure download archive of the acquisition, and a plain download.
        const QString evidences = acquisition() + QStringLiteral("/Evidences/");
        m_archive = evidences + QStringLiteral("E-1/") + Stamp + QStringLiteral(".7z");
        QVERIFY(QDir().mkpath(QFileInfo(m_archive).path()));
        Bit7zWrapper archiver;
        QVERIFY(
            archiver.compressSecureData(m_archive, m_secret, QStringLiteral("report.pdf"), ArchivePassword, nullptr));
        QVERIFY(writeSummary(m_archive, {{"File Name", Stamp + ".7z"},
                                         {"Secure Archive Name", Stamp + ".7z"},
                                         {"Original File Name", "re:port?.pdf"},
                                         {"Download Timestamp", Stamp}}));
        m_plain = evidences + QStringLiteral("E-2/") + Stamp + QStringLiteral(".pdf");
        QVERIFY(writeBytes(m_plain, QByteArray("plain download\n").repeated(10000)));
        QVERIFY(writeSummary(
            m_plain,
            {{"File Name", Stamp + ".pdf"}, {"Original File Name", "report.pdf"}, {"Download Timestamp", Stamp}}));

        // What an earlier review left: its copies of an ended run, and one that
        // an earlier version wrote straight into Temp.
        QVERIFY(writeBytes(m_storage->TempDirectory() + QStringLiteral("/review-0123456789ab/x.txt"), "copy"));
        QVERIFY(writeBytes(m_storage->TempDirectory() + QLatin1Char('/') + QString(64, QLatin1Char('a')) +
                               QStringLiteral(".txt"),
                           "copy"));
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
        QCOMPARE(m_controller->reviewAcquisitionPath(), acquisition());
        // The exchanges come from a worker after the start.
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->rrModel()->loading(), 30000);
    }

    void cleanupTestCase() { m_controller.reset(); }

    void localFilePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("local");
        QTest::newRow("encoded file URL") << "file:///tmp/a%20b%23.txt"
                                          << "/tmp/a b#.txt";
        QTest::newRow("other scheme") << "https://example.test/a.txt" << QString();
        QTest::newRow("drive letter") << "C:\\cases\\a.txt"
                                      << "C:/cases/a.txt";
        QTest::newRow("plain path") << "/tmp/x.txt"
                                    << "/tmp/x.txt";
        QTest::newRow("empty") << QString() << QString();
    }

    void localFilePaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, local);
        QCOMPARE(ReviewFileUtils::localFilePath(path), local);
    }

    // The directory itself and what a link leads into count as inside; a
    // sibling sharing the name's beginning does not.
    void withinDirectory()
    {
        const QString root = acquisition();
        QVERIFY(QDir().mkpath(root + QStringLiteral("-old")));
        const QString link = m_outside.filePath(QStringLiteral("into-acquisition"));
        QVERIFY(QFile::link(root + QStringLiteral("/Evidences"), link));
        QVERIFY(ReviewFileUtils::isWithinDirectory(root, root));
        QVERIFY(!ReviewFileUtils::isWithinDirectory(root + QStringLiteral("-old/x"), root));
        QVERIFY(ReviewFileUtils::isWithinDirectory(link + QStringLiteral("/new-file"), root));
        QVERIFY(ReviewFileUtils::isWithinDirectory(m_plain, root));
        QVERIFY(!ReviewFileUtils::isWithinDirectory(m_outside.filePath(QStringLiteral("x")), root));
        QVERIFY(!ReviewFileUtils::isWithinDirectory(root + QStringLiteral("/missing/deeper/x"), root));
    }

    void suggestedNames_data()
    {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("refused characters") << "a<b>c:d\"e/f\\g|h?i*j\tk"
                                            << "x"
                                            << "a_b_c_d_e_f_g_h_i_j_k";
        QTest::newRow("dots and blanks only") << ". . ."
                                              << "download"
                                              << "download";
        QTest::newRow("trailing dots") << "report.pdf. ."
                                       << "x"
                                       << "report.pdf";
        QTest::newRow("too long keeps the fallback's suffix")
            << QString(300, QLatin1Char('n')) << "a.tar.gz" << QString(248, QLatin1Char('n')) + ".tar.gz";
        QTest::newRow("empty preferred") << QString() << "fallback.bin"
                                         << "fallback.bin";
    }

    void suggestedNames()
    {
        QFETCH(QString, preferred);
        QFETCH(QString, fallback);
        QFETCH(QString, suggested);
        QCOMPARE(ReviewFileUtils::suggestedSaveFileName(preferred, fallback), suggested);
    }

    // Network captures show their summary; text files a copy in the preview
    // folder, the same copy each time; other files themselves.
    void previewUrls()
    {
        const QString previews = m_outside.filePath(QStringLiteral("previews"));
        const QString summary = m_outside.filePath(QStringLiteral("capture.PCAPNG-summary.json"));
        QString error;
        QCOMPARE(ReviewFileUtils::webEngineUrl(QStringLiteral("/x/capture.PCAPNG"), previews, summary, &error),
                 QString());
        QCOMPARE(error, QStringLiteral("The network capture summary is unavailable."));
        QVERIFY(writeBytes(summary, "{}"));
        QCOMPARE(ReviewFileUtils::webEngineUrl(QStringLiteral("/x/capture.PCAPNG"), previews, summary, &error),
                 QUrl::fromLocalFile(summary).toString(QUrl::FullyEncoded));

        const QString json = m_plain + QStringLiteral("-summary.json");
        const QString first = ReviewFileUtils::webEngineUrl(json, previews, summary, &error);
        QVERIFY2(!first.isEmpty(), qPrintable(error));
        QCOMPARE(ReviewFileUtils::webEngineUrl(QUrl::fromLocalFile(json).toString(), previews, summary, &error), first);
        const QString copy = QUrl(first).toLocalFile();
        QCOMPARE(QFileInfo(copy).fileName(),
                 QString::fromLatin1(
                     QCryptographicHash::hash(QFileInfo(json).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
                         .toHex()) +
                     QStringLiteral(".txt"));
        QCOMPARE(readBytes(copy), readBytes(json));
        QCOMPARE(ReviewFileUtils::webEngineUrl(m_plain, previews, summary, &error),
                 QUrl::fromLocalFile(m_plain).toString(QUrl::FullyEncoded));
        QCOMPARE(ReviewFileUtils::webEngineUrl(QStringLiteral("/x/missing.csv"), previews, summary, &error), QString());
        QCOMPARE(error, QStringLiteral("The review source file could not be opened."));
    }

    // A downloaded text file is shown from a text copy by what it is, not by its
    // suffix; a binary file is shown as itself, never as text.
    void downloadPreviewUrls_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("copied");
        QTest::newRow("tab-separated") << "columns.tsv"
                                       << "20261229-091647096UTC.tsv" << true;
        QTest::newRow("text of no type") << "columns.tsv"
                                         << "20261229-091647097UTC" << true;
        QTest::newRow("binary of no type") << "archive.bin"
                                           << "20261229-091647098UTC" << false;
        QTest::newRow("binary") << "archive.bin"
                                << "20261229-091647099UTC.bin" << false;
    }

    void downloadPreviewUrls()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(bool, copied);
        const QByteArray bytes = TestSupport::readBytes(TestSupport::fixture("review-text/" + fixture));
        const QString file = m_outside.filePath(QStringLiteral("downloads/") + name);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(writeBytes(file, bytes));
        const QString previews = m_outside.filePath(QStringLiteral("previews"));
        QString error;
        const QString url = ReviewFileUtils::webEngineUrl(file, previews, QString(), &error);
        QVERIFY2(!url.isEmpty(), qPrintable(error));
        const QString shown = QUrl(url).toLocalFile();
        if (copied) {
            QCOMPARE(QFileInfo(shown).absolutePath(), QFileInfo(previews).absoluteFilePath());
            QVERIFY(shown.endsWith(QLatin1String(".txt")));
            QCOMPARE(readBytes(shown), bytes);
        } else {
            QCOMPARE(shown, file);
        }
    }

    // The session's first save dialog opens in the user's download folder, made
    // when the home has none: Qt's dialog would fall back to the working folder,
    // often the program's, where the user cannot write. The next one opens where
    // the last file went (not where a save failed), and in the download folder
    // again once that went away.
    void saveDialogsStartWhereTheUserCanWrite()
    {
        const QString downloads = QDir::homePath() + QStringLiteral("/Downloads");
        QVERIFY(!QFileInfo::exists(downloads));
        const QString chosen = m_outside.filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(chosen));
        {
            DialogAnswer answer(chosen + QStringLiteral("/first.pdf"));
            m_controller->saveFileAs(m_plain);
            QCOMPARE(answer.folder, downloads);
            QVERIFY(QFileInfo(downloads).isDir());
            QVERIFY(QFileInfo::exists(chosen + QStringLiteral("/first.pdf")));
        }
        {
            // No file went where a save failed: root passes the write check of /proc,
            // yet can make no file in it.
            DialogAnswer failed(QStringLiteral("/proc/quorvex-review-copy.pdf"));
            m_controller->saveFileAs(m_plain);
            QTRY_COMPARE(failed.messages.size(), 1);
            QCOMPARE(SaveFolder::start(), chosen);
        }
        {
            DialogAnswer cancelled{QString()};
            m_controller->saveRR(m_controller->rrModel()->sourceRow(0));
            QCOMPARE(cancelled.folder, chosen);
        }
        QVERIFY(QDir(chosen).removeRecursively());
        DialogAnswer cancelled{QString()};
        m_controller->saveFileAs(m_plain);
        QCOMPARE(cancelled.folder, downloads);
    }

    // A copy is the source's bytes under the proposed display name; a copy onto
    // the file itself changes nothing and says nothing.
    // A copy saved is one Info line of what was written where, with the log
    // switch off too; the copy over its own file writes nothing.
    void saveFileCopies()
    {
        const QString destination = m_outside.filePath(QStringLiteral("copy.pdf"));
        const BrowserLogLines log;
        DialogAnswer answer(destination);
        m_controller->saveFileAs(QUrl::fromLocalFile(m_plain).toString());
        QCOMPARE(answer.proposed, Stamp + QStringLiteral("-report.pdf"));
        QCOMPARE(readBytes(destination), readBytes(m_plain));
        QCOMPARE(answer.messages, QStringList());
        const QStringList told = BrowserLogLines::lines().filter(QStringLiteral("Review copy written"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("Info: ")) &&
                     told.first().contains(QStringLiteral("Review copy written: %1 to %2 (").arg(m_plain, destination)),
                 qPrintable(told.first()));

        const QByteArray before = readBytes(m_plain);
        const QDateTime modified = QFileInfo(m_plain).lastModified();
        DialogAnswer self(m_plain);
        m_controller->saveFileAs(m_plain);
        QVERIFY(self.saveDialogSeen);
        QCOMPARE(self.messages, QStringList());
        QCOMPARE(readBytes(m_plain), before);
        QCOMPARE(QFileInfo(m_plain).lastModified(), modified);
        QCOMPARE(BrowserLogLines::lines().filter(QStringLiteral("Review copy written")).size(), 1);
    }

    // Only a secure download archive of the reviewed acquisition, whose summary
    // names it, may be exported.
    void unencryptedExportOffered()
    {
        QVERIFY(m_controller->canDownloadUnencrypted(QUrl::fromLocalFile(m_archive).toString()));
        QVERIFY(!m_controller->canDownloadUnencrypted(m_plain));

        const QString upper = QFileInfo(m_archive).path() + QLatin1Char('/') + Stamp + QStringLiteral("-b.7Z");
        QVERIFY(QFile::copy(m_archive, upper));
        QVERIFY(writeSummary(upper, {{"File Name", Stamp + "-b.7Z"},
                                     {"Secure Archive Name", Stamp + "-b.7Z"},
                                     {"Original File Name", "b.pdf"}}));
        QVERIFY(m_controller->canDownloadUnencrypted(upper));

        const QString renamed = QFileInfo(m_archive).path() + QStringLiteral("/other.7z");
        QVERIFY(QFile::copy(m_archive, renamed));
        QVERIFY(writeSummary(
            renamed,
            {{"File Name", "other.7z"}, {"Secure Archive Name", Stamp + ".7z"}, {"Original File Name", "b.pdf"}}));
        QVERIFY(!m_controller->canDownloadUnencrypted(renamed));

        const QString outside = m_outside.filePath(Stamp + QStringLiteral(".7z"));
        QVERIFY(QFile::copy(m_archive, outside));
        QVERIFY(QFile::copy(m_archive + QStringLiteral("-summary.json"), outside + QStringLiteral("-summary.json")));
        QVERIFY(!m_controller->canDownloadUnencrypted(outside));

        const QString linked = QFileInfo(m_archive).path() + QStringLiteral("/linked.7z");
        QVERIFY(QFile::copy(m_archive, linked));
        QVERIFY(QFile::link(m_archive + QStringLiteral("-summary.json"), linked + QStringLiteral("-summary.json")));
        QVERIFY(!m_controller->canDownloadUnencrypted(linked));
    }

    // A wrong password writes nothing and is asked again, at Info in the log
    // and without the password; the place chosen before it stays, and the
    // right password then writes there without asking it again. A
    // destination in the acquisition, also through a link, is refused before
    // the password; the right password gives the original bytes under the
    // sanitised recorded name.
    void unencryptedExport()
    {
        const QString destination = m_outside.filePath(QStringLiteral("exported.pdf"));
        {
            const QString typo = QStringLiteral("Passw0rd-of-the-tesT");
            const QString retried = m_outside.filePath(QStringLiteral("retried.pdf"));
            QSignalSpy refused(m_controller.get(), &Kalvent::secureDownloadPasswordRefused);
            MessageCapture log;
            DialogAnswer wrong(retried);
            const QString path = QUrl::fromLocalFile(m_archive).toString();
            QCOMPARE(exportTo(path, typo, retried, &wrong), QStringList());
            QVERIFY(wrong.saveDialogSeen);
            QVERIFY(m_passwordAsked);
            QCOMPARE(m_written, QStringList());
            QCOMPARE(refused.count(), 1);
            QCOMPARE(refused.first().at(0).toString(), path);
            QVERIFY(!QFile::exists(retried));
            QVERIFY2(MessageCapture::lines().filter(QStringLiteral("Secure download refused the password")).size() == 1,
                     qPrintable(MessageCapture::lines().join('\n')));
            QCOMPARE(MessageCapture::linesOf(QtCriticalMsg), QStringList());
            QCOMPARE(MessageCapture::linesOf(QtWarningMsg), QStringList());
            QVERIFY(!MessageCapture::lines().join('\n').contains(typo));

            QSignalSpy written(m_controller.get(), &Kalvent::secureDownloadWritten);
            DialogAnswer none(m_outside.filePath(QStringLiteral("elsewhere.pdf")));
            m_controller->saveUnencryptedFileAs(path, ArchivePassword);
            QTRY_VERIFY_WITH_TIMEOUT(!m_controller->secureExportRunning(), 60000);
            QCOMPARE(written.count(), 1);
            QVERIFY(!none.saveDialogSeen);
            QCOMPARE(readBytes(retried), m_secret);
            // That place was taken: a password given once more writes nothing.
            QVERIFY(QFile::remove(retried));
            m_controller->saveUnencryptedFileAs(path, ArchivePassword);
            QVERIFY(!m_controller->secureExportRunning());
            QVERIFY(!QFile::exists(retried));
        }
        {
            // A damaged archive says so, whatever the password: it is not asked again.
            const QString damaged = QFileInfo(m_archive).path() + QLatin1Char('/') + Stamp + QStringLiteral("-d.7z");
            QByteArray bytes = readBytes(m_archive);
            for (qsizetype i = bytes.size() - 40; i < bytes.size() - 10; ++i)
                bytes[i] = char(bytes.at(i) ^ 0x55);
            QVERIFY(writeBytes(damaged, bytes));
            QVERIFY(writeSummary(damaged, {{"File Name", Stamp + "-d.7z"},
                                           {"Secure Archive Name", Stamp + "-d.7z"},
                                           {"Original File Name", "d.pdf"}}));
            QSignalSpy refused(m_controller.get(), &Kalvent::secureDownloadPasswordRefused);
            for (const QString& password : {ArchivePassword, QStringLiteral("wrong")}) {
                QCOMPARE(exportTo(damaged, password, destination),
                         QStringList{QStringLiteral("The secure download archive cannot be read: it may be damaged. "
                                                    "Nothing was saved.")});
                QCOMPARE(m_written, QStringList());
            }
            QCOMPARE(refused.count(), 0);
            QVERIFY(!QFile::exists(destination));
        }

        const QString refusal =
            QStringLiteral("Choose a destination outside the acquisition folder. Original evidence must remain "
                           "unchanged.");
        const QString link = m_outside.filePath(QStringLiteral("evidence-link"));
        QVERIFY(QFile::link(acquisition() + QStringLiteral("/Evidences"), link));
        const QStringList before = QDir(acquisition() + QStringLiteral("/Evidences/E-1")).entryList(QDir::Files);
        for (const QString& inside :
             {acquisition() + QStringLiteral("/Evidences/E-1/out.pdf"), link + QStringLiteral("/E-1/out.pdf")}) {
            QCOMPARE(exportTo(m_archive, ArchivePassword, inside), QStringList{refusal});
            QVERIFY(!m_passwordAsked);
            QCOMPARE(m_written, QStringList());
            QCOMPARE(QDir(acquisition() + QStringLiteral("/Evidences/E-1")).entryList(QDir::Files), before);
        }

        // A refused destination is not where the next dialog opens.
        DialogAnswer right(destination);
        QCOMPARE(exportTo(m_archive, ArchivePassword, destination, &right), QStringList());
        QCOMPARE(right.proposed, QStringLiteral("re_port_.pdf"));
        QCOMPARE(right.folder, m_outside.path());
        QCOMPARE(readBytes(destination), m_secret);
        QVERIFY(m_controller->canDownloadUnencrypted(m_archive));
    }

    // An unencrypted download asks for its place first, and for its password
    // only once that place takes a file, as every export does: a folder that
    // takes no file is refused (one Warning line) before any password is
    // asked, a cancelled choice asks nothing more, a wrong password writes
    // nothing and is asked again, the right one writes the file and says so.
    // Where no place waits, a password given anyway starts nothing; the
    // wrong-password row comes first, so that the rows after it show that its
    // place does not outlive the next choice.
    void unencryptedDownloadAsksThePlaceFirst_data()
    {
        QTest::addColumn<QString>("place"); // "closed", "cancelled" or a file of the outside folder
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("warnings");
        QTest::newRow("wrong password") << "first-wrong.pdf"
                                        << "wrong" << QStringList{"place", "password", "refused"} << 0;
        QTest::newRow("cancelled choice") << "cancelled" << ArchivePassword << QStringList{"place"} << 0;
        QTest::newRow("folder that takes no file")
            << "closed" << ArchivePassword << QStringList{"place", "failed"} << 1;
        QTest::newRow("right password") << "first-right.pdf" << ArchivePassword
                                        << QStringList{"place", "password", "written"} << 0;
    }

    void unencryptedDownloadAsksThePlaceFirst()
    {
        QFETCH(QString, place);
        QFETCH(QString, password);
        QFETCH(QStringList, steps);
        QFETCH(int, warnings);
        std::unique_ptr<ClosedFolder> closed;
        QString destination;
        if (place == QLatin1String("closed")) {
            closed = std::make_unique<ClosedFolder>(m_outside.filePath(QStringLiteral("closed-first")));
            if (!closed->unavailable().isEmpty())
                QSKIP(qPrintable(closed->unavailable()));
            destination = closed->path() + QStringLiteral("/first.pdf");
        } else if (place != QLatin1String("cancelled")) {
            destination = m_outside.filePath(place);
        }
        const QStringList before = QDir(m_outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QStringList seen;
        QObject scope;
        DialogAnswer answer(destination);
        answer.onSaveDialog = [&seen] { seen << QStringLiteral("place"); };
        const auto step = [&seen](const char* name) { return [&seen, name] { seen << QLatin1String(name); }; };
        connect(m_controller.get(), &Kalvent::secureDownloadPasswordRequested, &scope, step("password"));
        connect(m_controller.get(), &Kalvent::secureDownloadPasswordRefused, &scope, step("refused"));
        connect(m_controller.get(), &Kalvent::secureDownloadExportFailed, &scope, step("failed"));
        connect(m_controller.get(), &Kalvent::secureDownloadWritten, &scope, step("written"));
        MessageCapture log;
        exportTo(m_archive, password, destination, &answer);
        QCOMPARE(seen, steps);
        QCOMPARE(MessageCapture::linesOf(QtWarningMsg).size(), warnings);
        QCOMPARE(MessageCapture::linesOf(QtCriticalMsg), QStringList());

        if (closed)
            QCOMPARE(QDir(closed->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList());
        if (steps.contains(QLatin1String("written"))) {
            QCOMPARE(readBytes(destination), m_secret);
        } else {
            QVERIFY(!QFile::exists(destination));
            QCOMPARE(QDir(m_outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        }
        if (!steps.contains(QLatin1String("refused"))) {
            m_controller->saveUnencryptedFileAs(m_archive, ArchivePassword);
            QVERIFY(!m_controller->secureExportRunning());
            QCOMPARE(seen, steps);
        }
        QVERIFY(m_controller->canDownloadUnencrypted(m_archive));
    }

    // A destination that takes only part of the decrypted file keeps none of
    // it, and the message names the destination and why (past this process's
    // file size limit, which the write meets as any user).
    void unencryptedExportCutShort()
    {
        const QString destination = m_outside.filePath(QStringLiteral("cut-short.pdf"));
        rlimit unlimited{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = unlimited;
        limited.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QStringList texts = exportTo(m_archive, ArchivePassword, destination);
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, signalBefore);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(m_written, QStringList());
        const QString named =
            QStringLiteral("The decrypted file could not be written to %1. Nothing was saved.\nReason: ")
                .arg(shownPlace(destination));
        QVERIFY2(texts.first().startsWith(named) && texts.first().size() > named.size(), qPrintable(texts.first()));
        QVERIFY(!QFile::exists(destination));
        QVERIFY(m_controller->canDownloadUnencrypted(m_archive));
    }

    // A copy into a folder that takes no file is refused before anything is
    // read or written, under a title that says a file was not saved, naming
    // the place whole and the system's reason in the window's language on a
    // line of its own (a right-to-left line never ends on a stop beside the
    // path's "/"), and logged once at warning level; the unencrypted download
    // of a secure archive is refused alike before its password is asked,
    // naming the download and the folder that takes no file.
    void savesIntoAFolderThatTakesNoFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("saved");    // %1: the place
        QTest::addColumn<QString>("download"); // %1: the folder
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("denied");       // the reason of a folder's mode
        QTest::addColumn<QString>("notPermitted"); // of an immutable folder
        QTest::newRow("English") << "en"
                                 << "File not saved"
                                 << "The file could not be saved to %1."
                                 << "The download could not be saved to %1."
                                 << "Reason: "
                                 << "Permission denied"
                                 << "Operation not permitted";
        QTest::newRow("German") << "de"
                                << "Datei nicht gespeichert"
                                << "Die Datei konnte nicht unter %1 gespeichert werden."
                                << "Der Download konnte nicht unter %1 gespeichert werden."
                                << "Grund: "
                                << "Keine Berechtigung"
                                << "Vorgang nicht zulässig";
        QTest::newRow("Arabic") << "ar"
                                << "لم يُحفظ الملف"
                                << "تعذّر حفظ الملف في %1"
                                << "تعذّر حفظ التنزيل في %1"
                                << "السبب: "
                                << "تم رفض الإذن"
                                << "العملية غير مسموح بها";
    }

    void savesIntoAFolderThatTakesNoFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, saved);
        QFETCH(QString, download);
        QFETCH(QString, label);
        QFETCH(QString, denied);
        QFETCH(QString, notPermitted);
        const ClosedFolder closed(m_outside.filePath(QStringLiteral("closed-") + language));
        if (!closed.unavailable().isEmpty())
            QSKIP(qPrintable(closed.unavailable()));
        const BrowserLanguage shown(language);
        QVERIFY(shown.ready());
        const QString reason = label + (closed.errorNumber() == EACCES ? denied : notPermitted);
        const QString destination = closed.path() + QStringLiteral("/copy.pdf");
        const QString place = shownPlace(destination);

        MessageCapture log;
        DialogAnswer answer(destination);
        m_controller->saveFileAs(m_plain);
        QVERIFY(answer.saveDialogSeen);
        QCOMPARE(answer.titles, QStringList{title});
        QCOMPARE(answer.messages, QStringList{saved.arg(place) + QLatin1Char('\n') + reason});
        QCOMPARE(exportTo(m_archive, ArchivePassword, destination),
                 QStringList{download.arg(shownPlace(closed.path())) + QLatin1Char('\n') + reason});
        QVERIFY(!m_passwordAsked);
        QCOMPARE(m_written, QStringList());
        QCOMPARE(QDir(closed.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(MessageCapture::linesOf(QtCriticalMsg), QStringList());
        const QStringList warnings = MessageCapture::linesOf(QtWarningMsg);
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings.at(0).startsWith(QStringLiteral("Warning: Review copy not saved: ")) &&
                     warnings.at(0).contains(closed.path()),
                 qPrintable(warnings.at(0)));
        QVERIFY2(warnings.at(1).startsWith(
                     QStringLiteral("Warning: Download not saved: the chosen folder takes no file: cannot create a "
                                    "file in ") +
                     closed.path()),
                 qPrintable(warnings.at(1)));
    }

    // The place that a refused save names stands whole on a line of its box,
    // in either direction: the box's lines break before or after it, never at
    // a hyphen of its name.
    void refusedPlaceStandsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }

    void refusedPlaceStandsWhole()
    {
        QFETCH(QString, language);
        const ClosedFolder closed(m_outside.filePath(QStringLiteral("closed-whole-") + language));
        if (!closed.unavailable().isEmpty())
            QSKIP(qPrintable(closed.unavailable()));
        const BrowserLanguage shown(language);
        QVERIFY(shown.ready());
        if (language == QLatin1String("ar"))
            QApplication::setLayoutDirection(Qt::RightToLeft);
        const auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        const QString destination =
            closed.path() + QStringLiteral("/E-20261217-100000000UTC-Screenshot-A4-of-the-page.pdf");
        const QString place = QDir::toNativeSeparators(destination);
        QStringList parted;
        QImage picture;
        DialogAnswer answer(destination);
        answer.onMessage = [&](QMessageBox* box) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label) {
                parted << QStringLiteral("no label");
                return;
            }
            const QString text = label->text();
            const QString joined = DisplayText::unbroken(place);
            const QString value = text.contains(joined) ? joined : place;
            const qsizetype at = text.indexOf(value);
            if (at < 0)
                parted << QStringLiteral("not shown: ") + text;
            const QList<int> starts =
                DrawnText::lineStarts(text, label->contentsRect().width(), QTextOption::WordWrap, label->font());
            for (const int start : starts) {
                if (at >= 0 && start > at && start < at + value.size())
                    parted << QStringLiteral("parted at %1 of %2 on a line %3 wide")
                                  .arg(start - at)
                                  .arg(place)
                                  .arg(label->contentsRect().width());
            }
            if (starts.size() < 2)
                parted << QStringLiteral("on one line: ") + text;
            picture = box->grab().toImage();
        };
        m_controller->saveFileAs(m_plain);
        QCOMPARE(answer.messages.size(), 1);
        QVERIFY2(parted.isEmpty(), qPrintable(parted.join(QLatin1Char('\n'))));
        QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_FOLDER)));
        picture.save(QStringLiteral(SCREENSHOT_FOLDER "/refused-place-%1.png").arg(language));
    }

    // A decrypted file written says which file, as an export does: the place
    // whole, in its left-to-right order inside the sentence of the window's
    // language; the log takes one Info line of what was written where, with
    // the log switch off too, as it takes each refusal.
    void unencryptedDownloadSaysWhatItWrote_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("written"); // %1: the place
        QTest::newRow("English") << "en"
                                 << "The unencrypted file was written to:\n%1";
        QTest::newRow("German") << "de"
                                << "Die unverschlüsselte Datei wurde gespeichert unter:\n%1";
        QTest::newRow("Arabic") << "ar"
                                << "كُتب الملف غير المشفّر في:\n%1";
    }

    void unencryptedDownloadSaysWhatItWrote()
    {
        QFETCH(QString, language);
        QFETCH(QString, written);
        const BrowserLanguage shown(language);
        QVERIFY(shown.ready());
        const QString destination = m_outside.filePath(QStringLiteral("written-%1.pdf").arg(language));
        const BrowserLogLines log;
        QCOMPARE(exportTo(m_archive, ArchivePassword, destination), QStringList());
        QCOMPARE(m_written, QStringList{written.arg(shownPlace(destination))});
        QCOMPARE(readBytes(destination), m_secret);
        const QStringList told = BrowserLogLines::lines().filter(QStringLiteral("Unencrypted download written"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("Info: ")), qPrintable(told.first()));
        QVERIFY2(told.first().contains(QStringLiteral("Unencrypted download written: %1 from %2 to %3 (")
                                           .arg(QStringLiteral("re:port?.pdf"), m_archive, destination)),
                 qPrintable(told.first()));
    }

    // The review lists the stored exchanges; a body saves as the stored bytes
    // under the URL's file name, or the fallback name; a cancelled dialog
    // writes nothing.
    void responseBodySaves()
    {
        TableViewModel* table = m_controller->rrModel();
        QVERIFY(table);
        QCOMPARE(table->rowCountReal(), 2);
        QCOMPARE(table->getProperty(0, 5), QStringLiteral("https://site.test/"));
        const QList<QObject*>& exchanges = m_controller->requestResponses();
        const int report = table->sourceRow(1);
        QCOMPARE(qobject_cast<RequestResponse*>(exchanges.at(report))->id(), 1u);

        const QString destination = m_outside.filePath(QStringLiteral("body.pdf"));
        {
            const BrowserLogLines log;
            DialogAnswer answer(destination);
            m_controller->saveRR(report);
            QCOMPARE(answer.proposed, QStringLiteral("report one.pdf"));
            QCOMPARE(answer.messages, QStringList());
            QCOMPARE(readBytes(destination), m_body);
            const QStringList told = BrowserLogLines::lines().filter(QStringLiteral("Review copy written"));
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().startsWith(QStringLiteral("Info: ")) &&
                         told.first().contains(QStringLiteral("the response body of ")) &&
                         told.first().contains(QStringLiteral(" to ") + destination),
                     qPrintable(told.first()));
        }
        {
            DialogAnswer answer(m_outside.filePath(QStringLiteral("root.bin")));
            m_controller->saveRR(table->sourceRow(0));
            QCOMPARE(answer.proposed, QStringLiteral("response-body.bin"));
            QCOMPARE(readBytes(m_outside.filePath(QStringLiteral("root.bin"))), QByteArray("root page"));
        }
        {
            DialogAnswer cancelled{QString()};
            m_controller->saveRR(report);
            QVERIFY(cancelled.saveDialogSeen);
            QCOMPARE(cancelled.messages, QStringList());
        }
    }

    // Positions outside the list and exchanges without a stored body say so
    // without a dialog.
    void responseBodyUnavailable()
    {
        QList<QObject*>& exchanges = m_controller->requestResponses();
        auto* unstored = new RequestResponse(9, QString(), 0, 1, QStringLiteral("GET"),
                                             QUrl(QStringLiteral("https://site.test/x.js")), QUrl(), QUrl(), 1, 2,
                                             QString(), QString(), m_controller.get());
        m_controller->rrModel()->beginEdit();
        exchanges.append(unstored);
        m_controller->rrModel()->endEdit();
        for (const int index : {-1, int(exchanges.size()), int(exchanges.indexOf(unstored))}) {
            DialogAnswer answer(m_outside.filePath(QStringLiteral("never.bin")));
            m_controller->saveRR(index);
            QTRY_COMPARE(answer.messages, QStringList{BodyUnavailable});
            QVERIFY(!answer.saveDialogSeen);
        }
        QVERIFY(!QFile::exists(m_outside.filePath(QStringLiteral("never.bin"))));
        m_controller->rrModel()->beginEdit();
        exchanges.removeOne(unstored);
        m_controller->rrModel()->endEdit();
        delete unstored;
    }

    // A whole HAR body saves at once; a captured prefix asks first, and Cancel
    // opens no dialog; a row without a body says so.
    void harResponseSaves()
    {
        const QByteArray entries =
            "[" +
            harEntry("https://har.test/whole.txt", {{"size", 10}, {"mimeType", "text/plain"}, {"text", "whole body"}}) +
            "," +
            harEntry("https://har.test/prefix.txt", {{"size", 20},
                                                     {"mimeType", "text/plain"},
                                                     {"text", "first part"},
                                                     {"_captureState", "captured-prefix"},
                                                     {"_capturedSize", 10},
                                                     {"_omittedBytes", 10},
                                                     {"_truncationReason", "body-limit"}}) +
            "," +
            harEntry("https://har.test/lost.txt",
                     {{"size", -1}, {"mimeType", "text/plain"}, {"_captureState", "storage-error"}}) +
            "]";
        const QString har = m_outside.filePath(QStringLiteral("review.har"));
        QVERIFY(writeBytes(har, R"({"log":{"version":"1.2","creator":{"name":"t","version":"1"},"entries":)" + entries +
                                    "}}"));
        auto* model = qobject_cast<HarReviewModel*>(m_controller->harReviewModel());
        QVERIFY(model);
        model->load(har);
        QTRY_VERIFY_WITH_TIMEOUT(!model->loading(), 60000);
        QVERIFY2(model->loaded(), qPrintable(model->errorString()));
        const auto rowOf = [model](const QString& tail) {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->get(row).value(QStringLiteral("url")).toString().endsWith(tail))
                    return row;
            }
            return -1;
        };
        const auto preview = [model](int row) {
            model->loadRawResponse(row);
            return QTest::qWaitFor([model] { return !model->rawResponseLoading(); }, 60000);
        };

        const int whole = rowOf(QStringLiteral("/whole.txt"));
        QVERIFY(preview(whole));
        {
            DialogAnswer answer(m_outside.filePath(QStringLiteral("whole.txt")));
            m_controller->saveHarRawResponse(whole);
            QCOMPARE(answer.proposed, QStringLiteral("whole.txt"));
            QCOMPARE(answer.messages, QStringList());
            QCOMPARE(readBytes(m_outside.filePath(QStringLiteral("whole.txt"))), QByteArray("whole body"));
        }
        {
            // A body that the file system takes only in part (a file size
            // limit, as a full disk) is not saved: nothing is left at the
            // place, and the message names it and why.
            const QString cut = m_outside.filePath(QStringLiteral("cut.txt"));
            DialogAnswer answer(cut);
            {
                TestSupport::FileSizeLimit limit(5);
                QVERIFY(limit.isSet());
                m_controller->saveHarRawResponse(whole);
            }
            QCOMPARE(answer.messages.size(), 1);
            const QString named =
                QStringLiteral("The HAR response body could not be saved to %1.\nReason: ").arg(shownPlace(cut));
            QVERIFY2(answer.messages.first().startsWith(named) &&
                         answer.messages.first().contains(QLatin1String("File too large")),
                     qPrintable(answer.messages.first()));
            QCOMPARE(QDir(m_outside.path()).entryList({QStringLiteral("cut.txt*")}, QDir::Files | QDir::Hidden),
                     QStringList());
        }
        {
            // A folder that takes no file is refused before the body is read,
            // the message naming that folder and why.
            const ClosedFolder closed(m_outside.filePath(QStringLiteral("closed-har")));
            if (closed.unavailable().isEmpty()) {
                DialogAnswer answer(closed.path() + QStringLiteral("/whole.txt"));
                m_controller->saveHarRawResponse(whole);
                const QString named = QStringLiteral("The HAR response body could not be saved to %1.\nReason: ")
                                          .arg(shownPlace(closed.path()));
                QCOMPARE(answer.messages.size(), 1);
                QVERIFY2(answer.messages.first().startsWith(named) && answer.messages.first().size() > named.size(),
                         qPrintable(answer.messages.first()));
                QCOMPARE(QDir(closed.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                         QStringList());
            }
        }

        const int prefix = rowOf(QStringLiteral("/prefix.txt"));
        QVERIFY(preview(prefix));
        const QString question = QStringLiteral(
            "This HAR contains only the captured prefix of the response body. The complete original response cannot "
            "be recovered from this HAR.\n\nMissing bytes: 10\nReason: body-limit");
        {
            DialogAnswer answer(m_outside.filePath(QStringLiteral("prefix.txt")));
            answer.choice = QMessageBox::Cancel;
            m_controller->saveHarRawResponse(prefix);
            QCOMPARE(answer.messages, QStringList{question});
            QVERIFY(!answer.saveDialogSeen);
        }
        {
            DialogAnswer answer(m_outside.filePath(QStringLiteral("prefix.txt")));
            answer.choice = QMessageBox::Save;
            m_controller->saveHarRawResponse(prefix);
            QCOMPARE(answer.messages, QStringList{question});
            QVERIFY(answer.saveDialogSeen);
            QCOMPARE(readBytes(m_outside.filePath(QStringLiteral("prefix.txt"))), QByteArray("first part"));
        }

        QVERIFY(preview(rowOf(QStringLiteral("/lost.txt"))));
        DialogAnswer answer(m_outside.filePath(QStringLiteral("lost.txt")));
        m_controller->saveHarRawResponse(rowOf(QStringLiteral("/lost.txt")));
        QTRY_COMPARE(answer.messages, QStringList{HarBodyUnavailable});
        QVERIFY(!answer.saveDialogSeen);
        model->clear();
    }

    // A text preview of the review is a copy of what the acquisition holds (a
    // download's summary its archive password): it lies in the review's own
    // folder, its owner's alone, and goes when the review's window closes,
    // as what ended reviews left went when it opened. Last: it closes the
    // review.
    void previewCopiesGoWithTheWindow()
    {
        const QString temp = m_storage->TempDirectory();
        QTRY_COMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).filter(QStringLiteral(".txt")),
                     QStringList());
        QVERIFY(!QFileInfo::exists(temp + QStringLiteral("/review-0123456789ab")));
        const QString summary = m_archive + QStringLiteral("-summary.json");
        const mode_t umask = ::umask(022);
        const QString copy = QUrl(m_controller->fixFileForWebEngine(summary)).toLocalFile();
        ::umask(umask);
        const QString folder = QFileInfo(copy).path();
        QCOMPARE(QFileInfo(folder).path(), temp);
        QVERIFY2(QFileInfo(folder).fileName().startsWith(QLatin1String("review-")), qPrintable(copy));
        QCOMPARE(readBytes(copy), readBytes(summary));
        QVERIFY(readBytes(copy).contains("Original File Name"));
        QCOMPARE(QFileInfo(copy).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QFileInfo(folder).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                               QFileDevice::WriteUser | QFileDevice::ExeUser);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral(".lock")));

        m_controller->endSession(0);
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // None is made once the window closed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Review file preview unavailable")));
        QCOMPARE(m_controller->fixFileForWebEngine(summary), QString());
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

int main(int argc, char* argv[])
{
    // The user's download folder of the dialogs lies in the test's own home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QApplication app(argc, argv);
    TestKalventReviewFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kalvent_review_files.moc"
