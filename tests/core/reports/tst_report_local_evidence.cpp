// The evidence report drawn locally from acquisition databases made with
// sqlite3, read back with poppler-utils; the JSON file read back with jq.

#include "ReportTestSupport.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTexts.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/reports/ReportLocalEvidenceSnapshot.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SqliteProgram.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

// The digits of this id matter: the fixtures store no TimeStamp_UTC, yet the tests expect the
// evidence time to read like the id, so 120322123UTC appears as 12:03:22.123 UTC. Changing the id
// means changing those expected times too.
const QString LocalEvidenceId = QStringLiteral("E-20240501-120322123UTC");
const QString LocalAcquisitionId = QStringLiteral("A-20240501-093000125UTC");
const QString LocalCaseId = QStringLiteral("C-20240501-090000125UTC");

// Evidence table of the current layout.
const QString CurrentEvidenceTable = QStringLiteral(
    "CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Evidence_ID text, Case_ID text, Acquisition_ID text, Event_ID "
    "INTEGER, TimeStamp_UTC INTEGER, Type text, Description text, FileName text, FilePath text, MD5 text, SHA2_256 "
    "text, SHA3_256 text, URL text, Image BLOB, Parent_Type text, URL2 text, UA text, UA2 text, Page_Title text, "
    "Page_Title2 text);");
// An older layout: no second side, no stored path and no stored picture.
const QString OlderEvidenceTable = QStringLiteral(
    "CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Evidence_ID text, Case_ID text, Acquisition_ID text, Type text, "
    "FileName text, SHA2_256 text, URL text, Parent_Type text, UA text, Page_Title text);");

// Makes an SQL string literal: inner single quotes are doubled and the whole is wrapped in quotes,
// so it's becomes 'it''s'. An empty text gives '', an empty string and not NULL. The text is
// copied first because replace() changes its object in place.
QString sqlText(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The pdftotext text with its line breaks removed: one visual line per paragraph.
QString joined(const QString& text)
{
    // The pattern takes out blanks as well as line breaks, so an expected text must either be
    // written without blanks or pass through this function too. "Investigator Name: X Y" is
    // searched for as "InvestigatorName:XY". This keeps the checks independent of where the PDF
    // layout wraps a line.
    return QString(text).remove(QRegularExpression(QStringLiteral("\\s+")));
}

// Runs one jq filter over a JSON file. The -r option prints strings without quotes, and trimmed()
// drops the final newline but also blanks at either end of the value; a test that cares about such
// blanks has to ask for @json output.
QString jq(const QString& filter, const QString& json)
{
    return ReportTest::tool(QStringLiteral("jq"), {QStringLiteral("-r"), filter, json}).trimmed();
}

} // namespace

// Each test builds an acquisition database with a script run through sqlite3, lets Report draw a
// PDF and a JSON file from it, and then checks both with outside tools. init() and cleanup()
// surround each test function and each data row, so databases and output files are not carried
// from one to the next. What does carry over is application-wide state: title, display time zone
// and layout direction. A test that changes one of these has to put it back.
class TestReportLocalEvidence : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReportTest::Acquired> m_acquired;
    // Describes E-archive.zip inside the directory of m_acquired, so it is created after that
    // object and released before it.
    std::unique_ptr<FileInfo> m_package;

    // Resolves a name in the test's own directory. Files that belong to the acquisition, such as
    // download summaries, go through m_acquired->path() instead.
    QString path(const QString& name) const { return m_acquired->dir.filePath(name); }
    QString database() const { return m_acquired->databasePath(); }

    // Runs a script against the acquisition database and tells whether it succeeded; its printed
    // output is dropped. Tests wrap the call in QVERIFY so that a broken fixture fails there and
    // not later as a puzzling report.
    bool sql(const QString& text)
    {
        bool ok = false;
        SqliteProgram::run(database(), text, &ok);
        return ok;
    }

    // Builds one INSERT for the fixed evidence, acquisition and case ids. The columns and values
    // are raw SQL lists that must match in number and order, which lets a caller pass
    // readfile(...) as a value; plain text has to be quoted by the caller. With "URL" and "'u'"
    // the row ends in Type, URL) VALUES (..., 'Screenshot', 'u'). Two empty lists give a row with
    // only the ids and the type.
    QString evidenceRow(const QString& type, const QString& columns, const QString& values) const
    {
        // The six texts go into one arg() call, which fills the markers in a single pass. Chained
        // calls would treat a "%1" inside a value, such as an escaped address, as another marker.
        return QStringLiteral("INSERT INTO Evidence (Evidence_ID, Acquisition_ID, Case_ID, Type%1) VALUES (%2, %3, "
                              "%4, %5%6);")
            .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns, sqlText(LocalEvidenceId),
                 sqlText(LocalAcquisitionId), sqlText(LocalCaseId), sqlText(type),
                 values.isEmpty() ? QString() : QStringLiteral(", ") + values);
    }

    // The plain way to a report: no context and no overrides (std::nullopt), so comment and
    // investigator are taken from the database. Tests that need a context or an override call
    // CreateLocalEvidenceReport themselves.
    bool report(const QString& pdf, const QString& json, Enums::EvidenceType type = Enums::EvidenceType::Screenshot,
                const QJsonArray& social = {})
    {
        Report report(m_acquired->storage, &m_acquired->session);
        return report.CreateLocalEvidenceReport(pdf, json, type, QString(), m_package.get(), false, social,
                                                std::nullopt, ReportCustomization(), std::nullopt);
    }

    // Every page ends with the footer: the evidence and acquisition ids and "Page i of N".
    void verifyFooters(const QString& pdf)
    {
        // A failed QVERIFY returns only from this helper: the test is marked as failed, but its
        // caller goes on with its next statement.
        const QStringList pages = ReportTest::pageTexts(pdf);
        QVERIFY(!pages.isEmpty());
        for (int i = 0; i < pages.size(); ++i) {
            const QString text = joined(pages.at(i));
            QVERIFY2(text.contains(joined(LocalEvidenceId + QStringLiteral(" (") + LocalAcquisitionId + ")")),
                     qPrintable(pages.at(i)));
            // The page number is the position in the PDF counted from one and the total is the
            // real page count, so the first of two pages must carry "Page1of2". A total worked out
            // before a page was added or dropped would be caught here.
            QVERIFY2(text.contains(QStringLiteral("Page%1of%2").arg(i + 1).arg(pages.size())), qPrintable(pages.at(i)));
        }
    }

