// The records that travel into and out of the acquisition database: the
// acquisition with its options and lists, the chain-of-custody event with its
// host look-up rule, evidence files, and captured HTTP exchanges.

#include "core/db/AcquisitionDatabase.h"
#include "core/db/TableAcquisitionMeta.h"
#include "core/records/Acquisition.h"
#include "core/records/Event.h"
#include "core/records/Evidence.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/RequestResponse.h"
#include "core/records/TimeStamp.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Checks the record classes on their own: defaults, setters and their change signals, copying,
// identifiers and the parsing of raw headers. Each test function builds its own objects, so there
// is no common set-up and the order of the functions does not matter. Signal spies count how often
// a setter reports a change, which shows whether equal or invalid values are filtered. Only
// openDbThatFails() opens a database, and only eventHostLookup() changes static state, which it
// sets back at its end.
class TestAcquisitionRecord : public QObject
{
    Q_OBJECT

private slots:
    void newAcquisition()
    {
        Acquisition acquisition;
        QVERIFY(acquisition.uid().startsWith(QLatin1String("A-")));
        QVERIFY(acquisition.uid().endsWith(QLatin1String("UTC")));
        // The prefix and ending alone would accept any text between them; IsIdentifier() checks
        // the value as a whole.
        QVERIFY(TimeStamp::IsIdentifier(Acquisition::Prefix, acquisition.uid()));
        QVERIFY(acquisition.doVideoRecording() && acquisition.doNetworkTraffic());
        QVERIFY(acquisition.doRealtimeEvidenceTimestamp() && acquisition.doRR());
        QVERIFY(!acquisition.doWhois() && !acquisition.doAutomaticScreenshots() && !acquisition.sendReportViaMail());
        QCOMPARE(acquisition.contentLanguage(), QStringLiteral("en-US"));
        QCOMPARE(acquisition.investigator(), QStringLiteral("<<Unknown>>"));
        // A new acquisition counts its secure-download choice as made. A loaded record can lack
        // it, which optionSetters() imitates.
        QVERIFY(acquisition.secureDownloadRecorded());
        QCOMPARE(acquisition.typeAsString(), QStringLiteral("Web Acquisition"));
        QVERIFY(acquisition.endedAtString().isEmpty());
        QVERIFY(acquisition.mailPassword());
        // Building an acquisition opens nothing; the database exists only after openDb().
        QVERIFY(acquisition.Database.isNull());
    }

    void typeAsString_data()
    {
        // Only type 3 looks at the mode: type 7 with "screen" falls back to the web text. The mode
        // is matched by case, so "Screen" gives the general "Screen Acquisition", the same as no
        // mode.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mobile") << 1 << ""
                                << "Mobile Acquisition";
        QTest::newRow("mail") << 2 << ""
                              << "Mail Acquisition";
        QTest::newRow("full screen") << 3 << "screen"
                                     << "Full Screen Acquisition";
        QTest::newRow("region") << 3 << "region"
                                << "Region Screen Acquisition";
        QTest::newRow("window") << 3 << "window"
                                << "App Window Acquisition";
        QTest::newRow("mode in capitals") << 3 << "Screen"
                                          << "Screen Acquisition";
        QTest::newRow("no mode") << 3 << ""
                                 << "Screen Acquisition";
        QTest::newRow("unknown type") << 7 << "screen"
                                      << "Web Acquisition";
    }

    void typeAsString()
    {
        QFETCH(int, type);
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        Acquisition acquisition;
        acquisition.setType(type);
        // With an empty mode the key is left out altogether, so "no mode" tests a missing entry
        // and not an empty one.
        if (!mode.isEmpty())
            acquisition.Meta.insert(TableAcquisitionMeta::ScreenCaptureMode, mode);
        QCOMPARE(acquisition.typeAsString(), expected);
    }

