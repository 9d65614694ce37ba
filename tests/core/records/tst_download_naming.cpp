// Names of downloaded artifacts: stamps reserved once per process whoever
// compiled the naming code, stored names from original names, the summary
// enrichment that never leaves a half-written or foreign summary, the display
// names and the streaming reader behind them.

#include "core/records/DownloadedFileNaming.h"
#include "core/records/FileInfo.h"
#include "forensics/library/ForensicsDownloads.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace DFN = DownloadedFileNaming;

namespace {

// Eight date digits, a hyphen, nine time digits and UTC: 21 characters, here 14:05:02.123 on 15
// March 2024. Most rows and paths below are built from it, so changing it also means changing the
// stamps written out as one millisecond away from it.
const QString Stamp = QStringLiteral("20240315-140502123UTC");

// Gives an empty array for an empty file and equally for one that cannot be opened; a caller that
// must tell them apart has to check the file itself.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rewrites the file in place instead of replacing it, so an existing summary stays the same file
// with new content. displayNames() needs that to show that a changed summary is noticed.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// `cmp` of two files: true when they are byte-identical.
bool sameBytes(const QString& first, const QString& second)
{
    QProcess cmp;
    // With -s cmp prints nothing and answers by its exit code: 0 for equal, 1 for different, 2 for
    // trouble such as a missing file. Only 0 counts as equal, so a vanished file is reported as a
    // difference.
    cmp.start(QStringLiteral("cmp"), {QStringLiteral("-s"), first, second});
    return cmp.waitForFinished(30000) && cmp.exitStatus() == QProcess::NormalExit && cmp.exitCode() == 0;
}

// A summary as the summary writer makes it, for the payload name.
QByteArray summaryFor(const QString& payloadName)
{
    // The two members that the enrichment adds, the original name and the download timestamp, are
    // left out here. File Name has to equal the payload's name for the enrichment to accept the
    // summary; one refusal row passes a different name on purpose.
    const QJsonObject document{
        {QStringLiteral("File information"), QJsonObject{{QStringLiteral("File Name"), payloadName},
                                                         {QStringLiteral("SHA2_256 HASH"), QStringLiteral("ab")}}},
        {QStringLiteral("Case Information"), QJsonObject{{QStringLiteral("Case ID"), QStringLiteral("C-1")}}},
        {QStringLiteral("Web Information"), QJsonObject{{QStringLiteral("URL"), QStringLiteral("https://a.test/")}}}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// Reads the summary with a parser outside the program. The filter has to yield one object: a
// failed run, an array or a bare value all come back as an empty object and so fail the comparison
// that follows.
QJsonObject jq(const QString& path, const QString& filter)
{
    QProcess process;
    process.start(QStringLiteral("jq"), {QStringLiteral("-c"), filter, path});
    process.waitForFinished(30000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

qint64 stampMilliseconds(const QString& stamp)
{
    // The quoted letters are matched as plain text and the last three digits are the milliseconds:
    // 140502123 reads as hour 14, minute 05, second 02 and 123 ms.
    return QDateTime::fromString(stamp, QStringLiteral("yyyyMMdd-HHmmsszzz'UTC'")).toMSecsSinceEpoch();
}

} // namespace

// The two reader tests share the generated documents in m_documents and only read them. Every
// other test that touches files makes a temporary folder of its own, so no test depends on what
// another one left behind.
class TestDownloadNaming : public QObject
{
    Q_OBJECT

    QTemporaryDir m_documents;
    // Why an ordinary user is not root of a user namespace of its own.
    const QString m_userNamespaceError;

public:
    // The error text comes from main(), since the attempt is made before any test object exists.
    // It is kept only for the skip message of displayNamesAreCached().
    explicit TestDownloadNaming(const QString& userNamespaceError) : m_userNamespaceError(userNamespaceError) {}

private slots:
    // Qt Test runs this once before the first test, and a failure here keeps the other tests from
    // running, so the reader tests never meet a half-filled folder.
    void initTestCase()
    {
        QVERIFY(m_documents.isValid());
        QProcess python;
        // The script gets the target folder as its argument and writes the documents there; the
        // rows of reader_data() name them by file name alone.
        python.start(QStringLiteral("python3"),
                     {TestSupport::fixture(QStringLiteral("download-naming/make-summaries.py")), m_documents.path()});
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
    }

    // Together the rows fix the rule: the extension is what follows the last dot of the last path
    // component, 1 to 32 ASCII letters, digits, hyphens or underscores, not starting with a
    // hyphen. Anything else leaves the bare stamp.
    void storedNames_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("stored");
        QTest::newRow("upper-case extension") << "report.PDF" << Stamp + ".PDF";
        QTest::newRow("windows path") << "C:\\dir\\a.txt" << Stamp + ".txt";
        QTest::newRow("unix path") << "/tmp/x/a.tar" << Stamp + ".tar";
        QTest::newRow("last extension only") << "archive.tar.gz" << Stamp + ".gz";
        // A dot with nothing before it begins a hidden file's name, not an extension.
        QTest::newRow("leading dot only") << ".bashrc" << Stamp;
        QTest::newRow("no extension") << "noext" << Stamp;
        QTest::newRow("trailing dot") << "file." << Stamp;
        QTest::newRow("blank in extension") << "a.b c" << Stamp;
        // The longest accepted extension gives 21 + 1 + 32 = 54 characters. With one character
        // more, in the next row, the extension is dropped whole and not cut to 32, which would
        // invent an extension the file never had.
        QTest::newRow("32 characters") << "x." + QString(32, QLatin1Char('e')) << Stamp + "." + QString(32, 'e');
        QTest::newRow("33 characters") << "x." + QString(33, QLatin1Char('e')) << Stamp;
        QTest::newRow("leading hyphen") << "x.-ab" << Stamp;
        QTest::newRow("underscore and hyphen") << "x.a_b-c" << Stamp + ".a_b-c";
        QTest::newRow("non-ASCII letter") << "x.pdé" << Stamp;
        // A regular expression ending in $ would also match before a final line feed; this row
        // holds the check to the whole extension.
        QTest::newRow("trailing line feed") << "x.pdf\n" << Stamp;
        QTest::newRow("dot in folder only") << "dir.d/name" << Stamp;
        QTest::newRow("empty") << "" << Stamp;
    }

    // The stored name keeps only a plain extension of the original name.
    void storedNames()
    {
        QFETCH(QString, original);
        QFETCH(QString, stored);
        QCOMPARE(DFN::shortFileName(Stamp, original), stored);
        // The way back: whatever shortFileName() makes, timestampForName() must recognise as a
        // stored name and give the same stamp.
        QCOMPARE(DFN::Detail::timestampForName(stored), Stamp);
    }

    void timestamps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ordinary") << Stamp << true;
        // 2024 is a leap year, so 29 February exists; the next row takes the same day of 2023,
        // which does not. The time is the last millisecond a day can have, and the hour 24 and
        // second 60 rows lie just past such limits.
        QTest::newRow("leap day, last millisecond") << "20240229-235959999UTC" << true;
        QTest::newRow("29 February of a common year") << "20230229-120000000UTC" << false;
        QTest::newRow("hour 24") << "20240315-240000000UTC" << false;
        QTest::newRow("second 60") << "20240315-235960000UTC" << false;
        QTest::newRow("lower-case zone") << "20240315-140502123utc" << false;
        QTest::newRow("one character short") << "20240315-14050212UTC" << false;
        QTest::newRow("trailing line feed") << Stamp + "\n" << false;
        QTest::newRow("month 13") << "20241315-140502123UTC" << false;
        QTest::newRow("empty") << "" << false;
    }

    // Only an existing calendar date and time of day in the exact form is a stamp;
    // an invalid stamp gives no stored name at all.
    void timestamps()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(DFN::Detail::validTimestamp(text), valid);
        QCOMPARE(DFN::shortFileName(text, QStringLiteral("report.pdf")).isEmpty(), !valid);
        // isEmpty() is true for a null string and for an empty one. This line asks for more: an
        // invalid stamp gives the null string.
        QVERIFY(DFN::shortFileName(text, QStringLiteral("report.pdf")).isNull() || valid);
    }

    // Only names that shortFileName() can produce carry a stamp. A stamp with a bare dot is
    // refused because an original name such as "file." is stored without the dot, and a hyphen
    // after the stamp marks a summary or a display name, not a payload.
    void storedNameStamps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("bare stamp") << Stamp << Stamp;
        QTest::newRow("with extension") << Stamp + ".pdf" << Stamp;
        QTest::newRow("summary") << Stamp + "-summary.json" << QString();
        QTest::newRow("dot without extension") << Stamp + "." << QString();
        QTest::newRow("extension with blank") << Stamp + ".a b" << QString();
        QTest::newRow("hyphen suffix") << Stamp + "-x" << QString();
        QTest::newRow("display name") << Stamp + "-report.pdf" << QString();
        QTest::newRow("short") << Stamp.left(10) << QString();
    }

