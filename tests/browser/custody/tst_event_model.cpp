// The chain-of-custody table: its cells, headers and roles, the column widths
// that the table views keep in it, its stored texts in the window's language,
// and its contract as an item model.

#include "browser/custody/EventModel.h"
#include "core/library/Catalogues.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTextTable.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QFontMetrics>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills an EventModel with events through CreateNew and checks what data, headerData and setData
// then answer. Evidence files are real files in one temporary folder that the test functions
// share, so hashes and relative paths come from the disk. The table-driven tests take their rows
// from the function of the same name ending in _data. The width tests send requests through
// setData under ColumnSizeRole and read the six columns back with widths(). The list below carries
// the item-model tester's complaints from a message handler to modelContract, since a handler is a
// plain function pointer and can hold no state.
QStringList g_modelTesterFailures;
// The handler that was active before modelContract installed its own; the collector passes
// messages on to it, and modelContract puts it back.
QtMessageHandler g_previousHandler = nullptr;

// Gathers the complaints instead of failing on them, so that modelContract can tell the one it
// allows from the rest afterwards.
void collectModelTesterFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // QAbstractItemModelTester logs under this category. Messages of other categories, or with
    // none, are left out of the list, so an unrelated warning cannot fail the contract test.
    if (context.category && QByteArray(context.category) == "qt.modeltest")
        g_modelTesterFailures << message;
    // Complaints are forwarded too, so they still appear in the test log next to the other output.
    g_previousHandler(type, context, message);
}

// Returns the path, or an empty string when the file cannot be opened or takes fewer bytes than
// given. The QFile closes on return, so the bytes are flushed before another reader opens the
// path.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Hashes the file with the system's tool, so the expected value does not come from the code under
// test.
QString sha256sum(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    process.waitForFinished(30000);
    // The output is the hash, then the file name. SHA-256 has 256 bits, four to a hex digit, which
    // makes 64 characters; the rest of the line is cut off.
    return QString::fromLatin1(process.readAllStandardOutput().left(64));
}

// Reads the widths through row 0, so the model needs at least one event: without rows the index is
// invalid and each width would read as 0.
QList<int> widths(const EventModel& model)
{
    QList<int> result;
    for (int column = 0; column < 6; ++column)
        result << model.data(model.index(0, column), EventModel::ColumnSizeRole).toInt();
    return result;
}

} // namespace

class TestEventModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Creates the parent folders and the file under m_folder, then describes it as a screenshot of
    // E-1, whatever the path says. The kind that matters to the model's event is passed to
    // CreateNew separately, as FileDownload is for the payload in downloadsShowTheirOriginalNames.
    EvidenceFile* evidenceFile(const QString& relative, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(relative);
        // QFile does not create folders, so the parent must exist before the write.
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, bytes);
        return new EvidenceFile(path, m_folder.path(), Enums::EvidenceType::Screenshot, QStringLiteral("E-1"));
    }

