// The notices of a session whose traffic capture fails: a traffic store on a
// disk with less free space than its floor (the service setting, raised above
// what the test's disk has) stops writing at its first body; the chain of
// custody gets one Exception record with the time and the reason, the meta row
// keeps both, and the window is asked once for a notice; a capture failure
// that the case manager tells is recorded as it comes and asks for its own;
// each tab that is not captured is a notice, a record and a line of the meta
// row. In another language the notice says the program's sentence in it and
// quotes tshark's own words as they came; the record stays English.

#include "browser/controller/CaptureProblemNotices.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/library/Catalogues.h"
#include "core/records/Event.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/TimeStamp.h"
#include "core/services/ServiceSettings.h"
#include "core/traffic/RequestResponseBodyStore.h"
#include "core/util/DisplayText.h"
#include "core/util/StoredReasons.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

constexpr const char* AcquisitionId = "A-20261229-111500000UTC";

QSharedPointer<SessionInfo> acquisitionSession()
{
    auto session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
    session->setAcquisitionId(QLatin1String(AcquisitionId));
    return session;
}

// Each recorded event as "<type> <description>".
CaptureProblemNotices::RecordEvent recordInto(QStringList* recorded)
{
    return [recorded](Event* event) {
        *recorded << QStringLiteral("%1 %2%3")
                         .arg(int(event->type))
                         .arg(event->description,
                              event->url.isEmpty() ? QString() : QStringLiteral(" | ") + event->url);
        delete event;
    };
}

// The address of a download of the notices below.
constexpr char DownloadAddress[] = "https://files.example/get?name=table.tsv";

// The library's and the browser's catalogues of the language, installed while
// this lives; none for English.
class NoticeLanguage
{
public:
    explicit NoticeLanguage(const QString& language) : m_library(language, {QLatin1String(Catalogues::Library)})
    {
        m_ready = language == QLatin1String("en") || (m_library.missing().isEmpty() &&
                                                      m_browser.load(QLatin1String(Catalogues::Browser) + language,
                                                                     QStringLiteral(BROWSER_CATALOGUE_DIR)) &&
                                                      QCoreApplication::installTranslator(&m_browser));
    }
    ~NoticeLanguage() { QCoreApplication::removeTranslator(&m_browser); }
    NoticeLanguage(const NoticeLanguage&) = delete;
    NoticeLanguage& operator=(const NoticeLanguage&) = delete;
    bool ready() const { return m_ready; }

private:
    const InterfaceTranslators m_library;
    QTranslator m_browser;
    bool m_ready = false;
};

} // namespace

