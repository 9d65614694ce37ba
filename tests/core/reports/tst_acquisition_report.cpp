// The acquisition report drawn for fixture acquisitions and read back with
// poppler-utils and qpdf: page size and totals, sections per acquisition type,
// the evidence list's pages, previews, hashes, video blocks and downloads.

#include "ReportTestSupport.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/reports/ReportWrapping.h"
#include "tests/support/SqliteProgram.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QVariantMap>

using namespace ReportTest;

namespace {

// One plain colour is enough: webAcquisition() tells the previews apart by their width and height
// alone.
QImage solidImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image;
}

// Entries of the evidence list on each list page, counted by a text each entry shows once.
QList<int> entriesPerListPage(const QStringList& pages, const QString& marker)
{
    // A page counts as a list page when it shows the heading. One with the heading but no marker
    // adds 0, one without the heading adds nothing, so the result fixes the number of list pages
    // as well as their filling: {2, 2, 1} means three pages with five entries.
    QList<int> counts;
    for (const QString& page : pages) {
        if (page.contains(QLatin1String("LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:")))
            counts << int(page.count(marker));
    }
    return counts;
}

// Builds the JSON summary that stands beside a downloaded video. The title sits two levels down,
// under "YT-DLP Information" and "Metadata"; the video's URL has a section of its own, which is
// left out altogether when no URL is given, so that a test can cover both shapes.
QByteArray downloadSummary(const QString& fileName, const QJsonObject& metadata, const QString& videoUrl = QString())
{
    QJsonObject root{{QStringLiteral("File information"), QJsonObject{{QStringLiteral("File Name"), fileName}}}};
    if (!videoUrl.isEmpty())
        root.insert(QStringLiteral("Web Information"), QJsonObject{{QStringLiteral("Video URL"), videoUrl}});
    root.insert(QStringLiteral("YT-DLP Information"), QJsonObject{{QStringLiteral("Metadata"), metadata}});
    return QJsonDocument(root).toJson();
}

// Writes the row with the outside SQLite program and not through the fixture's own connection, so
// the test must have called openDatabase() first for the table to exist. The type marks the row as
// a download that belongs to the evidence of this uid; an empty sha256 makes a download without a
// digest, which videoBlocks() uses.
bool insertDownload(const Acquired& fixture, const QString& uid, const QString& fileName, const QString& sha256)
{
    bool ok = false;
    SqliteProgram::run(fixture.databasePath(),
                       QStringLiteral("INSERT INTO Evidence (Evidence_ID, Type, FileName, FilePath, SHA2_256, URL) "
                                      "VALUES ('%1', 'FileDownloadAsPartOfEvidence', '%2', 'Evidences/%1/%2', '%3', "
                                      "'https://video.test/watch');")
                           .arg(uid, fileName, sha256),
                       &ok);
    return ok;
}

// A row of the fixture's chain of custody of the type, with the description.
bool insertCustodyRow(const Acquired& fixture, const QString& type, const QString& description)
{
    bool ok = false;
    // Inside an SQL text a single quote is written as two. Without the doubling, a description
    // with an apostrophe would end the text early and the insert would fail.
    SqliteProgram::run(fixture.databasePath(),
                       QStringLiteral("INSERT INTO ChainOfCustody (Event_Type, Event_Description) VALUES ('%1', '%2');")
                           .arg(type, QString(description).replace(QLatin1Char('\''), QStringLiteral("''"))),
                       &ok);
    return ok;
}

// The page of the report that holds the text, or an empty text.
QString pageWith(const QStringList& pages, const QString& text)
{
    for (const QString& page : pages) {
        if (page.contains(text))
            return page;
    }
    return QString();
}

// The words of a value that a line may end after: what lies between spaces, slashes and semicolons.
QStringList valueWords(const QString& value)
{
    // A run of separators counts as one, so "10.0; Win64" gives two words and no empty one between
    // them. "Gecko/20100101" gives two words as well, since a line may end after the slash.
    return value.split(QRegularExpression(QStringLiteral("[ /;]+")), Qt::SkipEmptyParts);
}

// The text of the report of an acquisition with the packet capture on or off,
// its HAR on, and these meta values; empty when it was not made.
QString networkReportText(bool capturing, const QVariantMap& meta)
{
    // Type 0 is a web acquisition, the one whose report has the network section. The line breaks
    // of the PDF are folded into single spaces, so that a sentence can be searched for in one
    // piece however the page wrapped it.
    Acquired fixture(0);
    fixture.acquisition.setDoNetworkTraffic(capturing);
    fixture.acquisition.setDoApplicationNetworkHar(true);
    for (auto entry = meta.cbegin(); entry != meta.cend(); ++entry)
        fixture.acquisition.Meta.insert(entry.key(), entry.value().toString());
    return fixture.report() ? allText(fixture.reportPath()).simplified() : QString();
}

// The font the breaking of lines is measured in.
QFont breakingFont()
{
    // A size in pixels does not depend on the screen's resolution. breakText() and
    // wideValuesStandApart() both measure in this font, with widths taken from sample texts and
    // not written as numbers.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return font;
}

} // namespace