    void optionSetters()
    {
        Acquisition acquisition;
        QSignalSpy consent(&acquisition, &Acquisition::cookieConsentActionChanged);
        // Both values are out of range and are turned into 0. That is already the current value,
        // so no signal follows.
        acquisition.setCookieConsentAction(3);
        acquisition.setCookieConsentAction(-1);
        QCOMPARE(consent.count(), 0);
        acquisition.setCookieConsentAction(2);
        // Now 0 does differ from the stored 2, so the fallback is a real change: one signal for 2
        // and one for the return to 0.
        acquisition.setCookieConsentAction(3);
        QCOMPARE(acquisition.cookieConsentAction(), 0);
        QCOMPARE(consent.count(), 2);
        // Read by name through Qt's meta-object system, so a renamed property would fail only here
        // at run time, not when compiling.
        QCOMPARE(acquisition.property("_cookieConsentAction").toInt(), 0);

        // A loaded record without a recorded choice: setting false records it.
        QSignalSpy secure(&acquisition, &Acquisition::secureDownloadChanged);
        acquisition.setSecureDownloadRecorded(false);
        QCOMPARE(secure.count(), 1);
        // The value stays false, but the choice turns from unrecorded to recorded, and that alone
        // has to raise the signal. Comparing only the value would lose the user's explicit "no".
        // The repeat below changes neither and stays silent.
        acquisition.setSecureDownload(false);
        QCOMPARE(secure.count(), 2);
        QVERIFY(acquisition.secureDownloadRecorded());
        acquisition.setSecureDownload(false);
        QCOMPARE(secure.count(), 2);

        QSignalSpy name(&acquisition, &Acquisition::nameChanged);
        acquisition.setName("Shop");
        acquisition.setName("Shop");
        QCOMPARE(name.count(), 1);
    }

    void timesAndDuration()
    {
        Acquisition acquisition;
        QSignalSpy started(&acquisition, &Acquisition::startedAtChanged);
        // Times travel as text that holds milliseconds since 1970.
        acquisition.setStartedAtString("1700000000123");
        QCOMPARE(acquisition.startedAtMsec(), QStringLiteral("1700000000123"));
        acquisition.setStartedAtString("1700000000123");
        QCOMPARE(started.count(), 2); // stored without comparison
        // 90 * 60 is 5400 seconds, shown as "01:30:00".
        acquisition.setEndedAt(acquisition.startedAt().addSecs(90 * 60));
        QCOMPARE(acquisition.duration(), QStringLiteral("01:30:00"));
        // The flag overrides the calculation: both times are still set, yet the duration reads
        // zero.
        acquisition.setCorrupted(true);
        QCOMPARE(acquisition.duration(), QStringLiteral("00:00:00"));
        // Text that is no number is read as 0, so the start becomes the beginning of 1970 and not
        // an empty time.
        acquisition.setStartedAtString("not a number");
        QCOMPARE(acquisition.startedAtMsec(), QStringLiteral("0"));
    }

    void templateCopy()
    {
        // The constructor that takes a pointer carries over options, not identity. Type, mail user
        // and language are set to values other than the defaults here, so finding the defaults in
        // the copy proves that they were left behind.
        Acquisition source;
        source.setType(2);
        source.setMailUser("investigator@example.org");
        source.setSecureDownload(true);
        source.setSecureDownloadPassword("s3cret");
        source.setDoWhois(true);
        source.setCookieConsentAction(1);
        source.setI2pEnabled(true);
        source.setContentLanguage("de-DE");
        Acquisition copy(&source);
        QVERIFY(copy.Meta.isEmpty() && copy.Database.isNull());
        QCOMPARE(copy.type(), 0);
        QVERIFY(copy.mailUser().isEmpty());
        QCOMPARE(copy.contentLanguage(), QStringLiteral("en-US"));
        QVERIFY(copy.secureDownload() && copy.doWhois() && copy.i2pEnabled());
        QCOMPARE(copy.secureDownloadPassword(), QStringLiteral("s3cret"));
        QCOMPARE(copy.cookieConsentAction(), 1);
    }

    void listSetters()
    {
        Acquisition acquisition;
        QObject first;
        QObject second;
        QSignalSpy changed(&acquisition, &Acquisition::evidencesChanged);
        acquisition.setEvidences({&first, &second});
        // The same objects in the same order are no change; the swapped order below is one.
        acquisition.setEvidences({&first, &second});
        QCOMPARE(changed.count(), 1);
        acquisition.setEvidences({&second, &first});
        QCOMPARE(changed.count(), 2);
        // This object is already in the list. addEvidence() does not look for duplicates, so the
        // size grows to 3.
        acquisition.addEvidence(&first);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(acquisition.evidences().size(), 3);
    }