class TestCaptureProblemNotices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A floor a GiB above the disk's size: never met, whatever other
        // programs write or remove meanwhile.
        const qint64 floor = QStorageInfo(m_dir.path()).bytesTotal() + (qint64(1) << 30);
        const QString services = m_dir.filePath(QStringLiteral("services.json"));
        QVERIFY(TestSupport::writeBytes(
            services, QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::TrafficMinimumFreeBytes),
                                                 QString::number(floor)}})
                          .toJson()));
        qputenv(ServiceSettings::EnvironmentVariable, services.toUtf8());
    }

    void storeBelowItsFloorIsNamedOnce()
    {
        const QString path = m_dir.filePath(QStringLiteral("%1-DB.sqlite").arg(QLatin1String(AcquisitionId)));
        QSharedPointer<AcquisitionDatabase> database =
            AcquisitionDatabase::create(path, QLatin1String(AcquisitionId), 2, false);
        QVERIFY(database->isReady());
        const std::shared_ptr<RequestResponseBodyStore> store = database->trafficBodyStore();
        QVERIFY(store);
        QStringList recorded;
        CaptureProblemNotices notices(database, acquisitionSession(), recordInto(&recorded));
        notices.followStore(store);
        QSignalSpy messages(&notices, &CaptureProblemNotices::messageRequested);

        const QDateTime before = QDateTime::currentDateTimeUtc();
        for (const QString& id : {QStringLiteral("first"), QStringLiteral("second")})
            store->storeWholeBody({id, RequestResponseBodyStore::Direction::Response, 0, 0}, QString(), "body",
                                  QByteArray());
        store->flush();
        QVERIFY(messages.wait(20000));
        // A later stop is no second notice or record.
        notices.storeStopped(QDateTime::currentDateTimeUtc(), QStringLiteral("again"));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(recorded.size(), 1);
        const QRegularExpression note(
            QStringLiteral("^%1 Traffic store stopped writing at (\\S+ \\S+ UTC): not enough disk "
                           "space\\. Request and response bodies from "
                           "then on are not stored\\.$")
                .arg(int(Enums::EventType::Exception)));
        const QRegularExpressionMatch match = note.match(recorded.first());
        QVERIFY2(match.hasMatch(), qPrintable(recorded.first()));
        const QDateTime stopped = TimeStamp::FromCustody(match.captured(1));
        QVERIFY(stopped >= before && stopped <= QDateTime::currentDateTimeUtc());
        QVERIFY(messages.first().first().toString().contains(QLatin1String("not enough disk space")));

        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT TrafficStoreStopTime || ' ' || TrafficStoreStopReason "
                                                         "FROM AcquisitionMeta WHERE AcquisitionID = '%1';")
                                              .arg(QLatin1String(AcquisitionId))),
                 QStringLiteral("%1 not enough disk space").arg(stopped.toMSecsSinceEpoch()));
    }

    void tabsNotCapturedAreEachNamed()
    {
        const QString path = m_dir.filePath(QStringLiteral("tabs-DB.sqlite"));
        QSharedPointer<AcquisitionDatabase> database =
            AcquisitionDatabase::create(path, QLatin1String(AcquisitionId), 2, false);
        QVERIFY(database->isReady());
        QStringList recorded;
        CaptureProblemNotices notices(database, acquisitionSession(), recordInto(&recorded));
        QSignalSpy messages(&notices, &CaptureProblemNotices::messageRequested);
        const QDateTime first = QDateTime::fromString(QStringLiteral("2026-12-29T11:20:00.125Z"), Qt::ISODateWithMs);
        notices.tabNotCaptured(first, QStringLiteral("http://127.0.0.1:8080/next.html"),
                               QStringLiteral("the new window's DevTools target did not appear"));
        // A reason of several lines stays one line of the meta row.
        notices.tabNotCaptured(first.addSecs(60), QStringLiteral("about:blank"),
                               QStringLiteral("the page's DevTools\nconnection closed"));
        QCOMPARE(messages.count(), 2);
        // The address keeps its order in a right-to-left notice; the record keeps it plain.
        QVERIFY(messages.first().first().toString().contains(
            QStringLiteral("(\u2066http://127.0.0.1:8080/next.html\u2069)")));
        QCOMPARE(recorded,
                 QStringList({QStringLiteral("%1 Tab not captured from 2026-12-29 11:20:00.125 UTC "
                                             "(http://127.0.0.1:8080/next.html): the new window's DevTools target did "
                                             "not appear. Its requests and responses are not in the HAR.")
                                  .arg(int(Enums::EventType::Exception)),
                              QStringLiteral("%1 Tab not captured from 2026-12-29 11:21:00.125 UTC (about:blank): the "
                                             "page's DevTools\nconnection closed. Its requests and responses are not "
                                             "in the HAR.")
                                  .arg(int(Enums::EventType::Exception))}));
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT HarTabsNotCaptured FROM AcquisitionMeta WHERE "
                                                         "AcquisitionID = '%1';")
                                              .arg(QLatin1String(AcquisitionId))),
                 QStringLiteral("2026-12-29T11:20:00.125Z http://127.0.0.1:8080/next.html: the new window's DevTools "
                                "target did not appear\n2026-12-29T11:21:00.125Z about:blank: the page's DevTools "
                                "connection closed"));
    }

    // The case manager's word of a failed capture reads as one text in every
    // form: recorded in the chain of custody as it comes, in the words the
    // case manager looks for at the end (its own log and errors file hold the
    // same), logged as it is, and the notice's first paragraph, its time in
    // the window's form; each ends with its full stop, which tshark's own last
    // words lose. Whether the file held traffic by then decides which text.
    void captureFailureIsOneTextInEveryForm_data()
    {
        QTest::addColumn<bool>("captured");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("nothing captured")
            << false
            << QStringLiteral("PCAP Error: the system network traffic was not captured; the capture failed at "
                              "2026-12-29 11:20:01.123 UTC: tshark ended with exit code 1: You do not have permission "
                              "to capture on device \"any\".");
        QTest::newRow("ended early")
            << true
            << QStringLiteral("PCAP Error: the system network traffic capture ended early, at "
                              "2026-12-29 11:20:01.123 UTC: tshark ended with exit code 1: You do not have permission "
                              "to capture on device \"any\". The network traffic dump holds only the traffic until "
                              "then.");
    }

    void captureFailureIsOneTextInEveryForm()
    {
        QFETCH(bool, captured);
        QFETCH(QString, recorded);
        QStringList records;
        CaptureProblemNotices notices({}, {}, [&records](Event* event) {
            records << QStringLiteral("%1 %2").arg(Enums::keyName(event->type), event->description);
            delete event;
        });
        QSignalSpy messages(&notices, &CaptureProblemNotices::messageRequested);
        const QString reason =
            QStringLiteral("tshark ended with exit code 1: You do not have permission to capture on device \"any\"");
        const QDateTime failed = QDateTime::fromString(QStringLiteral("2026-12-29T11:20:01.123Z"), Qt::ISODateWithMs);
        QStringList warnings;
        {
            const MessageCapture log;
            notices.captureFailed({failed, reason, captured});
            warnings = MessageCapture::linesOf(QtWarningMsg);
        }
        QCOMPARE(records, QStringList{QStringLiteral("Exception ") + recorded});
        QCOMPARE(warnings, QStringList{QStringLiteral("Warning: ") + recorded});
        QCOMPARE(messages.count(), 1);
        const QString text = messages.first().first().toString();
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 2);
        // The time with its zone stays on one line: no plain space parts it.
        // It reads as the chain of custody's row, the one form of the moment.
        const QString time = QStringLiteral("2026-12-29 11:20:01.123 UTC");
        QVERIFY2(!paragraphs.first().contains(time), qPrintable(text));
        QVERIFY2(recorded.contains(time), qPrintable(recorded));
        QCOMPARE(DisplayText::withoutIsolates(paragraphs.first()).replace(QChar(0x00A0), u' '), recorded);
    }

    void captureFailureInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("German") << "de"
                                << "tshark wurde durch das Signal";
        QTest::newRow("Arabic") << "ar"
                                << "أنهت الإشارة";
    }

    void captureFailureInTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        const InterfaceTranslators library(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(library.missing().isEmpty());
        QTranslator browser;
        QVERIFY(browser.load(QLatin1String(Catalogues::Browser) + language, QStringLiteral(BROWSER_CATALOGUE_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&browser));
        QStringList records;
        CaptureProblemNotices notices({}, {}, [&records](Event* event) {
            records << event->description;
            delete event;
        });
        QSignalSpy messages(&notices, &CaptureProblemNotices::messageRequested);
        const QString words = QStringLiteral("Capturing stopped: device \"any\" went away");
        const QDateTime failed = QDateTime::fromString(QStringLiteral("2026-12-29T11:20:01.123Z"), Qt::ISODateWithMs);
        for (const QString& reason :
             {QStringLiteral("tshark was ended by signal 9 (SIGKILL) and wrote no error message"),
              QStringLiteral("tshark was ended by signal 15 (SIGTERM): ") + words})
            notices.captureFailed({failed, reason, false});
        QCoreApplication::removeTranslator(&browser);
        QCOMPARE(messages.count(), 2);
        const QString killed = messages.at(0).first().toString();
        const QString quoted = messages.at(1).first().toString();
        for (const QString& text : {killed, quoted}) {
            QVERIFY2(text.contains(sentence), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("ended by signal")) && !text.contains(QLatin1String("The network")),
                     qPrintable(text));
        }
        QVERIFY2(!killed.contains(QLatin1String("wrote no error message")), qPrintable(killed));
        QVERIFY2(quoted.contains(DisplayText::firstStrong(words)), qPrintable(quoted));
        // The notice says what the chain of custody's table shows of its record.
        for (qsizetype at = 0; at < records.size() && at < messages.size(); ++at)
            QCOMPARE(messages.at(at).first().toString().split(QStringLiteral("\n\n")).first(),
                     RecordTexts::shown(records.at(at)));
        // The chain of custody keeps the English.
        QCOMPARE(records.size(), 2);
        QVERIFY(records.at(0).startsWith(QLatin1String("PCAP Error: the system network traffic was not captured")));
        QVERIFY2(records.at(1).endsWith(QLatin1String("(SIGTERM): ") + words + QLatin1Char('.')),
                 qPrintable(records.at(1)));
    }

    // A capture that could not be stored is one text in every form, told once
    // per evidence: the chain of custody's Exception row (with the capture's
    // address where it has one) and the errors file's line in English, the
    // notice's first paragraph as the table shows the row in the window's
    // language: the program's words of the reason in it, the paths, names and
    // the system's words kept whole as they came, the sentence's full stop
    // after them; its advice follows the cause.
    void captureNotSavedIsOneTextToldOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("what");   // as stored
        QTest::addColumn<QString>("cause");  // "store", "cut" or "session"
        QTest::addColumn<QString>("words");  // of the notice, in the language
        QTest::addColumn<QString>("advice"); // its words in English; empty: the advice of another language
        const QString rightPageshot =
            QString::fromLatin1(CustodyText::RightSideCapture).arg(QLatin1String(CustodyText::PageshotCapture));
        const QString screenshot = QLatin1String(CustodyText::ScreenshotCapture);
        const QString download = QString::fromLatin1(CustodyText::DownloadedFileCapture)
                                     .arg(QStringLiteral("table.tsv"), QString::fromLatin1(DownloadAddress));
        const QString store = QStringLiteral("once the cause is fixed (free disk space, a folder that takes files)");
        QTest::newRow("English") << "en" << rightPageshot << "store"
                                 << "Capture Error: the page shot (right side) of evidence" << store;
        QTest::newRow("English cut transfer") << "en" << download << "cut"
                                              << "Capture Error: the downloaded file table.tsv ("
                                              << "try the download again";
        QTest::newRow("English session end") << "en" << download << "session"
                                             << "could not be saved: the session ended before the whole file arrived"
                                             << "";
        QTest::newRow("German") << "de" << rightPageshot << "store"
                                << "Seitenaufnahme (rechte Seite) des Beweismittels"
                                << "";
        QTest::newRow("German cut transfer") << "de" << download << "cut"
                                             << "Heruntergeladene Datei table.tsv ("
                                             << "";
        // The mirrored window shows the split view on the left: its side is named so.
        QTest::newRow("Arabic") << "ar" << rightPageshot << "store"
                                << "لقطة الصفحة الخاصة (الجانب الأيسر)"
                                << "";
        // The adjective agrees with the capture's word.
        QTest::newRow("Arabic screenshot") << "ar" << screenshot << "store"
                                           << "تعذّر حفظ لقطة الشاشة الخاصة بالدليل"
                                           << "";
        QTest::newRow("Arabic cut transfer") << "ar" << download << "cut"
                                             << "الملف المُنزَّل"
                                             << "";
        QTest::newRow("Arabic session end") << "ar" << download << "session"
                                            << "الملف المُنزَّل"
                                            << "";
    }

    void captureNotSavedIsOneTextToldOnce()
    {
        QFETCH(QString, language);
        QFETCH(QString, what);
        QFETCH(QString, cause);
        QFETCH(QString, words);
        QFETCH(QString, advice);
        const NoticeLanguage shownIn(language);
        QVERIFY(shownIn.ready());
        const QString errors = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt"));
        QStringList recorded;
        CaptureProblemNotices notices({}, {}, recordInto(&recorded), errors);
        QSignalSpy messages(&notices, &CaptureProblemNotices::messageRequested);
        const QString evidence = QStringLiteral("E-20270102-073428827UTC");
        const QString folder = QStringLiteral("/data/offline-profile/Evidences/%1").arg(evidence);
        const QString file = folder + QStringLiteral("/%1-Pageshot-Right-0001.png").arg(evidence);
        const QString system = QStringLiteral("Permission denied");
        const QString engine = QString::fromLatin1(StoredReason::InterruptReasonNamed)
                                   .arg(QStringLiteral("38"), QStringLiteral("SERVER_CONTENT_LENGTH_MISMATCH"));
        const bool download = cause != QLatin1String("store");
        const QString reason =
            cause == QLatin1String("cut") ? QString::fromLatin1(StoredReason::TransferEnded).arg(engine)
            : cause == QLatin1String("session")
                ? QString::fromLatin1(StoredReason::SessionEndedBy).arg(QLatin1String(CustodyText::CaseManagerGone))
                : QString::fromLatin1(StoredReason::CannotCreate)
                      .arg(file, QString::fromLatin1(StoredReason::CannotCreateFolder).arg(folder, system));
        using Advice = CaptureProblemNotices::Advice;
        const Advice given = cause == QLatin1String("cut")       ? Advice::TryAgain
                             : cause == QLatin1String("session") ? Advice::None
                                                                 : Advice::FixTheCause;
        const QString url = download ? QString::fromLatin1(DownloadAddress) : QString();
        QStringList warnings;
        {
            const MessageCapture log;
            QVERIFY(notices.captureNotSaved(evidence, what, reason, url, given));
            // Told once: a later failure of the same evidence is not told again.
            QVERIFY(!notices.captureNotSaved(evidence, what, QStringLiteral("another reason")));
            warnings = MessageCapture::linesOf(QtWarningMsg) + MessageCapture::linesOf(QtCriticalMsg);
        }
        QCOMPARE(notices.unsavedCaptures(), 1);

        const QString note =
            QStringLiteral("Capture Error: the %1 of evidence %2 could not be saved: %3.").arg(what, evidence, reason);
        QCOMPARE(recorded, QStringList{QStringLiteral("%1 %2%3")
                                           .arg(int(Enums::EventType::Exception))
                                           .arg(note, download ? QStringLiteral(" | ") + url : QString())});
        QCOMPARE(QString::fromUtf8(TestSupport::readBytes(errors)), note + QLatin1Char('\n'));
        // One line of the log, a warning.
        QCOMPARE(warnings, QStringList{QStringLiteral("Warning: ") + note});
        QCOMPARE(messages.count(), 1);
        const QStringList paragraphs = messages.first().first().toString().split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 2);
        // The table's text, with no break inside a value of one piece.
        QCOMPARE(paragraphs.first(), DisplayText::unbrokenValues(RecordTexts::shownWithValues(note)));
        QCOMPARE(DisplayText::withoutIsolates(paragraphs.first()),
                 RecordTexts::shown(note).remove(QChar(0x2068)).remove(QChar(0x2069)));
        const QString shown = DisplayText::withoutIsolates(paragraphs.first());
        QVERIFY2(shown.contains(words), qPrintable(paragraphs.first()));
        // The paths, names and the system's and engine's words as they came;
        // the program's own words in the language.
        QStringList kept{file, folder, system};
        if (cause == QLatin1String("cut"))
            kept = QStringList{QStringLiteral("table.tsv"), url, QStringLiteral("38"),
                               QStringLiteral("SERVER_CONTENT_LENGTH_MISMATCH")};
        else if (cause == QLatin1String("session"))
            kept = QStringList{QStringLiteral("table.tsv"), url};
        for (const QString& value : kept) {
            QVERIFY2(shown.contains(value), qPrintable(value + QStringLiteral(" in ") + shown));
            QVERIFY2(paragraphs.first().contains(DisplayText::firstStrong(
                         value.contains(QLatin1Char(' ')) ? value : DisplayText::unbroken(value))),
                     qPrintable(value + QStringLiteral(" not whole in ") + paragraphs.first()));
        }
        // The sentence ends after its last value, never inside it.
        QVERIFY2(paragraphs.first().endsWith(QStringLiteral("\u2069.")), qPrintable(paragraphs.first()));
        if (language != QLatin1String("en")) {
            for (const QString& gone : {QStringLiteral("cannot create"), QStringLiteral("could not be saved"),
                                        QStringLiteral("the transfer ended"), QStringLiteral("interrupt reason"),
                                        QStringLiteral("the session ended"), QStringLiteral("the case manager")})
                QVERIFY2(!shown.contains(gone), qPrintable(gone + QStringLiteral(" in ") + shown));
            QVERIFY2(!paragraphs.last().contains(QLatin1String("The evidence")), qPrintable(paragraphs.last()));
        } else {
            QVERIFY2(advice.isEmpty() ? !paragraphs.last().contains(QLatin1String("The session goes on"))
                                      : paragraphs.last().contains(advice),
                     qPrintable(paragraphs.last()));
        }
    }

    // An unattended capture of an address that did not load is one text in
    // every form, as one that could not be stored: the Exception row carrying
    // the address, the errors file's line and the log's warning in English,
    // the notice in the window's language with the address and the engine's
    // words as they came. Each is told, and counts among the session's
    // failed captures (its automatic close does not claim a completed one).
    void captureNotTakenIsOneTextInEveryForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("words"); // of the notice, in the language
        const QString screenshot = QLatin1String(CustodyText::ScreenshotCapture);
        const QString pageshot = QLatin1String(CustodyText::PageshotCapture);
        const QString certificate = QStringLiteral("net::ERR_CERT_AUTHORITY_INVALID (-202)");
        QTest::newRow("English certificate") << "en" << screenshot << certificate << "Capture Error: the screenshot of";
        QTest::newRow("English connection") << "en" << pageshot << "net::ERR_CONNECTION_REFUSED (-102)"
                                            << "could not be taken: the page did not load:";
        QTest::newRow("English without reason") << "en" << pageshot << ""
                                                << "the engine gave no reason.";
        QTest::newRow("German") << "de" << pageshot << certificate << "Seitenaufnahme";
        QTest::newRow("Arabic") << "ar" << screenshot << certificate << "لقطة الشاشة";
    }

    void captureNotTakenIsOneTextInEveryForm()
    {
        QFETCH(QString, language);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QFETCH(QString, words);
        const NoticeLanguage shownIn(language);
        QVERIFY(shownIn.ready());
        const QString errors =
            m_dir.filePath(QStringLiteral("not-taken-%1.txt").arg(QString::fromLatin1(QTest::currentDataTag())));
        QStringList recorded;
        CaptureProblemNotices notices({}, {}, recordInto(&recorded), errors);
        QSignalSpy messages(&notices, &CaptureProblemNotices::messageRequested);
        const QString address = QStringLiteral("https://127.0.0.1:8443/refused?a=1");
        QStringList warnings;
        {
            const MessageCapture log;
            notices.captureNotTaken(what, address, reason);
            warnings = MessageCapture::linesOf(QtWarningMsg) + MessageCapture::linesOf(QtCriticalMsg);
        }
        const QString note =
            QStringLiteral("Capture Error: the %1 of %2 could not be taken: the page did not load: %3.")
                .arg(what, address, reason.isEmpty() ? QStringLiteral("the engine gave no reason") : reason);
        QCOMPARE(recorded,
                 QStringList{QStringLiteral("%1 %2 | %3").arg(int(Enums::EventType::Exception)).arg(note, address)});
        QCOMPARE(QString::fromUtf8(TestSupport::readBytes(errors)), note + QLatin1Char('\n'));
        QCOMPARE(warnings, QStringList{QStringLiteral("Warning: ") + note});
        QCOMPARE(notices.unsavedCaptures(), 1);
        QCOMPARE(messages.count(), 1);
        const QStringList paragraphs = messages.first().first().toString().split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 2);
        QCOMPARE(paragraphs.first(), DisplayText::unbrokenValues(RecordTexts::shownWithValues(note)));
        const QString shown = DisplayText::withoutIsolates(paragraphs.first());
        QVERIFY2(shown.contains(words), qPrintable(shown));
        QVERIFY2(shown.contains(address), qPrintable(shown));
        if (!reason.isEmpty())
            QVERIFY2(shown.contains(reason), qPrintable(shown));
        if (language != QLatin1String("en")) {
            for (const QString& gone : {QStringLiteral("could not be taken"), QStringLiteral("did not load")})
                QVERIFY2(!shown.contains(gone), qPrintable(gone + QStringLiteral(" in ") + shown));
            QVERIFY2(!paragraphs.last().contains(QLatin1String("Nothing was captured")), qPrintable(paragraphs.last()));
        }
        // Each capture is told; the second counts too.
        notices.captureNotTaken(what, address, reason);
        QCOMPARE(notices.unsavedCaptures(), 2);
        QCOMPARE(recorded.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCaptureProblemNotices)
#include "tst_capture_problem_notices.moc"
