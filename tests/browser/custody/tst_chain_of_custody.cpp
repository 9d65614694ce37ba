// The chain-of-custody writer: every event reaches the acquisition database,
// the "User-Activity" text table and "User-Activity.html"; an event that the
// database refuses leaves the model and no log; the logs of an acquisition
// that already has them are continued, never emptied.

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "shared/useractivity/Logger.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// A file that is missing or cannot be opened gives the same empty array as an empty file, so a
// check that must tell the two apart asks QFileInfo::exists instead.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An object handed to deleteLater() goes only when its DeferredDelete event is delivered.
// processEvents() alone does not deliver it while no event loop is running, so that event type is
// sent explicitly first.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs each private slot as a test and calls init() before every one, and before each data
// row too. The tests thus share only m_folder, while session and storage are new each time.
class TestChainOfCustody : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};

    QString textLog() const { return m_storage->ArtifactsSessionDirecotry() + QStringLiteral("/User-Activity"); }
    QString page() const { return m_storage->ArtifactsSessionDirecotry() + QStringLiteral("/User-Activity.html"); }

    // Each call opens the same database file again through a new object. With readOnly the file
    // must already exist, so a test that wants a refusing database first opens it once for
    // writing.
    QSharedPointer<AcquisitionDatabase> openDatabase(bool readOnly = false)
    {
        return AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), m_session->acquisitionId(), 0, readOnly);
    }