private slots:
    // The model keeps the item-model contract while events come and go. The one
    // complaint allowed is the views' width protocol: role 13, the size-hint role,
    // carries integers, not sizes.
    void modelContract()
    {
        EventModel model;
        // The list is global, so it is emptied before the tester can add to it.
        g_modelTesterFailures.clear();
        g_previousHandler = qInstallMessageHandler(collectModelTesterFailures);
        {
            // Warning mode logs a broken rule and goes on. The Fatal mode would abort at the width
            // complaint, which is expected here. The inner block destroys the tester before the
            // old handler returns, so its messages all reach the collector.
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
            Event* first = model.CreateNew(
                Enums::EventType::System, QStringLiteral("first"), QStringLiteral("https://a.test/"), {}, {}, {}, {},
                {}, evidenceFile(QStringLiteral("Evidences/E-1/a.png"), "a"), Enums::EvidenceType::Screenshot);
            model.CreateNew(new Event(Enums::EventType::User, QStringLiteral("second"), Enums::EvidenceType::Unknown));
            // `second` was put on top, so `first` is at row 1 by now: the discard concerns a row
            // that is not the newest, and row 0 is still there for the width change below.
            model.discardEvent(first);
            QVERIFY(!model.insertRows(0, 2));
            model.setData(model.index(0, 1), 120, EventModel::ColumnSizeRole);
        }
        // Restored before the checks, because a failing QVERIFY2 returns from the function at
        // once.
        qInstallMessageHandler(g_previousHandler);
        // The tester expects role 13 to convert to a QSize and names that type in its complaint; a
        // message without the word is a different broken rule and fails.
        for (const QString& failure : std::as_const(g_modelTesterFailures))
            QVERIFY2(failure.contains(QLatin1String("QSize")), qPrintable(failure));
    }

    // Row 0 is the newest event; inserting empty rows is refused and announced nowhere.
    void newestFirst()
    {
        EventModel model;
        // Counts the announcements. One per event gives 2, and the count must still be 2 after the
        // refused insertRows, since a view that heard of rows that do not exist would ask for
        // their data.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        Event* older =
            model.CreateNew(new Event(Enums::EventType::System, QStringLiteral("older"), Enums::EvidenceType::Unknown));
        Event* newer =
            model.CreateNew(new Event(Enums::EventType::System, QStringLiteral("newer"), Enums::EvidenceType::Unknown));
        QCOMPARE(model.eventAt(0), newer);
        QCOMPARE(model.eventAt(1), older);
        QCOMPARE(model.data(model.index(1, EventModel::DescriptionColumn)).toString(), QStringLiteral("older"));
        QCOMPARE(inserted.size(), 2);
        QVERIFY(!model.insertRows(0, 3));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(inserted.size(), 2);
    }

    void headers_data()
    {
        // Orientation goes through the table as an int, because the enum would have to be
        // registered as a metatype for a test column; headers() casts it back.
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("header");
        QTest::newRow("time") << 0 << int(Qt::Horizontal) << 0 << QVariant(QStringLiteral("TimeStamp"));
        QTest::newRow("type") << 2 << int(Qt::Horizontal) << 0 << QVariant(QStringLiteral("Type"));
        // The orientation makes no difference: section 2 is "Type" vertically as well.
        QTest::newRow("vertical type") << 2 << int(Qt::Vertical) << 0 << QVariant(QStringLiteral("Type"));
        QTest::newRow("file name") << 4 << int(Qt::Horizontal) << 0 << QVariant(QStringLiteral("FileName"));
        QTest::newRow("url") << 5 << int(Qt::Horizontal) << 0 << QVariant(QStringLiteral("URL"));
        // Role 3 is Qt::ToolTipRole. Headers answer it with an invalid QVariant, not with an empty
        // string.
        QTest::newRow("type tool tip") << 2 << int(Qt::Horizontal) << 3 << QVariant();
        // The columns are 0 to 5, so 6 is the first section outside and -1 the nearest on the
        // other side.
        QTest::newRow("past the columns") << 6 << int(Qt::Horizontal) << 0 << QVariant();
        QTest::newRow("negative") << -1 << int(Qt::Horizontal) << 0 << QVariant();
    }

    void headers()
    {
        QFETCH(int, section);
        QFETCH(int, orientation);
        QFETCH(int, role);
        QFETCH(QVariant, header);
        // The model has no events: header texts do not depend on rows.
        const EventModel model;
        QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), header);
    }

    // What each column shows and gives as tool tip.
    void cells()
    {
        EventModel model;
        const QHash<int, QByteArray> roles = model.roleNames();
        // The whole hash is compared, so a role added or renamed fails here. The numbers are Qt's
        // display, tool tip and size-hint roles; the last one is published under the name colSize.
        QCOMPARE(roles, (QHash<int, QByteArray>{{0, "display"}, {3, "tooltip"}, {13, "colSize"}}));

        EvidenceFile* file = evidenceFile(QStringLiteral("Evidences/E-1/E-1-Screenshot.png"), "image bytes");
        Event* event = model.CreateNew(Enums::EventType::Enviromental, QStringLiteral("ScreenShot taken (PNG)"),
                                       QStringLiteral("https://a.test/page"), QStringLiteral("https://b.test/"),
                                       QStringLiteral("agent"), {}, QStringLiteral("title"), {}, file,
                                       Enums::EvidenceType::Screenshot);
        QVERIFY(event);
        // Reads row 0, which is the newest event. After another CreateNew below, the same call
        // therefore reads the new event, not the screenshot.
        const auto cell = [&model](int column, int role = 0) { return model.data(model.index(0, column), role); };
        // The moment with its zone, to the millisecond.
        QCOMPARE(cell(0).toString(), TimeStamp::ForGUIUTC(event->timeStamp, true));
        // The cell already shows the full moment, so there is no tool tip, and the answer is an
        // invalid QVariant.
        QCOMPARE(cell(0, 3), QVariant());
        const QString hash = sha256sum(file->Path);
        // The tool tip gives the hash in full, while the cell shows the shortened form.
        QCOMPARE(cell(1, 3).toString(), hash);
        QCOMPARE(cell(1).toString(), file->fileInfo()->hashInfo()->sha2_256Truncated());
        // Guards the line above: it would also pass if the shortening returned the hash unchanged.
        QVERIFY(cell(1).toString() != hash);
        QCOMPARE(cell(2).toString(), QStringLiteral("Enviromental"));
        QCOMPARE(cell(2, 3), QVariant());
        QCOMPARE(cell(3).toString(), QStringLiteral("ScreenShot taken (PNG)"));
        // From the acquisition folder's first folder, without the separator
        // that the stored relative path keeps ("/Evidences/...").
        QCOMPARE(file->RelativePath, QStringLiteral("/Evidences/E-1/E-1-Screenshot.png"));
        QCOMPARE(cell(4).toString(), QStringLiteral("Evidences/E-1/E-1-Screenshot.png"));
        QCOMPARE(cell(4, 3).toString(), cell(4).toString());
        // An event of both views names both pages.
        QCOMPARE(cell(5).toString(), QStringLiteral("https://a.test/page, https://b.test/"));
        QCOMPARE(cell(5, 3).toString(), cell(5).toString());
        // An invalid index answers the number 0 even for the display role. The next line shows the
        // other case: a valid index with a role that the model does not serve answers an invalid
        // QVariant.
        QCOMPARE(cell(6), QVariant(0)); // outside the table: an invalid index
        QCOMPARE(cell(3, Qt::EditRole), QVariant());

        // A user-agent event shows its user agent in the file column, file or not.
        model.CreateNew(Enums::EventType::Browser, QStringLiteral("User agent changed"), {}, {},
                        QStringLiteral("Mozilla/5.0 test"), {}, {}, {},
                        evidenceFile(QStringLiteral("Evidences/E-1/ua.txt"), "x"), Enums::EvidenceType::UA);
        QCOMPARE(cell(4).toString(), QStringLiteral("Mozilla/5.0 test"));
        // The user agent replaces the file's path but not its hash, which is still taken from
        // ua.txt.
        QCOMPARE(cell(1).toString().isEmpty(), false);

        // No file: no hash, no file name.
        model.CreateNew(new Event(Enums::EventType::User, QStringLiteral("note"), Enums::EvidenceType::Unknown));
        QCOMPARE(cell(1).toString(), QString());
        QCOMPARE(cell(1, 3).toString(), QString());
        QCOMPARE(cell(4).toString(), QString());
    }

    // The event's type and description read in the window's language, their
    // values (an address, tshark's own words) as stored; the event keeps its
    // English, which the chain of custody stores.
    void storedTextsInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<QString>("shown");
        // The final full stop belongs to the sentence, not to the last value: the expected German
        // text ends in "%2." and the value inside it is "No such device" without the stop.
        const QString note = QStringLiteral("PCAP Error: the system network traffic was not captured; the capture "
                                            "failed at 2026-12-29T11:20:01.123Z: tshark ended with exit code 1: No "
                                            "such device.");
        QTest::newRow("de page load") << "de" << int(Enums::EventType::Browser) << "Page load succeeded"
                                      << "Browser"
                                      << "Seite erfolgreich geladen";
        QTest::newRow("de user") << "de" << int(Enums::EventType::User) << "User pressed Screenshot"
                                 << "Benutzer"
                                 << "Benutzer hat „Bildschirmfoto“ gedrückt";
        // The expected text is built from the inside out: the exit code and tshark's words are
        // wrapped, put into the tshark sentence, and that sentence is wrapped again as %2 of the
        // outer one. Using the same helpers as the program keeps the comparison exact, including
        // whatever the wrapping adds around a value.
        QTest::newRow("de capture failure")
            << "de" << int(Enums::EventType::Exception) << note << "Ausnahme"
            << QStringLiteral("PCAP-Fehler: Der System-Netzwerkverkehr wurde nicht mitgeschnitten; der Mitschnitt "
                              "schlug um %1 fehl: %2.")
                   // The moment as the notices write it.
                   .arg(RecordTexts::shownMoment(
                            QDateTime::fromString(QStringLiteral("2026-12-29T11:20:01.123Z"), Qt::ISODateWithMs)),
                        DisplayText::firstStrong(QStringLiteral("tshark endete mit dem Exit-Code %1: %2")
                                                     .arg(DisplayText::firstStrong(QStringLiteral("1")),
                                                          DisplayText::firstStrong(QStringLiteral("No such device")))));
        QTest::newRow("ar page load") << "ar" << int(Enums::EventType::Browser) << "Page load succeeded"
                                      << "المتصفح"
                                      << "نجح تحميل الصفحة";
        // The stored text splits into a known beginning and two values. The beginning is
        // translated, and DE and the address are wrapped separately, unchanged.
        QTest::newRow("ar address") << "ar" << int(Enums::EventType::System) << "Exit Country: DE: 10.0.0.1"
                                    << "النظام"
                                    << QStringLiteral("بلد الخروج: %1: %2")
                                           .arg(DisplayText::firstStrong(QStringLiteral("DE")),
                                                DisplayText::firstStrong(QStringLiteral("10.0.0.1")));
        // A description that matches no entry is shown as stored, while the type beside it is
        // still translated.
        QTest::newRow("ar unknown text") << "ar" << int(Enums::EventType::Exception) << "Something the table lacks"
                                         << "استثناء"
                                         << "Something the table lacks";
    }

    void storedTextsInTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(QString, stored);
        QFETCH(QString, shownType);
        QFETCH(QString, shown);
        // A named local, so it lives until the function ends and covers the data() calls below; a
        // temporary would be gone after this statement.
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        // Stops here when a catalogue is not found, so that case is not mistaken for a wrong
        // translation further down.
        QVERIFY(translators.missing().isEmpty());
        EventModel model;
        Event* event = model.CreateNew(new Event(Enums::EventType(type), stored, Enums::EvidenceType::Unknown));
        QVERIFY(event);
        QCOMPARE(model.data(model.index(0, EventModel::TypeColumn)).toString(), shownType);
        QCOMPARE(model.data(model.index(0, EventModel::DescriptionColumn)).toString(), shown);
        // Checked after the cells were read: showing a translation must not write it back into the
        // event.
        QCOMPARE(event->description, stored);
    }

    // A downloaded file shows its folder and its display name, once its summary
    // records the original name; the older row is announced when the summary comes.
    void downloadsShowTheirOriginalNames()
    {
        EventModel model;
        // The stamp is made once and used three times: in the stored name, in the summary and in
        // the expected display name.
        const QString stamp = DownloadedFileNaming::nextTimestamp(m_folder.path());
        const QString stored = DownloadedFileNaming::shortFileName(stamp, QStringLiteral("report.pdf"));
        EvidenceFile* payload = evidenceFile(QStringLiteral("Evidences/E-2/Downloads/") + stored, "%PDF-1.4");
        model.CreateNew(Enums::EventType::System, QStringLiteral("File downloaded"), {}, {}, {}, {}, {}, {}, payload,
                        Enums::EvidenceType::FileDownload);
        // Without a summary the original name is unknown, so the row shows the short stored name.
        QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("Evidences/E-2/Downloads/") + stored);

        const QString summary =
            payload->fileInfo()->saveSummaryJson(payload->Path, QString(), nullptr, false, {}, {}, {}, {}, false);
        QVERIFY(!summary.isEmpty());
        // Must come before the summary's event is created: the model has to find the original name
        // in the summary when that event arrives, which is when it announces the older row.
        QVERIFY(DownloadedFileNaming::enrichSummary(summary, QStringLiteral("report.pdf"), stamp));
        // Set up after the payload's event, so it counts changes caused by the summary's event
        // alone.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.CreateNew(Enums::EventType::System, QStringLiteral("Evidence summary saved (JSON)"), {}, {}, {}, {}, {},
                        {}, new EvidenceFile(summary, m_folder.path(), Enums::EvidenceType::Summary, "E-2"),
                        Enums::EvidenceType::Summary);
        QCOMPARE(changed.size(), 1);
        // The payload moved from row 0 to row 1 when the summary's event was added. The change
        // must name its new place, or the views would repaint the wrong row.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 4));
        QCOMPARE(model.data(model.index(1, 4)).toString(), "Evidences/E-2/Downloads/" + stamp + "-report.pdf");
        // The summary's own row gets the display name too, with its own ending kept.
        QCOMPARE(model.data(model.index(0, 4)).toString(),
                 "Evidences/E-2/Downloads/" + stamp + "-report.pdf-summary.json");
    }

    // The widths the views keep: the last column takes up every change and keeps
    // its minimum; a column still at -1 is not set; the stored -1 of the last
    // column takes part in the first sum.
    void columnWidths()
    {
        EventModel model;
        QCOMPARE(model.data(model.index(0, 3), EventModel::ColumnSizeRole), QVariant(0)); // no rows: invalid index
        QCOMPARE(model.data(QModelIndex(), Qt::DisplayRole), QVariant(0));
        model.CreateNew(new Event(Enums::EventType::System, QStringLiteral("row"), Enums::EvidenceType::Unknown));
        // Columns 3 and 5 start at -1. The first stays that way, the last gets a real width with
        // the first accepted change.
        QCOMPARE(widths(model), (QList<int>{170, 70, 70, -1, 350, -1}));

        // The steps build on each other: each expected list is the state from which the next step
        // starts. A changed column and the last one share their sum, so from the start, with the
        // last column's -1 counted, the widths without column 3 add up to 659 throughout.
        struct Step
        {
            int column;
            int requested;
            QList<int> expected;
        };
        // In the third step columns 4 and 5 hold 350 + 50 = 400; 100 is granted and 300 is left
        // for the last. In the fifth, 70 + 320 = 390 cannot give 800, so column 2 gets 390 - 50 =
        // 340.
        const QList<Step> steps{
            {3, 200, {170, 70, 70, -1, 350, -1}}, // an automatic column stays automatic
            {0, 200, {119, 70, 70, -1, 350, 50}}, // 170 + (-1) - 50
            {4, 100, {119, 70, 70, -1, 100, 300}}, {1, 20, {119, 50, 70, -1, 100, 320}}, // the minimum
            {2, 800, {119, 50, 340, -1, 100, 50}}, // the last column keeps its minimum
            {5, 200, {119, 50, 340, -1, 100, 50}}, // the last column itself
            {4, 30, {119, 50, 340, -1, 50, 100}},
        };
        for (const Step& step : steps) {
            // setData returns true also where the widths stay as they are, as for columns 3 and 5;
            // the widths, not the result, show what happened.
            QVERIFY(model.setData(model.index(0, step.column), step.requested, EventModel::ColumnSizeRole));
            QCOMPARE(widths(model), step.expected);
        }
        // Refused and without effect: widths change under ColumnSizeRole, not under the display or
        // edit role.
        QVERIFY(!model.setData(model.index(0, 0), 400, Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(0, 0), 400, Qt::EditRole));
        QCOMPARE(widths(model), steps.last().expected);
    }

    // -1 fits a column to the text of its chosen row: the longest file path, the
    // type name that sorts last; the time column asks for 1000.
    void autoFit()
    {
        EventModel empty;
        // Without events there is no text to measure and the index is invalid, yet the request is
        // accepted.
        QVERIFY(empty.setData(empty.index(0, 4), -1, EventModel::ColumnSizeRole));

        EventModel model;
        // The longer path belongs to the older event and so to row 1, while the fit is asked for
        // through row 0. This shows that the whole column is searched, not the row of the index.
        const QString longer = QStringLiteral("Evidences/E-1/longer-name.png");
        model.CreateNew(Enums::EventType::System, QStringLiteral("a"), {}, {}, {}, {}, {}, {},
                        evidenceFile(longer, "x"), Enums::EvidenceType::Screenshot);
        model.CreateNew(Enums::EventType::Browser, QStringLiteral("b"), {}, {}, {}, {}, {}, {},
                        evidenceFile(QStringLiteral("Evidences/E-1/s.png"), "y"), Enums::EvidenceType::Screenshot);
        QVERIFY(model.setData(model.index(0, 4), 100, EventModel::ColumnSizeRole));
        // 350 + (-1) = 349 is shared by columns 4 and 5: 100 for the one, 249 for the other.
        QCOMPARE(widths(model), (QList<int>{170, 70, 70, -1, 100, 249}));
        // Must be the font that the model measures with, otherwise the expected widths differ from
        // the fitted ones.
        const QFontMetrics metrics(QFont(QStringLiteral("times"), 11));

        QVERIFY(model.setData(model.index(0, 4), -1, EventModel::ColumnSizeRole));
        const int fit = std::max(metrics.horizontalAdvance(longer), 50);
        // Makes sure that the simple sum below holds: from 299 on, less than 50 of the 349 would
        // be left and the last column's minimum would cut the fit.
        QVERIFY(fit < 299);
        QCOMPARE(widths(model).at(4), fit);
        QCOMPARE(widths(model).at(5), 349 - fit);

        // Read again before each fit, because the previous one changed the last column.
        int last = widths(model).at(5);
        QVERIFY(model.setData(model.index(0, 2), -1, EventModel::ColumnSizeRole));
        const int type = std::max(metrics.horizontalAdvance(QStringLiteral("System")), 50);
        // The text width depends on the installed fonts, so both outcomes are allowed for. With a
        // fit of 200 above, the last column has 149; a type width of 50 then leaves 169, and the
        // type column gets its 50.
        QCOMPARE(widths(model).at(2), 70 + last - type < 50 ? 70 + last - 50 : type);

        last = widths(model).at(5);
        QVERIFY(model.setData(model.index(0, 0), -1, EventModel::ColumnSizeRole));
        // Here the minimum decides: the last column has at most 319 by now, and 170 + 319 is far
        // below 1000, so the time column gets the sum less 50.
        QCOMPARE(widths(model).at(0), 170 + last - 1000 < 50 ? 170 + last - 50 : 1000);
        QVERIFY(model.setData(model.index(0, 3), -1, EventModel::ColumnSizeRole));
        // The automatic column accepts the request and stays automatic.
        QCOMPARE(widths(model).at(3), -1);
    }
};

// Creates a GUI application object, which QFont and QFontMetrics in autoFit need; the guiless
// variant would not do.
QTEST_MAIN(TestEventModel)
#include "tst_event_model.moc"
