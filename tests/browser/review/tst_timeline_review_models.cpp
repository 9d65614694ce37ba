// The review models over the acquisition database and the two timeline files:
// the merged timeline with its sources, and the cookie and TLS certificate
// review models. Fixtures are made with sqlite3; every file is opened read-only
// and must come out of a review unchanged.

#include "TimelineFixtures.h"

#include "browser/review/AcquisitionTimelineClusterModel.h"
#include "browser/review/AcquisitionTimelineModel.h"
#include "browser/review/CookieReviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Hash.h"
#include "core/records/RecordTextTable.h"
#include "core/util/DisplayText.h"
#include "tests/support/PseudoTranslation.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace TimelineFixtures;

namespace {

constexpr qint64 Moment = 1797501600000; // 2026-12-17T10:00:00.000Z
// The size of the long text fixture in artifactPreviews. The expected number of returned bytes is
// compared with the model's own constant there.
constexpr int PreviewTextLimitForTest = 1048576;

// Keeps one entry for each event, empty where the source is missing, so the list shows order and
// number together.
QStringList sourcesOf(const QVariantList& events)
{
    QStringList sources;
    for (const QVariant& event : events)
        sources.append(event.toMap().value(QStringLiteral("source")).toString());
    return sources;
}

// Looks through the rows in turn and gives an empty map for an id that the model does not hold; a
// test uses that to show that a stored row made no event.
QVariantMap eventOf(const AcquisitionTimelineModel& model, const QString& stableId)
{
    for (int row = 0; row < model.count(); ++row) {
        if (model.get(row).value(QStringLiteral("stableId")) == stableId)
            return model.get(row);
    }
    return {};
}

// Qt keeps the names of open connections for the whole process. A name that is still listed after
// a close is a connection that was not removed.
QStringList connectionsStartingWith(const QString& prefix)
{
    QStringList names;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(prefix))
            names.append(name);
    }
    return names;
}

// Every file of the folder with its SHA-256.
QStringList listing(const QString& folder)
{
    // Compared before and after a review, this shows a changed byte as well as an extra file, such
    // as a journal that SQLite leaves beside a database. Hidden files count, subfolders do not,
    // and sorting by name makes two listings comparable.
    QStringList entries;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        entries.append(file.fileName() + QLatin1Char(' ') +
                       Hash::FileChecksum(file.absoluteFilePath(), QCryptographicHash::Sha256));
    return entries;
}

// The summaries of a marker's events, in the marker's order.
QVariantList clusterEvents(const AcquisitionTimelineModel& model, const QVariantMap& cluster)
{
    QVariantList events;
    // The rows are looked up by the model. For a marker from an earlier opening clusterRows gives
    // none, and the result is empty.
    for (const int row : model.clusterRows(cluster))
        events.append(model.get(row));
    return events;
}

} // namespace