    void openDbThatFails()
    {
        QTemporaryDir folder;
        // A plain file sits where the later path needs a folder, so creating "file/sub" fails
        // whatever rights the user has.
        QFile blocker(folder.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Acquisition acquisition;
        acquisition.openDb(folder.filePath("A-DB.sqlite"), false);
        QVERIFY(acquisition.Database && acquisition.Database->isReady());
        // The label comes from the acquisition's own ID, not from the file name "A-DB.sqlite".
        QCOMPARE(acquisition.Database->label(), acquisition.uid());
        // A folder that cannot be made: the new database replaces the old one, not ready.
        acquisition.openDb(folder.filePath("file/sub/A-DB.sqlite"), true);
        QVERIFY(acquisition.Database);
        QVERIFY(!acquisition.Database->isReady());
        QVERIFY(acquisition.Database->lastError().startsWith(QLatin1String("unable to create database directory: ")));
    }

    void evidenceFile()
    {
        QTemporaryDir folder;
        const QString base = folder.filePath("A-1");
        QVERIFY(QDir().mkpath(base + "/Evidences"));
        const QString path = base + "/Evidences/page.source.mhtml";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        // Closed before the record is built, so that all three bytes are on disk when the size is
        // read.
        file.close();
        // An empty evidence ID asks for a new one; a given ID, as in "E-x" below, is kept
        // unchanged.
        const EvidenceFile evidence(path, base, Enums::EvidenceType::PageSource, QString());
        QVERIFY(TimeStamp::IsIdentifier(Evidence::Prefix, evidence.EvidenceId));
        // The base folder is cut off and the slash after it stays.
        QCOMPARE(evidence.RelativePath, QStringLiteral("/Evidences/page.source.mhtml"));
        QCOMPARE(evidence.FileName(), QStringLiteral("page.source.mhtml"));
        // Cut at the first dot, not the last: "page.source.mhtml" gives "page" and not
        // "page.source".
        QCOMPARE(evidence.FileNameWithoutExtension(), QStringLiteral("page"));
        QCOMPARE(evidence.fileInfo()->size(), 3);
        // The file does not lie under this base folder, so the relative path keeps the full path.
        const EvidenceFile elsewhere(path, "/nowhere", Enums::EvidenceType::PageSource, "E-x");
        QCOMPARE(elsewhere.RelativePath, path);
        QCOMPARE(elsewhere.EvidenceId, QStringLiteral("E-x"));
    }

    void eventStamps()
    {
        const Event event(Enums::EventType::Enviromental, "start", Enums::EvidenceType::Unknown);
        // 0 means not yet recorded; AddEvent() replaces it with the row number.
        QCOMPARE(event.id, 0);
        QCOMPARE(event.timeStamp.timeSpec(), Qt::UTC);
        // The display text has to come from the event's own time stamp; a second look at the clock
        // could differ from it.
        QCOMPARE(event.timeStampGUI, TimeStamp::ForGUIUTC(event.timeStamp, true));
        QCOMPARE(Enums::keyName(event.type), QStringLiteral("Enviromental"));
        QVERIFY(event.evidenceFile == nullptr);
    }

    // Host look-ups reveal the visited hosts to the system resolver: they run only
    // on a direct route, and never hold the interface thread.
    void eventHostLookup()
    {
        const QString url = QStringLiteral("http://localhost:8080/page");
        Event::setHostLookup(Event::HostLookup::Off);
        Event off(Enums::EventType::Browser, "visit", url, "", "", "", "", "", Enums::EvidenceType::Unknown);
        // The domain is read from the URL and needs no look-up, so it is filled in although
        // look-ups are off.
        QCOMPARE(off.domain, QStringLiteral("localhost"));
        QVERIFY(off.remoteIP.isEmpty());

        Event::setHostLookup(Event::HostLookup::DirectRoute);
        QString onWorker;
        // Off the interface thread the constructor may wait for the answer, so the address can be
        // read straight after construction, without an event loop.
        QThread* worker = QThread::create([&]() {
            Event event(Enums::EventType::Browser, "visit", url, "", "", "", "", "", Enums::EvidenceType::Unknown);
            onWorker = event.remoteIP;
        });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        QVERIFY2(onWorker == "127.0.0.1" || onWorker == "::1", qPrintable(onWorker));

        // On the interface thread the address arrives later, and is then at hand.
        Event first(Enums::EventType::Browser, "visit", url, "", "", "", "", "", Enums::EvidenceType::Unknown);
        // The address is put into the existing event later, while QTRY_VERIFY runs the event loop,
        // so the event has to stay alive until then.
        QTRY_VERIFY(!first.remoteIP.isEmpty());
        // No polling here: the answer fetched for the first event has to be there as soon as the
        // second is built.
        Event second(Enums::EventType::Browser, "visit", url, "", "", "", "", "", Enums::EvidenceType::Unknown);
        QCOMPARE(second.remoteIP, first.remoteIP);

        // Names under .invalid are reserved and never resolve. The event still has to be built at
        // once and carry its domain.
        Event unresolvable(Enums::EventType::Browser, "visit", "http://no-such-host.invalid/", "", "", "", "", "",
                           Enums::EvidenceType::Unknown);
        QCOMPARE(unresolvable.domain, QStringLiteral("no-such-host.invalid"));
        Event::setHostLookup(Event::HostLookup::Off);
    }

    void responseHeaders_data()
    {
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("contentType");
        // The expected " text/html" keeps its leading space: response values are returned just as
        // they follow the colon, whereas request values are trimmed.
        QTest::newRow("status line") << "HTTP/1.1 200 OK\nContent-Type: text/html"
                                     << "http/1.1"
                                     << "200"
                                     << " text/html";
        // The NUL is added as a QChar because inside a plain C string it would end the text and
        // drop the second header.
        QTest::newRow("NUL separated") << QStringLiteral("HTTP/2 404 Not Found") + QChar(u'\0') + "Content-Type: x/y"
                                       << "http/2"
                                       << "404"
                                       << " x/y";
        QTest::newRow("two words") << "HTTP/1.0 301"
                                   << "http/1.0"
                                   << "301"
                                   << "";
        // With a single word there is nothing to split, so it serves as both protocol and status.
        QTest::newRow("one word") << "garbage"
                                  << "garbage"
                                  << "garbage"
                                  << "";
    }

    void responseHeaders()
    {
        QFETCH(QString, headers);
        QFETCH(QString, protocol);
        QFETCH(QString, status);
        QFETCH(QString, contentType);
        RequestResponse exchange(1, "Accept:  text/html  \nX-Test: 1", 3, 0, "GET", QUrl("https://example.org/"),
                                 QUrl(), QUrl(), 0, 0, "", "");
        exchange.setResponseRawHeaders(headers);
        QVERIFY(!exchange.responseRawHeaders().contains(QChar(u'\0')));
        QCOMPARE(exchange.responseProtocol, protocol);
        QCOMPARE(exchange.statusCode(), status);
        // The caller has to pass the name in small letters and with its colon. The header itself
        // is written "Content-Type", yet asking for it in that form finds nothing, as the next
        // check shows.
        QCOMPARE(exchange.getResponseHeader("content-type:"), contentType);
        QVERIFY(exchange.getResponseHeader("Content-Type:").isEmpty());
        QCOMPARE(exchange.getRequestHeader("accept:"), QStringLiteral("text/html"));
    }

    void exchangeRecord()
    {
        // The last argument is the exchange key. Left empty, it is replaced by a generated key
        // that starts with a brace; the text "kept" further down is used as given.
        RequestResponse exchange(7, "", 16, 0, "POST", QUrl("https://example.org/"), QUrl(), QUrl(), 0, 0, "", "");
        QVERIFY(exchange.exchangeKey.startsWith(QLatin1Char('{')));
        QCOMPARE(exchange.requestResourceType(), QStringLiteral("Unknown type"));
        // -1 stands for none, both for the redirect position and for the row number, so 0 remains
        // a usable value.
        QCOMPARE(exchange.redirectIndex(), -1);
        QCOMPARE(exchange.storedRowId, -1);
        exchange.setRequestTimeStamp(0);
        // Moment 0 shows midnight, so the text is in UTC and does not depend on the time zone of
        // the machine.
        QCOMPARE(exchange.requestTimeStampGUI(), QStringLiteral("1970-01-01 00:00:00.000"));

        QSignalSpy body(&exchange, &RequestResponse::responseBodyChanged);
        QSignalSpy size(&exchange, &RequestResponse::responseBodySizeChanged);
        exchange.setResponseBody("abc");
        // The same body again raises neither signal; the size follows from the body and is not set
        // separately.
        exchange.setResponseBody("abc");
        QCOMPARE(body.count(), 1);
        QCOMPARE(size.count(), 1);
        QCOMPARE(exchange.responseBodySize(), 3);

        auto* earlier =
            new RequestResponse(6, "", 0, 0, "GET", QUrl("https://example.org/old"), QUrl(), QUrl(), 0, 0, "", "kept");
        QCOMPARE(earlier->exchangeKey, QStringLiteral("kept"));
        // This parent is a link between two records, not QObject ownership. Otherwise the delete
        // below would also destroy "exchange", which lives on the stack.
        exchange.setParent(earlier);
        QCOMPARE(exchange.parent(), earlier);
        delete earlier;
        // The link clears itself when the other record goes, so no dangling pointer stays behind.
        QVERIFY(exchange.parent() == nullptr);
    }
};

// The thread that runs this main is the interface thread in eventHostLookup(), and its event loop
// delivers the late address.
QTEST_GUILESS_MAIN(TestAcquisitionRecord)
#include "tst_acquisition_record.moc"