    void storedNameStamps()
    {
        QFETCH(QString, name);
        QFETCH(QString, stamp);
        // QString compares null and empty as equal, so the refused rows accept either.
        QCOMPARE(DFN::Detail::timestampForName(name), stamp);
    }

    // Reservations in one millisecond follow each other by 1 ms, in one folder or
    // not; an entry of any kind whose name starts with the stamp (in any letter
    // case) pushes the stamp on.
    void reservationsSkipTakenNames()
    {
        QTemporaryDir folder;
        QTemporaryDir other;
        const QString first = DFN::nextTimestamp(folder.path());
        // The other folder is empty, so no taken name can push this stamp on. It rises only
        // because the process remembers the last reservation across folders.
        const QString second = DFN::nextTimestamp(other.path());
        QVERIFY(stampMilliseconds(second) > stampMilliseconds(first));

        // Every stamp of the next two seconds is taken by some entry.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Offsets 0 to 2000 are filled, both ends included, so the first free stamp is 2001 ms
        // after now. The span has to outlast the time spent creating the entries, as the
        // reservation begins its search at the clock's time by then.
        const int taken = 2000;
        QDir dir(folder.path());
        for (int offset = 0; offset <= taken; ++offset) {
            const QString stamp = DFN::Detail::formatTimestamp(now + offset);
            // The five kinds take turns, so a kind the search overlooked would leave a gap every 5
            // ms, and the reservation would stop there instead of after the whole range.
            switch (offset % 5) {
            case 0:
                QVERIFY(writeBytes(dir.filePath(stamp + ".pdf"), "x"));
                break;
            case 1:
                QVERIFY(dir.mkdir(stamp));
                break;
            case 2:
                // The link's target does not exist. QFile::exists() follows links and would call
                // this name free, so the search has to go by the directory entry itself.
                QVERIFY(QFile::link(dir.filePath("missing-target"), dir.filePath(stamp + ".lnk")));
                break;
            case 3:
                // Qt lists a FIFO only when system entries are asked for, and opening one to read
                // can block until a writer comes, so the name alone has to count. mkfifo() takes
                // the name in the file system's encoding, hence encodeName().
                QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(stamp + "-summary.json")).constData(), 0600), 0);
                break;
            default:
                // Digits have no case, so only the zone letters change, from UTC to utc.
                QVERIFY(writeBytes(dir.filePath(stamp.toLower()), "x"));
                break;
            }
        }
        const QString reserved = DFN::nextTimestamp(folder.path());
        // Exact equality checks both directions: an earlier stamp would reuse a taken name, a
        // later one would skip a free millisecond.
        QCOMPARE(stampMilliseconds(reserved), now + taken + 1);
    }

    // Four threads, half of them through the forensics library's copy of the
    // naming code, reserve 1,000 stamps for one folder and create a file for
    // each: every name is distinct, 21 characters long, and each thread's stamps
    // rise strictly.
    void reservationsAreSharedWithTheForensicsLibrary()
    {
        QTemporaryDir folder;
        const QString path = folder.path();
        // Being constexpr, the count can be used inside the lambda without being captured.
        constexpr int perThread = 250;
        // All four lists exist before a thread starts, and each thread appends only to its own, so
        // no lock is needed. Do not copy the outer list while the threads run: operator[] would
        // then detach it, and the threads would race on that.
        QList<QStringList> reserved(4);
        QList<QThread*> threads;
        for (int index = 0; index < 4; ++index) {
            threads << QThread::create([index, path, &reserved] {
                for (int count = 0; count < perThread; ++count) {
                    // Every thread alternates between the two copies of the naming code; threads 0
                    // and 2 begin with the library's, 1 and 3 with this program's. Both copies
                    // thus compete at the same time for the same milliseconds.
                    const bool library = (index + count) % 2 == 0;
                    const QString stamp = library ? ForensicsDownloads::nextTimestamp(path) : DFN::nextTimestamp(path);
                    reserved[index] << stamp;
                    // Two equal stamps would open one file twice and leave fewer entries than
                    // reservations, which the listing below would show. A file that could not be
                    // created shows up in the same count.
                    QFile file(QDir(path).filePath(DFN::shortFileName(stamp, QStringLiteral("video.mp4"))));
                    file.open(QIODevice::WriteOnly);
                }
            });
        }
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            // The lists may be read only after their threads have ended, so every wait comes
            // before the checks below.
            QVERIFY(thread->wait(120000));
            delete thread;
        }
        QProcess ls;
        ls.start(QStringLiteral("ls"), {QStringLiteral("-1"), path});
        QVERIFY(ls.waitForFinished(30000));
        const QStringList listed = QString::fromUtf8(ls.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(listed.size(), 4 * perThread);
        for (const QString& name : listed) {
            // 21 characters of stamp and four of ".mp4".
            QCOMPARE(name.size(), 21 + 4);
            QCOMPARE(DFN::Detail::timestampForName(name), name.left(21));
        }
        QStringList all;
        for (const QStringList& stamps : reserved) {
            // The fields have a fixed width and run from year to millisecond, so comparing the
            // text compares the times. Starting at 1 gives every stamp a predecessor.
            for (qsizetype at = 1; at < stamps.size(); ++at)
                QVERIFY2(stamps.at(at) > stamps.at(at - 1), qPrintable(stamps.at(at)));
            all << stamps;
        }
        // The rise within each thread says nothing about two threads sharing a stamp; only the
        // joined list shows that.
        all.removeDuplicates();
        QCOMPARE(all.size(), 4 * perThread);
    }

    // Several rows come in pairs on either side of a bound: 257 and 258 levels, the capture limit,
    // and scalars of 128 and 129 bytes. Moving a bound in the reader means moving both documents
    // of its pair.
    void reader_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("found");
        QTest::newRow("after a large member") << "large-earlier.json" << true;
        QTest::newRow("truncated inside") << "truncated.json" << false;
        // Finding the object is not enough: when the document breaks off straight after it, the
        // reader still gives nothing.
        QTest::newRow("ends right after") << "ends-after.json" << false;
        QTest::newRow("257 levels before it") << "depth-257.json" << true;
        QTest::newRow("258 levels before it") << "depth-258.json" << false;
        QTest::newRow("object at the capture limit") << "wanted-at-limit.json" << true;
        QTest::newRow("object over the capture limit") << "wanted-over-limit.json" << false;
        QTest::newRow("escaped key") << "escaped-key.json" << true;
        QTest::newRow("no object") << "not-object.json" << false;
        QTest::newRow("128-byte scalar") << "scalar-128.json" << true;
        QTest::newRow("129-byte scalar") << "scalar-129.json" << false;
        QTest::newRow("bad escape") << "bad-escape.json" << false;
        QTest::newRow("bare word") << "bare-word.json" << false;
    }

    // The reader finds the object wherever a valid document holds it and gives
    // nothing for input outside its bounds.
    void reader()
    {
        QFETCH(QString, document);
        QFETCH(bool, found);
        QFile file(QDir(m_documents.path()).filePath(document));
        QVERIFY(file.open(QIODevice::ReadOnly));
        DFN::Detail::FileInformationReader reader;
        // The reader only points to the file, which therefore has to be open already and to
        // outlive it.
        reader.device = &file;
        const QJsonObject object = reader.read({QStringLiteral("File information")});
        // An empty object is the reader's only sign of failure here, so a document whose wanted
        // object is itself empty would count as not found.
        QCOMPARE(!object.isEmpty(), found);
        // The documents at the capture limit are checked only for being found; the others must
        // also yield the expected name.
        if (found && !document.startsWith(QLatin1String("wanted-")))
            QCOMPARE(object.value(QStringLiteral("Original File Name")).toString(), QStringLiteral("report.pdf"));
    }

    // Only the first member of a key counts; paths go down through objects.
    void readerKeysAndPaths()
    {
        QFile twice(QDir(m_documents.path()).filePath(QStringLiteral("key-twice.json")));
        QVERIFY(twice.open(QIODevice::ReadOnly));
        DFN::Detail::FileInformationReader first;
        first.device = &twice;
        // The whole object is compared, so members of the second occurrence merged into the first
        // would fail as well.
        QCOMPARE(first.read({QStringLiteral("File information")}),
                 (QJsonObject{{QStringLiteral("File Name"), QStringLiteral("first")}}));

        QFile nested(QDir(m_documents.path()).filePath(QStringLiteral("nested-path.json")));
        QVERIFY(nested.open(QIODevice::ReadOnly));
        DFN::Detail::FileInformationReader path;
        path.device = &nested;
        // The keys are taken from the outside in: the second is looked up within the object found
        // for the first.
        QCOMPARE(path.read({QStringLiteral("YT-DLP Information"), QStringLiteral("Metadata")}),
                 (QJsonObject{{QStringLiteral("title"), QStringLiteral("t")}}));
        DFN::Detail::FileInformationReader none;
        none.device = &nested;
        // A path without keys names no object; it does not stand for the whole document.
        QVERIFY(none.read({}).isEmpty());
    }

    // The enrichment adds its members and keeps every other one.
    void enrichmentKeepsTheRest()
    {
        QTemporaryDir folder;
        const QString summary = folder.filePath(Stamp + ".pdf-summary.json");
        QVERIFY(writeBytes(summary, summaryFor(Stamp + ".pdf")));
        // The old text has to be gone after a success, so that a caller may reuse one string for
        // several calls.
        QString error = QStringLiteral("stale");
        QVERIFY(DFN::enrichSummary(summary, QStringLiteral("report.pdf"), Stamp, &error));
        QVERIFY(error.isEmpty());
        // Comparing whole objects catches a lost, changed or additional member at any level. The
        // order of members does not matter, as QJsonObject keeps its keys sorted.
        QCOMPARE(jq(summary, QStringLiteral(".")),
                 (QJsonObject{{QStringLiteral("File information"),
                               QJsonObject{{QStringLiteral("File Name"), Stamp + ".pdf"},
                                           {QStringLiteral("SHA2_256 HASH"), QStringLiteral("ab")},
                                           {QStringLiteral("Original File Name"), QStringLiteral("report.pdf")},
                                           {QStringLiteral("Download Timestamp"), Stamp}}},
                              {QStringLiteral("Case Information"), QJsonObject{{"Case ID", "C-1"}}},
                              {QStringLiteral("Web Information"), QJsonObject{{"URL", "https://a.test/"}}}}));
        QVERIFY(readBytes(summary).endsWith("}\n"));
        // A line feed and four spaces before a top-level key show that the file is still in the
        // indented layout.
        QVERIFY(readBytes(summary).contains("\n    \"Case Information\""));

        // A secure download: the 7z archive is the payload (any letter case).
        const QString secure = folder.filePath(Stamp + ".7Z-summary.json");
        QVERIFY(writeBytes(secure, summaryFor(Stamp + ".7Z")));
        // The password is what makes this a secure download: with it the archive's name and the
        // password are recorded too. The null pointer shows that a caller may do without the error
        // text.
        QVERIFY(DFN::enrichSummary(secure, QStringLiteral("secret.docx"), Stamp, nullptr, QStringLiteral("pw")));
        const QJsonObject information = jq(secure, QStringLiteral(".\"File information\""));
        QCOMPARE(information.value(QStringLiteral("Secure Archive Name")).toString(), Stamp + ".7Z");
        QCOMPARE(information.value(QStringLiteral("Archive Password")).toString(), QStringLiteral("pw"));
        // For a secure archive the display name stays the stored one and does not reveal
        // secret.docx, while originalNameForPath() still returns it.
        QCOMPARE(DFN::displayNameForPath(folder.filePath(Stamp + ".7Z")), Stamp + ".7Z");
        QCOMPARE(DFN::originalNameForPath(folder.filePath(Stamp + ".7Z")), QStringLiteral("secret.docx"));
    }

    // Each row spoils one condition and keeps the others good, so the message belongs to that
    // condition. In the messages %1 stands for the summary's path; those ending in a colon and a
    // blank are followed by a detail that is not compared.
    void enrichmentRefusals_data()
    {
        QTest::addColumn<QString>("summaryName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        const QString good = Stamp + ".pdf-summary.json";
        const QByteArray summary = summaryFor(Stamp + ".pdf");
        QTest::newRow("no summary name") << Stamp + ".pdf-summary.jsn" << summary << "r.pdf" << Stamp << ""
                                         << "Not a download summary: %1";
        QTest::newRow("other stamp") << good << summary << "r.pdf"
                                     << "20240315-140502124UTC"
                                     << ""
                                     << "Download timestamp does not match summary payload: %1";
        QTest::newRow("invalid stamp") << good << summary << "r.pdf"
                                       << "20240315-140502123UTZ"
                                       << ""
                                       << "Download timestamp does not match summary payload: %1";
        // The summary and its File Name agree here, but "report.pdf" is no stored name, so there
        // is no stamp to compare the given one with.
        QTest::newRow("no stored name") << "report.pdf-summary.json" << summaryFor("report.pdf") << "r.pdf" << Stamp
                                        << ""
                                        << "Download timestamp does not match summary payload: %1";
        QTest::newRow("empty original") << good << summary << "" << Stamp << ""
                                        << "Original download filename is empty: %1";
        QTest::newRow("not JSON") << good << QByteArray("{\"File information\": {") << "r.pdf" << Stamp << ""
                                  << "Invalid File information in download summary %1: ";
        QTest::newRow("no File information")
            << good << QByteArray("{\"Web Information\": {}}\n") << "r.pdf" << Stamp << ""
            << "Invalid File information in download summary %1: ";
        QTest::newRow("File information no object")
            << good << QByteArray("{\"File information\": []}\n") << "r.pdf" << Stamp << ""
            << "Invalid File information in download summary %1: ";
        // The payload's name is taken from the summary's own file name, with "-summary.json"
        // removed, and File Name inside must be the same: here .pdf outside and .txt inside.
        QTest::newRow("another payload") << good << summaryFor(Stamp + ".txt") << "r.pdf" << Stamp << ""
                                         << "File Name does not match download summary payload: %1";
        QTest::newRow("secure download not 7z")
            << Stamp + ".zip-summary.json" << summaryFor(Stamp + ".zip") << "r.docx" << Stamp << "pw"
            << "Secure download payload must be a 7z archive";
    }

    // Every refusal names its reason and leaves the summary byte for byte as it was.
    void enrichmentRefusals()
    {
        QFETCH(QString, summaryName);
        QFETCH(QByteArray, content);
        QFETCH(QString, original);
        QFETCH(QString, stamp);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString summary = folder.filePath(summaryName);
        const QString copy = folder.filePath(QStringLiteral("copy"));
        QVERIFY(writeBytes(summary, content) && writeBytes(copy, content));
        QString error;
        QVERIFY(!DFN::enrichSummary(summary, original, stamp, &error, password));
        // The path is filled in only where the message has a place for it, since arg() warns about
        // a text without a marker.
        QVERIFY2(error.startsWith(message.contains("%1") ? message.arg(summary) : message), qPrintable(error));
        QVERIFY(sameBytes(summary, copy));
        // The summary and its copy are the two files; a third would be a leftover of the refused
        // update.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2); // no temporary file left
    }

    // A summary that cannot be read or replaced stays as it was.
    void enrichmentFileFailures()
    {
        QTemporaryDir folder;
        const QString summary = folder.filePath(Stamp + ".pdf-summary.json");
        QString error;
        // The summary has not been written yet, so this call fails at reading.
        QVERIFY(!DFN::enrichSummary(summary, QStringLiteral("r.pdf"), Stamp, &error));
        QVERIFY2(error.startsWith(QStringLiteral("Cannot read download summary %1: ").arg(summary)), qPrintable(error));

        QVERIFY(writeBytes(summary, summaryFor(Stamp + ".pdf")));
        const QByteArray before = readBytes(summary);
        // Only the folder loses its write permission; the summary remains readable. The call
        // therefore gets past reading and fails when it tries to replace the file.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            // Root's capabilities override permission bits, and main() may have made this process
            // root of its own namespace. The refusal is therefore tried within this scope, which
            // the braces end before the permissions are given back.
            ArchiveTest::UnreadableScope scope;
            QVERIFY(!DFN::enrichSummary(summary, QStringLiteral("r.pdf"), Stamp, &error));
        }
        // Given back before the message and the content are checked: a failed check leaves the
        // function at once, and an ordinary user could not then remove the temporary folder's
        // content.
        QVERIFY(QFile::setPermissions(folder.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY2(error.startsWith(QStringLiteral("Cannot update download summary %1: ").arg(summary)),
                 qPrintable(error));
        QCOMPARE(readBytes(summary), before);
    }

    // The payload and its summary show the stamp with the original name; without a
    // matching summary the fallback (or the file name) is shown. The original
    // name alone is the payload's only, where the summary confirms it.
    void displayNames()
    {
        QTemporaryDir folder;
        const QString payload = folder.filePath(Stamp + ".pdf");
        const QString summary = payload + QStringLiteral("-summary.json");
        QVERIFY(writeBytes(payload, "%PDF"));
        QCOMPARE(DFN::displayNameForPath(payload), Stamp + ".pdf"); // no summary yet
        QCOMPARE(DFN::displayNameForPath(payload, QStringLiteral("shown")), QStringLiteral("shown"));
        QVERIFY(writeBytes(summary, summaryFor(Stamp + ".pdf")));
        QCOMPARE(DFN::displayNameForPath(payload), Stamp + ".pdf"); // not enriched
        QCOMPARE(DFN::originalNameForPath(payload), QString());
        QVERIFY(DFN::enrichSummary(summary, QStringLiteral("report.pdf"), Stamp));
        QCOMPARE(DFN::displayNameForPath(payload), Stamp + "-report.pdf");
        // A summary's path takes its payload's display name and keeps its own ending, so the two
        // stand next to each other in a sorted list.
        QCOMPARE(DFN::displayNameForPath(summary), Stamp + "-report.pdf-summary.json");
        QCOMPARE(DFN::originalNameForPath(payload), QStringLiteral("report.pdf"));
        QCOMPARE(DFN::originalNameForPath(summary), QString());

        // A summary that is a link, or whose members do not match, is not used.
        const QString linked = folder.filePath("20240315-140502124UTC.pdf");
        QVERIFY(QFile::link(summary, linked + QStringLiteral("-summary.json")));
        QCOMPARE(DFN::displayNameForPath(linked), QStringLiteral("20240315-140502124UTC.pdf"));
        QCOMPARE(DFN::originalNameForPath(linked), QString());
        const QString other = folder.filePath(Stamp + "-x");
        // The copied content is a valid enriched summary, but its File Name is that of the .pdf
        // payload, and a stamp followed by "-x" is no stored name either.
        QVERIFY(writeBytes(other + QStringLiteral("-summary.json"), readBytes(summary)));
        QCOMPARE(DFN::displayNameForPath(other), Stamp + "-x");
        QCOMPARE(DFN::originalNameForPath(other), QString());
        // An original name that is the stored one is no other name.
        const QString same = folder.filePath(Stamp + ".txt");
        QVERIFY(writeBytes(same + QStringLiteral("-summary.json"), summaryFor(Stamp + ".txt")));
        // The enrichment itself accepts an original name equal to the stored one; it is the lookup
        // that then reports none.
        QVERIFY(DFN::enrichSummary(same + QStringLiteral("-summary.json"), Stamp + ".txt", Stamp));
        QCOMPARE(DFN::originalNameForPath(same), QString());

        // Changed in place (size and times): read again, also after a cached miss.
        QJsonObject document = QJsonDocument::fromJson(readBytes(summary)).object();
        // value() and toObject() give a copy, so each change to the information has to be inserted
        // into the document again before it is written.
        QJsonObject information = document.value(QStringLiteral("File information")).toObject();
        // The new stamp is well formed but 876 ms later than the one in the payload's name, so the
        // summary no longer confirms the payload. It is also as long as the old one, so this
        // member does not alter the file's size.
        information.insert(QStringLiteral("Download Timestamp"), QStringLiteral("20240315-140502999UTC"));
        document.insert(QStringLiteral("File information"), information);
        QVERIFY(writeBytes(summary, QJsonDocument(document).toJson()));
        QCOMPARE(DFN::displayNameForPath(payload), Stamp + ".pdf");
        information.insert(QStringLiteral("Download Timestamp"), Stamp);
        // This follows a lookup that found no match, so the failed answer must not be kept once
        // the file has changed.
        information.insert(QStringLiteral("Original File Name"), QStringLiteral("renamed.pdf"));
        document.insert(QStringLiteral("File information"), information);
        QVERIFY(writeBytes(summary, QJsonDocument(document).toJson()));
        QCOMPARE(DFN::displayNameForPath(payload), Stamp + "-renamed.pdf");
    }

    // An unchanged summary is answered from the cache: its content is not read again.
    void displayNamesAreCached()
    {
        if (::geteuid() != 0)
            QSKIP(qPrintable(QStringLiteral("a file of mode 000 is read only through root's capabilities: ") +
                             m_userNamespaceError));
        QTemporaryDir folder;
        const QString payload = folder.filePath(Stamp + ".txt");
        const QString summary = payload + QStringLiteral("-summary.json");
        // Only the summary is created: the display name comes from the payload's path and the
        // summary, without the payload having to exist.
        QVERIFY(writeBytes(summary, summaryFor(Stamp + ".txt")));
        QVERIFY(DFN::enrichSummary(summary, QStringLiteral("notes.txt"), Stamp));
        // Mode 000: readable only through the capabilities of root.
        QVERIFY(QFile::setPermissions(summary, QFileDevice::Permissions()));
        // This call fills the cache and has to come after the change of mode, which alters the
        // file's status-change time, and before the scope below, where the summary can no longer
        // be read.
        QCOMPARE(DFN::displayNameForPath(payload), Stamp + "-notes.txt");
        {
            ArchiveTest::UnreadableScope scope;
            // Shows that the scope really blocks reading; without this, the two answers below
            // could come from the file and would prove nothing about the cache.
            QVERIFY(!ArchiveTest::canOpen(summary));
            QCOMPARE(DFN::displayNameForPath(payload), Stamp + "-notes.txt");
            // The payload was asked for first, yet the summary's own path is answered without a
            // new read as well.
            QCOMPARE(DFN::displayNameForPath(summary), Stamp + "-notes.txt-summary.json");
        }
        QVERIFY(QFile::setPermissions(summary, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
};

// Linux refuses a new user namespace to a process with several threads, so that step precedes the
// application object. Its failure does not end the program: the text goes to the test object, and
// displayNamesAreCached() skips itself if the process is not root.
int main(int argc, char* argv[])
{
    // Before any thread exists.
    const QString userNamespaceError = TestSupport::becomeRootOfOwnUserNamespace();
    QCoreApplication application(argc, argv);
    TestDownloadNaming test(userNamespaceError);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_download_naming.moc"