// initTestCase writes one small acquisition A-1 with its two timeline files, and several tests
// open it without changing it. Tests that need other data make their own database in m_dir with
// make(), under a name of their own, and open a fresh model on it.
class TestTimelineReviewModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the shared acquisition's files apart from the databases of single tests, which lie
    // directly in m_dir.
    QString m_folder;
    QString m_database;
    QString m_cookies;
    QString m_certificates;

    // Gives a path in the temporary folder and does not create the file.
    QString fixturePath(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        m_folder = m_dir.filePath(QStringLiteral("A-1"));
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/Evidences/E-1")));
        m_database = m_folder + QStringLiteral("/A-1-DB.sqlite");
        m_cookies = m_folder + QStringLiteral("/A-1-Cookies.sqlite");
        m_certificates = m_folder + QStringLiteral("/A-1-Certificates.sqlite");
        QFile shot(m_folder + QStringLiteral("/Evidences/E-1/shot.png"));
        QVERIFY(shot.open(QIODevice::WriteOnly) && shot.write("png") == 3);
        shot.close();
        const QString t = QString::number(Moment);
        // Custody rows 2 and 3 give the two recording events, while row 4 with time 0 gives none.
        // Evidence 5, 7 and 9 give events and row 8 gives none, so this database adds five rows to
        // the timeline. The metadata bounds are stored with the later time first.
        QVERIFY(make(m_database,
                     acquisitionSchema() +
                         QStringLiteral("INSERT INTO ChainOfCustody VALUES (1, %1, 'Capture of the page');"
                                        "INSERT INTO ChainOfCustody VALUES (2, %1, '  recording STARTED ');"
                                        "INSERT INTO ChainOfCustody VALUES (3, %2, 'Aufnahme beendet');"
                                        "INSERT INTO ChainOfCustody VALUES (4, 0, 'Recording Paused');"
                                        "INSERT INTO Evidence VALUES (7, 1, 'E-1', %1, 'screenshot', '', 'shot.png',"
                                        " '/Evidences/E-1/shot.png', 'https://Site.Test/a');"
                                        "INSERT INTO Evidence VALUES (5, NULL, 'E-2', %1, 'FileDownload', '',"
                                        " 'file.bin', '/Evidences/E-9/file.bin', 'https://dl.test/f');"
                                        "INSERT INTO Evidence VALUES (8, 1, 'E-3', %2, ' Pageshot', 'x', '', '', '');"
                                        "INSERT INTO Evidence VALUES (9, 1, 'E-4', %2, 'whois', 'x', '', '', '');"
                                        "INSERT INTO AcquisitionMeta VALUES ('A-1', %3, %4, NULL);")
                             .arg(t, QString::number(Moment + 5000), QString::number(Moment + 60000),
                                  QString::number(Moment - 60000))));
        // The first cookie's 12:00 at +02:00 is 10:00 UTC and so falls exactly on Moment. The
        // second has neither name nor domain and lies one second later, although its sequence is
        // the lower one.
        QVERIFY(make(m_cookies, cookieSchema() +
                                    cookieEvent("run", 2, "2026-12-17T12:00:00.000+02:00", "sid", "Site.Test") +
                                    cookieEvent("run", 1, "2026-12-17T10:00:01Z", "", "")));
        QVERIFY(
            make(m_certificates,
                 certificateSchema() +
                     certificateObservation("run", 1, "2026-12-17T10:00:00.000Z", "", "https://TLS.Test/x", "NULL", 1) +
                     certificateObservation("run", 2, "2026-12-17T10:00:02Z", "host.test", "", "0", 0) +
                     // A refused certificate: the load failed, the engine's status is 0.
                     QStringLiteral("UPDATE timeline_records SET terminal_status = 'FAILED', certificate_status = 0"
                                    " WHERE sequence = 1;")));
    }

    // All four sources in one time order, each row under its stable id.
    void timelineMergesTheSources()
    {
        const QStringList before = listing(m_folder);
        AcquisitionTimelineModel model;
        QSignalSpy available(&model, &AcquisitionTimelineModel::availableChanged);
        QVERIFY2(model.open(m_database, m_cookies, m_certificates), qPrintable(model.error()));
        // Opening three files is reported as one change, not as one for each source.
        QCOMPARE(available.count(), 1);
        QVERIFY(model.evidenceAvailable() && model.cookieAvailable() && model.certificateAvailable());
        QVERIFY(model.videoAvailable());
        // Five events come from the acquisition database, two from the cookie file and two from
        // the certificate file.
        QCOMPARE(model.count(), 9);

        // At one millisecond: certificate, cookie, evidence (by id), video.
        QCOMPARE(sourcesOf(model.eventsInRange(Moment, Moment)),
                 (QStringList{"certificate", "cookie", "evidence", "evidence", "video"}));
        // Evidence 5 was inserted after evidence 7 but comes first, because events of one source
        // at one time are ordered by id.
        QCOMPARE(model.eventsInRange(Moment, Moment).at(2).toMap().value("stableId").toString(),
                 QStringLiteral("evidence:5"));
        // A range whose end lies before its start gives nothing; the bounds are not swapped.
        QVERIFY(model.eventsInRange(10, 9).isEmpty());
        QCOMPARE(model.eventsInRange(0, Moment + 60000).size(), model.count());

        const QVariantMap shot = eventOf(model, "evidence:7");
        // The stored description is empty, so the title comes from custody row 1, to which
        // Event_ID points.
        QCOMPARE(shot.value("title").toString(), QStringLiteral("Capture of the page"));
        QCOMPARE(shot.value("secondary").toString(), QStringLiteral("shot.png"));
        // The host is taken from the stored address and put in lower case.
        QCOMPARE(shot.value("domainOrHost").toString(), QStringLiteral("site.test"));
        QCOMPARE(shot.value("iconKey").toString(), QStringLiteral("screenshot"));
        QCOMPARE(shot.value("cocEventId").toLongLong(), 1);
        // The stored type as the windows show it.
        QCOMPARE(shot.value("subtypeText").toString(), DisplayText::evidenceType(shot.value("subtype").toString()));
        // A download whose path lies in another evidence's folder shows its file name.
        const QVariantMap download = eventOf(model, "evidence:5");
        // With neither a description nor a custody row, the stored type is the last choice for the
        // title.
        QCOMPARE(download.value("title").toString(), QStringLiteral("FileDownload"));
        QCOMPARE(download.value("secondary").toString(), QStringLiteral("file.bin"));
        // A NULL Event_ID reads as 0, which means no custody row.
        QCOMPARE(download.value("cocEventId").toLongLong(), 0);
        QVERIFY(eventOf(model, "evidence:8").isEmpty());
        // A type without an icon of its own gets the general one.
        QCOMPARE(eventOf(model, "evidence:9").value("iconKey").toString(), QStringLiteral("web-evidence"));

        const QVariantMap start = eventOf(model, "video:coc:2");
        // The custody text is recognised whatever its letter case and the blanks around it, while
        // the title below keeps it exactly as stored.
        QCOMPARE(start.value("subtype").toString(), QStringLiteral("STARTED"));
        QCOMPARE(start.value("title").toString(), QStringLiteral("  recording STARTED "));
        // "Aufnahme beendet" is recognised as the end of a recording too, so the match is not
        // limited to the English text.
        QCOMPARE(eventOf(model, "video:coc:3").value("iconKey").toString(), QStringLiteral("video-end"));

        // An offset of +02:00 is shown two hours earlier in UTC.
        const QVariantMap cookie = eventOf(model, "cookie:run:2");
        QCOMPARE(cookie.value("timestampUtc").toString(), QStringLiteral("2026-12-17T10:00:00.000Z"));
        // The cookie's domain keeps its stored letter case, unlike the hosts of evidence and
        // certificates, which appear in lower case.
        QCOMPARE(cookie.value("secondary").toString(), QStringLiteral("Site.Test \u00B7 /"));
        // A cookie without a name gets a general title, so the row is never blank.
        QCOMPARE(eventOf(model, "cookie:run:1").value("title").toString(), QStringLiteral("Cookie"));

        const QVariantMap certificate = eventOf(model, "certificate:run:1");
        // Other sources' subtypes are shown as stored.
        QCOMPARE(certificate.value("subtypeText").toString(), certificate.value("subtype").toString());
        // The host column of this observation is empty, so the host of its address is used, in
        // lower case.
        QCOMPARE(certificate.value("title").toString(), QStringLiteral("tls.test"));
        // The status as the certificate views show it.
        QCOMPARE(certificate.value("secondary").toString(), QStringLiteral("TLS 1.3 \u00B7 FAILED \u00B7 CN=site"));
        // The stored error flag selects the icon.
        QCOMPARE(certificate.value("iconKey").toString(), QStringLiteral("certificate-error"));
        // A stored port 0 and a status 0 are both shown as values. Observation 1 has a NULL port,
        // and its text has no port part at all.
        QCOMPARE(eventOf(model, "certificate:run:2").value("secondary").toString(),
                 QStringLiteral("0 \u00B7 TLS 1.3 \u00B7 0 \u00B7 CN=site"));

        // The recorded bounds are swapped into order and widened to the rows.
        QCOMPARE(model.acquisitionStartUtcMs(), Moment - 60000);
        // The later bound lies beyond the last event at Moment + 5000, so the rows do not widen
        // it.
        QCOMPARE(model.acquisitionEndUtcMs(), Moment + 60000);
        // A row outside the model gives an empty map, below the range and above it alike.
        QVERIFY(model.get(-1).isEmpty());
        QVERIFY(model.get(model.count()).isEmpty());
        // A row's summary has a fixed set of 15 entries.
        QCOMPARE(model.get(0).size(), 15);

        // Each event's full record, read again from its file.
        const QVariantMap shotDetail = model.detail("evidence:7");
        QVERIFY2(shotDetail.value("detailAvailable").toBool(), qPrintable(shotDetail.value("detailError").toString()));
        QCOMPARE(shotDetail.value("chainOfCustody").toMap().value("Event_Description").toString(),
                 QStringLiteral("Capture of the page"));
        QCOMPARE(shotDetail.value("evidenceId").toString(), QStringLiteral("E-1"));
        QCOMPARE(shotDetail.value("fileName").toString(), QStringLiteral("shot.png"));
        QCOMPARE(shotDetail.value("originalName").toString(), QString());
        // The key is present even without a value, so a reader can tell a field that is known but
        // empty from one that does not exist.
        QVERIFY(shotDetail.contains("url2") && !shotDetail.value("url2").isValid());
        QVERIFY(shotDetail.value("evidence").toMap().value("Image").isNull());
        QVERIFY(eventOf(model, "evidence:5").value("cocEventId").toLongLong() == 0);
        // Evidence 5 points to no custody row, so its record holds an empty map in that place.
        QVERIFY(model.detail("evidence:5").value("chainOfCustody").toMap().isEmpty());
        const QVariantMap end = model.detail("video:coc:3");
        QVERIFY(end.value("detailAvailable").toBool());
        // The folder holds no desktop recording. The event's own record is still complete, only
        // the position in a video cannot be given and stays 0.
        QVERIFY(!end.value("videoAvailable").toBool());
        QCOMPARE(end.value("boundaryPositionMs").toLongLong(), 0);
        QCOMPARE(end.value("description").toString(), QStringLiteral("Aufnahme beendet"));
        // A recording event offers the same formatted record under both keys.
        QCOMPARE(end.value("formattedRecordJson"), end.value("formattedEvidenceJson"));
        const QVariantMap cookieDetail = model.detail("cookie:run:2");
        // The stored record of this cookie cannot be parsed. The event stays known and its 17
        // entries remain, against three for an unknown id.
        QVERIFY(!cookieDetail.value("detailAvailable").toBool());
        QVERIFY(cookieDetail.value("detailError")
                    .toString()
                    .startsWith("Cookie event 'cookie:run:2' contains invalid JSON"));
        QCOMPARE(cookieDetail.size(), 17);
        // Ids are matched exactly: the trailing blank makes this another id, and the message
        // repeats it unchanged.
        const QVariantMap unknown = model.detail("evidence:7 ");
        QCOMPARE(unknown.size(), 3);
        QCOMPARE(unknown.value("detailError").toString(),
                 QStringLiteral("Timeline event 'evidence:7 ' is not available"));

        // These spies are made after the opening, so they count the signals of close() alone.
        QSignalSpy errorChanged(&model, &AcquisitionTimelineModel::errorChanged);
        QSignalSpy countChanged(&model, &AcquisitionTimelineModel::countChanged);
        QSignalSpy rangeChanged(&model, &AcquisitionTimelineModel::rangeChanged);
        model.close();
        QCOMPARE(available.count(), 2);
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(rangeChanged.count(), 1);
        // The error was empty before the close and stays empty, so no change is reported.
        QCOMPARE(errorChanged.count(), 0);
        QCOMPARE(model.count(), 0);
        QVERIFY(connectionsStartingWith("AcquisitionTimeline-").isEmpty());
        // After the close an event of the old opening is as unknown as one that never existed.
        QCOMPARE(model.detail("evidence:7").size(), 3);
        // Neither the databases nor the folder's list of files changed between the opening and the
        // close.
        QCOMPARE(listing(m_folder), before);

        AcquisitionTimelineModel unopened;
        QSignalSpy anything(&unopened, &AcquisitionTimelineModel::sourceCoverageChanged);
        // Closing a model that was never opened changes nothing and must not signal anything.
        unopened.close();
        QCOMPARE(anything.count(), 0);
    }

    // The evidence detail never reads the stored image, only its length; other
    // byte values show in the formatted record as Base64.
    void evidenceDetailOmitsTheImage()
    {
        // The table has an image column and a second byte column whose name contains quotes. In
        // SQL a quote within a quoted name is doubled, hence the row of escapes. The first
        // evidence has four image bytes, the second has NULL.
        const QString database = fixturePath(QStringLiteral("image-DB.sqlite"));
        QVERIFY(make(database,
                     QStringLiteral("CREATE TABLE ChainOfCustody (ID INTEGER PRIMARY KEY, TimeStamp_UTC "
                                    "INTEGER, Event_Description TEXT);"
                                    "CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Event_ID INTEGER,"
                                    " Evidence_ID TEXT, TimeStamp_UTC INTEGER, Type TEXT, Description TEXT,"
                                    " FileName TEXT, FilePath TEXT, URL TEXT, Image BLOB, \"say \"\"hi\"\"\" BLOB);"
                                    "INSERT INTO Evidence VALUES (1, 0, 'E-1', 5, 'Screenshot', 'd', 'a.png',"
                                    " '', '', x'00010203', x'0102');"
                                    "INSERT INTO Evidence VALUES (2, 0, 'E-2', 6, 'Screenshot', 'd', 'b.png',"
                                    " '', '', NULL, NULL);")));
        AcquisitionTimelineModel model;
        QVERIFY2(model.open(database, QString(), QString()), qPrintable(model.error()));
        const QVariantMap withImage = model.detail("evidence:1");
        QVERIFY2(withImage.value("detailAvailable").toBool(), qPrintable(withImage.value("detailError").toString()));
        // In place of the bytes the record holds a small map with their length and a mark that
        // they were left out; x'00010203' gives 4.
        const QVariantMap image = withImage.value("evidence").toMap().value("Image").toMap();
        QCOMPARE(image.value("byteCount").toLongLong(), 4);
        QVERIFY(image.value("omittedFromTimelineDetail").toBool());
        // The length is not to appear as a column of its own, because the record shows what the
        // table holds.
        QVERIFY(!withImage.value("evidence").toMap().contains("__ImageByteCount"));
        // The column is selected although its name holds quotes (Qt's driver drops them from the field name).
        QCOMPARE(withImage.value("evidence").toMap().value("say hi").toByteArray(), QByteArray("\x01\x02", 2));
        // The two bytes 01 02 give "AQI=" in Base64. Raw bytes have no form of their own in JSON.
        QVERIFY(withImage.value("formattedRecordJson").toString().contains("\"base64\": \"AQI=\""));
        // A NULL image still gives the map, with a null length, which differs from an image of 0
        // bytes.
        QVERIFY(
            model.detail("evidence:2").value("evidence").toMap().value("Image").toMap().value("byteCount").isNull());
    }

    // An evidence's title reads in the window's language as the custody tab
    // shows the stored row: its stored description, else its custody row's,
    // else its type; a text that is no stored one stays as written, and the
    // record keeps what was stored.
    void evidenceTitlesReadInTheLanguage()
    {
        PseudoTranslation::Translator translator;
        // The translator must be installed before the model opens its file and before the expected
        // titles are computed below, so that both sides are in the same language.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // A failing check returns from the test early; the guard removes the translator on that
        // way too. It is declared after the translator and therefore runs before the translator is
        // destroyed.
        const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        const QString database = fixturePath(QStringLiteral("titles.sqlite"));
        // Evidence 1 has its own description, 2 and 3 take theirs from custody rows, and 4 has
        // just its type. Custody row 2 is free text that is no stored one and must stay as
        // written.
        QVERIFY(make(database, acquisitionSchema() +
                                   QStringLiteral("INSERT INTO ChainOfCustody VALUES (1, 5, 'File Download'),"
                                                  " (2, 5, 'Capture of the page');"
                                                  "INSERT INTO Evidence VALUES (1, 0, 'E-1', 5, 'Screenshot',"
                                                  " 'ScreenShot taken (PNG)', 'a.png', '', '');"
                                                  "INSERT INTO Evidence VALUES (2, 1, 'E-2', 6, 'FileDownload', '',"
                                                  " 'b.bin', '', '');"
                                                  "INSERT INTO Evidence VALUES (3, 2, 'E-3', 7, 'Screenshot', '',"
                                                  " 'c.png', '', '');"
                                                  "INSERT INTO Evidence VALUES (4, 0, 'E-4', 8, 'WhoIs', '', '', '',"
                                                  " '');")));
        AcquisitionTimelineModel model;
        QVERIFY2(model.open(database, QString(), QString()), qPrintable(model.error()));
        // The times 5 to 8 follow the ids, so entry n of this table belongs to row n of the model.
        const struct
        {
            const char* id;
            QString title;
        } rows[] = {{"evidence:1", RecordTexts::shown(QStringLiteral("ScreenShot taken (PNG)"))},
                    {"evidence:2", RecordTexts::shown(QStringLiteral("File Download"))},
                    {"evidence:3", QStringLiteral("Capture of the page")},
                    {"evidence:4", DisplayText::evidenceType(QStringLiteral("WhoIs"))}};
        QCOMPARE(model.count(), 4);
        for (int at = 0; at < model.count(); ++at) {
            const auto& row = rows[at];
            QCOMPARE(model.get(at).value("stableId").toString(), QLatin1String(row.id));
            QCOMPARE(model.get(at).value("title").toString(), row.title);
            // The display role and the title entry must give the same text.
            QCOMPARE(model.data(model.index(at), Qt::DisplayRole).toString(), row.title);
        }
        // The expected titles come from the same functions that translate. Without this check the
        // test would also pass if no translation happened on either side.
        QVERIFY(rows[0].title.contains(PseudoTranslation::Open));
        QVERIFY(rows[3].title.contains(PseudoTranslation::Open));
        // The detail keeps the stored wording although the row's title is translated.
        QCOMPARE(model.detail("evidence:1").value("description").toString(), QStringLiteral("ScreenShot taken (PNG)"));
    }

    // A downloaded file's event previews it as text by what it is: a text type
    // of its name, or text content under a name of no type; a binary file has
    // no preview, whatever its name. Its event shows the stored name; the name
    // it was offered under, which its summary records, stands apart.
    void downloadPreviewsByWhatTheyAre_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("original"); // in its summary, when not empty
        QTest::newRow("tab-separated") << "columns.tsv"
                                       << "20261229-091647096UTC.tsv"
                                       << "20261229-091647096UTC.tsv"
                                       << "text"
                                       << "data.tsv";
        QTest::newRow("comma-separated") << "columns.csv"
                                         << "20261229-091647096UTC.csv"
                                         << "20261229-091647096UTC.csv"
                                         << "text"
                                         << "";
        // The stored FileName is empty, so the name comes from the path. It has no suffix, so the
        // content decides.
        QTest::newRow("text of no type, named by its path") << "columns.tsv"
                                                            << ""
                                                            << "20261229-091647096UTC"
                                                            << "text"
                                                            << "";
        QTest::newRow("binary of no type") << "archive.bin"
                                           << "20261229-091647096UTC"
                                           << "20261229-091647096UTC"
                                           << "none"
                                           << "";
        QTest::newRow("binary") << "archive.bin"
                                << "20261229-091647096UTC.bin"
                                << "20261229-091647096UTC.bin"
                                << "none"
                                << "blob.bin";
    }

    void downloadPreviewsByWhatTheyAre()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, fileName);
        QFETCH(QString, stored);
        QFETCH(QString, kind);
        QFETCH(QString, original);
        QTemporaryDir folder;
        // The temporary folder may itself be reached through a link, so the tests below it use the
        // resolved path.
        const QString root = QFileInfo(folder.path()).canonicalFilePath();
        const QByteArray bytes = TestSupport::readBytes(TestSupport::fixture("review-text/" + fixture));
        QVERIFY(QDir().mkpath(root + "/Evidences/E-1"));
        QVERIFY(TestSupport::writeBytes(root + "/Evidences/E-1/" + stored, bytes));
        // Rows without an offered name get no summary file at all, and the expected name is then
        // empty.
        if (!original.isEmpty()) {
            const QString summary = root + "/Evidences/E-1/" + stored + "-summary.json";
            QVERIFY(TestSupport::writeBytes(
                summary,
                QJsonDocument(QJsonObject{{"File information", QJsonObject{{"File Name", stored}}}}).toJson()));
            // The first 21 characters of the stored name are its stem: "20261229-091647096UTC.tsv"
            // gives "20261229-091647096UTC". The offered name is written into the summary, and the
            // model must find it there.
            QVERIFY(DownloadedFileNaming::enrichSummary(summary, original, stored.left(21)));
        }
        // The first arg() fills the time at %1; the second call then fills %2 to %4 with the file
        // name, the stored name and the digest of the very bytes that were written.
        const QString sql =
            QStringLiteral(
                "CREATE TABLE ChainOfCustody (ID INTEGER PRIMARY KEY, TimeStamp_UTC INTEGER, Event_Description TEXT);"
                "CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Event_ID INTEGER, Evidence_ID TEXT, TimeStamp_UTC "
                "INTEGER, Type TEXT, Description TEXT, FileName TEXT, FilePath TEXT, URL TEXT, SHA2_256 TEXT, Image "
                "BLOB);"
                "INSERT INTO Evidence VALUES (1, 0, 'E-1', %1, 'FileDownload', '', '%2', 'Evidences/E-1/%3', '',"
                " '%4', NULL);")
                .arg(Moment)
                .arg(fileName, stored,
                     QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        QVERIFY(make(root + "/A-1-DB.sqlite", sql));
        AcquisitionTimelineModel model;
        QVERIFY2(model.open(root + "/A-1-DB.sqlite", QString(), QString()), qPrintable(model.error()));
        const QVariantMap preview = model.preview("evidence:1");
        QVERIFY2(preview.value("error").toString().isEmpty(), qPrintable(preview.value("error").toString()));
        QCOMPARE(preview.value("kind").toString(), kind);
        // The digest and the text are checked only for rows that are shown as text. A binary row
        // has just its kind and the names to compare.
        if (kind == QLatin1String("text")) {
            QCOMPARE(preview.value("integrity").toString(), QStringLiteral("verified"));
            QCOMPARE(preview.value("text").toString(), QString::fromUtf8(bytes));
        }
        QCOMPARE(preview.value("originalName").toString(), original);
        // The offered name must be the same whether it is asked through the preview or through the
        // detail.
        QCOMPARE(model.detail("evidence:1").value("originalName").toString(), original);
        // The row with an empty FileName has no stored name to compare with.
        if (!fileName.isEmpty())
            QCOMPARE(eventOf(model, "evidence:1").value("secondary").toString(), fileName);
    }

    // Artifact previews are shown only from inside the acquisition and only when
    // they match their stored digest; videos are offered as files.
    void artifactPreviews()
    {
        QTemporaryDir folder;
        const QString root = QFileInfo(folder.path()).canonicalFilePath();
        // Creates the folders of the relative path on the way and tells whether all bytes were
        // written.
        const auto write = [&root](const QString& relative, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(root + '/' + relative).path());
            QFile file(root + '/' + relative);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // Gives the digest in lower-case hexadecimal, the form in which most rows here store it.
        const auto sha = [](const QByteArray& bytes) {
            return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        };
        // The 16 bytes are the PNG signature, the length of the first chunk and its name IHDR. The
        // length must be given because the literal contains NUL bytes.
        QByteArray png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
        // 1F40 is 8000 and 1388 is 5000, both with the high byte first. The nine zero bytes fill
        // the rest of the header, and there is no picture data after it.
        png += QByteArray("\x00\x00\x1f\x40\x00\x00\x13\x88", 8) + QByteArray(9, '\0'); // 8000 x 5000
        // Byte 19 is the lowest byte of the width, so 1F40 becomes 1F41. One column more takes the
        // picture from 40,000,000 to 40,005,000 pixels, and that must be refused.
        QByteArray widePng = png;
        widePng[19] = '\x41'; // 8001 x 5000
        // The mark takes 3 bytes, "robots" 6, and the limit's worth of letters follows, so the
        // file is longer than a preview may be.
        const QByteArray text = QByteArray("\xEF\xBB\xBFrobots") + QByteArray(PreviewTextLimitForTest, 'x');
        const QByteArray video("not really a video");
        QVERIFY(write("Evidences/E-2/page.txt", text));
        QVERIFY(write("Evidences/E-4/clip.MKV", video));
        QVERIFY(write("Evidences/E-5/real.mp4", video));
        // The target is a proper file inside the same folder; the link is what must be refused.
        QVERIFY(QFile::link(root + "/Evidences/E-5/real.mp4", root + "/Evidences/E-5/linked.mp4"));
        // Named after the acquisition, this file is the desktop recording against which the clips
        // below are placed.
        QVERIFY(write("A-1-Video.mp4", video));
        const QByteArray downloaded = QString::fromUtf8("שם\tגודל\nمرحبا\t12\n").toUtf8();
        QVERIFY(write("Evidences/E-8/20261229-091647096UTC.txt", downloaded));
        QVERIFY(write("Evidences/E-9/20261229-091647097UTC.zip", "PK\x03\x04"));
        // The arg() calls fill the placeholders in rising order. %5 is the picture shared by
        // evidence 1 and 3, %6 the common time Moment + 30000, and %7 an upper-case digest that
        // also has blanks around it. %10 is the picture that is one column too wide.
        const QString sql =
            QStringLiteral(
                "CREATE TABLE ChainOfCustody (ID INTEGER PRIMARY KEY, TimeStamp_UTC INTEGER, Event_Description TEXT);"
                "CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Event_ID INTEGER, Evidence_ID TEXT, TimeStamp_UTC "
                "INTEGER, Type TEXT, Description TEXT, FileName TEXT, FilePath TEXT, URL TEXT, SHA2_256 TEXT, Image "
                "BLOB);"
                "CREATE TABLE AcquisitionMeta (AcquisitionID TEXT, VideoDuration INTEGER);"
                "INSERT INTO AcquisitionMeta VALUES ('A-1', 60000);"
                "INSERT INTO ChainOfCustody VALUES (1, %1, 'Recording Started'), (2, %2, 'Recording Ended');"
                "INSERT INTO Evidence VALUES (1, 0, 'E-1', %3, 'Screenshot', '', 's.png', '', '', '%4', x'%5');"
                "INSERT INTO Evidence VALUES (2, 0, 'E-2', %6, 'PageSource', '', 'page.txt', '/Evidences/E-2/page.txt',"
                " '', ' %7 ', NULL);"
                "INSERT INTO Evidence VALUES (3, 0, 'E-3', %6, 'Pageshot', '', 'p.png', '', '', '%8', x'%5');"
                "INSERT INTO Evidence VALUES (4, 0, 'E-4', %6, 'FileDownload', '', 'clip.MKV', "
                "'Evidences/E-4/clip.MKV',"
                " '', '%9', NULL);"
                "INSERT INTO Evidence VALUES (5, 0, 'E-5', %6, 'Video', '', 'linked.mp4', 'Evidences/E-5/linked.mp4',"
                " '', '', NULL);"
                "INSERT INTO Evidence VALUES (6, 0, 'E-6', %6, 'Mail', '', 'm.eml', '', '', '', NULL);"
                "INSERT INTO Evidence VALUES (7, 0, 'E-7', %6, 'Regionshot', '', 'r.png', '', '', '', x'%10');"
                "INSERT INTO Evidence VALUES (8, 0, 'E-8', %6, 'FileDownload', '', '20261229-091647096UTC.txt',"
                " 'Evidences/E-8/20261229-091647096UTC.txt', '', '%11', NULL);"
                "INSERT INTO Evidence VALUES (9, 0, 'E-9', %6, 'FileDownloadAsPartOfEvidence', '', '',"
                " 'Evidences/E-9/20261229-091647097UTC.zip', '', '', NULL);")
                .arg(Moment)
                .arg(Moment + 60000)
                .arg(Moment + 1000)
                .arg(sha(png), QString::fromLatin1(png.toHex()))
                .arg(Moment + 30000)
                .arg(sha(text).toUpper(), QString(64, '0'), sha(video), QString::fromLatin1(widePng.toHex()),
                     sha(downloaded));
        QVERIFY(make(root + "/A-1-DB.sqlite", sql));
        AcquisitionTimelineModel model;
        QVERIFY2(model.open(root + "/A-1-DB.sqlite", QString(), QString()), qPrintable(model.error()));
        QVERIFY2(model.recordingAvailable(), qPrintable(model.recordingError()));

        const QVariantMap shot = model.preview("evidence:1");
        QVERIFY2(shot.value("available").toBool(), qPrintable(shot.value("error").toString()));
        // The image is stored in the database itself, and its digest is checked before it is
        // offered.
        QCOMPARE(shot.value("integrity").toString(), QStringLiteral("verified"));
        QCOMPARE(shot.value("dataUrl").toString(), "data:image/png;base64," + QString::fromLatin1(png.toBase64()));

        // The stored digest has upper-case letters and blanks around it and still matches.
        const QVariantMap page = model.preview("evidence:2");
        QVERIFY2(page.value("available").toBool(), qPrintable(page.value("error").toString()));
        QCOMPARE(page.value("integrity").toString(), QStringLiteral("verified"));
        // The byte-order mark is not part of the shown text.
        QVERIFY(page.value("text").toString().startsWith(QStringLiteral("robotsxx")));
        QVERIFY(page.value("truncated").toBool());
        // The returned bytes end at the limit, while the digest above was verified over the whole,
        // longer file. Hashing just the shown part would give a mismatch.
        QCOMPARE(page.value("returnedByteCount").toLongLong(), AcquisitionTimelineModel::PreviewTextLimit);

        // Evidence 3 holds the same picture as evidence 1, but its digest does not match. The
        // picture must then not be offered, and the error names the reason.
        const QVariantMap tampered = model.preview("evidence:3");
        QVERIFY(!tampered.value("available").toBool());
        QCOMPARE(tampered.value("integrity").toString(), QStringLiteral("mismatch"));
        QCOMPARE(tampered.value("error").toString(),
                 QStringLiteral("Evidence preview SHA2-256 integrity check failed"));

        const QVariantMap clip = model.preview("evidence:4");
        QVERIFY2(clip.value("available").toBool(), qPrintable(clip.value("error").toString()));
        // The content is no video, so the kind comes from the suffix, whatever its letter case.
        QCOMPARE(clip.value("kind").toString(), QStringLiteral("video"));
        QCOMPARE(clip.value("mimeType").toString(), QStringLiteral("video/x-matroska"));
        QCOMPARE(clip.value("integrity").toString(), QStringLiteral("verified"));
        // A video is offered by its path, not as data in the map.
        QCOMPARE(clip.value("filePath").toString(), root + "/Evidences/E-4/clip.MKV");

        QCOMPARE(model.artifactVideo("evidence:5").value("errorCode").toString(), QStringLiteral("symlink-rejected"));
        // A mail is a known event of another kind; it gets its own code, different from the one
        // for a refused link.
        QCOMPARE(model.artifactVideo("evidence:6").value("errorCode").toString(), QStringLiteral("not-video-artifact"));
        const QVariantMap mail = model.preview("evidence:6");
        // Having no preview is an ordinary answer without an error, and the file's name is still
        // given.
        QCOMPARE(mail.value("kind").toString(), QStringLiteral("none"));
        QCOMPARE(mail.value("fileName").toString(), QStringLiteral("m.eml"));
        QVERIFY(mail.value("error").toString().isEmpty());
        // This evidence stores no digest, so the refusal comes from the size in the PNG header.
        QCOMPARE(model.preview("evidence:7").value("error").toString(),
                 QStringLiteral("Evidence image preview has an invalid PNG header or dimensions"));
        // A downloaded file as the evidence browser shows it: text by its name,
        // checked against its digest; an archive has no preview.
        const QVariantMap download = model.preview("evidence:8");
        QVERIFY2(download.value("available").toBool(), qPrintable(download.value("error").toString()));
        QCOMPARE(download.value("kind").toString(), QStringLiteral("text"));
        QCOMPARE(download.value("integrity").toString(), QStringLiteral("verified"));
        QCOMPARE(download.value("text").toString(), QString::fromUtf8(downloaded));
        const QVariantMap archive = model.preview("evidence:9");
        // Here FileName is empty and the type is another one; the suffix in the stored path marks
        // the archive.
        QCOMPARE(archive.value("kind").toString(), QStringLiteral("none"));
        QVERIFY(archive.value("error").toString().isEmpty());
        // A recording event has no file of its own to preview.
        QCOMPARE(model.preview("video:coc:1").value("kind").toString(), QStringLiteral("none"));
        QCOMPARE(model.preview("missing").value("error").toString(),
                 QStringLiteral("Timeline event 'missing' is not available"));

        // Clips of the 60 s recording, centred where the recording allows.
        const auto clipOf = [&model](const QString& id, qint64 length = 5000) {
            const QVariantMap map = model.videoClip(id, length);
            // Packs position, start and end of a clip into one list, all in milliseconds from the
            // start of the recording.
            return QList<qint64>{map.value("eventPositionMs").toLongLong(), map.value("clipStartMs").toLongLong(),
                                 map.value("clipEndMs").toLongLong()};
        };
        // The event is at 1000 ms, so a centred clip would start at -1500. It is moved to start at
        // 0 and keeps its full 5000 ms.
        QCOMPARE(clipOf("evidence:1"), (QList<qint64>{1000, 0, 5000}));
        // Half of 5000 lies on each side of 30000, which gives 27500 to 32500.
        QCOMPARE(clipOf("evidence:2"), (QList<qint64>{30000, 27500, 32500}));
        QCOMPARE(clipOf("video:coc:1"), (QList<qint64>{0, 0, 5000}));
        // The event is at the very end, so the clip is moved back to 55000 and ends with the
        // recording.
        QCOMPARE(clipOf("video:coc:2"), (QList<qint64>{60000, 55000, 60000}));
        // A length of 0 is raised to 1 ms, so that a clip is never empty.
        QCOMPARE(clipOf("evidence:2", 0), (QList<qint64>{30000, 30000, 30001}));
        // A length beyond the recording is cut to the whole of it, 0 to 60000.
        QCOMPARE(clipOf("evidence:2", 90000), (QList<qint64>{30000, 0, 60000}));
        QCOMPARE(model.videoClip("missing").value("errorCode").toString(), QStringLiteral("event-not-found"));
    }

    // A timeline file that cannot be read costs only its own rows.
    void optionalSourceFailures_data()
    {
        QTest::addColumn<QString>("cookieSql");
        QTest::addColumn<bool>("asCertificate");
        QTest::addColumn<QString>("message");
        // For this row no file is made; the others are given a file with one fault each.
        QTest::newRow("missing") << QString() << false << "SQLite database does not exist: '%1'";
        QTest::newRow("future version") << cookieSchema(2) << false
                                        << "SQLite artifact '%1' has unsupported schema version 2";
        // The file is a valid cookie timeline. Offered as the certificate file, it must be
        // recognised as the wrong kind by its metadata and not by its columns.
        QTest::newRow("cookie file as certificates")
            << cookieSchema() << true << "SQLite artifact '%1' has invalid artifact identity metadata";
        // A time without a zone cannot be placed in UTC, so it is refused instead of being taken
        // as UTC or local time.
        QTest::newRow("no zone") << cookieSchema() + cookieEvent("r", 1, "2026-12-17T10:00:00", "a", "b") << false
                                 << "Cookie timeline '%1' contains an invalid identity or UTC timestamp";
        // Run and sequence make the identity. The second row differs in time, name and domain and
        // is a duplicate all the same.
        QTest::newRow("duplicate") << cookieSchema() + cookieEvent("r", 1, "2026-12-17T10:00:00Z", "a", "b") +
                                          cookieEvent("r", 1, "2026-12-17T10:00:01Z", "c", "d")
                                   << false << "Cookie timeline '%1' contains duplicate identity 'cookie:r:1'";
        QTest::newRow("no metadata table")
            << QStringLiteral("PRAGMA user_version=1; CREATE TABLE timeline_records (%1);").arg(cookieColumns())
            << false << "Required table 'artifact_metadata' is missing or has no columns";
    }

    void optionalSourceFailures()
    {
        QFETCH(QString, cookieSql);
        QFETCH(bool, asCertificate);
        QFETCH(QString, message);
        // The row's tag is in the file name, so no row finds the file of another.
        const QString path = fixturePath(QStringLiteral("%1.sqlite").arg(QTest::currentDataTag()));
        if (!cookieSql.isEmpty())
            QVERIFY(make(path, cookieSql));
        AcquisitionTimelineModel model;
        // The opening succeeds in spite of the faulty file. The faulty file goes to the slot under
        // test and the shared sound file to the other.
        QVERIFY(model.open(m_database, asCertificate ? m_cookies : path, asCertificate ? path : m_certificates));
        const QString error = asCertificate ? model.certificateError() : model.cookieError();
        // Messages that name the file carry its absolute path; the one about the missing table has
        // no placeholder and is compared as it stands.
        QCOMPARE(error, message.contains("%1") ? message.arg(QFileInfo(path).absoluteFilePath()) : message);
        QVERIFY(asCertificate ? !model.certificateAvailable() : !model.cookieAvailable());
        // One bad row drops the whole source: the sound rows before it are not kept, and the count
        // is 0.
        QCOMPARE(model.sourceCoverage().value(asCertificate ? "certificate" : "cookie").toMap().value("count").toInt(),
                 0);
        QVERIFY(model.evidenceAvailable());
        // The full timeline has nine rows, and the source that failed had two of them.
        QCOMPARE(model.count(), 7);
    }

    // A large timeline file is read in parts side by side; the result and the
    // first fault in the file's order are those of one reading. The rows are one
    // millisecond apart, sequence = rowid, each changed by `changes`.
    void largeTimelineReadInParts_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole") << QString() << QString();
        // Row 7 keeps its own sequence 7, and the last row repeats it. The two lie at opposite
        // ends of the file, so the check has to reach across all the parts.
        QTest::newRow("duplicate in a later part") << "UPDATE timeline_records SET sequence = 7 WHERE rowid = 500000;"
                                                   << "Cookie timeline '%1' contains duplicate identity 'cookie:run:7'";
        // The duplicate in row 400000 comes before the bad time in row 499000. It must be the one
        // reported, even if the later part finishes first.
        QTest::newRow("duplicate before a later fault")
            << "UPDATE timeline_records SET sequence = 7 WHERE rowid = 400000;"
               "UPDATE timeline_records SET observed_at_utc = 'later' WHERE rowid = 499000;"
            << "Cookie timeline '%1' contains duplicate identity 'cookie:run:7'";
        // The bad time in row 9 comes before the duplicate in row 450000, so the order is the
        // opposite of the case above.
        QTest::newRow("fault in the first part first")
            << "UPDATE timeline_records SET observed_at_utc = 'soon' WHERE rowid = 9;"
               "UPDATE timeline_records SET sequence = 3 WHERE rowid = 450000;"
            << "Cookie timeline '%1' contains an invalid identity or UTC timestamp";
    }

    void largeTimelineReadInParts()
    {
        QFETCH(QString, changes);
        QFETCH(QString, message);
        constexpr int Rows = 500000;
        // Written once, copied for each case.
        const QString whole = fixturePath(QStringLiteral("large.sqlite"));
        // The statement counts from 1 to Rows in SQL. Row i gets the seconds i/1000 and the
        // milliseconds i % 1000 after Moment, so row 1500 is at Moment + 1.5 s. One transaction
        // holds all the inserts, which spares a separate commit for each.
        if (!QFileInfo::exists(whole))
            QVERIFY(make(whole, cookieSchema() +
                                    QStringLiteral("BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n"
                                                   " WHERE i<%1) INSERT INTO timeline_records (rowid, run_id,"
                                                   " sequence, schema_version, record_type, observed_at_utc,"
                                                   " profile_id, event_type, cookie_name, cookie_domain, cookie_path)"
                                                   " SELECT i, 'run', i, 1, 'SEMANTIC_COOKIE_EVENT',"
                                                   " strftime('%Y-%m-%dT%H:%M:%S', 1797501600 + i/1000, 'unixepoch')"
                                                   " || printf('.%03dZ', i % 1000), 'main', 'ADDED', 'c' || i,"
                                                   " 'site.test', '/' FROM n; COMMIT;")
                                        .arg(Rows)));
        QString path = whole;
        if (!changes.isEmpty()) {
            // Each set of changes gets its own copy, named by a hash of the statements, so the
            // shared file stays as it was for the other rows.
            path = fixturePath(QStringLiteral("large-%1.sqlite").arg(QString::number(qHash(changes))));
            QVERIFY(QFile::copy(whole, path));
            // make() runs its statements on the existing copy here, without creating a schema.
            QVERIFY(make(path, changes));
        }
        AcquisitionTimelineModel model;
        QVERIFY(model.open(m_database, path, m_certificates));
        if (!message.isEmpty()) {
            QCOMPARE(model.cookieError(), message.arg(QFileInfo(path).absoluteFilePath()));
            QVERIFY(!model.cookieAvailable());
            // A fault in the large file removes all of its rows; the seven of the other sources
            // remain.
            QCOMPARE(model.count(), 7);
            return;
        }
        QCOMPARE(model.cookieError(), QString());
        // The seven others are the five rows of the acquisition database and the two of the
        // certificate file.
        QCOMPARE(model.count(), Rows + 7);
        QStringList ids;
        // The lowest possible value lets the first row pass the comparison whatever its time is.
        qint64 previous = std::numeric_limits<qint64>::min();
        for (int row = 0; row < model.count(); ++row) {
            const QModelIndex index = model.index(row);
            const qint64 time = model.data(index, AcquisitionTimelineModel::TimestampUtcMsRole).toLongLong();
            // Equal times are allowed, since cookies share a millisecond with rows of the other
            // sources.
            QVERIFY(time >= previous);
            previous = time;
            if (model.data(index, AcquisitionTimelineModel::SourceRole).toString() == QLatin1String("cookie"))
                ids.append(model.data(index, AcquisitionTimelineModel::StableIdRole).toString());
        }
        QCOMPARE(ids.size(), Rows);
        QCOMPARE(ids.first(), QStringLiteral("cookie:run:1"));
        // The list counts from 0 and the sequences from 1, so place 250000 holds sequence 250001.
        // A part joined in the wrong order would show here.
        QCOMPARE(ids.at(Rows / 2), QStringLiteral("cookie:run:%1").arg(Rows / 2 + 1));
        QCOMPARE(ids.last(), QStringLiteral("cookie:run:%1").arg(Rows));
        // Found through the index built after the opening.
        QCOMPARE(model.detail(QStringLiteral("cookie:run:%1").arg(Rows)).value("title").toString(),
                 QStringLiteral("c%1").arg(Rows));
    }

    // The markers of a window of 1000 ms on a 1000 px axis, laid out on the
    // model's worker: events of one time share a marker, a marker takes in each
    // next group less than 52 px after its last one; its rows give the events.
    void layoutClusters_data()
    {
        // An offset is in milliseconds after Moment. The window is 1000 ms on 1000 px, so one
        // millisecond is one pixel and the offsets can be read as pixels.
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QList<double>>("centres");
        QTest::addColumn<QList<int>>("sizes");
        // Each event is 40 px from the one before it, less than 52, so all four join although the
        // first and the last are 120 px apart. The centre is the middle of 0 and 120.
        QTest::newRow("chain of 40 px steps") << QList<int>{0, 40, 80, 120} << QList<double>{60} << QList<int>{4};
        // 51 is just below the limit, so the two share one marker at (100 + 151) / 2 = 125.5.
        QTest::newRow("51 px apart") << QList<int>{100, 151} << QList<double>{125.5} << QList<int>{2};
        // 52 is no longer less than 52, so each event keeps its own marker.
        QTest::newRow("52 px apart") << QList<int>{100, 152} << QList<double>{100, 152} << QList<int>{1, 1};
        QTest::newRow("one time") << QList<int>{10, 10, 10} << QList<double>{10} << QList<int>{3};
        // One event lies 1 ms before the window and one 1 ms after it; both are left out.
        QTest::newRow("outside the window") << QList<int>{-1, 1001} << QList<double>{} << QList<int>{};
    }

    void layoutClusters()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(QList<double>, centres);
        QFETCH(QList<int>, sizes);
        QString sql = acquisitionSchema();
        // The ids count from 1 because an evidence id of 0 is refused. The first arg() fills both
        // places of %1, the id and the name built from it.
        for (int i = 0; i < offsets.size(); ++i)
            sql += QStringLiteral("INSERT INTO Evidence VALUES (%1, 0, 'E-%1', %2, 'Mail', '', '', '', '');")
                       .arg(i + 1)
                       .arg(Moment + offsets.at(i));
        // The hash of the statements gives each row of the test data its own file.
        const QString path = fixturePath(QStringLiteral("layout-%1-DB.sqlite").arg(qHash(sql)));
        QVERIFY(make(path, sql));
        AcquisitionTimelineModel model;
        QVERIFY(model.open(path, QString(), QString()));
        QSignalSpy ready(&model, &AcquisitionTimelineModel::layoutReady);
        // The returned number is repeated in layoutReady, so a caller can tell the answer to this
        // request from that to an earlier one.
        const int request = model.requestLayout(double(Moment), double(Moment + 1000), 1000,
                                                {QStringLiteral("evidence"), QStringLiteral("cookie")});
        // The layout is made on the worker, and its signal reaches this thread through the event
        // loop that wait() runs.
        QVERIFY(ready.wait(10000));
        QCOMPARE(ready.first().at(0).toInt(), request);
        const QVariantList clusters = ready.first().at(1).toList();
        QList<double> laidCentres;
        QList<int> laidSizes;
        int events = 0;
        for (const QVariant& value : clusters) {
            const QVariantMap cluster = value.toMap();
            laidCentres.append(cluster.value("pixelX").toDouble());
            laidSizes.append(cluster.value("count").toInt());
            const QVariantList summaries = clusterEvents(model, cluster);
            // The marker carries row numbers and a count; the events looked up through the rows
            // must agree with the count.
            QCOMPARE(summaries.size(), cluster.value("count").toInt());
            QCOMPARE(cluster.value("firstEvent").toMap(), summaries.first().toMap());
            // The id is built from the start, the end, the first and last stable id and the number
            // of events, so it changes when any of them does.
            QCOMPARE(cluster.value("clusterId").toString(),
                     QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(cluster.value("startTime").toLongLong())
                         .arg(cluster.value("endTime").toLongLong())
                         .arg(summaries.first().toMap().value("stableId").toString(),
                              summaries.last().toMap().value("stableId").toString())
                         .arg(summaries.size()));
            // The flag is true just when all the marker's events share one time.
            QCOMPARE(cluster.value("exactTimestamp").toBool(),
                     cluster.value("startTime").toLongLong() == cluster.value("endTime").toLongLong());
            events += summaries.size();
        }
        QCOMPARE(laidCentres, centres);
        QCOMPARE(laidSizes, sizes);
        // The third argument is the number of events in all markers together, 0 when the window
        // holds none.
        QCOMPARE(ready.first().at(2).toInt(), events);
        // Hidden sources lay out nothing; a reopened model refuses the old rows.
        ready.clear();
        model.requestLayout(double(Moment), double(Moment + 1000), 1000, {QStringLiteral("cookie")});
        QVERIFY(ready.wait(10000));
        QVERIFY(ready.first().at(1).toList().isEmpty());
        // The same file is opened again, so the same row numbers exist. The old markers must still
        // give no rows, because they belong to the earlier opening.
        QVERIFY(model.open(path, QString(), QString()));
        for (const QVariant& value : clusters)
            QVERIFY(clusterEvents(model, value.toMap()).isEmpty());
    }

    // Events of one time are in the locale's order of their stable ids.
    void layoutOrdersTiesByStableId()
    {
        QString sql = acquisitionSchema();
        // By number the order would be 9, 10, 100, and as plain text it is 10, 100, 9. The
        // insertion order is neither of them.
        for (const int id : {10, 9, 100})
            sql += QStringLiteral("INSERT INTO Evidence VALUES (%1, 0, 'E', %2, 'Mail', '', '', '', '');")
                       .arg(id)
                       .arg(Moment + 5);
        const QString path = fixturePath(QStringLiteral("ties-DB.sqlite"));
        QVERIFY(make(path, sql));
        AcquisitionTimelineModel model;
        QVERIFY(model.open(path, QString(), QString()));
        QSignalSpy ready(&model, &AcquisitionTimelineModel::layoutReady);
        model.requestLayout(double(Moment), double(Moment + 1000), 1000, {QStringLiteral("evidence")});
        QVERIFY(ready.wait(10000));
        const QVariantList clusters = ready.first().at(1).toList();
        QCOMPARE(clusters.size(), 1);
        QStringList ids;
        for (const QVariant& event : clusterEvents(model, clusters.first().toMap()))
            ids.append(event.toMap().value("stableId").toString());
        QStringList expected{QStringLiteral("evidence:10"), QStringLiteral("evidence:100"),
                             QStringLiteral("evidence:9")};
        // Sorted with the comparison of the running locale, so the expectation holds on a machine
        // with other sorting rules too.
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
        QCOMPARE(ids, expected);
        // All three events have the same time, so start and end are equal and %1 stands twice.
        QCOMPARE(clusters.first().toMap().value("clusterId").toString(),
                 QStringLiteral("%1:%1:%2:%3:3").arg(Moment + 5).arg(expected.first(), expected.last()));
    }

    // A cluster's table model: its rows, read role by role, are the cluster's
    // events in their order; rows the timeline does not hold are left out, and
    // nothing is left once the timeline opens again, closes or goes.
    void clusterTableModel()
    {
        // Held by a pointer so that the test can destroy the timeline while the table still refers
        // to it.
        auto model = std::make_unique<AcquisitionTimelineModel>();
        QVERIFY(model->open(m_database, m_cookies, m_certificates));
        QSignalSpy ready(model.get(), &AcquisitionTimelineModel::layoutReady);
        // Moment to Moment + 5 s on a 200 px axis: the second events merge.
        model->requestLayout(double(Moment - 1000), double(Moment + 59000), 200,
                             {QStringLiteral("evidence"), QStringLiteral("cookie"), QStringLiteral("certificate"),
                              QStringLiteral("video")});
        QVERIFY(ready.wait(10000));
        const QVariantList clusters = ready.first().at(1).toList();
        QVERIFY(!clusters.isEmpty());
        QVariantMap largest;
        // Picks the marker with the most events; the first one wins a tie.
        for (const QVariant& value : clusters) {
            if (value.toMap().value("count").toInt() > largest.value("count").toInt())
                largest = value.toMap();
        }
        // A pixel is 60000 / 200 = 300 ms, so the 5 s between the first and the last events are
        // about 17 px, well below the 52 px that separate markers.
        QVERIFY(largest.value("count").toInt() >= 6);

        AcquisitionTimelineClusterModel table;
        // Checks the table's signals and indexes on each change from here on and reports a broken
        // model rule as a test failure.
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QHash<int, QByteArray> roles = table.roleNames();
        // The same role numbers and names as the timeline's, so a view can be given either model.
        QCOMPARE(roles, model->roleNames());
        QSignalSpy counted(&table, &AcquisitionTimelineClusterModel::countChanged);
        table.setCluster(largest);
        // The cluster is kept until there is a timeline to read it from; setTimeline then fills
        // the table without a second setCluster.
        QCOMPARE(table.count(), 0); // no timeline yet
        table.setTimeline(model.get());
        QCOMPARE(counted.count(), 1);
        for (const QVariant& value : clusters) {
            table.setCluster(value.toMap());
            // The expected events come straight from the timeline, so the table is compared with
            // its source.
            const QVariantList events = clusterEvents(*model, value.toMap());
            QCOMPARE(table.rowCount(), events.size());
            for (int row = 0; row < events.size(); ++row) {
                const QVariantMap event = events.at(row).toMap();
                QCOMPARE(table.get(row), event);
                const QModelIndex index = table.index(row);
                // A role's name is also the key of the same value in the event's map, so the two
                // ways of reading must agree for each role.
                for (auto role = roles.cbegin(); role != roles.cend(); ++role)
                    QCOMPARE(table.data(index, role.key()), event.value(QString::fromLatin1(role.value())));
            }
        }
        QVERIFY(table.get(-1).isEmpty());
        QVERIFY(table.get(table.count()).isEmpty());
        // index() gives an invalid index for a row past the end, and reading through it gives an
        // invalid value.
        QVERIFY(!table.data(table.index(table.count()), AcquisitionTimelineModel::StableIdRole).isValid());

        // Listed rows outside the timeline or not numbers are left out.
        QVariantMap forged = largest;
        const QVariantList listed = largest.value("rows").toList();
        // -1 and count() lie just outside the valid rows, and "x" is not a number. Of the five
        // entries the first and the last remain.
        forged.insert("rows", QVariantList{-1, listed.first(), model->count(), QStringLiteral("x"), listed.last()});
        table.setCluster(forged);
        QCOMPARE(table.count(), 2);
        // The second remaining row is the last one listed, so leaving entries out keeps the order
        // of the others.
        QCOMPARE(table.get(1), model->get(listed.last().toInt()));

        // Opened again: the cluster's rows are gone, and so is a later cluster
        // of the earlier opening.
        table.setCluster(largest);
        QVERIFY(table.count() > 0);
        // The reopening must reach attached views as a reset; the count alone would not tell them
        // to drop their indexes.
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        QVERIFY(model->open(m_database, m_cookies, m_certificates));
        QVERIFY(reset.count() >= 1);
        QCOMPARE(table.count(), 0);
        // The marker was laid out before the reopening. Its row numbers exist again and would give
        // events, but they may stand for others now.
        table.setCluster(largest);
        QCOMPARE(table.count(), 0);
        QVERIFY(table.get(0).isEmpty());

        // Closed, and gone.
        ready.clear();
        model->requestLayout(double(Moment - 1000), double(Moment + 59000), 200, {QStringLiteral("evidence")});
        QVERIFY(ready.wait(10000));
        // The marker must come from the layout after the reopening, since an older one would leave
        // the table empty.
        table.setCluster(ready.first().at(1).toList().first().toMap());
        QVERIFY(table.count() > 0);
        // Closing empties the table at once, without another setCluster.
        model->close();
        QCOMPARE(table.count(), 0);
        QVERIFY(model->open(m_database, m_cookies, m_certificates));
        ready.clear();
        model->requestLayout(double(Moment - 1000), double(Moment + 59000), 200, {QStringLiteral("evidence")});
        QVERIFY(ready.wait(10000));
        table.setCluster(ready.first().at(1).toList().first().toMap());
        QVERIFY(table.count() > 0);
        // Destroys the timeline while the table holds a cluster of it. The table must let go of it
        // and not read from it again.
        model.reset();
        QCOMPARE(table.count(), 0);
        QVERIFY(!table.timeline());
        QVERIFY(table.get(0).isEmpty());

        // Any other object is no timeline.
        QObject other;
        // The setter takes any QObject, and an object of another class is treated like none.
        table.setTimeline(&other);
        QVERIFY(!table.timeline());
        QCOMPARE(table.count(), 0);
    }

    // Without a sound acquisition database there is no timeline at all.
    void evidenceSourceFailures_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty path") << QString() << "SQLite database path is empty";
        // The Evidence table spells its column "id" in small letters, and the message still lists
        // ID as missing: the names are compared with their letter case. Type and URL are absent
        // altogether.
        QTest::newRow("columns missing")
            << "CREATE TABLE ChainOfCustody (ID INTEGER, Event_Description TEXT);"
               "CREATE TABLE Evidence (id INTEGER, Event_ID INTEGER, Evidence_ID TEXT, TimeStamp_UTC INTEGER,"
               " Description TEXT, FileName TEXT, FilePath TEXT);"
            << "Table 'Evidence' lacks required columns: ID, Type, URL";
        // An id has to be positive, so 0 makes the row invalid, and here that stops the whole
        // opening.
        QTest::newRow("invalid id") << acquisitionSchema() +
                                           "INSERT INTO Evidence VALUES (0, 1, 'E', 5, 'Mail', '', '', '', '');"
                                    << "Evidence timeline in '%1' contains an invalid ID or UTC timestamp";
        // "-" makes a file of 4096 equal bytes. The message is left empty because the wording then
        // comes from SQLite; it only has to be there.
        QTest::newRow("not a database") << "-"
                                        << "";
    }

    void evidenceSourceFailures()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QString path;
        // An empty statement leaves the path empty too, which is the case of no database being
        // named.
        if (!sql.isEmpty()) {
            path = fixturePath(QStringLiteral("evidence-%1.sqlite").arg(QTest::currentDataTag()));
            if (sql == QStringLiteral("-")) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096);
            } else {
                QVERIFY(make(path, sql));
            }
        }
        AcquisitionTimelineModel model;
        QSignalSpy coverage(&model, &AcquisitionTimelineModel::sourceCoverageChanged);
        // The cookie and certificate files are sound, and the opening fails all the same: the
        // acquisition database is the one source that must be readable.
        QVERIFY(!model.open(path, m_cookies, m_certificates));
        QVERIFY(!model.available());
        QVERIFY(!model.error().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(model.error(), message.contains("%1") ? message.arg(path) : message);
        // The same error is given by the model as a whole and by the coverage of the evidence
        // source.
        QCOMPARE(model.sourceCoverage().value("evidence").toMap().value("error").toString(), model.error());
        QCOMPARE(model.count(), 0);
        // The optional sources are not blamed for a failure of the database.
        QVERIFY(model.cookieError().isEmpty());
        QCOMPARE(coverage.count(), 1);
        // A failed opening must leave no connection behind, though nobody called close().
        QVERIFY(connectionsStartingWith("AcquisitionTimeline-").isEmpty());
    }

    // The desktop recording is placed only when one recording, its duration and
    // one start are known.
    void recordingContext_data()
    {
        QTest::addColumn<QStringList>("recordings");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("error");
        QTest::newRow("placed") << QStringList{"A-1-Video.mp4"} << "60000"
                                << "";
        // The name fits but the suffix is not one of a video.
        QTest::newRow("no recording") << QStringList{"A-1-Video.txt"} << "60000"
                                      << "No desktop recording was found for this acquisition";
        // The two names differ only in the case of the suffix, so a file system that tells them
        // apart is needed to have both.
        QTest::newRow("two segments") << QStringList{"A-1-Video.mp4", "A-1-Video.MP4"} << "60000"
                                      << "Multiple desktop recording segments have no reliable UTC mapping";
        // The colon at the end is a mark for the test and no part of the name: it asks for a file
        // without content.
        QTest::newRow("empty recording") << QStringList{"A-1-Video2.webm:"} << "60000"
                                         << "The acquisition desktop recording is not a readable regular file";
        // The duration is not read from the video, so without a stored value the recording cannot
        // be placed.
        QTest::newRow("no duration") << QStringList{"A-1-Video.mkv"} << "NULL"
                                     << "The desktop recording duration metadata is unavailable";
        QTest::newRow("zero duration") << QStringList{"A-1-Video.mkv"} << "0"
                                       << "The desktop recording duration metadata is invalid";
    }

    void recordingContext()
    {
        QFETCH(QStringList, recordings);
        QFETCH(QString, duration);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // Both "db" and the suffix differ in letter case from the usual name, and the recordings
        // beside the database must still be found.
        const QString database = folder.filePath(QStringLiteral("A-1-db.SQLITE"));
        QVERIFY(make(database, acquisitionSchema() +
                                   QStringLiteral("INSERT INTO ChainOfCustody VALUES (1, %1, 'Recording Started');"
                                                  "INSERT INTO AcquisitionMeta VALUES ('A-1', 0, 0, %2);")
                                       .arg(Moment)
                                       .arg(duration)));
        // The name is a copy because the mark is removed from it before the file is made.
        for (QString name : recordings) {
            const bool empty = name.endsWith(QLatin1Char(':'));
            name.remove(QLatin1Char(':'));
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (!empty)
                QCOMPARE(file.write("video"), 5);
        }
        AcquisitionTimelineModel model;
        // The opening succeeds in all these cases. A recording that cannot be placed has its own
        // error and does not harm the timeline.
        QVERIFY(model.open(database, QString(), QString()));
        QCOMPARE(model.recordingError(), error);
        QCOMPARE(model.recordingAvailable(), error.isEmpty());
        // Without a usable recording the start is 0, not the time of the custody row.
        QCOMPARE(model.recordingStartUtcMs(), error.isEmpty() ? Moment : 0);
        // An optional file that was not given counts as a source with an error, although nothing
        // is wrong with the timeline.
        QCOMPARE(model.cookieError(), QStringLiteral("SQLite database path is empty"));
        // One recording start and nothing else: the range is one second long.
        QCOMPARE(model.acquisitionEndUtcMs() - model.acquisitionStartUtcMs(), 1000);
    }

    // The two review models refuse files that are not sound timelines of their kind.
    void reviewModelValidation_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("certificates");
        QTest::addColumn<QString>("message");
        // Version 0 and version 2 are both refused, but only the newer one is called a future
        // version.
        QTest::newRow("tls version 0") << certificateSchema(0) << true
                                       << "TLS certificate database '%1' has unsupported schema version 0; "
                                          "supported version is 1";
        QTest::newRow("tls version 2") << certificateSchema(2) << true
                                       << "TLS certificate database '%1' has unsupported future schema version 2; "
                                          "supported version is 1";
        QTest::newRow("tls given a cookie file")
            << cookieSchema() << true << "TLS certificate database '%1' has invalid artifact metadata";
        // The main table has the columns listed here, but the second table that the certificate
        // schema needs is not made.
        QTest::newRow("tls without child table")
            << timelineSchema("quorvex-tls-certificate-timeline-sqlite",
                              "run_id, sequence, schema_version, record_type, observed_at_utc, profile_id, event_type,"
                              " url, host, port, tls_protocol, leaf_subject, leaf_issuer, leaf_sha256, valid_from_utc,"
                              " valid_to_utc, chain_length, certificate_status, certificate_has_error, record_json,"
                              " terminal_status")
            << true << "TLS certificate database '%1' lacks required certificate columns";
        QTest::newRow("tls missing") << QString() << true << "TLS certificate evidence database '%1' does not exist";
        // Deletes the row that names the format, and the message shows '<missing>' in its place.
        QTest::newRow("cookie format missing")
            << cookieSchema() + "DELETE FROM artifact_metadata WHERE metadata_key = 'artifact_format';" << false
            << "Cookie review database '%1' has an invalid artifact format '<missing>'";
        // The text '01' is the number 1, the supported version, and is refused all the same: the
        // stored text has to match exactly.
        QTest::newRow("cookie schema 01")
            << cookieSchema() + "UPDATE artifact_metadata SET metadata_value = '01' WHERE metadata_key = "
                                "'schema_version';"
            << false << "Cookie review database '%1' has invalid metadata schema version '01'";
        // Each removal takes one comma with the column, so the rest is still a valid column list.
        // The message names both missing columns.
        QTest::newRow("cookie columns missing")
            << timelineSchema("quorvex-cookie-timeline-sqlite",
                              QString(cookieColumns()).remove(", evidence_json TEXT").remove(" cookie_value TEXT,"))
            << false
            << "Cookie review database '%1' lacks required timeline_records columns: cookie_value, evidence_json";
        QTest::newRow("cookie version 0") << cookieSchema(0) << false
                                          << "Cookie review database '%1' has unsupported schema version 0; "
                                             "supported version is 1";
        QTest::newRow("cookie missing") << QString() << false << "Cookie review database does not exist: '%1'";
    }

    void reviewModelValidation()
    {
        QFETCH(QString, sql);
        QFETCH(bool, certificates);
        QFETCH(QString, message);
        const QString path = fixturePath(QStringLiteral("review-%1.sqlite").arg(QTest::currentDataTag()));
        if (!sql.isEmpty())
            QVERIFY(make(path, sql));
        if (certificates) {
            TlsCertificateReviewModel model(path, nullptr);
            QVERIFY(!model.available());
            // Whether the file exists is answered apart from whether it can be used: a faulty file
            // exists, a missing one does not.
            QCOMPARE(model.artifactExists(), !sql.isEmpty());
            QCOMPARE(model.error(), message.arg(path));
        } else {
            CookieReviewModel model(path, nullptr);
            QVERIFY(!model.available());
            QCOMPARE(model.errorString(), message.arg(path));
        }
        // The models are gone at this point; a refused file must not leave a connection to it
        // either.
        QVERIFY(connectionsStartingWith("TlsCertificateReview-").isEmpty());
        QVERIFY(connectionsStartingWith("CookieReview-").isEmpty());
    }

    // Sound files open with their counts and host or domain lists, read-only;
    // closing keeps the path and lets the connection go.
    void reviewModelsOpenAndClose()
    {
        const QString cookies = fixturePath(QStringLiteral("cookies-open.sqlite"));
        // "b.test" and "B.test" are one domain in two spellings, and the fourth cookie has an
        // empty domain.
        QVERIFY(make(cookies, cookieSchema() + cookieEvent("r", 1, "2026-12-17T10:00:00Z", "a", "b.test") +
                                  cookieEvent("r", 2, "2026-12-17T10:00:00Z", "a", "B.test") +
                                  cookieEvent("r", 3, "2026-12-17T10:00:00Z", "a", "a.test") +
                                  cookieEvent("r", 4, "2026-12-17T10:00:00Z", "a", "")));
        // Taken before the models open, for both folders, so that a file created beside a database
        // would be found at the end.
        const QStringList before = listing(m_folder) + listing(m_dir.path());
        // Blanks around the path are removed, as databasePath() shows below.
        CookieReviewModel cookieModel(QStringLiteral("  ") + cookies + QStringLiteral(" "), nullptr);
        QVERIFY2(cookieModel.available(), qPrintable(cookieModel.errorString()));
        QCOMPARE(cookieModel.totalCount(), 4);
        QCOMPARE(cookieModel.filteredTotalCount(), 4);
        // One spelling stands for both, the empty domain is left out, and "a.test" comes before
        // "B.test", so the sorting ignores letter case.
        QCOMPARE(cookieModel.domains(), (QStringList{"a.test", "B.test"}));
        QCOMPARE(cookieModel.databasePath(), cookies);

        TlsCertificateReviewModel tlsModel(m_certificates, nullptr);
        QVERIFY2(tlsModel.available(), qPrintable(tlsModel.error()));
        QCOMPARE(tlsModel.totalCount(), 2);
        // The other observation has an empty host column. Its address would give a host, but the
        // list is made from the column, unlike the title in the timeline.
        QCOMPARE(tlsModel.hosts(), QStringList{"host.test"});

        // A second reader of the same file at the same time works.
        TlsCertificateReviewModel second(m_certificates, nullptr);
        QVERIFY(second.available());

        QSignalSpy availableChanged(&cookieModel, &CookieReviewModel::availableChanged);
        cookieModel.closeDatabase();
        QCOMPARE(availableChanged.count(), 1);
        QCOMPARE(cookieModel.totalCount(), 0);
        QVERIFY(cookieModel.domains().isEmpty());
        // The path is kept after the close and the file still counts as existing, while the counts
        // and the domains are emptied.
        QCOMPARE(cookieModel.databasePath(), cookies);
        QVERIFY(cookieModel.artifactExists());
        // A second close changes nothing and signals nothing.
        cookieModel.closeDatabase();
        QCOMPARE(availableChanged.count(), 1);
        tlsModel.closeDatabase();
        second.closeDatabase();
        QVERIFY(connectionsStartingWith("TlsCertificateReview-").isEmpty());
        QVERIFY(connectionsStartingWith("CookieReview-").isEmpty());
        // Compared after all three models have closed, since SQLite may remove or write its side
        // files at the last close.
        QCOMPARE(listing(m_folder) + listing(m_dir.path()), before);
    }

    // Cookie events come newest first in pages of 250 under bound filters; the
    // snapshot filter matches by its rule, without a bound value.
    void cookieRowsAndFilters()
    {
        const QString path = fixturePath(QStringLiteral("cookies-rows.sqlite"));
        QString sql = cookieSchema() + QStringLiteral("BEGIN;");
        // 251 rows are one more than a page. The seconds are i % 60, so several rows share a time.
        // Odd numbers belong to Odd.test, 126 rows, and even ones to even.test, 125 rows.
        for (int i = 1; i <= 251; ++i)
            sql += cookieEvent("r", i, QStringLiteral("2026-12-17T10:00:%1Z").arg(i % 60, 2, 10, QLatin1Char('0')),
                               QStringLiteral("n%1").arg(i), i % 2 ? "Odd.test" : "even.test");
        // Each record holds its own sequence, by which a detail can be matched to its row. Row 7
        // becomes a snapshot cookie with the value "50%", and row 9 gets a record that cannot be
        // parsed.
        sql += QStringLiteral("UPDATE timeline_records SET evidence_json = '{\"s\":' || sequence || '}';"
                              "UPDATE timeline_records SET event_type = 'existing_cookie', cookie_value = '50%' "
                              "WHERE sequence = 7;"
                              "UPDATE timeline_records SET evidence_json = '[' WHERE sequence = 9;"
                              "COMMIT;");
        QVERIFY(make(path, sql));
        CookieReviewModel model(path, nullptr);
        QVERIFY2(model.available(), qPrintable(model.errorString()));
        QCOMPARE(model.count(), 250);
        // The total is known from the start, but one row waits until it is fetched.
        QVERIFY(model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(model.count(), 251);
        QVERIFY(!model.canFetchMore({}));
        // The latest time is second 59, shared by the rows 59, 119, 179 and 239; among equal times
        // the highest sequence comes first.
        QCOMPARE(model.data(model.index(0), CookieReviewModel::SequenceTextRole).toString(), QStringLiteral("239"));
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(),
                 QStringLiteral("Odd.test \u00B7 n239 \u00B7 ADDED"));

        // The blanks are removed and the percent sign is searched for as written. As a wildcard it
        // could also match names such as n50 and n150.
        model.setFilters(" 50% ", "", "", "");
        QCOMPARE(model.filteredTotalCount(), 1);
        // Row 7 stores 'existing_cookie', not this word, so the filter follows a rule for the kind
        // of event instead of comparing the text.
        model.setFilters("", "present_in_startup_snapshot", "", "");
        QCOMPARE(model.filteredTotalCount(), 1);
        QCOMPARE(model.get(0).value("record").toMap().value("s").toInt(), 7);
        // The three filters ignore letter case and outer blanks. Of the 126 rows of Odd.test, row
        // 7 has another event type, which leaves 125.
        model.setFilters("", " added ", "MAIN", "ODD.TEST");
        QCOMPARE(model.filteredTotalCount(), 125);
        QCOMPARE(model.count(), 125);
        // The three-argument form drops the domain filter.
        model.setFilters("", "added", "main");
        // All 251 rows but row 7; the domain of the call before no longer applies. 250 rows also
        // fit in one page, so the search below sees them all.
        QCOMPARE(model.filteredTotalCount(), 250);

        int brokenRow = -1;
        for (int row = 0; row < model.count(); ++row) {
            if (model.data(model.index(row), CookieReviewModel::SequenceRole).toLongLong() == 9)
                brokenRow = row;
        }
        QVERIFY(brokenRow >= 0);
        // The damaged record is found when the detail is read, not when the file is opened, and it
        // affects this row alone.
        const QVariantMap broken = model.get(brokenRow);
        QVERIFY(!broken.value("detailAvailable").toBool());
        QVERIFY(broken.value("detailError")
                    .toString()
                    .startsWith(QStringLiteral("Cookie event run 'r' sequence 9 has invalid evidence JSON")));
        QVERIFY(model.available());
        QVERIFY(model.get(0).value("detailAvailable").toBool());
        // For cookies the fault stays in the row's detail and does not become the model's error;
        // the certificate model below differs.
        QVERIFY(model.errorString().isEmpty());
        // A row outside the model gives a map with two entries and not an empty one.
        QCOMPARE(model.get(-1).size(), 2);
        // The detail's keys, which the review view and the timeline read.
        const QVariantMap detail = model.get(0);
        // A QVariantMap keeps its keys sorted, so the list must be in that order; a key added to
        // or removed from the detail fails here.
        QCOMPARE(detail.keys(), (QStringList{"changeCause",
                                             "cookieName",
                                             "cookiePath",
                                             "detailAvailable",
                                             "detailError",
                                             "domain",
                                             "eventType",
                                             "evidenceJson",
                                             "evidenceRecordJson",
                                             "evidenceRecordJsonPretty",
                                             "formattedEvidenceJson",
                                             "name",
                                             "observedAtUtc",
                                             "path",
                                             "prettyEvidenceJson",
                                             "profileId",
                                             "record",
                                             "runId",
                                             "sequence",
                                             "sequenceText"}));
        // The sequence is a 64-bit number, and its text form is offered beside it.
        QCOMPARE(detail.value("sequence").typeId(), QMetaType::LongLong);
        // Some values are offered under two keys, which must not drift apart.
        QCOMPARE(detail.value("name"), detail.value("cookieName"));
        QCOMPARE(detail.value("sequenceText").toString(), detail.value("sequence").toString());
    }

    // Observations come newest first in pages of 250, under bound filters, and
    // each row's full record is read on demand.
    void certificateRowsAndFilters()
    {
        const QString path = fixturePath(QStringLiteral("certificates-rows.sqlite"));
        QString sql = certificateSchema() + QStringLiteral("BEGIN;");
        // The last observation belongs to run "b" and all others to run "a". The port is 8000 plus
        // the sequence, so a port found by search points to one row.
        for (int i = 1; i <= 251; ++i)
            sql += certificateObservation(i == 251 ? "b" : "a", i,
                                          QStringLiteral("2026-12-17T10:%1:00Z").arg(i % 60, 2, 10, QLatin1Char('0')),
                                          i % 2 ? "Odd.test" : "even.test", "", QString::number(8000 + i), 0);
        // '[1]' is valid JSON but no object, so it passes the parser and must be refused in the
        // step after it.
        sql += QStringLiteral("UPDATE timeline_records SET record_json = '{\"sequence\":' || sequence || '}';"
                              "UPDATE timeline_records SET record_json = '[1]' WHERE sequence = 2;"
                              "UPDATE timeline_records SET event_type = 'CHANGED' WHERE sequence = 3;"
                              "COMMIT;");
        QVERIFY(make(path, sql));
        TlsCertificateReviewModel model(path, nullptr);
        QVERIFY2(model.available(), qPrintable(model.error()));
        QCOMPARE(model.count(), 250);
        QVERIFY(model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(model.count(), 251);
        QVERIFY(!model.canFetchMore({}));
        QCOMPARE(model.hosts(), (QStringList{"even.test", "Odd.test"}));
        // The newest minute first; at one time run "a" before run "b", then the higher sequence.
        QCOMPARE(model.get(0).value("observedAtUtc").toString(), QStringLiteral("2026-12-17T10:59:00Z"));
        // Minute 59 is shared by the sequences 59, 119, 179 and 239 of run "a"; the highest comes
        // first.
        QCOMPARE(model.get(0).value("sequence").toLongLong(), 239);
        // The port is 8000 + 239.
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("OBSERVED Odd.test:8239"));

        QSignalSpy count(&model, &TlsCertificateReviewModel::countChanged);
        // All four filters apply together, with letter case and outer blanks ignored. The search
        // text finds port 8003, the third observation, which is also the one marked as changed.
        model.setFilters(" 8003 ", "changed", "MAIN", "ODD.TEST ");
        QCOMPARE(model.filteredTotalCount(), 1);
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.get(0).value("record").toMap().value("sequence").toInt(), 3);
        QVERIFY(model.get(0).value("detailAvailable").toBool());
        // The same filters in another spelling. After both calls the count has been signalled
        // twice in all.
        model.setFilters("8003", "CHANGED", "main", "odd.test");
        QCOMPARE(count.count(), 2);
        // Ports such as 8050 and 8150 contain "50", yet nothing is found: the percent sign is an
        // ordinary character here too.
        model.setFilters("50%", "", "", "");
        QCOMPARE(model.filteredTotalCount(), 0);

        model.setFilters("", "", "", "even.test");
        // The even sequences from 2 to 250 are 125 rows, all within the first page, so the search
        // below reaches sequence 2.
        QCOMPARE(model.filteredTotalCount(), 125);
        int arrayRow = -1;
        for (int row = 0; row < model.count(); ++row) {
            if (model.data(model.index(row), TlsCertificateReviewModel::SequenceRole).toLongLong() == 2)
                arrayRow = row;
        }
        QVERIFY(arrayRow >= 0);
        const QVariantMap broken = model.get(arrayRow);
        QVERIFY(!broken.value("detailAvailable").toBool());
        QVERIFY(broken.value("detailError").toString().endsWith(QStringLiteral("root is not an object")));
        // Unlike in the cookie model, the fault of one record also becomes the model's error,
        // while the model stays available.
        QCOMPARE(model.error(), broken.value("detailError").toString());
        QVERIFY(model.available());
        QCOMPARE(model.get(model.count()).size(), 2);
        // Reading a sound record clears the error of the earlier one, so error() describes the
        // last record that was read. The checks must therefore stay in this order.
        QVERIFY(model.get(0).value("detailAvailable").toBool());
        QVERIFY(model.error().isEmpty());
        const QVariantMap detail = model.get(0);
        // The keys come sorted from the map; the record is offered both raw and formatted, under
        // several names.
        QCOMPARE(detail.keys(), (QStringList{"certificateHasError",
                                             "certificateStatus",
                                             "chainLength",
                                             "detailAvailable",
                                             "detailError",
                                             "eventType",
                                             "evidenceRecordJson",
                                             "evidenceRecordJsonPretty",
                                             "formattedEvidenceJson",
                                             "formattedRecordJson",
                                             "host",
                                             "leafIssuer",
                                             "leafSha256",
                                             "leafSubject",
                                             "observedAtUtc",
                                             "port",
                                             "profileId",
                                             "record",
                                             "recordJson",
                                             "runId",
                                             "sequence",
                                             "statusText",
                                             "terminalStatus",
                                             "tlsProtocol",
                                             "url",
                                             "validFromUtc",
                                             "validToUtc"}));
        // The port is a number and not text, so a reader can compare it without converting.
        QCOMPARE(detail.value("port").typeId(), QMetaType::Int);
        // Under the host filter the newest row is sequence 238, at minute 58, which belongs to run
        // "a".
        QCOMPARE(detail.value("runId").toString(), QStringLiteral("a"));
        QCOMPARE(detail.value("recordJson"), detail.value("evidenceRecordJson"));
    }
};

QTEST_GUILESS_MAIN(TestTimelineReviewModels)
#include "tst_timeline_review_models.moc"