private slots:
    // Runs once before the other tests. The title set here is what currentLayout() expects as the
    // PDF's Creator and in the description of a screenshot, and UTC is the display zone that later
    // tests take for granted.
    void initTestCase()
    {
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
        SystemVars::GetInstance()->appType = int(Enums::AppTypes::Quorvex);
        TimeStamp::SetDisplayTimeZone(QStringLiteral("UTC"));
    }

    // The order counts: path() reads m_acquired, and the archive has to be on disk before FileInfo
    // is made for it. The database is left for the test to set up.
    void init()
    {
        m_acquired = std::make_unique<ReportTest::Acquired>(0, LocalAcquisitionId);
        m_acquired->session.setEvidenceId(LocalEvidenceId);
        QVERIFY(ReportTest::writeFile(path("E-archive.zip"), "the evidence package"));
        m_package = std::make_unique<FileInfo>(QFileInfo(path("E-archive.zip")), nullptr);
    }

    void cleanup()
    {
        m_package.reset();
        m_acquired.reset();
    }

    // A screenshot evidence of the current layout: sections, footers, document
    // information, the stored picture fitted into 1600 pixels, the JSON keys.
    void currentLayout()
    {
        // The sides are chosen so that the height decides the scale: 1600 / 12000 applied to a
        // width of 4000 gives 533.3, hence the 533 by 1600 picture looked for below.
        QImage tall(4000, 12000, QImage::Format_RGB888);
        tall.fill(QColor(90, 90, 90));
        QVERIFY(tall.save(path("tall.png")));
        // Stored in the first Screenshot row, ahead of the tall picture. The report still has to
        // show a picture, so an image that cannot be decoded must not end the search.
        QVERIFY(ReportTest::writeFile(path("corrupt.png"), "not an image"));
        // Three things are decided by these rows. The Archive row comes after a Screenshot row
        // with its own address and title, yet it supplies the page details. The download is stored
        // with its folder but shown by file name alone. Of the two operators one is only blanks,
        // which leaves a single investigator. readfile() is a function of the sqlite3 shell, so
        // the script depends on that program.
        QVERIFY(sql(CurrentEvidenceTable +
                    "CREATE TABLE EvidenceMeta (Evidence_ID text PRIMARY KEY, Comment text);"
                    "CREATE TABLE AcquisitionMeta (ID INTEGER PRIMARY KEY, AcquisitionID text, Operator text, Type "
                    "text);" +
                    evidenceRow("Screenshot", "Image, URL, Page_Title",
                                "readfile(" + sqlText(path("corrupt.png")) + "), 'https://shot.test/', 'Shot title'") +
                    evidenceRow("Screenshot", "Image", "readfile(" + sqlText(path("tall.png")) + ")") +
                    evidenceRow("Archive", "URL, Page_Title, UA",
                                "'https://archive.test/page', 'Archived page', 'FixtureAgent/2.0'") +
                    evidenceRow("FileDownloadAsPartOfEvidence", "FileName, FilePath, SHA2_256",
                                "'Evidences/" + LocalEvidenceId + "/photo.jpg', 'Evidences/" + LocalEvidenceId +
                                    "/photo.jpg', 'abc123'") +
                    "INSERT INTO EvidenceMeta VALUES (" + sqlText(LocalEvidenceId) +
                    ", 'seen on the front page');"
                    "INSERT INTO AcquisitionMeta (AcquisitionID, Operator, Type) VALUES (" +
                    sqlText(LocalAcquisitionId) + ", 'Ann Example', '0'), (" + sqlText(LocalAcquisitionId) +
                    ", '  ', '0');"));
        const QString pdf = path(LocalEvidenceId + "-Evidence-Report.pdf");
        const QString json = path(LocalEvidenceId + "-Evidence-Report.json");
        QVERIFY(report(pdf, json));

        QCOMPARE(ReportTest::pdfInfo(pdf, QStringLiteral("Title")),
                 QStringLiteral("Evidence Report ") + LocalEvidenceId);
        QCOMPARE(ReportTest::pdfInfo(pdf, QStringLiteral("Creator")), QStringLiteral("Quorvex"));
        QVERIFY(ReportTest::pdfInfo(pdf, QStringLiteral("Page size")).contains(QLatin1String("(A4)")));
        const QString text = ReportTest::allText(pdf);
        for (const char* section : {"PARENTS DETAILS", "EVIDENCE SUMMARY", "EVIDENCE DETAILS", "EVIDENCE PREVIEW",
                                    "ASSOCIATED DOWNLOADS", "EVIDENCE PACKAGE DETAILS & HASH VALUES"})
            QVERIFY2(text.contains(QLatin1String(section)), section);
        // No social records were handed to report(), so the section must be left out altogether
        // and not drawn empty.
        QVERIFY(!text.contains(QLatin1String("SOCIAL POST METADATA")));
        const QString flat = joined(text);
        // The values are written without blanks because flat has none. The hashes gain most from
        // this, as a long unbroken value may wrap over several lines in the PDF.
        for (const QString& value :
             {QStringLiteral("InvestigatorName:AnnExample"), QStringLiteral("https://archive.test/page"),
              QStringLiteral("Comment:seenonthefrontpage"), QStringLiteral("1.FileName:photo.jpg"),
              QStringLiteral("Timestamp:2024-05-0112:03:22.123UTC"), QStringLiteral("EvidenceOwner:Redacted"),
              QStringLiteral("Type:Screenshot"),
              QStringLiteral("Description:The evidence contains a screenshot taken by the user using Quorvex "
                             "Browser")
                  .remove(QLatin1Char(' ')),
              m_package->hashInfo()->sha3_256(), m_package->hashInfo()->md5()})
            QVERIFY2(flat.contains(value), qPrintable(value));
        // The address of the Screenshot row must not show up beside that of the Archive row: one
        // row supplies the page details, and they are not merged.
        QVERIFY(!flat.contains(QLatin1String("shot.test")));
        // The display time in UTC names the zone once.
        QVERIFY2(!text.contains(QLatin1String("UTC UTC")), qPrintable(text));
        verifyFooters(pdf);

        const QString images = ReportTest::tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        // pdfimages lists the width before the height in pixels, so this finds the embedded
        // picture itself and not the size it is drawn at on the page.
        QVERIFY2(images.contains(QRegularExpression(QStringLiteral("\\s533\\s+1600\\s"))), qPrintable(images));

        // The top-level url field holds the MD5 of the package, not a web address. tostring turns
        // the boolean into text so that the five values can be compared as one line.
        QCOMPARE(
            jq(QStringLiteral("[.url, .parentCaseId, .parentAcquisitionId, .tosaveinthecloud, .displayTimeZone] "
                              "| map(tostring) | join(\"|\")"),
               json),
            QStringLiteral("%1|%2|%3|false|UTC").arg(m_package->hashInfo()->md5(), LocalCaseId, LocalAcquisitionId));
        // Both time fields read the same only because the display zone is UTC here.
        QCOMPARE(jq(QStringLiteral(".evidenceSummary | [.id, .timestamp, .timestampDisplay, .comment, .investigator, "
                                   ".quorvexVersion] | join(\"|\")"),
                    json),
                 QStringLiteral("%1|2024-05-01 12:03:22.123 UTC|2024-05-01 12:03:22.123 UTC|seen on the "
                                "front page|Ann Example|1.0")
                     .arg(LocalEvidenceId));
        // jq's keys sorts by code point, capitals before small letters, which is why the SHA
        // entries lead. The list is compared as a whole, so a key added to or dropped from
        // packageDetail fails here.
        QCOMPARE(jq(QStringLiteral(".packageDetail | keys | join(\",\")"), json),
                 QStringLiteral("SHA2_256Hash,SHA3_256Hash,creationDate,creationDateDisplay,fileSizeBytes,filename,"
                                "md5Hash"));
        QCOMPARE(jq(QStringLiteral(".evidenceDetails | [.title, .url, .userAgent, .downloads[0].fileName] | "
                                   "join(\"|\")"),
                    json),
                 QStringLiteral("Archived page|https://archive.test/page|FixtureAgent/2.0|photo.jpg"));
        // has() tells a missing key from one that is present with a null value; only the missing
        // key passes.
        QCOMPARE(jq(QStringLiteral("has(\"socialPostMetadata\")"), json), QStringLiteral("false"));
    }

    // Each UTC moment of the report (the evidence's time stamp, its package's
    // creation) names its zone once, after it, in every language: the labels
    // name none, as the acquisition report's do.
    void utcMomentsNameTheirZoneOnce_data()
    {
        // The language codes also serve errorPageAddressStaysWhole(), which calls this function
        // for its own rows, so a language added here is tested there too.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
    }

    void utcMomentsNameTheirZoneOnce()
    {
        QFETCH(QString, language);
        // Kept as a named local for the whole test, since the translations are needed while the
        // report is drawn and again when the labels are looked up below. missing() has to be
        // empty, or the test would go on with untranslated texts.
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(language));
        // A zone other than UTC makes the test meaningful: in May Berlin is two hours ahead, so
        // 12:03:22.123 UTC is 14:03:22.123 there, and a local time must not take the place of the
        // UTC one or add to the count of zone names.
        TimeStamp::SetDisplayTimeZone(QStringLiteral("Europe/Berlin"));
        // The guard runs on each way out, including the early return of a failed QVERIFY, so tests
        // that follow find left-to-right layout and UTC again.
        const auto restore = qScopeGuard([] {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            TimeStamp::SetDisplayTimeZone(QStringLiteral("UTC"));
        });
        QVERIFY(sql(CurrentEvidenceTable + evidenceRow("Screenshot", "URL", "'https://shot.test/'")));
        // A fixed creation time gives the PDF a known text to look for; the archive's real one
        // would be the moment the test ran.
        m_package->setBirthTimeUTC(
            QDateTime::fromString(QStringLiteral("2024-05-01T12:05:00.250Z"), Qt::ISODateWithMs));
        const QString pdf = path(QStringLiteral("zone-%1.pdf").arg(language));
        QVERIFY(report(pdf, path(QStringLiteral("zone-%1.json").arg(language))));
        // Runs of blanks and line breaks become one blank, so a value wrapped between date and
        // time is still found, while words stay apart as the zone pattern below needs.
        const QString text = ReportTest::allText(pdf).simplified();
        for (const char* value : {"2024-05-01 12:03:22.123 UTC", "2024-05-01 12:05:00.250 UTC"})
            QVERIFY2(text.contains(QLatin1String(value)), qPrintable(value + QLatin1Char('\n') + text));
        for (const char* label : {"Timestamp", "Creation Date"}) {
            // Looks the label up in the "Report" context. For the other languages it must differ
            // from the English source, because a missing translation falls back to that source and
            // the search in the PDF would then prove nothing.
            const QString translated = QCoreApplication::translate("Report", label);
            QVERIFY2(language == QLatin1String("en") || translated != QLatin1String(label), label);
            QVERIFY2(!translated.contains(QLatin1String("UTC")), qPrintable(translated));
            QVERIFY2(text.contains(translated), qPrintable(translated + QLatin1Char('\n') + text));
        }
        // "UTC" as a word (not the end of an id, nor an offset "UTC+02:00")
        // only after those two values.
        static const QRegularExpression zoneWord(QStringLiteral("\\bUTC\\b(?![+-])"));
        // In an id such as ...120322123UTC a digit stands before the U, so there is no word
        // boundary and it does not count; "UTC+02:00" is ruled out by the lookahead. What remains
        // is the evidence time and the package creation, one each. A value written "UTC UTC" would
        // make it three.
        QCOMPARE(text.count(zoneWord), 2);
    }

    // The address of a picture of the engine's error page stays one piece in
    // its order in every language: an Arabic report broke "https://" from the
    // rest of it.
    void errorPageAddressStaysWhole_data() { utcMomentsNameTheirZoneOnce_data(); }

    // Works in each language with its own layout direction. The Arabic row is the demanding one,
    // since a left-to-right address then sits inside right-to-left text.
    void errorPageAddressStaysWhole()
    {
        QFETCH(QString, language);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(language));
        // Only the layout direction is changed here, so only that is put back; the display zone
        // stays UTC.
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const QString address = QStringLiteral("https://127.0.0.1:18723/tls_page.html");
        // Fills the template with the statement of the capture, the address and the network error,
        // so the stored description has the address in the middle of a sentence, where reordering
        // would show.
        const QString taken = QString::fromLatin1(CustodyText::ErrorPageTaken)
                                  .arg(QLatin1String(CustodyText::ScreenshotTaken), address,
                                       QStringLiteral("net::ERR_CERT_AUTHORITY_INVALID (-202)."));
        // The address goes in twice, alone in URL and inside the sentence in Description, which
        // gives the count of 2 expected below.
        QVERIFY(sql(CurrentEvidenceTable +
                    evidenceRow("Screenshot", "URL, Description", sqlText(address) + ", " + sqlText(taken))));
        const QString pdf = path(QStringLiteral("error-page-%1.pdf").arg(language));
        QVERIFY(report(pdf, path(QStringLiteral("error-page-%1.json").arg(language))));
        QString text = ReportTest::allText(pdf);
        // Removes direction marks, embeddings and isolates. They are invisible, but one of them
        // within the extracted address would keep the plain search from matching.
        text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
        // Blanks and line breaks are kept in this text on purpose, unlike with joined(): an
        // address that is split or wrapped is not counted, so both must be in one piece.
        QCOMPARE(text.count(address), 2);
        QVERIFY2(text.contains(QStringLiteral("net::ERR_CERT_AUTHORITY_INVALID")), qPrintable(text));
    }

    // Older databases still give a report; a database held under an exclusive
    // lock gives a warning and a report without its details.
    void olderAndLockedDatabases_data()
    {
        // shown is a text the PDF must hold and absent one it must not; both go through joined()
        // before the search, so they may be written with blanks.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        // The table has no Image column, so the preview section has to be missing while the page
        // details are still read from the columns that exist.
        QTest::newRow("older layout") << OlderEvidenceTable +
                                             evidenceRow("Archive", "URL, Page_Title, UA",
                                                         "'https://older.test/', 'Older page', 'OldAgent'")
                                      << false << "URL:https://older.test/"
                                      << "EVIDENCE PREVIEW";
        QTest::newRow("no evidence table")
            << QStringLiteral("CREATE TABLE Other (ID INTEGER);") << false << "EVIDENCE SUMMARY"
            << "EVIDENCE DETAILS";
        // The row is valid and committed, so its address would appear if the database could be
        // read. Its absence shows that the lock was in force.
        QTest::newRow("exclusive lock") << CurrentEvidenceTable +
                                               evidenceRow("Archive", "URL", "'https://locked.test/'")
                                        << true << "EVIDENCE SUMMARY"
                                        << "locked.test";
    }

    void olderAndLockedDatabases()
    {
        QFETCH(QString, setup);
        QFETCH(bool, locked);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        QVERIFY(sql(setup));
        // A second sqlite3 process holds the lock, as another program using the database would. It
        // stays open until its input is closed.
        QProcess holder;
        if (locked) {
            holder.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), database()});
            // The shell handles its input in order, so "held" comes back only after BEGIN
            // EXCLUSIVE has been dealt with. Waiting for it keeps the report from starting before
            // the lock is taken.
            holder.write("BEGIN EXCLUSIVE;\nSELECT 'held';\n");
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("held"));
            // This both allows and demands the warning: QtTest fails the test if no matching
            // message arrives. It must be set before the report is drawn.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Local evidence report: ")));
        }
        const QString pdf = path("r.pdf");
        QVERIFY(report(pdf, path("r.json")));
        if (locked) {
            // Ends the transaction and the process before the PDF is checked, so the holder is
            // gone when cleanup() removes the fixture.
            holder.write("ROLLBACK;\n.quit\n");
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(10000));
        }
        const QString flat = joined(ReportTest::allText(pdf));
        QVERIFY2(flat.contains(joined(shown)), qPrintable(flat));
        QVERIFY(!flat.contains(joined(absent)));
        verifyFooters(pdf);
    }

    // Paths naming one file are refused; a PDF that cannot be committed, or
    // that the file system takes only in part, leaves no JSON.
    void outputFiles()
    {
        QDir().mkpath(path("a"));
        // The two paths differ as text but name one file once "./" is resolved. The empty folder
        // shows that the refusal comes before anything is written.
        QVERIFY(!report(path("a/./r.pdf"), path("a/r.pdf")));
        QVERIFY(QDir(path("a")).isEmpty());
        // Names that differ only in case are two files, and both must exist afterwards, so this
        // check needs a file system that tells case apart. The first argument is the PDF, so
        // a/R.json holds the PDF despite its suffix.
        QVERIFY(report(path("a/R.json"), path("a/r.json")));
        QVERIFY(QFile::exists(path("a/R.json")) && QFile::exists(path("a/r.json")));

        // The PDF's name is taken by a folder: the PDF cannot be put in place.
        QDir().mkpath(path("b/r.pdf/inside"));
        QVERIFY(!report(path("b/r.pdf"), path("b/r.json")));
        QVERIFY(!QFile::exists(path("b/r.json")));
        // Not even a partly written or temporary file may stay beside the folder that took the
        // name.
        QCOMPARE(QDir(path("b")).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

        // Files may grow to one byte less than the PDF (a file size limit, as
        // a full disk): its last bytes are not written, and neither file is left.
        QDir().mkpath(path("e"));
        // Declared outside the block so that the result outlives the limit, which ends with the
        // block and so before the checks below do their own work.
        bool written = true;
        {
            // a/R.json is the PDF written above and serves as the measure: if it had 50000 bytes,
            // the limit would be 49999, and a PDF of that size would lose its last byte. The JSON
            // file has to be absent as well.
            TestSupport::FileSizeLimit limit(QFileInfo(path("a/R.json")).size() - 1);
            QVERIFY(limit.isSet());
            written = report(path("e/r.pdf"), path("e/r.json"));
        }
        QVERIFY(!written);
        // Hidden files are listed too, so a temporary file with a leading dot would also be
        // noticed.
        QCOMPARE(QDir(path("e")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A context that names another evidence, overrides of the comment and the
    // investigator; the data comes from the context, not the database.
    void contextAndOverrides()
    {
        // Report is used directly because report() takes neither a context nor overrides. This
        // test creates no evidence table, so the page details can only come from the context.
        Report report(m_acquired->storage, &m_acquired->session);
        EvidenceReportContext context{QStringLiteral("E-20240501-000000000UTC"), QStringLiteral("Ctx title"),
                                      QStringLiteral("https://ctx.test/"), QStringLiteral("CtxAgent"), QImage()};
        // The session holds LocalEvidenceId while the context names another evidence. The call
        // must fail and leave neither file, or the report would join one evidence's page with
        // another's package.
        QVERIFY(!report.CreateLocalEvidenceReport(path("c.pdf"), path("c.json"), Enums::EvidenceType::Pageshot, {},
                                                  m_package.get(), true, {}, QString(), ReportCustomization(),
                                                  QStringLiteral("Bob"), context));
        QVERIFY(!QFile::exists(path("c.pdf")) && !QFile::exists(path("c.json")));

        context.evidenceId = LocalEvidenceId;
        // An override that is given but blank differs from std::nullopt: it stands for no value at
        // all, and the report must not look elsewhere for one.
        QVERIFY(report.CreateLocalEvidenceReport(path("c.pdf"), path("c.json"), Enums::EvidenceType::Pageshot, {},
                                                 m_package.get(), true, {}, QString(), ReportCustomization(),
                                                 QStringLiteral("   "), context));
        // "false|" shows two different outcomes: the investigator key is left out, while comment
        // stays as an empty string. A missing or null comment would print as "null" after
        // tostring.
        QCOMPARE(jq(QStringLiteral(".evidenceSummary | [has(\"investigator\"), .comment] | map(tostring) | "
                                   "join(\"|\")"),
                    path("c.json")),
                 QStringLiteral("false|"));
        QCOMPARE(jq(QStringLiteral(".evidenceDetails.url"), path("c.json")), QStringLiteral("https://ctx.test/"));
        const QString flat = joined(ReportTest::allText(path("c.pdf")));
        QVERIFY(flat.contains(QLatin1String("URL:https://ctx.test/")));
        QVERIFY(!flat.contains(QLatin1String("Comment:")));
        QVERIFY(!flat.contains(QLatin1String("InvestigatorName")));

        QVERIFY(report.CreateLocalEvidenceReport(path("d.pdf"), path("d.json"), Enums::EvidenceType::Pageshot, {},
                                                 m_package.get(), true, {}, QStringLiteral("typed note"),
                                                 ReportCustomization(), QStringLiteral(" Bob "), context));
        // @json keeps the quotes, so the blanks around the name survive the trimming in jq(). The
        // override is stored as typed, although an override of blanks alone counts as none.
        QCOMPARE(jq(QStringLiteral(".evidenceSummary | [.investigator, .comment] | @json"), path("d.json")),
                 QStringLiteral(R"([" Bob ","typed note"])"));
    }

    // Download sections by evidence type, from the summaries beside the files;
    // two browser sides and a device acquisition name their rows.
    void downloadSections_data()
    {
        QTest::addColumn<Enums::EvidenceType>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // plain.bin has no secure archive name and so belongs to the ordinary download section,
        // while d1.7z goes to the secured one. Both acquisition rows have type 1, so the two
        // addresses are labelled "Device ID" in place of "URL".
        QTest::newRow("file download") << Enums::EvidenceType::FileDownload
                                       << QStringList{"SECURED FILE DOWNLOAD INFORMATION",
                                                      "Secure Archive Name:d1.7z",
                                                      "Archive Password:pw-1",
                                                      "Original File Name:contract.docx",
                                                      "FILE DOWNLOAD INFORMATION",
                                                      "File Name:plain.bin",
                                                      "Device ID Left",
                                                      "https://left.test/",
                                                      "Device ID Right"}
                                       << QStringList{"ASSOCIATED DOWNLOADS", "VIDEO DETAILS", "URL Left"};
        // clip.MP4 is taken as the video despite its capital suffix and is left out of the
        // associated downloads. still.jpg is therefore number 1, and a "2. File Name" would mean
        // that the clip was listed twice.
        QTest::newRow("video") << Enums::EvidenceType::Video
                               << QStringList{"VIDEO DETAILS", "Original Video URL:https://video.test/watch",
                                              "Video File Name:clip.MP4", "ASSOCIATED DOWNLOADS",
                                              "1. File Name:still.jpg"}
                               << QStringList{"FILE DOWNLOAD INFORMATION", "2. File Name"};
    }

    void downloadSections()
    {
        QFETCH(Enums::EvidenceType, type);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        const QString folder = QStringLiteral("Evidences/") + LocalEvidenceId + QLatin1Char('/');
        // Writes the summary that lies beside a downloaded file under the file's name plus
        // "-summary.json". "File Name" is inserted last and so wins over one in information; "Web
        // Information" is written only when there is a video address.
        const auto summary = [&](const QString& name, const QJsonObject& information, const QString& videoUrl) {
            QJsonObject fileInformation = information;
            fileInformation.insert(QStringLiteral("File Name"), name);
            QJsonObject root{{QStringLiteral("File information"), fileInformation}};
            if (!videoUrl.isEmpty())
                root.insert(QStringLiteral("Web Information"), QJsonObject{{QStringLiteral("Video URL"), videoUrl}});
            return ReportTest::writeFile(m_acquired->path(folder + name + QStringLiteral("-summary.json")),
                                         QJsonDocument(root).toJson());
        };
        // The summaries are written for both data rows, but only files that also have an Evidence
        // row are added to the database. still.jpg gets none, so its entry has to be drawn from
        // its database row alone.
        QVERIFY(summary(QStringLiteral("d1.7z"),
                        {{QStringLiteral("Original File Name"), QStringLiteral("contract.docx")},
                         {QStringLiteral("Secure Archive Name"), QStringLiteral("d1.7z")},
                         {QStringLiteral("Archive Password"), QStringLiteral("pw-1")}},
                        {}));
        QVERIFY(summary(QStringLiteral("plain.bin"),
                        {{QStringLiteral("Original File Name"), QStringLiteral("plain.bin")}}, {}));
        QVERIFY(summary(QStringLiteral("clip.MP4"), {}, QStringLiteral("https://video.test/watch")));
        const bool download = type == Enums::EvidenceType::FileDownload;
        // A download evidence keeps its files in rows of its own type; with other evidence they
        // are marked as part of it. Using the wrong type here would leave the file out of the
        // report.
        const QString rowType =
            download ? QStringLiteral("FileDownload") : QStringLiteral("FileDownloadAsPartOfEvidence");
        // The first Evidence row has no file name and supplies only the addresses: two for the
        // download, one and an empty second for the video. The acquisition types are 1 and 1 for
        // the download but 1 and 0 for the video, and a mixed pair does not count as a device
        // acquisition.
        QString rows = CurrentEvidenceTable +
                       "CREATE TABLE AcquisitionMeta (ID INTEGER PRIMARY KEY, AcquisitionID text, Type text);"
                       "INSERT INTO AcquisitionMeta (AcquisitionID, Type) VALUES (" +
                       sqlText(LocalAcquisitionId) + (download ? ", '1'), (" : ", '1'), (") +
                       sqlText(LocalAcquisitionId) + (download ? ", '1');" : ", '0');") +
                       evidenceRow(download ? "FileDownload" : "Video", "Parent_Type, URL, URL2",
                                   download ? "'FileDownload', 'https://left.test/', 'https://right.test/'"
                                            : "'Video', 'https://page.test/', ''");
        const QStringList names = download ? QStringList{"d1.7z", "plain.bin"} : QStringList{"clip.MP4", "still.jpg"};
        for (const QString& name : names)
            rows += evidenceRow(rowType, "FileName, FilePath, SHA2_256",
                                sqlText(name) + ", " + sqlText(folder + name) + ", 'sha-of-" + name + "'");
        QVERIFY(sql(rows));
        const QString pdf = path("downloads.pdf");
        QVERIFY(report(pdf, path("downloads.json"), type));
        const QString flat = joined(ReportTest::allText(pdf));
        for (const QString& text : shown)
            QVERIFY2(flat.contains(joined(text)), qPrintable(text + QStringLiteral(" in ") + flat));
        for (const QString& text : absent)
            QVERIFY2(!flat.contains(joined(text)), qPrintable(text));
    }

    // What the acquisition database tells of the evidence: the page row, the
    // downloads taken by type, the one investigator, the device flag. None of
    // these databases is a problem worth a warning.
    void snapshotRows_data()
    {
        // details is the whole compact JSON text, so its keys must be written in sorted order, the
        // order in which QJsonObject keeps them.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Enums::EvidenceType>("type");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("investigator");
        QTest::addColumn<bool>("mobile");
        const QString meta =
            QStringLiteral("CREATE TABLE AcquisitionMeta (ID INTEGER PRIMARY KEY, AcquisitionID text, Operator text, "
                           "Type text);");
        // Each entry is an SQL fragment of operator and type, for example "'X', '1'", and becomes
        // one row for the same acquisition.
        const auto metaRows = [](const QStringList& rows) {
            QString text;
            for (const QString& row : rows)
                text += QStringLiteral("INSERT INTO AcquisitionMeta (AcquisitionID, Operator, Type) VALUES (%1, %2);")
                            .arg(sqlText(LocalAcquisitionId), row);
            return text;
        };
        const QString shot = evidenceRow("Screenshot", "URL", "'https://page.test/'");
        QTest::newRow("no database") << QString() << Enums::EvidenceType::Screenshot << "{}"
                                     << "" << false;
        // The first row has two roles, giving the page address and the first download. Its
        // backslash path is cut down to first.bin, and the downloads keep the order of the rows.
        QTest::newRow("download rows of a download evidence")
            << CurrentEvidenceTable +
                   evidenceRow("FileDownload", "URL, FileName, SHA2_256",
                               "'https://dl.test/', 'Evidences\\x\\first.bin', 'h1'") +
                   evidenceRow("FileDownload", "FileName, SHA2_256", "'second.bin', 'h2'")
            << Enums::EvidenceType::FileDownload
            << R"({"downloads":[{"fileName":"first.bin","sha256":"h1"},{"fileName":"second.bin","sha256":"h2"}],)"
               R"("url":"https://dl.test/"})"
            << "" << false;
        // For a screenshot only rows marked as part of the evidence count, so plain.bin is left
        // out. With no hash stored, the sha256 key is missing and not empty.
        QTest::newRow("download rows of another evidence")
            << CurrentEvidenceTable + shot + evidenceRow("FileDownload", "FileName", "'plain.bin'") +
                   evidenceRow("FileDownloadAsPartOfEvidence", "FileName", "'part.bin'")
            << Enums::EvidenceType::Screenshot
            << R"({"downloads":[{"fileName":"part.bin"}],"url":"https://page.test/"})"
            << "" << false;
        // A second address of blanks counts as none, so no "right" object is made.
        QTest::newRow("blank second address")
            << CurrentEvidenceTable + evidenceRow("Pageshot", "Page_Title, URL, URL2", "'T', 'https://one.test/', '  '")
            << Enums::EvidenceType::Pageshot << R"({"title":"T","url":"https://one.test/"})"
            << "" << false;
        // Without a first side the outer keys are missing, and the second side still goes under
        // "right"; it does not move up to take the first one's place.
        QTest::newRow("second side only")
            << CurrentEvidenceTable + evidenceRow("Pageshot", "URL2, UA2", "'https://two.test/', 'Agent2'")
            << Enums::EvidenceType::Pageshot << R"({"right":{"url":"https://two.test/","userAgent":"Agent2"}})"
            << "" << false;
        // The empty operator is skipped and the repeated one counts once, which leaves X. All
        // three types are 1, so the device flag is set.
        QTest::newRow("one operator, device acquisition")
            << CurrentEvidenceTable + shot + meta + metaRows({"'X', '1'", "'', '1'", "'X', '1'"})
            << Enums::EvidenceType::Screenshot << R"({"url":"https://page.test/"})"
            << "X" << true;
        // Operators are compared without trimming: "X" and "X " are two names, and with two names
        // none is reported. The types 1 and 0 also disagree, so the flag stays false.
        QTest::newRow("operators that differ by a blank")
            << CurrentEvidenceTable + shot + meta + metaRows({"'X', '1'", "'X ', '0'"})
            << Enums::EvidenceType::Screenshot << R"({"url":"https://page.test/"})"
            << "" << false;
        // An empty type is not skipped as an empty operator is: it counts as a row that is not a
        // device, which clears the flag.
        QTest::newRow("device type beside an empty type")
            << CurrentEvidenceTable + shot + meta + metaRows({"'X', '1'", "'X', ''"}) << Enums::EvidenceType::Screenshot
            << R"({"url":"https://page.test/"})"
            << "X" << false;
        // A table that lacks the expected column is treated as having no comment, without a
        // warning. The row is also an Archive one, read for a Screenshot evidence.
        QTest::newRow("comment table without its column")
            << OlderEvidenceTable + evidenceRow("Archive", "URL", "'https://old.test/'") +
                   "CREATE TABLE EvidenceMeta (Evidence_ID text PRIMARY KEY, Note text);"
                   "INSERT INTO EvidenceMeta VALUES (" +
                   sqlText(LocalEvidenceId) + ", 'ignored');"
            << Enums::EvidenceType::Screenshot << R"({"url":"https://old.test/"})"
            << "" << false;
    }

    void snapshotRows()
    {
        QFETCH(QString, setup);
        QFETCH(Enums::EvidenceType, type);
        QFETCH(QString, details);
        QFETCH(QString, investigator);
        QFETCH(bool, mobile);
        // With an empty setup no script is run, which keeps the "no database" case from creating a
        // database by opening it.
        if (!setup.isEmpty())
            QVERIFY(sql(setup));
        // The pattern matches a warning with any text in it, so a single one while the snapshot is
        // read fails the row. It is set after the fixture has been built.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const LocalEvidenceSnapshot snapshot = localEvidenceSnapshot(m_acquired->storage, &m_acquired->session, type);
        // Compares the complete object and not single fields, so an unexpected extra key, such as
        // an empty title, is found as well.
        QCOMPARE(QString::fromUtf8(QJsonDocument(snapshot.details).toJson(QJsonDocument::Compact)), details);
        QCOMPARE(snapshot.investigator, investigator);
        QCOMPARE(snapshot.mobileAcquisition, mobile);
        QVERIFY(snapshot.previewImage.isNull());
    }

    // A mail's details are its own fields, each under its name: no address or
    // user-agent label over them.
    void mailRowsUnderTheMailsFieldNames()
    {
        // For a mail the address, user-agent and title columns hold texts that already carry their
        // own field names, which is why the usual labels must not be put before them.
        QVERIFY(sql(CurrentEvidenceTable +
                    evidenceRow("Mail", "URL, UA, Page_Title",
                                "'Email Server ID: 4711 Email Timestamp: 2026-12-18 07:07:07.000 UTC', "
                                "'Sender: ann@mail.test', 'Email Subject: Quarterly: report'")));
        const QString pdf = path("mail.pdf");
        QVERIFY(report(pdf, path("mail.json"), Enums::EvidenceType::Mail));
        const QString flat = joined(ReportTest::allText(pdf));
        // The expected text runs from one section heading to the next without a gap, so it proves
        // the order (address, user agent, title) and also that nothing else is drawn between them.
        QVERIFY2(flat.contains(joined(QStringLiteral("EVIDENCE DETAILS Email Server ID: 4711 Email Timestamp: "
                                                     "2026-12-18 07:07:07.000 UTC Sender: ann@mail.test Email "
                                                     "Subject: Quarterly: report EVIDENCE PACKAGE"))),
                 qPrintable(flat));
        for (const QString& label : {QStringLiteral("User Agent:"), QStringLiteral("URL:"), QStringLiteral("Title:")})
            QVERIFY2(!flat.contains(joined(label)), qPrintable(label));
    }

    // Social records: kept in the data and drawn one section each, the browser
    // side named only when the evidence has a second side.
    void socialSections_data()
    {
        // An empty second address is stored as '' and makes the evidence one-sided, although the
        // social records still name their side.
        QTest::addColumn<QString>("secondAddress");
        QTest::addColumn<QString>("title");
        QTest::newRow("two sides") << "https://right.test/"
                                   << "SOCIAL POST METADATA - LEFT BROWSER";
        QTest::newRow("one side") << ""
                                  << "SOCIAL POST METADATA";
    }

    void socialSections()
    {
        QFETCH(QString, secondAddress);
        QFETCH(QString, title);
        QVERIFY(sql(CurrentEvidenceTable +
                    evidenceRow("Pageshot", "URL, URL2", "'https://left.test/', " + sqlText(secondAddress))));
        // Both records are for the left side and differ in target type, so one should give a post
        // section and the other a profile section.
        const QJsonArray social{
            QJsonObject{{"platform", "examplegram"},
                        {"side", "left"},
                        {"target", QJsonObject{{"type", "post"}}},
                        {"fields", QJsonObject{{"postText", QJsonObject{{"status", "found"}, {"value", "hello"}}}}}},
            QJsonObject{{"platform", "examplegram"},
                        {"side", "left"},
                        {"target", QJsonObject{{"type", "profile"}}},
                        {"fields", QJsonObject{{"username", QJsonObject{{"status", "found"}, {"value", "ann"}}}}}}};
        const QString pdf = path("social.pdf");
        const QString json = path("social.json");
        QVERIFY(report(pdf, json, Enums::EvidenceType::Pageshot, social));
        // The side stays in the JSON in both data rows, even where the PDF does not name it, and
        // the records keep their order.
        QCOMPARE(jq(QStringLiteral(".socialPostMetadata | map(.side + \"/\" + .target.type) | join(\",\")"), json),
                 QStringLiteral("left/post,left/profile"));
        const QString text = ReportTest::allText(pdf);
        const QString flat = joined(text);
        QVERIFY2(flat.contains(joined(title)), qPrintable(text));
        // The one-sided title is also the beginning of the two-sided one, so the search above
        // cannot tell them apart. This check does: the side may be named exactly when a second
        // address exists.
        QCOMPARE(flat.contains(QLatin1String("-LEFTBROWSER")), !secondAddress.isEmpty());
        QVERIFY(flat.contains(QLatin1String("SOCIALPROFILEMETADATA")));
        QVERIFY(flat.contains(QLatin1String("hello")) && flat.contains(QLatin1String("ann")));
    }

    // Growing the comment moves the end of the last table across a page end.
    // At the first length that needs a second page, and the one before, that
    // page holds more than its footer, and every footer counts the pages kept.
    void noBlankLastPage()
    {
        Report report(m_acquired->storage, &m_acquired->session);
        // Title, address, user agent and picture are empty, so the comment is the only part whose
        // length changes from one drawing to the next.
        EvidenceReportContext context{LocalEvidenceId, {}, {}, {}, QImage()};
        // Draws a report whose comment has the given number of lines and returns the PDF's path,
        // or an empty string on failure. Files are named by the line count, so different lengths
        // do not overwrite each other.
        const auto draw = [&](int lines) {
            QStringList comment;
            for (int i = 0; i < lines; ++i)
                comment << QStringLiteral("line %1").arg(i);
            const QString pdf = path(QStringLiteral("g%1.pdf").arg(lines));
            const bool made = report.CreateLocalEvidenceReport(
                pdf, path(QStringLiteral("g%1.json").arg(lines)), Enums::EvidenceType::Pageshot, {}, m_package.get(),
                false, {}, comment.join(QLatin1Char('\n')), ReportCustomization(), std::nullopt, context);
            return made ? pdf : QString();
        };
        // low stands for a length that fits one page and high for one that needs more. high is
        // checked before the search; low is confirmed afterwards, when the length just below high
        // is drawn again.
        int low = 0;
        int high = 80;
        QVERIFY(!draw(high).isEmpty());
        QVERIFY(ReportTest::pageCount(path("g80.pdf")) >= 2);
        // Halves the range until the two are neighbours. If 40 lines need a second page, high
        // becomes 40 and 20 is tried next; otherwise low becomes 40 and 60 follows. From 80 this
        // takes at most seven drawings. It relies on the page count not falling as the comment
        // grows.
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            const QString pdf = draw(middle);
            QVERIFY(!pdf.isEmpty());
            (ReportTest::pageCount(pdf) >= 2 ? high : low) = middle;
        }
        // After the search high - 1 equals low, so these are the last length with one page and the
        // first with two.
        for (const int lines : {high - 1, high}) {
            const QString pdf = draw(lines);
            const QStringList pages = ReportTest::pageTexts(pdf);
            QCOMPARE(pages.size(), lines == high ? 2 : 1);
            verifyFooters(pdf);
            // Takes both footer parts out of the last page, so what remains is real content. On
            // the last page the number equals the total, and arg() fills both %1 markers with it,
            // giving "Page2of2".
            const QString last = joined(pages.last())
                                     .remove(joined(LocalEvidenceId + " (" + LocalAcquisitionId + ")"))
                                     .remove(QStringLiteral("Page%1of%1").arg(pages.size()));
            QVERIFY2(!last.isEmpty(), qPrintable(QStringLiteral("%1 comment lines").arg(lines)));
        }
    }
};

// The generated main() creates the application object that drawing and the layout direction need.
// The .moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestReportLocalEvidence)
#include "tst_report_local_evidence.moc"