private slots:
    void init()
    {
        // m_folder lasts for the whole run, so each test gets its own acquisition id: the first is
        // A-20261217-100000001UTC, the next ends in 02UTC. Tests that count rows or lines rely on
        // finding no logs from an earlier test.
        static int counter = 0;
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        m_session->setAcquisitionId(QStringLiteral("A-20261217-1000000%1UTC").arg(++counter, 2, 10, QLatin1Char('0')));
        // The storage is built from the raw session pointer, so the session must be complete,
        // acquisition id included, before this line.
        m_storage = std::make_shared<Storage>(m_session.get(), m_folder.path(), true);
        m_route.setPublicIP(QStringLiteral("203.0.113.7"));
    }

    void everyEventReachesDatabaseAndBothLogs()
    {
        QDir evidence(m_storage->AcquisitionDirecotry());
        QVERIFY(evidence.mkpath(QStringLiteral("Evidences/E-1")));
        const QString filePath = evidence.filePath(QStringLiteral("Evidences/E-1/page.txt"));
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("page source");
        // Closing flushes the buffered bytes to disk. Without it the evidence file could be hashed
        // while it is still empty.
        file.close();

        // The model stands outside the inner block so that it outlives the writer. The end of that
        // block destroys the writer, and only then are the page's rows there to be checked.
        EventModel model;
        {
            ChainOfCustody writer(&m_route, m_storage, openDatabase(), m_session);
            // The flag is false, true and false over the three calls. All three events are
            // expected in the database and both logs, so its value must not keep an event out of
            // them.
            bool history = false;
            Event* first = model.CreateNew(
                new Event(Enums::EventType::System, QStringLiteral("Session started"), Enums::EvidenceType::Unknown));
            QVERIFY(writer.Add(first, history));
            auto* evidenceFile = new EvidenceFile(filePath, m_storage->AcquisitionDirecotry() + QLatin1Char('/'),
                                                  Enums::EvidenceType::Unknown, QStringLiteral("E-1"));
            // The description and URL are chosen to break careless output: "</script>" would end
            // the page's script element, and "%2" would be taken for a placeholder if the text
            // line were built by repeated arg() calls.
            Event* second = model.CreateNew(Enums::EventType::Browser, QStringLiteral("Saved </script> & source"),
                                            QStringLiteral("http://example.test/?q=%2&x=1"), {}, {}, {}, {}, {},
                                            evidenceFile, Enums::EvidenceType::Unknown);
            history = true;
            QVERIFY(writer.Add(second, history));
            Event* third = model.CreateNew(
                new Event(Enums::EventType::User, QStringLiteral("Comment | with bar"), Enums::EvidenceType::Unknown));
            history = false;
            QVERIFY(writer.Add(third, history));

            QCOMPARE(model.rowCount(), 3);
            QCOMPARE(model.eventAt(0), third); // newest first
            QCOMPARE(model.eventAt(2), first);
            // The size is 0 for a missing page as well as for an empty one, so this holds whether
            // or not the writer has already created the file.
            QCOMPARE(QFileInfo(page()).size(), 0); // the page is written at the end

            const QStringList lines =
                QString::fromUtf8(readAll(textLog())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // One header line and three events make four. The empty piece after the last newline
            // is dropped by the split.
            QCOMPARE(lines.size(), 4);
            QCOMPARE(lines.at(0), QStringLiteral("TimeStamp | Event Type | Event Description | URL | File Name | "
                                                 "SHA2_256 File Hash |"));
            // An event without URL and file still writes its three empty fields, so every line has
            // the same number of separators as the header.
            QCOMPARE(lines.at(1), QStringLiteral("%1 | System | Session started |  |  |  |").arg(first->timeStampGUI));
            const QString hash = evidenceFile->fileInfo()->hashInfo()->sha2_256();
            QVERIFY(!hash.isEmpty());
            // The URL in this pattern holds "%2" itself, so that placeholder is filled with the
            // text "%2". The arg() overload with several strings replaces all of them in one pass
            // and does not look at inserted text again, which leaves the URL as it was.
            QCOMPARE(lines.at(2),
                     QStringLiteral("%1 | Browser | Saved </script> & source | http://example.test/?q=%2&x=1 | "
                                    "%3 | %4 |")
                         .arg(second->timeStampGUI, QStringLiteral("%2"), evidenceFile->RelativePath, hash));
        }
        const QString database = m_storage->AcquisitionDbFile();
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT count(*) FROM ChainOfCustody;")),
                 QStringLiteral("3"));
        QVERIFY(SqliteProgram::run(database,
                                   QStringLiteral("SELECT group_concat(Event_Description, '/') FROM ChainOfCustody;"))
                    .contains(QStringLiteral("Saved </script> & source")));

        const QByteArray html = readAll(page());
        QVERIFY(!html.contains("</script> &"));
        QVERIFY(html.contains("\\u003c/script\\u003e \\u0026 source"));
        const QList<QStringList> rows = TestSupport::custodyPageRows(page());
        QCOMPARE(rows.size(), 3);
        // The page lists rows oldest first, the reverse of the model: index 1 is the second event
        // and index 2 the third. Within a row, field 1 is the event type and field 2 the
        // description.
        QCOMPARE(rows.at(1).at(2), QStringLiteral("Saved </script> & source"));
        QCOMPARE(rows.at(2).at(1), QStringLiteral("User"));
    }

    // The database refuses (read-only file): the row goes again, no log line.
    void refusedEventLeavesModelAndLogs()
    {
        openDatabase().reset(); // creates the file with its tables
        EventModel model;
        ChainOfCustody writer(&m_route, m_storage, openDatabase(true), m_session);
        // QPointer turns null when the event is destroyed, so the test can see the deletion
        // without touching a dangling pointer.
        QPointer<Event> event = model.CreateNew(
            new Event(Enums::EventType::System, QStringLiteral("Refused"), Enums::EvidenceType::Unknown));
        QCOMPARE(model.rowCount(), 1);
        bool history = true;
        QVERIFY(!writer.Add(event, history));
        QCOMPARE(model.rowCount(), 0);
        // The row is gone as soon as Add() returns, but the event object may live until its
        // deferred delete is handled. The pointer is therefore checked only after the flush.
        flushDeferredDeletes();
        QVERIFY(event.isNull());
        QVERIFY(!readAll(textLog()).contains("Refused"));
    }

    void writerWithoutRouteRefusesEveryEvent()
    {
        EventModel model;
        // The database is writable here, so the refusal comes from the missing route alone. The
        // refused event leaves the model in this case too, and a null event is turned down in the
        // same way.
        ChainOfCustody writer(nullptr, m_storage, openDatabase(), m_session);
        Event* event = model.CreateNew(
            new Event(Enums::EventType::System, QStringLiteral("No route"), Enums::EvidenceType::Unknown));
        bool history = false;
        QVERIFY(!writer.Add(event, history));
        QVERIFY(!writer.Add(nullptr, history));
        QCOMPARE(model.rowCount(), 0);
    }

    // A second session of the same acquisition continues both logs.
    void reopenedLogsAreContinued()
    {
        for (const QString& description : {QStringLiteral("first session"), QStringLiteral("second session")}) {
            EventModel model;
            // The writer is destroyed at the end of each pass, which writes the page. The second
            // pass therefore starts from finished logs, as a new session would.
            ChainOfCustody writer(&m_route, m_storage, openDatabase(), m_session);
            bool history = false;
            QVERIFY(writer.Add(
                model.CreateNew(new Event(Enums::EventType::System, description, Enums::EvidenceType::Unknown)),
                history));
        }
        const QString text = QString::fromUtf8(readAll(textLog()));
        // The header belongs to a new text log only; a continued log that wrote it again would
        // give 2 here.
        QCOMPARE(text.count(QStringLiteral("TimeStamp | Event Type")), 1);
        QVERIFY(text.contains(QStringLiteral("first session")));
        QVERIFY(text.contains(QStringLiteral("second session")));
        const QList<QStringList> rows = TestSupport::custodyPageRows(page());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(2), QStringLiteral("first session"));
    }

    // After the session the case manager continues both logs with its rows:
    // each log where the session left it, byte for byte and in its page's own
    // form, the rows last. A log that the session did not leave (a page it
    // never wrote, rows that cannot be read, no text log) stays as it is and
    // is named, and the other is still continued.
    void logsContinuedAfterTheSession_data()
    {
        // "left" names the state in which the session leaves its logs, and the test compares it
        // with the same literals. A value that no branch there knows acts like "written", so a new
        // row needs its own branch.
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("textContinued");
        QTest::addColumn<bool>("pageContinued");
        QTest::newRow("both written") << "written" << true << true;
        QTest::newRow("page of its own template") << "own template" << true << true;
        QTest::newRow("last line cut") << "cut line" << true << true;
        QTest::newRow("page never written") << "empty page" << true << false;
        QTest::newRow("rows unreadable") << "unreadable rows" << true << false;
        QTest::newRow("no text log") << "no text" << false << true;
    }

    void logsContinuedAfterTheSession()
    {
        QFETCH(QString, left);
        QFETCH(bool, textContinued);
        QFETCH(bool, pageContinued);
        {
            // The order of these objects matters, as they are destroyed in reverse: first the
            // logger, which writes its page while the working folder is still current, then the
            // guard, which goes back to the previous folder, and last the temporary folder, which
            // some systems cannot remove while it is current.
            QTemporaryDir working;
            const QString previous = QDir::currentPath();
            const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
            if (left == QLatin1String("own template")) {
                QDir::setCurrent(working.path());
                QVERIFY(TestSupport::writeBytes(working.filePath(QStringLiteral("User-Activity.html")),
                                                "<p>own</p><script>\nconst data = %%DATA%%;\n</script>\n"));
            }
            Logger session(m_storage);
            session.Log(
                Event(Enums::EventType::System, QStringLiteral("Session Closed"), Enums::EvidenceType::Unknown));
        }
        // The old content is read as an argument, before writeBytes() opens the file to replace
        // it. The added piece has no newline, like a line whose writing was interrupted.
        if (left == QLatin1String("cut line"))
            QVERIFY(TestSupport::writeBytes(textLog(), readAll(textLog()) + "2026-12-17 10:00:00.000 UTC | Sys"));
        if (left == QLatin1String("empty page"))
            QVERIFY(TestSupport::writeBytes(page(), {}));
        // The extra brace opens an object whose first member is an array, which is not valid JSON,
        // so the rows cannot be parsed although the data statement is still found.
        if (left == QLatin1String("unreadable rows"))
            QVERIFY(TestSupport::writeBytes(page(), readAll(page()).replace("const data = [", "const data = [{")));
        if (left == QLatin1String("no text"))
            QVERIFY(QFile::remove(textLog()));
        const QByteArray textBefore = readAll(textLog());
        const QByteArray pageBefore = readAll(page());
        const QList<QStringList> rowsBefore = TestSupport::custodyPageRows(page());

        const QString capture = m_storage->AcquisitionDirecotry() + QStringLiteral("/capture.pcapng");
        QVERIFY(TestSupport::writeBytes(capture, "traffic"));
        EvidenceFile file(capture, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::Log,
                          m_session->acquisitionId());
        const Event late(Enums::EventType::System, QStringLiteral("Finalized: capture.pcapng"), &file,
                         Enums::EvidenceType::Log);
        const Event note(Enums::EventType::Exception, QStringLiteral("PCAP Warning: late"),
                         Enums::EvidenceType::Unknown);
        QString error;
        // append() reports success only if both logs were continued. With no text log, for
        // example, the page still gets its rows but the result is false.
        QCOMPARE(Logger::append(*m_storage, {&late, &note}, &error), textContinued && pageContinued);
        // The path of the text log is also the beginning of the page's path, "User-Activity"
        // against "User-Activity.html". The space after it keeps a message about the page from
        // counting as one about the text log.
        QCOMPARE(error.contains(textLog() + QLatin1Char(' ')), !textContinued);
        QCOMPARE(error.contains(page()), !pageContinued);

        const QStringList lateRecord = LoggerBase::record(late);
        // Fields 4 and 5 are file name and hash. The evidence root was passed without a closing
        // slash, so the relative path keeps its leading one.
        QCOMPARE(lateRecord.mid(4),
                 (QStringList{
                     QStringLiteral("/capture.pcapng"),
                     QString::fromLatin1(QCryptographicHash::hash("traffic", QCryptographicHash::Sha256).toHex())}));
        const QByteArray lines = (LoggerText::line(lateRecord) + QLatin1Char('\n') +
                                  LoggerText::line(LoggerBase::record(note)) + QLatin1Char('\n'))
                                     .toUtf8();
        // Three outcomes: a missing text log is not created, a cut last line is first closed with
        // a newline so that the new record does not run into it, and a whole log simply gets the
        // two lines at its end.
        if (!textContinued)
            QVERIFY(!QFileInfo::exists(textLog()));
        else if (left == QLatin1String("cut line"))
            QCOMPARE(readAll(textLog()), textBefore + '\n' + lines);
        else
            QCOMPARE(readAll(textLog()), textBefore + lines);
        // A page that could not be continued must keep its exact bytes. The checks after this need
        // readable rows, so the test ends here.
        if (!pageContinued) {
            QCOMPARE(readAll(page()), pageBefore);
            return;
        }
        QCOMPARE(TestSupport::custodyPageRows(page()),
                 rowsBefore + (QList<QStringList>{lateRecord, LoggerBase::record(note)}));
        // Only the data statement changed.
        const auto withoutData = [](const QByteArray& bytes) {
            // The dot does not match a newline, so the pattern removes just the line with the data
            // statement. The rows must stay on one line for this comparison to work.
            return QString::fromUtf8(bytes).remove(QRegularExpression(QStringLiteral("const data = .*;\n")));
        };
        QCOMPARE(withoutData(readAll(page())), withoutData(pageBefore));
        // The working folder with the custom template is gone by now, so its paragraph can only
        // come from the page itself: append() keeps the page's form and does not load a template
        // anew.
        QCOMPARE(readAll(page()).contains("<p>own</p>"), left == QLatin1String("own template"));
    }

    // A worker waits until its event is a row; an event with a parent on a foreign
    // thread is refused and not deleted.
    void eventsFromOtherThreads()
    {
        EventModel model;
        Event* adopted = nullptr;
        QObject foreignParent;
        Event* refusedChild = nullptr;
        // A value that is not null, and is never dereferenced, so that the null found later must
        // have come from CreateNew().
        Event* refusedResult = reinterpret_cast<Event*>(1);
        QThread* worker = QThread::create([&] {
            adopted = model.CreateNew(
                new Event(Enums::EventType::Browser, QStringLiteral("from worker"), Enums::EvidenceType::Unknown));
        });
        worker->start();
        // QTRY_VERIFY keeps this thread's events running while it waits. The worker is blocked
        // until the model's thread has added the row, so a plain wait() here would leave both
        // threads waiting for each other.
        QTRY_VERIFY(worker->isFinished());
        delete worker;
        QVERIFY(adopted);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(adopted->parent(), &model);
        QCOMPARE(adopted->thread(), model.thread());

        QThread third;
        third.start();
        foreignParent.moveToThread(&third);
        // The order is needed: Qt does not move an object that has a parent, and accepts a parent
        // only from the same thread. The child is therefore moved first and attached afterwards.
        refusedChild = new Event(Enums::EventType::System, QStringLiteral("foreign"), Enums::EvidenceType::Unknown);
        refusedChild->moveToThread(&third);
        refusedChild->setParent(&foreignParent);
        QThread* caller = QThread::create([&] { refusedResult = model.CreateNew(refusedChild); });
        caller->start();
        QTRY_VERIFY(caller->isFinished());
        delete caller;
        QCOMPARE(refusedResult, nullptr);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(refusedChild->parent(), &foreignParent);     // left to its parent
        foreignParent.moveToThread(QThread::currentThread()); // not allowed from here: stays put
        // A QThread must not be destroyed while it runs, so it is stopped and awaited first.
        // foreignParent was declared earlier and is destroyed after the thread, taking
        // refusedChild with it.
        third.quit();
        third.wait();
    }

    // A summary that arrives later announces the changed file-name label of the
    // older rows of exactly that artifact.
    void summaryRefreshesOlderRows()
    {
        EventModel model;
        const QString artifact = m_folder.filePath(QStringLiteral("download.bin"));
        // Newest first, these end up below the summary as row 3 (first), row 2 (upper case) and
        // row 1 (last). Where paths are case-sensitive the upper-case file may not open, but its
        // row is needed all the same.
        for (const QString& path : {artifact, artifact.toUpper(), artifact}) {
            QFile(path).open(QIODevice::WriteOnly);
            model.CreateNew(
                Enums::EventType::Browser, QStringLiteral("download"), {}, {}, {}, {}, {}, {},
                new EvidenceFile(path, m_folder.path(), Enums::EvidenceType::Unknown, QStringLiteral("E-2")),
                Enums::EvidenceType::Unknown);
        }
        // The spy starts after the three older rows exist, so it counts only what the summary's
        // arrival announces.
        QSignalSpy changed(&model, &EventModel::dataChanged);
        const QString summary = artifact + QStringLiteral("-summary.json");
        QFile(summary).open(QIODevice::WriteOnly);
        model.CreateNew(Enums::EventType::Browser, QStringLiteral("summary"), {}, {}, {}, {}, {}, {},
                        new EvidenceFile(summary, m_folder.path(), Enums::EvidenceType::Unknown, QStringLiteral("E-2")),
                        Enums::EvidenceType::Unknown);
        QCOMPARE(changed.size(), 2); // rows 1 and 3; the upper-case path does not match
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().column(), int(EventModel::FileNameColumn));
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 3);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), (QList<int>{Qt::DisplayRole, Qt::ToolTipRole}));
    }

    // A template in the working folder wins when it holds the placeholder.
    void templateInWorkingFolder()
    {
        QTemporaryDir working;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(working.path());
        const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
        QFile custom(working.filePath(QStringLiteral("User-Activity.html")));
        QVERIFY(custom.open(QIODevice::WriteOnly));
        custom.write("<p>custom</p><script>\nconst data = %%DATA%%;\n</script>");
        custom.close();
        QVERIFY(LoggerHtml::templateText().contains(QStringLiteral("<p>custom</p>")));
        // The same file is rewritten without the placeholder. templateText() must look at it again
        // on this second call and fall back to the built-in page, because rows could not be put
        // into the custom one.
        QVERIFY(custom.open(QIODevice::WriteOnly | QIODevice::Truncate));
        custom.write("<p>no placeholder</p>");
        custom.close();
        QVERIFY(LoggerHtml::templateText().contains(QStringLiteral("User Activity Log - Chain of Custody")));
        QCOMPARE(LoggerHtml::dataText({}), QStringLiteral("[]"));
        // U+2028 is valid in JSON but ended a line in older JavaScript, which would break the
        // string literal, so it is escaped along with the angle brackets.
        QCOMPARE(LoggerHtml::dataText(QJsonArray{QStringLiteral("a\u2028<b>")}),
                 QStringLiteral("[\"a\\u2028\\u003cb\\u003e\"]"));
    }
};

// The guiless main creates a QCoreApplication, which the event delivery in these tests needs,
// without a display. The class is declared in a .cpp file, so its generated moc code has to be
// included below.
QTEST_GUILESS_MAIN(TestChainOfCustody)
#include "tst_chain_of_custody.moc"