// Qt Test calls each _data function first and then runs the test of the same name once for each
// row. Nearly all tests build an Acquired of their own, have the report made and search the text
// of the finished PDF, so they check what a reader sees and not the inner state of Report. The
// exceptions call one function of the report directly: mailServerNamesPortAndProtocol(),
// breakText() and wideValuesStandApart().
class TestAcquisitionReport : public QObject
{
    Q_OBJECT

private slots:
    // Five web entries: A4 pages, true totals in every footer, options on page 2,
    // list pages of 2, 2 and 1 entries, one preview per screenshot with its
    // shape, hashes whole, and a file that qpdf accepts.
    void webAcquisition()
    {
        Acquired fixture(0);
        fixture.acquisition.Meta.insert(QStringLiteral("AppName"), QStringLiteral("Quorvex"));
        for (int n = 1; n <= 5; ++n)
            fixture.addEntry(evidenceId(n), QStringLiteral("Screenshot"),
                             QStringLiteral("https://site.test/%1").arg(n));
        // Only entries 1 and 3 get a picture, one wide and one tall. Entries 2, 4 and 5 are
        // screenshots without one and must not add an image to the PDF.
        fixture.addScreenshot(evidenceId(1), solidImage(400, 100));
        fixture.addScreenshot(evidenceId(3), solidImage(100, 300));
        QVERIFY(fixture.report());

        const QString pdf = fixture.reportPath();
        const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
        // A4 measures about 595.28 by 841.89 points. The pattern takes the width with or without a
        // fraction and expects the height as 842.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842"))),
                 qPrintable(info));
        // The title a viewer shows names the acquisition.
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Acquisition Report A-20240501-093000125UTC"));
        const QStringList pages = pageTexts(pdf);
        QVERIFY(pages.size() >= 5);
        // The index starts at 0 and the page numbers at 1. The total has to be the final one on
        // the first page too, which a count kept while drawing would not give.
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pages.at(i).contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())),
                     qPrintable(pages.at(i)));
        QVERIFY(pages.at(0).contains(QLatin1String("ACQUISITION SUMMARY")));
        QVERIFY(!pages.at(0).contains(QLatin1String("ACQUISITION OPTIONS")));
        QVERIFY(pages.at(1).contains(QLatin1String("ACQUISITION OPTIONS")));
        QVERIFY(pages.at(2).contains(QLatin1String("ACQUISITION NETWORK ENVIRONMENT:")));
        // Five entries at two to a page leave one for the third list page.
        QCOMPARE(entriesPerListPage(pages, QStringLiteral("URL: https://site.test/")), QList<int>({2, 2, 1}));

        // Each entry's hash whole on its line, beside its package's name.
        const QString text = pages.join(QLatin1Char('\f'));
        for (int n = 1; n <= 5; ++n) {
            // The $ with MultilineOption demands that the line ends right after the digest, so a
            // hash of 64 digits that was wrapped or cut would not match. The \s+ covers the gap
            // between the columns, which pdftotext keeps as spaces.
            const QRegularExpression row(
                QStringLiteral("%1-archive\\.zip\\s+%2\\s*$").arg(evidenceId(n), hashOf(evidenceId(n))),
                QRegularExpression::MultilineOption);
            QVERIFY2(text.contains(row), qPrintable(text));
        }

        // pdfimages prints a line of column names and a ruled line before the images; mid(2) drops
        // both.
        QStringList images = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                 .mid(2);
        QCOMPARE(images.size(), 2);
        QList<double> ratios;
        for (const QString& line : images) {
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            // Columns 3 and 4, counted from 0, are the width and the height in pixels, after page,
            // number and type. Their ratio stays the same if the report scales a preview evenly,
            // so it shows a picture that was stretched or cropped.
            ratios << columns.at(3).toDouble() / columns.at(4).toDouble();
        }
        // The order of the images in the file is not part of the check, so the ratios are sorted:
        // 100 / 300 first, then 400 / 100.
        std::sort(ratios.begin(), ratios.end());
        QCOMPARE(ratios, QList<double>({100.0 / 300, 4.0}));

        bool ok = false;
        // pdfinfo and pdftotext put up with a damaged file to some degree; qpdf checks its
        // structure and says through its exit code whether it found anything.
        tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &ok);
        QVERIFY(ok);
    }

    // The list of a mobile acquisition holds 9 entries on its first page, then 10.
    void mobileListPages()
    {
        Acquired fixture(1);
        // 25 entries fill the first page with 9 and the second with 10 and leave 6, so the limit
        // of the first page and that of the later ones are both reached.
        for (int n = 1; n <= 25; ++n)
            fixture.addEntry(evidenceId(n), QStringLiteral("Screenshot"), QStringLiteral("device-%1").arg(n));
        QVERIFY(fixture.report());
        const QStringList pages = pageTexts(fixture.reportPath());
        QCOMPARE(entriesPerListPage(pages, QStringLiteral("Device ID: device-")), QList<int>({9, 10, 6}));
    }

    void sectionsPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QVariantMap>("meta");
        const QString network = QStringLiteral("ACQUISITION NETWORK ENVIRONMENT:");
        // No Meta is given here, so the two options of a batch run must stay out. The next row
        // sets them and expects both, the one that is off included.
        QTest::newRow("web") << 0 << QStringList{network, QStringLiteral("DNS Over HTTPS:")}
                             << QStringList{QStringLiteral("Email server:"), QStringLiteral("Dump Images:"),
                                            QStringLiteral("Download Video:")}
                             << QVariantMap();
        // A batch run names its case's options beside the others.
        QTest::newRow("web batch") << 0
                                   << QStringList{QStringLiteral("Dump Images: Enabled"),
                                                  QStringLiteral("Download Video: Disabled")}
                                   << QStringList()
                                   << QVariantMap{{QStringLiteral("BatchDumpImages"), QStringLiteral("1")},
                                                  {QStringLiteral("BatchDumpVideo"), QStringLiteral("0")}};
        // The server with its port and protocol.
        QTest::newRow("mail") << 2
                              << QStringList{QStringLiteral("Email server:"),
                                             QStringLiteral("imap.mail.test:993 (IMAP over TLS)"),
                                             QStringLiteral("Mailbox Account:")}
                              << QStringList{network} << QVariantMap();
        // The fixture has no entries, so this row also checks the sentence that takes the place of
        // an empty list.
        QTest::newRow("screen") << 3
                                << QStringList{QStringLiteral("Video Recording:"),
                                               QStringLiteral("Save each Evidence Report Online:"),
                                               QStringLiteral("Realtime Evidence Timestamp:"),
                                               QStringLiteral("No evidence was collected during this acquisition.")}
                                << QStringList{network, QStringLiteral("Fetch WHOIS Data:"), QStringLiteral("TOR:"),
                                               QStringLiteral("Email server:")}
                                << QVariantMap();
    }

    // What each acquisition type shows: mail adds its account, screen shows only
    // its three options and no network environment.
    void sectionsPerType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QFETCH(QVariantMap, meta);
        Acquired fixture(type);
        for (auto entry = meta.cbegin(); entry != meta.cend(); ++entry)
            fixture.acquisition.Meta.insert(entry.key(), entry.value().toString());
        // The mail account is set for each type, not only for mail. The rows that list "Email
        // server:" as absent thereby show that the type decides what is printed, and not an empty
        // field.
        fixture.acquisition.setMailServer(QStringLiteral("imap.mail.test"));
        fixture.acquisition.setMailUser(QStringLiteral("investigator@mail.test"));
        fixture.acquisition.setMailType(QStringLiteral("IMAP"));
        fixture.acquisition.setMailPort(993);
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        // The item itself is the failure message, since with several items in a row the data tag
        // alone would not tell which one was missed.
        for (const QString& item : shown)
            QVERIFY2(text.contains(item), qPrintable(item));
        for (const QString& item : absent)
            QVERIFY2(!text.contains(item), qPrintable(item));
    }

    // What a screen acquisition recorded stands in its summary: the window,
    // the monitor, or the region with its place and size.
    void screenSourceNamed_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("window") << "window"
                                << "Recorded Source: Process: display; Window title: noise window";
        QTest::newRow("monitor") << "screen"
                                 << "Recorded Source: Monitor: left; Resolution: 1920 x 1080 px";
        // The region is handed over as "100,50,640,440": left, top, width and height. The report
        // names the size first and the corner after it.
        QTest::newRow("region") << "region"
                                << "Recorded Source: Monitor: left; Resolution: 1920 x 1080 px; Region: 640 x 440 px, "
                                   "its top-left corner at 100, 50 px";
    }

    void screenSourceNamed()
    {
        QFETCH(QString, mode);
        QFETCH(QString, shown);
        Acquired fixture(3);
        // All details are given in each mode, those of the window and those of the monitor. What
        // the summary then shows depends on the mode alone: the window row must not fall back on
        // the monitor, nor the other way round.
        fixture.session.setScreenCaptureDetails(mode, QStringLiteral("display"), QStringLiteral("noise window"),
                                                QStringLiteral("left"), QStringLiteral("1920 x 1080"),
                                                QStringLiteral("100,50,640,440"));
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        QVERIFY2(text.contains(shown), qPrintable(text));
        QCOMPARE(text.count(QLatin1String("Recorded Source:")), 1);
    }

    // The report's "Email server": host, port and protocol, an IPv6 address in
    // brackets; the host alone where the acquisition names no port or protocol.
    void mailServerNamesPortAndProtocol_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::newRow("IMAP") << "127.0.0.1" << 993 << "IMAP"
                              << "127.0.0.1:993 (IMAP over TLS)";
        // The brackets keep the colons of the address apart from the one before the port; without
        // them ::1:995 could be read as one longer address.
        QTest::newRow("POP3 on IPv6") << "::1" << 995 << "POP3"
                                      << "[::1]:995 (POP3 over TLS)";
        // Port 0 stands for no port. The protocol is left out with it although IMAP is given,
        // because the two are shown only together.
        QTest::newRow("no port") << "mail.test" << 0 << "IMAP"
                                 << "mail.test";
    }

    void mailServerNamesPortAndProtocol()
    {
        QFETCH(QString, server);
        QFETCH(int, port);
        QFETCH(QString, type);
        QFETCH(QString, shown);
        Acquisition acquisition;
        acquisition.setMailServer(server);
        acquisition.setMailPort(port);
        acquisition.setMailType(type);
        // The text comes from a static function, so no report is made and the fixture is not
        // needed.
        QCOMPARE(Report::mailServerText(acquisition), shown);
    }

    // The PCAP section says the traffic was saved only for a capture that ran to
    // the end and holds it; else when and why it failed; a capture that left no
    // file is said so in a sentence, not shown as empty rows; its sentences end
    // with their full stops. The HAR section names a traffic store that stopped
    // writing.
    void networkCaptureSentences_data()
    {
        QTest::addColumn<QVariantMap>("meta");
        QTest::addColumn<QString>("said");
        const QString saved = QStringLiteral("The network traffic of the entire acquisition session has been saved");
        const QString failedAt = QStringLiteral("2024-05-01T09:31:00.000Z");
        // Meta holds its moments as text with the milliseconds since 1970, while the report prints
        // them in the display zone. Both forms are made from the same ISO text, so they cannot
        // drift apart.
        const QString failed = QString::number(QDateTime::fromString(failedAt, Qt::ISODateWithMs).toMSecsSinceEpoch());
        const QString refusal = QStringLiteral("tshark: You do not have permission to capture on device any.");
        // The time as the report writes its times.
        const QString at = TimeStamp::ForGUIDisplay(QDateTime::fromString(failedAt, Qt::ISODateWithMs), true);
        // A size above 0 and a digest: together they say that the capture holds traffic and was
        // packed. The rows below change one of these facts at a time or add a failure to them.
        const QVariantMap captured{{QStringLiteral("PCAPFilesize"), QStringLiteral("4096")},
                                   {QStringLiteral("PCAPSha2_256"), hashOf(QStringLiteral("capture"))}};
        // The expected text runs on into "PCAP Filename:", the label of the first row. That way
        // the row also shows that no other sentence stands between the statement and the details.
        QTest::newRow("captured to the end")
            << captured
            << saved + QStringLiteral(" and the resulting Network PCAP File was saved with the following "
                                      "specifications. PCAP Filename:");
        // tshark refused at its start: no file to pack.
        QVariantMap refused{{QStringLiteral("PCAPFilesize"), QStringLiteral("0")},
                            {QStringLiteral("PCAPFailureTime"), failed},
                            {QStringLiteral("PCAPFailureReason"), refusal}};
        // Size 0 and no digest mean that there is no file. The details are replaced by a sentence,
        // and the next label is that of the TShark version.
        QTest::newRow("refused at start")
            << refused
            << QStringLiteral("The network traffic of the acquisition session was not captured: the capture failed at "
                              "%1 (%2). The Network PCAP File was not created or could not be read. TShark Version:")
                   .arg(at, refusal);
        // A file that tshark made before it failed, packed empty.
        const QString noBytes = QString::fromLatin1(QCryptographicHash::hash({}, QCryptographicHash::Sha256).toHex());
        QVariantMap emptyFile = refused;
        emptyFile.insert(QStringLiteral("PCAPFilename"), QStringLiteral("A-1-network.pcapng"));
        emptyFile.insert(QStringLiteral("PCAPSha2_256"), noBytes);
        // The digest makes the difference to the row above: the file exists and was packed, so its
        // rows are shown, but its size of 0 still means that nothing was captured.
        QTest::newRow("failed, empty file")
            << emptyFile
            << QStringLiteral("The network traffic of the acquisition session was not captured: the capture failed at "
                              "%1 (%2), and the Network PCAP File holds no traffic. PCAP Filename: A-1-network.pcapng")
                   .arg(at, refusal);
        // A failure time beside a size of 4096 is a capture that broke off. Its file is kept and
        // listed, but the sentence may claim the traffic only up to that time.
        QVariantMap ended = captured;
        ended.insert(QStringLiteral("PCAPFailureTime"), failed);
        ended.insert(QStringLiteral("PCAPFailureReason"), QStringLiteral("tshark was ended by a signal"));
        QTest::newRow("ended during the session")
            << ended
            << QStringLiteral("The network traffic capture of the acquisition session ended early, at %1 (tshark "
                              "was ended by a signal): the resulting Network PCAP File holds only the traffic until "
                              "then and was saved with the following specifications. PCAP Filename:")
                   .arg(at);
        // Without a failure time or reason the sentence goes straight to the empty file and names
        // no moment.
        QTest::newRow("empty file, no failure recorded")
            << QVariantMap{{QStringLiteral("PCAPFilesize"), QStringLiteral("0")},
                           {QStringLiteral("PCAPSha2_256"), noBytes}}
            << QStringLiteral("was not captured: the Network PCAP File holds no traffic. PCAP Filename:");
        QTest::newRow("no file, no failure recorded")
            << QVariantMap{{QStringLiteral("PCAPFilesize"), QStringLiteral("0")}}
            << QStringLiteral("The network traffic of the acquisition session was not captured. The Network PCAP File "
                              "was not created or could not be read. TShark Version:");
        // This map and the later ones start from a good capture, so the PCAP sentence stays that
        // of success. What they add concerns the HAR section, and the two must not influence each
        // other.
        QVariantMap stopped = captured;
        stopped.insert(QStringLiteral("TrafficStoreStopTime"), failed);
        stopped.insert(QStringLiteral("TrafficStoreStopReason"), QStringLiteral("not enough disk space"));
        QTest::newRow("traffic store stopped")
            << stopped
            << QStringLiteral("The traffic store stopped writing at %1 (not enough disk space): the request and "
                              "response bodies observed from then on were not stored")
                   .arg(at);
        QVariantMap cut = captured;
        cut.insert(QStringLiteral("HarResponsesCutAtClose"), QStringLiteral("2"));
        QTest::newRow("responses cut by the close")
            << cut
            << QStringLiteral("When the acquisition was closed, 2 response(s) were still loading: the HAR holds each "
                              "as cut by the close");
        // Meta keeps one tab to a line. The report joins them into one sentence with semicolons,
        // so the line feed in this text shows up as "; " in the expected one.
        QVariantMap tabs = captured;
        tabs.insert(QStringLiteral("HarTabsNotCaptured"),
                    QStringLiteral("2026-12-29T11:20:00.125Z http://127.0.0.1:8080/next.html: the new window's "
                                   "DevTools target did not appear\n2026-12-29T11:21:00.125Z about:blank: the page's "
                                   "DevTools connection closed"));
        QTest::newRow("tabs not captured")
            << tabs
            << QStringLiteral("The traffic of these tabs was not captured, and the HAR holds none of their requests "
                              "and responses: 2026-12-29T11:20:00.125Z http://127.0.0.1:8080/next.html: the new "
                              "window's DevTools target did not appear; 2026-12-29T11:21:00.125Z about:blank: the "
                              "page's DevTools connection closed");
        // -1 says that responses were cut but their number is not known. The sentence then has to
        // do without a number and must not print the -1.
        QVariantMap unknown = captured;
        unknown.insert(QStringLiteral("HarResponsesCutAtClose"), QStringLiteral("-1"));
        QTest::newRow("responses cut by the close, of a number not told")
            << unknown
            << QStringLiteral("When the acquisition was closed, responses were still loading whose number the page "
                              "did not tell in time");
    }

    void networkCaptureSentences()
    {
        QFETCH(QVariantMap, meta);
        QFETCH(QString, said);
        const QString text = networkReportText(true, meta);
        QVERIFY2(text.contains(said), qPrintable(text));
        // Two conditions, as either alone would be too weak: "ended during the session" has 4096
        // bytes but also a failure time, and "empty file, no failure recorded" has no failure but
        // 0 bytes. Neither may be called saved in full. A size that is missing from Meta reads as
        // 0.
        const bool worked = !meta.contains(QStringLiteral("PCAPFailureTime")) &&
                            meta.value(QStringLiteral("PCAPFilesize")).toLongLong() > 0;
        QCOMPARE(text.contains(QLatin1String("has been saved")), worked);
        // A capture without a file says so instead of showing its rows empty.
        const bool saved = !meta.value(QStringLiteral("PCAPSha2_256")).toString().isEmpty();
        for (const char* row : {"PCAP Filename:", "PCAP File Size (Bytes):", "PCAP SHA2_256 Hash:"})
            QCOMPARE(text.contains(QLatin1String(row)), saved);
        QCOMPARE(text.contains(QLatin1String("The Network PCAP File was not created or could not be read.")), !saved);
        // Each sentence of the PCAP section ends with its full stop: the text
        // before its first row, and the keys' sentence before their rows.
        const qsizetype heading = text.indexOf(QLatin1String("System Network Traffic Dump (PCAP): "),
                                               text.indexOf(QLatin1String("ACQUISITION NETWORK ENVIRONMENT:")));
        QVERIFY(heading >= 0);
        // Which row comes first depends on the file: its name when there is one, the TShark
        // version when the sentence has replaced the file's rows.
        for (const char* row : {saved ? "PCAP Filename:" : "TShark Version:", "SSL/TLS Keys File:"}) {
            const qsizetype at = text.indexOf(QLatin1String(row), heading);
            QVERIFY2(at > heading, row);
            // All text from the section's label to the row. If no sentence stood there at all, the
            // text would end with the label's own colon, or with that of an earlier row's label,
            // and fail the check just as a missing full stop does.
            const QString before = text.mid(heading, at - heading).trimmed();
            QVERIFY2(before.endsWith(QLatin1Char('.')), qPrintable(before));
        }
    }

    // The sentence before the SSL keys' rows speaks of decrypting the PCAP's
    // traffic only when the PCAP holds some, of saved keys only when their
    // file was packed, and of logged keys only when that file holds any (an
    // empty one is still listed with its digest).
    void keysSentence_data()
    {
        // Two questions choose the sentence: whether the key file was packed and holds keys, and
        // whether the PCAP holds traffic that they could decrypt. The first is asked before the
        // second, so an empty key file gets its own sentence with a good capture and with a
        // refused one.
        QTest::addColumn<bool>("capturing");
        QTest::addColumn<QVariantMap>("meta");
        QTest::addColumn<QString>("said");
        const QString decrypt = QStringLiteral("In order to be able to decrypt in the future the SSL traffic contained "
                                               "inside the PCAP, the below SSL keys have been saved");
        const QString nothing = QStringLiteral("The Network PCAP File holds no traffic to decrypt; the below SSL keys, "
                                               "which the web browser logged during the session, have been saved");
        const QString none = QStringLiteral("No SSL keys have been saved from the web browser profile.");
        const QString unlogged = QStringLiteral("The web browser logged no SSL keys during the session: the below "
                                                "file, saved from the web browser profile, is empty.");
        const QString failed = QStringLiteral("1714555860000");
        const QVariantMap keys{{QStringLiteral("SSLKeysFile"), QStringLiteral("sslkeys.log")},
                               {QStringLiteral("SSLKeysFileSha2_256"), hashOf(QStringLiteral("keys"))}};
        QVariantMap captured = keys;
        captured.insert(QStringLiteral("PCAPFilesize"), QStringLiteral("4096"));
        captured.insert(QStringLiteral("PCAPSha2_256"), hashOf(QStringLiteral("capture")));
        QTest::newRow("captured, keys saved") << true << captured << decrypt;
        // The failure time alone does not take away the traffic that was captured until then. With
        // 4096 bytes and a digest there is still something to decrypt, so the sentence stays that
        // of a full capture.
        QVariantMap early = captured;
        early.insert(QStringLiteral("PCAPFailureTime"), failed);
        QTest::newRow("ended early, keys saved") << true << early << decrypt;
        QVariantMap refused = keys;
        refused.insert(QStringLiteral("PCAPFilesize"), QStringLiteral("0"));
        refused.insert(QStringLiteral("PCAPFailureTime"), failed);
        QTest::newRow("refused at start, keys saved") << true << refused << nothing;
        // The size says 4096 bytes but the digest is empty, so the capture did not get into the
        // archive. For the reader of the report there is then nothing to decrypt, just as with a
        // capture that never began.
        QVariantMap unpacked = captured;
        unpacked.insert(QStringLiteral("PCAPSha2_256"), QString());
        QTest::newRow("capture not packed, keys saved") << true << unpacked << nothing;
        // The name and the digest go together; with both gone no key file was packed.
        QVariantMap keyless = captured;
        keyless.remove(QStringLiteral("SSLKeysFile"));
        keyless.remove(QStringLiteral("SSLKeysFileSha2_256"));
        QTest::newRow("captured, no keys") << true << keyless << none;
        // No HTTPS page completed a handshake: the key file was packed empty.
        QVariantMap empty = captured;
        // The file's name stays and only its digest changes. Meta carries no size for the key file
        // here, so the digest is all that tells the report that the file is empty.
        empty.insert(QStringLiteral("SSLKeysFileSha2_256"),
                     QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QTest::newRow("captured, no keys logged") << true << empty << unlogged;
        // The same digest in capitals has to be recognised too, while keysSentence() expects it in
        // the report exactly as stored. It starts from the refused capture, so the sentence about
        // the empty key file must win over the one about missing traffic.
        QVariantMap emptyUpper = refused;
        emptyUpper.insert(QStringLiteral("SSLKeysFileSha2_256"),
                          QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
        QTest::newRow("refused at start, no keys logged") << true << emptyUpper << unlogged;
        // Nothing was captured and Meta is empty, yet the report still says in words that there
        // are no keys.
        QTest::newRow("capture off") << false << QVariantMap() << none;
    }

    void keysSentence()
    {
        QFETCH(bool, capturing);
        QFETCH(QVariantMap, meta);
        QFETCH(QString, said);
        const QString text = networkReportText(capturing, meta);
        QVERIFY2(text.contains(said), qPrintable(text));
        // Each of the four sentences names the keys once, so a count of one means that exactly one
        // of them was chosen and not two side by side.
        QCOMPARE(text.count(QLatin1String("SSL keys")), 1);
        const QString digest = meta.value(QStringLiteral("SSLKeysFileSha2_256")).toString();
        QVERIFY2(text.contains(digest), qPrintable(text));
    }

    // Each moment of the summary names its zone once, after it, in every
    // language: the labels of the UTC rows name none.
    void summaryMomentsNameTheirZoneOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
    }

    void summaryMomentsNameTheirZoneOnce()
    {
        QFETCH(QString, language);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        // With a catalogue missing, the report would come out in English and the German and Arabic
        // rows would pass without having tested anything.
        QVERIFY(translators.missing().isEmpty());
        const QString zone = TimeStamp::DisplayTimeZoneId();
        TimeStamp::SetDisplayTimeZone(QStringLiteral("Europe/Berlin"));
        // This class has no cleanup() that resets the zone, so the guard does it, also when a
        // check fails and leaves the function. It refers to zone, which was declared before it and
        // therefore outlives it.
        const auto restoreZone = qScopeGuard([&zone] { TimeStamp::SetDisplayTimeZone(zone); });
        Acquired fixture(0);
        const auto at = [](const char* moment) {
            return QString::number(QDateTime::fromString(QLatin1String(moment), Qt::ISODateWithMs).toMSecsSinceEpoch());
        };
        // Together with the archive's 09:45 from the fixture these make three moments. Each is
        // printed twice, in UTC and in the display zone; Berlin is two hours ahead in May, so
        // 09:30:00.125 is also shown as 11:30:00.125.
        fixture.acquisition.Meta.insert(QStringLiteral("CreationTime"), at("2024-05-01T09:30:00.125Z"));
        fixture.acquisition.Meta.insert(QStringLiteral("ClosureTime"), at("2024-05-01T09:44:00.500Z"));
        QVERIFY(fixture.report());
        const QString page = pageText(fixture.reportPath(), 1).simplified();
        const QString berlin = TimeStamp::DisplayTimeZoneName();
        // A condition for the count at the end: if the name of the display zone held "UTC" itself,
        // the local rows would add to it.
        QVERIFY(!berlin.contains(QLatin1String("UTC")));
        const QStringList utc{QStringLiteral("2024-05-01 09:30:00.125 UTC"),
                              QStringLiteral("2024-05-01 09:44:00.500 UTC"),
                              QStringLiteral("2024-05-01 09:45:00.000 UTC")};
        for (const QString& value : utc)
            QVERIFY2(page.contains(value), qPrintable(value + QLatin1Char('\n') + page));
        // Each text ends with a space, so that the zone's name must follow the time directly.
        for (const char* value : {"2024-05-01 11:30:00.125 ", "2024-05-01 11:44:00.500 ", "2024-05-01 11:45:00.000 "})
            QVERIFY2(page.contains(QLatin1String(value) + berlin), qPrintable(value + QLatin1Char('\n') + page));
        // "UTC" as a word (not the end of an id) only after those values.
        static const QRegularExpression zoneWord(QStringLiteral("\\bUTC\\b"));
        QCOMPARE(page.count(zoneWord), utc.size());
    }

    // The report names every failure that the session noted, every line of its
    // errors file, each with its reason, a stored text of the program in the
    // report's words; a list longer than a page goes on on the next under its
    // heading. The interruption, said in the summary, is a line of that list
    // too (it was left out, so the list named one line fewer than the file).
    void sessionProblemsAreNamed()
    {
        Acquired fixture(0);
        const QString failed = QStringLiteral(
            "PCAP Error: the system network traffic was not captured; the capture failed at 2024-05-01 09:31:00.000 "
            "UTC: tshark ended with exit code 2: You do not have permission to capture on device \"any\".");
        const QString interruption = QStringLiteral(
            "Interrupted Acquisition: the case manager ended before it sealed the acquisition: it ended while the "
            "browser ran, and the browser ended the session in order. The acquisition was sealed as interrupted when "
            "the case manager started again, at 2024-05-01 10:00:00.000 UTC.");
        // The interruption is given twice, here for the summary and as a line of the errors file
        // for the list. The count of 2 further down relies on that.
        fixture.acquisition.Meta.insert(QStringLiteral("Interruption"), interruption);
        QStringList lines{failed, interruption};
        // Forty lines of this length do not fit on one page, which the check for at least two list
        // pages needs. The running number makes each line different, so a line lost at the page
        // break is noticed.
        for (int n = 1; n <= 40; ++n)
            lines << QStringLiteral("Capture Error: the screenshot E-20240501-0931%1000UTC-Screenshot-0001.png of the "
                                    "evidence E-20240501-0931%1000UTC could not be saved: cannot create the folder "
                                    "/home/investigator/Evidences/E-20240501-0931%1000UTC: No space left on device.")
                         .arg(n, 2, 10, QLatin1Char('0'));
        // The last line has no "... Error:" at its start, unlike the others, and has to appear all
        // the same.
        lines << QStringLiteral("Social metadata could not be fully collected. Please review the browser log.");
        // The blank lines at the end carry no problem. That such lines count for nothing is
        // checked at the end of this test, with a file that holds a line feed and nothing else.
        QVERIFY(writeFile(fixture.storage->AcquisitionErrorsFile(), lines.join(QLatin1Char('\n')).toUtf8() + "\n\n"));
        QVERIFY(fixture.report());
        const QStringList pages = pageTexts(fixture.reportPath());
        const QString text = pages.join(QLatin1Char(' ')).simplified();
        QVERIFY2(text.contains(QLatin1String("These warnings and failures were noted during the acquisition, each "
                                             "with its reason:")),
                 qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("PCAP Error: the system network traffic was not captured; the capture "
                                             "failed at 2024-05-01 09:31:00.000 UTC: tshark ended with exit code 2: "
                                             "You do not have permission to capture on device \"any\".")),
                 qPrintable(text));
        for (int n = 1; n <= 40; ++n) {
            const QString evidence = QStringLiteral("E-20240501-0931%1000UTC").arg(n, 2, 10, QLatin1Char('0'));
            // A single arg() fills each %1 of the pattern, so the id is expected in the file's
            // name and again as that of the evidence.
            QVERIFY2(text.contains(QStringLiteral("the screenshot %1-Screenshot-0001.png of the evidence %1 could not "
                                                  "be saved: cannot create the folder")
                                       .arg(evidence)),
                     qPrintable(evidence));
        }
        QVERIFY(text.contains(lines.last()));
        // Once in the summary and once in the list.
        QCOMPARE(text.count(QLatin1String("Interrupted Acquisition:")), 2);
        // Its pages, after the summary's, each under its heading; the
        // interruption is on the first of them, after the capture's failure.
        QStringList listPages;
        // The list's pages are found by a phrase that only the forty lines contain, not by their
        // heading, because the heading is what is checked on them afterwards.
        for (const QString& page : pages) {
            if (page.contains(QLatin1String("could not be saved")))
                listPages << page;
        }
        QVERIFY(!listPages.isEmpty());
        const QString firstList = listPages.first().simplified();
        // The list keeps the order of the file, in which the capture's failure is the first line
        // and the interruption the second.
        QVERIFY2(firstList.indexOf(QLatin1String("PCAP Error:")) >= 0 &&
                     firstList.indexOf(QLatin1String("PCAP Error:")) <
                         firstList.indexOf(QLatin1String("Interrupted Acquisition:")),
                 qPrintable(firstList));
        QVERIFY2(listPages.size() >= 2, qPrintable(QString::number(listPages.size())));
        for (const QString& page : std::as_const(listPages))
            QVERIFY2(page.contains(QLatin1String("ACQUISITION WARNINGS")), qPrintable(page));
        // The first page holds the summary; the warnings must start on a page after it.
        QVERIFY(!pages.first().contains(QLatin1String("ACQUISITION WARNINGS")));
        // None without a line: an acquisition without failures has no such page.
        Acquired clean(0);
        QVERIFY(writeFile(clean.storage->AcquisitionErrorsFile(), "\n"));
        QVERIFY(clean.report());
        QVERIFY(!allText(clean.reportPath()).contains(QLatin1String("ACQUISITION WARNINGS")));
    }

    // In a German report the program's sentence of the capture's failure is
    // German; tshark's own words stand in it as they came.
    void networkCaptureReasonInTheReportsLanguage()
    {
        const InterfaceTranslators translators(QStringLiteral("de"), {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        Acquired fixture(0);
        fixture.acquisition.setDoNetworkTraffic(true);
        fixture.acquisition.Meta.insert(QStringLiteral("PCAPFilesize"), QStringLiteral("0"));
        fixture.acquisition.Meta.insert(
            QStringLiteral("PCAPFailureTime"),
            QString::number(QDateTime::fromString(QStringLiteral("2024-05-01T09:31:00.000Z"), Qt::ISODateWithMs)
                                .toMSecsSinceEpoch()));
        fixture.acquisition.Meta.insert(QStringLiteral("PCAPFailureReason"),
                                        QStringLiteral("tshark ended with exit code 2: Couldn't open device any"));
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        // The line may break after the hyphen.
        static const QRegularExpression sentence(
            QStringLiteral("tshark endete mit dem Exit-( )?Code 2: Couldn't open device any\\)"));
        QVERIFY2(text.contains(sentence), qPrintable(text));
        // The German sentence alone would not rule out that the stored English one is printed
        // beside it.
        QVERIFY2(!text.contains(QLatin1String("ended with exit code")), qPrintable(text));
    }

    // A mail's entry in the list names its fields in the report's language,
    // each value as its row stored it; a text in no form stands as stored.
    void mailEntriesNameTheirFields_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        // The last line of each row is a text without a known label, which stands in the report
        // word for word in both languages.
        QTest::newRow("English") << "en"
                                 << QStringList{QStringLiteral("Email Subject: M5 Übergabe fertig"),
                                                QStringLiteral("Email Server ID: 4711 Email Timestamp: 2026-12-18 "
                                                               "07:07:07.000 UTC"),
                                                QStringLiteral("Sender: Ada <ada@mail.test>"),
                                                QStringLiteral("an older row's own words")};
        QTest::newRow("German") << "de"
                                << QStringList{
                                       QStringLiteral("E-Mail-Betreff: M5 Übergabe fertig"),
                                       QStringLiteral("Server-ID der E-Mail: 4711 Zeitstempel der E-Mail: 2026-12-18 "
                                                      "07:07:07.000 UTC"),
                                       QStringLiteral("Absender: Ada <ada@mail.test>"),
                                       QStringLiteral("an older row's own words")};
    }

    void mailEntriesNameTheirFields()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        Acquired fixture(2);
        // A mail's entry uses the fields of a web entry for its own data: the server's id and the
        // time stand in the URL, the sender in the user agent and the subject in the page title.
        // Each is stored with an English label, which the report has to recognise, split from its
        // value and translate.
        Evidence* mail =
            fixture.addEntry(evidenceId(1), QStringLiteral("Mail"),
                             QStringLiteral("Email Server ID: 4711 Email Timestamp: 2026-12-18 07:07:07.000 "
                                            "UTC"));
        mail->setUA(QStringLiteral("Sender: Ada <ada@mail.test>"));
        mail->setPageTitle(QStringLiteral("Email Subject: M5 Übergabe fertig"));
        fixture.addEntry(evidenceId(2), QStringLiteral("Mail"), QStringLiteral("an older row's own words"));
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n") + text));
        // Looked for only in the other languages, as in English the stored label and the printed
        // one are the same words.
        if (language != QLatin1String("en"))
            QVERIFY2(!text.contains(QLatin1String("Email Subject:")), qPrintable(text));
    }

    // The video section says how long the video is against the session, never
    // that the whole session was recorded; in German too.
    void videoSentenceSaysWhatTheVideoHolds_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("videoMs");
        QTest::addColumn<QString>("said");
        // 35400 ms of video against a session of 42300 ms: both are cut to whole seconds, so the
        // sentence says 00:00:35 of 00:00:42. Screen and web acquisitions share it.
        const QString english = QStringLiteral("The video recording of the acquisition session lasts 00:00:35 of the "
                                               "session's 00:00:42. The resulting Video File was saved");
        QTest::newRow("screen, shorter video") << QStringLiteral("en") << 3 << qint64(35400) << english;
        QTest::newRow("web, shorter video") << QStringLiteral("en") << 0 << qint64(35400) << english;
        // 0 ms means that no length was recorded. The report then names no length at all and does
        // not claim 00:00:00; the expected text goes on into the next label, "Folder:".
        QTest::newRow("screen, no video length")
            << QStringLiteral("en") << 3 << qint64(0)
            << QStringLiteral("Video recording was enabled for this acquisition, but no length of its video was "
                              "recorded Folder:");
        QTest::newRow("German") << QStringLiteral("de") << 3 << qint64(35400)
                                << QStringLiteral("00:00:35 von 00:00:42 Sitzungsdauer");
    }

    void videoSentenceSaysWhatTheVideoHolds()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(qint64, videoMs);
        QFETCH(QString, said);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        Acquired fixture(type);
        fixture.acquisition.setDoVideoRecording(true);
        const QDateTime start(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC);
        // The report gets the session's length from these two moments; only the length of the
        // video comes from Meta.
        fixture.acquisition.setStartedAt(start);
        fixture.acquisition.setEndedAt(start.addMSecs(42300));
        fixture.acquisition.Meta.insert(QStringLiteral("VideoDuration"), QString::number(videoMs));
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        // Serves only to keep the failure message short; the checks themselves search the whole
        // text. In the German row the English heading is not found, and mid() with -1 then gives
        // the full text.
        const QString section = text.mid(text.indexOf(QLatin1String("VIDEO RECORDING:")));
        QVERIFY2(text.contains(said), qPrintable(section));
        QVERIFY2(!text.contains(QLatin1String("entire acquisition session has been video")), qPrintable(section));
    }

    // A long option value that would end below the page starts a new page that
    // repeats the options heading.
    void longOptionStartsPage()
    {
        Acquired fixture(0);
        // A single arg() fills all 600 markers, which makes a value of 4800 characters. It cannot
        // fit below the other options on the second page.
        fixture.acquisition.setUserAgent(QStringLiteral("Agent/%1 ").repeated(600).arg(1));
        QVERIFY(fixture.report());
        const QStringList pages = pageTexts(fixture.reportPath());
        QVERIFY(pages.at(1).contains(QLatin1String("ACQUISITION OPTIONS")));
        // pages.at(2) is the third page. The heading stands on it again and the label has moved
        // there with its value, so the row was not split with its label left behind on the page
        // before.
        QVERIFY(pages.at(2).contains(QLatin1String("ACQUISITION OPTIONS")));
        QVERIFY(pages.at(2).contains(QLatin1String("User Agent:")));
        QVERIFY(!pages.at(1).contains(QLatin1String("User Agent:")));
    }

    void breakText_data()
    {
        // The column widest is a sample and not a number: breakText() measures it and takes its
        // width as that of the line. lines is the expected text with a line feed at each break.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widest");
        QTest::addColumn<QString>("lines");
        QTest::newRow("fits") << "Gecko/20100101"
                              << "Gecko/20100101 Firefox"
                              << "Gecko/20100101";
        // The space stays at the end of its line although "like Gecko " is wider than the line.
        // Only what can be seen has to fit, and no character of the text is dropped.
        QTest::newRow("after a space") << "like Gecko Firefox"
                                       << "like Gecko"
                                       << "like Gecko \nFirefox";
        // Unlike a space, a slash can be seen and counts towards the width, so the sample includes
        // it.
        QTest::newRow("after a slash") << "Gecko/20100101 Firefox/145.0"
                                       << "Gecko/20100101 Firefox/"
                                       << "Gecko/20100101 Firefox/\n145.0";
        QTest::newRow("after a semicolon") << "(Windows NT 10.0;Win64;x64)"
                                           << "(Windows NT 10.0;Win64;"
                                           << "(Windows NT 10.0;Win64;\nx64)";
        // A line feed that the text already has starts a new line to measure: "two three" fits by
        // itself and gets no break.
        QTest::newRow("line feeds stay") << "one\ntwo three"
                                         << "one two three"
                                         << "one\ntwo three";
        // The run of 16 characters is wider than a line, so it starts on a line of its own and is
        // cut after the ten that fit. Its rest, "abcdef ", leaves too little room for the next
        // run, which moves down whole.
        QTest::newRow("a run wider than a line is cut") << "id 0123456789abcdef 9876543210"
                                                        << "0123456789"
                                                        << "id \n0123456789\nabcdef \n9876543210";
        // The words of a run meet where a small letter is followed by a capital.
        QTest::newRow("a run breaks where its words meet") << "AutoScrollPageSourcePageshot"
                                                           << "AutoScrollPageSource"
                                                           << "AutoScrollPageSource\nPageshot";
        // Div, Auto and Scroll fit on one line together and stay there: a run is broken only where
        // the next word would not fit, not at each place where words meet.
        QTest::newRow("words of a run share a line") << "Type: DivAutoScrollPageSourcePageshot"
                                                     << "DivAutoScroll"
                                                     << "Type: \nDivAutoScroll\nPageSource\nPageshot";
        // "Screenshotsandmore" has no capital inside and is wider than a line, so it is cut after
        // the 11 characters that fit, and the rest goes on below.
        QTest::newRow("a word wider than a line is cut") << "DocumentScreenshotsandmore"
                                                         << "Screenshots"
                                                         << "Document\nScreenshots\nandmore";
        QTest::newRow("capitals in a row stay together") << "HTTPSTrafficDump"
                                                         << "HTTPSTraffic"
                                                         << "HTTPSTraffic\nDump";
        // An empty sample gives a width of 1, less than a character needs. Each line takes one
        // character all the same; otherwise the breaking would never get to the end of the text.
        QTest::newRow("narrower than a character") << "abc"
                                                   << ""
                                                   << "a\nb\nc";
        // A value in its isolate (a path) is taken whole: it was broken after
        // a slash at the end of a line and went on on the next.
        QTest::newRow("an isolated value moves whole") << "saved in \u2068/cases/C-1/A-1\u2069 now"
                                                       << "/cases/C-1/A-1 now"
                                                       << "saved in \n\u2068/cases/C-1/A-1\u2069 now";
        // The value first moves to a line of its own and is broken only because it does not fit
        // there either. Its opening mark stays with the first piece and its closing mark with the
        // last.
        QTest::newRow("an isolated value wider than a line breaks after its slashes")
            << "in \u2068/cases/C-1/A-1\u2069"
            << "/cases/C-1/"
            << "in \n\u2068/cases/C-1/\nA-1\u2069";
        // An isolate with spaces in it is a phrase and not a value such as a path, so it is not
        // kept whole.
        QTest::newRow("an isolate of words breaks as words do") << "\u2068no space left\u2069"
                                                                << "no space"
                                                                << "\u2068no space \nleft\u2069";
    }

    // Lines break after spaces, slashes and semicolons; only a run wider than a
    // whole line breaks inside, where its words meet before inside a word, and
    // the text itself stays as it was.
    void breakText()
    {
        QFETCH(QString, text);
        QFETCH(QString, widest);
        QFETCH(QString, lines);
        const QFontMetricsF metrics(breakingFont());
        // One pixel more than the sample, so that the sample itself fits whatever the measuring
        // rounds.
        const double width = metrics.horizontalAdvance(widest) + 1;
        const QString broken = reportBreakText(metrics, width, text);
        QCOMPARE(broken, lines);
        // Nothing but line feeds is added.
        QCOMPARE(QString(broken).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
    }

    // The values wider than a line stand apart with the marks that stand
    // against them (a colon, also after the isolates that close with the
    // value: the colon once began the next line), and what follows one keeps
    // the direction of the isolates around it, as they resolved.
    void wideValuesStandApart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("values");
        const QString path = QStringLiteral("\u2068/cases/C-1/A-1/E-1.png\u2069");
        // The isolated value fits into a line, so the text comes back as one part, its marks
        // included.
        QTest::newRow("none wide") << "saved \u2068E-1\u2069" << QStringList{"saved \u2068E-1\u2069"} << "0";
        // The path splits the isolate around it. The words after it start a new part, where the
        // opening mark is missing, so one is put in front: U+2066 for left to right, the direction
        // that "cannot" gave the isolate. The colon goes with the path, and the space after it is
        // dropped.
        QTest::newRow("in a left-to-right reason")
            << "Error: \u2068cannot create " + path + ": no space\u2069."
            << QStringList{"Error: \u2068cannot create ", path + ":", "\u2066no space\u2069."} << "010";
        // Here the isolate took its direction from Arabic letters. The part after the path holds
        // only a Latin x and would resolve the other way by itself, which is why the direction is
        // written out, with U+2067 for right to left.
        QTest::newRow("in a right-to-left reason")
            << QStringLiteral("\u062e\u0637\u0623: \u2068\u062a\u0639\u0630\u0631 ") + path + ": x\u2069."
            << QStringList{QStringLiteral("\u062e\u0637\u0623: \u2068\u062a\u0639\u0630\u0631 "), path + ":",
                           "\u2067x\u2069."}
            << "010";
        // The outer isolate ends right after the path, so its closing mark and the full stop stay
        // with the path. No isolate is open for "Next", and it gets no mark.
        QTest::newRow("its stop after the isolate it ends")
            << "Error: \u2068cannot create " + path + "\u2069. Next"
            << QStringList{"Error: \u2068cannot create ", path + "\u2069.", "Next"} << "010";
        QTest::newRow("a bracket, then words")
            << "(in " + path + ") then" << QStringList{"(in ", path + ")", "then"} << "010";
        // With nothing behind the value there is no third part, not even an empty one.
        QTest::newRow("at the end") << "in " + path << QStringList{"in ", path} << "01";
    }

    void wideValuesStandApart()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        QFETCH(QString, values);
        const QFontMetricsF metrics(breakingFont());
        // The line is as wide as "/cases/C-1/", so the longer path counts as wide while E-1 in the
        // first row does not.
        const QList<ReportTextPart> found =
            reportWideValues(metrics, metrics.horizontalAdvance(QStringLiteral("/cases/C-1/")), text);
        QStringList texts;
        QString kinds;
        for (const ReportTextPart& part : found) {
            texts << part.text;
            // One digit for each part, 1 for a wide value and 0 for the text around it: "010" is
            // text, value, text.
            kinds += part.value ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(texts, parts);
        QCOMPARE(kinds, values);
    }

    // A user agent longer than its row wraps between its words, in the options
    // row and in the evidence list, as pdftotext reads it back.
    void userAgentWrapsBetweenWords()
    {
        const QString agent =
            QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:145.0) Gecko/20100101 Firefox/145.0 "
                           "EvidenceCollector/2.2.1 (forensic acquisition; language de-DE; build 20260114) "
                           "Accessibility/3.0 Profile/Investigator");
        Acquired fixture(0);
        fixture.acquisition.setUserAgent(agent);
        // The same agent is set on the acquisition and on the entry, since the options row and the
        // evidence list are different places of the report, each with a wrapping to check.
        fixture.addEntry(evidenceId(1), QStringLiteral("Screenshot"), QStringLiteral("https://site.test/1"))
            ->setUA(agent);
        QVERIFY(fixture.report());
        const QStringList pages = pageTexts(fixture.reportPath());
        const QString options = pageWith(pages, QStringLiteral("User Agent:"));
        // The list labels the agent "UA:" and the options "User Agent:", so each search finds its
        // own page.
        const QString list = pageWith(pages, QStringLiteral("UA: Mozilla/5.0"));
        QVERIFY(!options.isEmpty());
        QVERIFY(!list.isEmpty());
        for (const QString& page : {options, list}) {
            const QStringList lines = page.split(QLatin1Char('\n'));
            // Gives the first line that holds the whole word. A word that was broken stands on no
            // single line and gives -1, which the loop below reports as cut.
            const auto lineOf = [&lines](const QString& word) {
                for (int i = 0; i < lines.size(); ++i) {
                    if (lines.at(i).contains(word))
                        return i;
                }
                return -1;
            };
            for (const QString& word : valueWords(agent))
                QVERIFY2(lineOf(word) >= 0, qPrintable(word + QLatin1String(" is cut in:\n") + page));
            // The value does wrap.
            QVERIFY2(lineOf(QStringLiteral("Mozilla/5.0")) < lineOf(QStringLiteral("Investigator")), qPrintable(page));
        }
    }

    // Video evidence blocks: the title from the loose summary, from the archived
    // summary when the loose one has none, the row for missing downloads, and a
    // block too tall for its page that continues under its own title.
    void videoBlocks()
    {
        Acquired fixture(0);
        // The rows inserted below need the tables, so the database is opened before any of them.
        QVERIFY(fixture.openDatabase());
        const QString loose = evidenceId(1);
        const QString archived = evidenceId(2);
        const QString missing = evidenceId(3);
        fixture.addEntry(loose, QStringLiteral("Video"), QStringLiteral("https://video.test/1"));
        // The type is in small letters here, and the entry must still get its video block, as the
        // check for its archived title shows.
        fixture.addEntry(archived, QStringLiteral("video"), QStringLiteral("https://video.test/2"));
        fixture.addEntry(missing, QStringLiteral("Video"), QStringLiteral("https://video.test/3"));
        for (int n = 4; n <= 6; ++n)
            fixture.addEntry(evidenceId(n), QStringLiteral("Screenshot"),
                             QStringLiteral("https://site.test/%1").arg(n));
        Evidence* tall =
            fixture.addEntry(evidenceId(7), QStringLiteral("Video"), QStringLiteral("https://video.test/7"));
        // 220 lines cannot fit on one page, so the block has to go on under "Evidence 7
        // (continued)". The line ends are those of Windows.
        tall->setPageTitle(QStringLiteral("Long title line\r\n").repeated(220));

        // The digest is given here and left out for the second video, whose row must then read
        // "Unavailable". The third entry gets no download at all.
        QVERIFY(insertDownload(fixture, loose, QStringLiteral("clip.mp4"), hashOf(QStringLiteral("clip"))));
        // The loose summary stands in the evidence's folder under the name of the download with
        // "-summary.json" added; the row's file name is what leads the report to it.
        QVERIFY(writeFile(fixture.path(QStringLiteral("Evidences/%1/clip.mp4-summary.json").arg(loose)),
                          downloadSummary(QStringLiteral("clip.mp4"),
                                          {{QStringLiteral("Title"), QStringLiteral("Loose Title")}},
                                          QStringLiteral("https://video.test/watch?v=1"))));
        QVERIFY(insertDownload(fixture, archived, QStringLiteral("clip2.mp4"), QString()));
        // This summary exists but its title is empty. A check for the file alone would stop here;
        // the report has to go on to the copy in the archive.
        QVERIFY(writeFile(fixture.path(QStringLiteral("Evidences/%1/clip2.mp4-summary.json").arg(archived)),
                          downloadSummary(QStringLiteral("clip2.mp4"), {{QStringLiteral("Title"), QString()}})));
        QTemporaryDir staging;
        QVERIFY(writeFile(staging.filePath(QStringLiteral("clip2.mp4-summary.json")),
                          downloadSummary(QStringLiteral("clip2.mp4"),
                                          {{QStringLiteral("Title"), QStringLiteral("Archived Title")}})));
        bool ok = false;
        // 7zz runs inside the staging folder and gets a bare file name, so the summary lies at the
        // top of the archive without a folder before it.
        tool(QStringLiteral("7zz"),
             {QStringLiteral("a"), QStringLiteral("-tzip"),
              fixture.path(QStringLiteral("Evidences/%1-archive.zip").arg(archived)),
              QStringLiteral("clip2.mp4-summary.json")},
             &ok, staging.path());
        QVERIFY(ok);

        QVERIFY(fixture.report());
        const QStringList pages = pageTexts(fixture.reportPath());
        const QString text = pages.join(QLatin1Char('\f')).simplified();
        QVERIFY(text.contains(QLatin1String("Video file name: clip.mp4")));
        QVERIFY(text.contains(QLatin1String("Video title: Loose Title")));
        QVERIFY(text.contains(QLatin1String("Video URL: https://video.test/watch?v=1")));
        QVERIFY(text.contains(QLatin1String("Video title: Archived Title")));
        QVERIFY(text.contains(QLatin1String("Video file hash (SHA2_256): Unavailable")));
        QVERIFY(text.contains(QLatin1String("Video file information is unavailable.")));
        // Counts pages and not places. On how many pages the block goes on depends on the font, so
        // the test asks for at least one.
        int continued = 0;
        for (const QString& page : pages)
            continued += page.contains(QLatin1String("Evidence 7 (continued)")) ? 1 : 0;
        QVERIFY(continued >= 1);
        // The extra pages of the long block must be part of the total in each footer.
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY(pages.at(i).contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
    }

    // Downloads of a web entry: one header, numbered rows each followed by its URL.
    // An entry whose pictures show the engine's error page says so under its
    // own lines, once, in the words of its rows; the other entries do not.
    void errorPageNamedUnderItsEntry()
    {
        Acquired fixture(0);
        QVERIFY(fixture.openDatabase());
        for (int n = 1; n <= 2; ++n)
            fixture.addEntry(evidenceId(n), QStringLiteral("Pageshot"), QStringLiteral("https://site.test/%1").arg(n));
        const QString shown = QStringLiteral("PageShot taken (PNG) of the engine's error page for "
                                             "https://site.test/2: the page did not load: "
                                             "net::ERR_CERT_AUTHORITY_INVALID (-202).");
        // Two pictures of one entry, each with a row of its own and the same description. The
        // count of 1 below shows that equal words are said once and not for each picture.
        for (int part = 0; part < 2; ++part) {
            bool ok = false;
            SqliteProgram::run(fixture.databasePath(),
                               QStringLiteral("INSERT INTO Evidence (Evidence_ID, Type, Description, FileName, URL) "
                                              "VALUES ('%1', 'Pageshot', '%2', 'shot-%3.png', 'https://site.test/2');")
                                   .arg(evidenceId(2), QString(shown).replace(QLatin1Char('\''), QStringLiteral("''")))
                                   .arg(part),
                               &ok);
            QVERIFY(ok);
        }
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        QCOMPARE(text.count(shown), 1);
        // The sentence itself contains the address, so the search goes for the label "URL: " with
        // it, which stands in the entry's own lines.
        QVERIFY2(text.indexOf(shown) > text.indexOf(QLatin1String("URL: https://site.test/2")), qPrintable(text));
    }

    // An entry that a web crawl captured says which page of the crawl it is,
    // in its row's words; an entry taken by hand does not.
    void crawlPageNamedUnderItsEntry()
    {
        Acquired fixture(0);
        QVERIFY(fixture.openDatabase());
        for (int n = 1; n <= 3; ++n)
            fixture.addEntry(evidenceId(n), QStringLiteral("Pageshot"), QStringLiteral("https://site.test/%1").arg(n));
        // The page number and the evidence id are chosen to differ: crawl page 1 is evidence 2. A
        // report that took the number from the entry's place in the list would fail.
        const auto row = [](int page, const QString& evidence) {
            return QStringLiteral("Web crawl page %1 (Crawler) captured as evidence %2").arg(page).arg(evidence);
        };
        for (const QString& description : {row(1, evidenceId(2)), row(2, evidenceId(3))})
            QVERIFY(insertCustodyRow(fixture, QStringLiteral("System"), description));
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        for (const QString& description : {row(1, evidenceId(2)), row(2, evidenceId(3))})
            QCOMPARE(text.count(description), 1);
        // Two sentences for three entries: the first has no custody row and must stay without one.
        QCOMPARE(text.count(QLatin1String("Web crawl page")), 2);
        const qsizetype second = text.indexOf(QLatin1String("URL: https://site.test/2"));
        // Being in the text is not enough: the sentence has to stand between the URL of its own
        // entry and that of the next.
        QVERIFY2(text.indexOf(row(1, evidenceId(2))) > second &&
                     text.indexOf(row(1, evidenceId(2))) < text.indexOf(QLatin1String("URL: https://site.test/3")),
                 qPrintable(text));
    }

    // An entry that captured an archived snapshot (its address is the
    // snapshot's replay address, in either view) names the archive, the
    // original address and the capture's time, as the row of its opening does.
    void archivedSnapshotNamedUnderItsEntry()
    {
        Acquired fixture(0);
        QVERIFY(fixture.openDatabase());
        const QString replay = QStringLiteral("http://127.0.0.1:8/web/20200102030405/https://site.test/a");
        // The first entry is the live page with the original address and must not be taken for the
        // snapshot. The second has the replay address as its URL; the third, opened in the split
        // view, has the original there and the replay address in its second URL.
        fixture.addEntry(evidenceId(1), QStringLiteral("Pageshot"), QStringLiteral("https://site.test/a"));
        fixture.addEntry(evidenceId(2), QStringLiteral("Pageshot"), replay);
        Evidence* split =
            fixture.addEntry(evidenceId(3), QStringLiteral("Pageshot"), QStringLiteral("https://site.test/a"));
        split->setURL2(replay);
        // The replay URL at the end of the row is what an entry is matched by; provider, original
        // address and capture time are what the report takes from it.
        const QString opened =
            QStringLiteral("User opened an archived snapshot | Provider: Wayback Machine | Original URL: "
                           "https://site.test/a | Capture: 2020-01-02T03:04:05Z | Replay URL: %1")
                .arg(replay);
        QVERIFY(insertCustodyRow(fixture, QStringLiteral("User"), opened));
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath()).simplified();
        const QString named =
            QStringLiteral("Provider: Wayback Machine | Original URL: https://site.test/a | Capture: ");
        // Entries 2 and 3 name the snapshot and entry 1 does not. The text looked for stops before
        // the time, so the way the report writes it is left open here; the last check asks for its
        // date.
        QCOMPARE(text.count(named), 2);
        const qsizetype second = text.indexOf(evidenceId(2) + QStringLiteral("-archive.zip"));
        QVERIFY2(second >= 0 && text.indexOf(named) > second, qPrintable(text));
        QVERIFY(text.contains(QLatin1String("2020-01-02")));
    }

    void downloadTable()
    {
        Acquired fixture(0);
        fixture.addEntry(evidenceId(1), QStringLiteral("Screenshot"), QStringLiteral("https://site.test/1"));
        for (int k = 1; k <= 2; ++k) {
            // A download shares the uid of its entry and goes into allEvidences(), not into the
            // list of entries. It is held in memory only, so this test needs no database.
            auto* download = new Evidence(&fixture.acquisition);
            download->setUid(evidenceId(1));
            download->setType(QStringLiteral("FileDownloadAsPartOfEvidence"));
            // A full path as Windows writes it. The patterns below want the bare name directly
            // after the number, so the folder has to be cut off at the backslash.
            download->setFileName(QStringLiteral("C:\\Downloads\\file-%1.pdf").arg(k));
            download->setSha2_256(hashOf(QString::number(k)));
            download->setURL(QStringLiteral("https://files.test/%1").arg(k));
            fixture.acquisition.allEvidences().append(download);
        }
        QVERIFY(fixture.report());
        const QString text = allText(fixture.reportPath());
        QCOMPARE(text.count(QLatin1String("Download File Name")), 1);
        // The number is that of the entry, a hyphen and that of the download within it.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("1-1\\s+file-1\\.pdf"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("1-2\\s+file-2\\.pdf"))));
        // The first URL comes before the second row, so each URL follows its own download and they
        // are not gathered at the end.
        QVERIFY(text.indexOf(QLatin1String("URL: https://files.test/1")) < text.indexOf(QLatin1String("1-2")));
    }

    void fileRowsNameOnlyPackedFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("files");
        QTest::newRow("web, nothing written") << 0 << "none";
        QTest::newRow("screen, nothing written") << 3 << "none";
        QTest::newRow("web, every file written") << 0 << "written";
        QTest::newRow("web, links to files elsewhere") << 0 << "linked";
    }

    // The rows that name a file of the acquisition (video log, recordings, capture,
    // TLS key log) name it only when the archive holds it: written there, not linked;
    // a capture it does not hold is said so in place of its rows.
    void fileRowsNameOnlyPackedFiles()
    {
        QFETCH(int, type);
        QFETCH(QString, files);
        Acquired fixture(type);
        QVERIFY(fixture.openDatabase());
        fixture.acquisition.setDoVideoRecording(true);
        fixture.acquisition.setDoNetworkTraffic(type == 0);
        // CollectMeta() takes shared pointers, and the fixture's session is a member that none may
        // own. So a second session and storage are made with the same ids and folder, and they
        // lead to the same files.
        auto session = QSharedPointer<SessionInfo>::create(QStringLiteral("1.0"), QStringLiteral("2024-05-01"));
        session->setCaseId(fixture.session.caseId());
        session->setAcquisitionId(fixture.session.acquisitionId());
        auto storage = QSharedPointer<Storage>::create(session.data(), fixture.dir.path(), false);
        const QString id = fixture.acquisition.uid();
        const QString log = storage->VideoLogPath();
        const QString recording = fixture.path(id + QStringLiteral("-Video001.mp4"));
        const QString capture = storage->ArtifactsNetworkTSharkPCAPNGFile();
        const QString keyLog = storage->ArtifactsBrowserSSLLog();
        const QStringList named{log, recording, capture, keyLog};
        for (const QString& path : named) {
            // The target keeps the file's name but lies beside the acquisition folder. The link
            // alone stands where the report expects the file, so a check that follows links would
            // take it for one.
            const QString elsewhere = fixture.dir.filePath(QStringLiteral("elsewhere/") + QFileInfo(path).fileName());
            if (files == QLatin1String("written")) {
                QVERIFY(writeFile(path, "bytes of " + QFileInfo(path).fileName().toUtf8()));
            } else if (files == QLatin1String("linked")) {
                QVERIFY(writeFile(elsewhere, "outside"));
                // Only writeFile() makes parent folders; a link needs its folder to be there
                // already.
                QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
                QVERIFY(QFile::link(elsewhere, path));
            }
        }
        QVERIFY(AcquisitionMetaOperations::AddVideoDuration(fixture.acquisition.Database.data(), session, 1500));
        // The order matters: the duration is in the database before CollectMeta() gathers the rows
        // into acquisition.Meta, and the report is made from that map afterwards.
        QCOMPARE(AcquisitionMetaOperations::CollectMeta(fixture.acquisition.Database.data(), session, storage,
                                                        &fixture.acquisition, capture, QString(), QString()),
                 1);
        // The key is there in each row of the data, also when no log was written. What changes is
        // its value, so the label "Video Logs:" is printed either way.
        QVERIFY(fixture.acquisition.Meta.contains(QStringLiteral("VideoLog")));
        QVERIFY(fixture.report());

        const QString text = allText(fixture.reportPath());
        const bool shown = files == QLatin1String("written");
        // Matches a whole line of the page, with label and value escaped because file names and
        // "(Bytes)" hold characters with a meaning in patterns. With an empty value the pattern
        // asks for the label alone on its line.
        const auto row = [&text](const QString& label, const QString& value) {
            return text.contains(
                QRegularExpression(QStringLiteral("^\\s*%1\\s*%2\\s*$")
                                       .arg(QRegularExpression::escape(label), QRegularExpression::escape(value)),
                                   QRegularExpression::MultilineOption));
        };
        QVERIFY2(row(QStringLiteral("Video Logs:"), shown ? QFileInfo(log).fileName() : QString()), qPrintable(text));
        QCOMPARE(text.contains(QFileInfo(recording).fileName()), shown);
        // Searched in the whole text and not only in its row, so that the name of a log that was
        // not packed does not turn up anywhere else.
        QCOMPARE(text.contains(QLatin1String("-Video.log")), shown);
        // The checks below belong to the network section, which a screen acquisition does not
        // have.
        if (type != 0)
            return;
        // A capture that the archive does not hold is said so, not shown as
        // empty rows.
        QCOMPARE(row(QStringLiteral("PCAP Filename:"), QFileInfo(capture).fileName()), shown);
        QCOMPARE(text.contains(QLatin1String("PCAP Filename:")), shown);
        QCOMPARE(text.contains(QLatin1String("PCAP SHA2_256 Hash:")), shown);
        QCOMPARE(text.contains(QLatin1String("The Network PCAP File was not created or could not be read.")), !shown);
        // Its size names its unit, as the HAR's and the NetLog's do.
        if (shown)
            QVERIFY2(row(QStringLiteral("PCAP File Size (Bytes):"), QString::number(QFileInfo(capture).size())),
                     qPrintable(text));
        QVERIFY(row(QStringLiteral("SSL/TLS Keys File:"), shown ? QFileInfo(keyLog).fileName() : QString()));
        QCOMPARE(text.contains(QLatin1String(".pcapng"), Qt::CaseInsensitive), shown);
        // The rows of the key file stay and are merely empty, unlike those of the capture, which a
        // sentence replaces.
        if (!shown) {
            QVERIFY(row(QStringLiteral("SSL/TLS Folder:"), QString()));
            QVERIFY(row(QStringLiteral("SSL/TLS SHA2_256 Hash:"), QString()));
        }
    }

    // A report that cannot be written answers false and leaves nothing at its path;
    // an earlier file at the path is replaced.
    void failureLeavesNothing()
    {
        Acquired fixture(0);
        const QString missingFolder = fixture.dir.filePath(QStringLiteral("absent/report.pdf"));
        // Announces the warning that the failed write prints. If it did not come, Qt Test would
        // fail the test, so this line is a check as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Report: cannot write")));
        QVERIFY(!fixture.report(missingFolder));
        QVERIFY(!QFileInfo::exists(missingFolder));
        // The report does not make the missing folder, and leaves no part of one behind.
        QVERIFY(!QFileInfo::exists(fixture.dir.filePath(QStringLiteral("absent"))));

        QVERIFY(writeFile(fixture.reportPath(), "previous"));
        QVERIFY(fixture.report());
        // "previous" is no PDF, and pageCount() would give -1 for it. A count above 0 shows that
        // the new report has taken its place.
        QVERIFY(pageCount(fixture.reportPath()) > 0);
    }
};

// Reports are drawn with fonts and pictures, and breakText() measures text, which needs the GUI
// application object that this macro creates.
QTEST_MAIN(TestAcquisitionReport)
#include "tst_acquisition_report.moc"
