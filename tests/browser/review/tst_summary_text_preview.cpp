// The summary tab's file preview: which files of the unpacked acquisition may
// be read, how much and in which encoding, and that only the newest request is
// ever applied.

#include "browser/review/SummaryTextPreviewModel.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Makes the parent folders first, because QFile::open creates no folder, and truncates, so a later
// row that writes the same path replaces the earlier content. The QFile destructor closes and
// flushes the file. Contents holding a NUL must arrive as a QByteArray with an explicit length,
// since a plain literal ends at its first NUL.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// initTestCase builds one temporary tree that the tests share. Most tests call the static read()
// and check its Result directly, with no event loop. newestRequestWins and
// loadedHashListHasItsColumns go through load() of a model object and have to let events run
// before they look at the result.
class TestSummaryTextPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The acquisition folder that requests are confined to. It is empty until initTestCase sets
    // it, so read() must not be used earlier.
    QString m_root;
    // A sibling of m_root. Its file exists and is readable, so a refusal can come only from where
    // it lies.
    QString m_outside;

    // Passes the same summary path whatever the selected file is. A capture from another folder
    // therefore still gives the text of A-1.PCAPNG-summary.json.
    SummaryTextPreviewModel::Result read(const QString& path) const
    {
        return SummaryTextPreviewModel::read(
            {m_root, path, m_root + QStringLiteral("/Artifacts-Network/Local-TShark/A-1.PCAPNG-summary.json"), 0});
    }

private slots:
    void initTestCase()
    {
        m_root = m_dir.filePath(QStringLiteral("acquisition"));
        m_outside = m_dir.filePath(QStringLiteral("outside"));
        QVERIFY(writeBytes(m_root + QStringLiteral("/notes.txt"), "hello\r\nworld"));
        // 1048576 bytes is the largest content that is returned whole; over.log holds one byte
        // more and must come back cut and marked as truncated.
        QVERIFY(writeBytes(m_root + QStringLiteral("/exact.log"), QByteArray(1048576, 'a')));
        QVERIFY(writeBytes(m_root + QStringLiteral("/over.log"), QByteArray(1048577, 'b')));
        // A byte-order mark, then UTF-16LE text whose last surrogate pair is split by the 1 MiB cut.
        QByteArray utf16("\xFF\xFE", 2);
        // The mark takes 2 bytes and the letters 524286 * 2 = 1048572, which makes 1048574. The
        // first half of the pair then ends exactly at byte 1048576 and the second half lies beyond
        // the cut.
        for (int i = 0; i < 524286; ++i)
            utf16.append("x\0", 2);
        // The bytes are U+D83D and U+DE00 in little-endian order, one character in two units. With
        // its second half cut off, the first must be dropped rather than shown as a broken
        // character.
        utf16.append("\x3D\xD8\x00\xDE", 4);
        QVERIFY(writeBytes(m_root + QStringLiteral("/split16.txt"), utf16));
        // The three-byte euro sign starts at the last byte before the limit, so one of its bytes
        // is read and two are not. The expected text is the 1048575 letters alone.
        QVERIFY(writeBytes(m_root + QStringLiteral("/split8.txt"),
                           QByteArray(1048575, 'c') + QByteArray("\xE2\x82\xAC", 3)));
        // C3 announces a two-byte character, but 28 is an opening bracket and no continuation
        // byte. The fault lies inside the content and not at a cut, so it must be reported instead
        // of being trimmed away.
        QVERIFY(writeBytes(m_root + QStringLiteral("/bad.json"), QByteArray("{\"a\":\"\xC3\x28\"}")));
        QVERIFY(writeBytes(m_root + QStringLiteral("/report.pdf"), "%PDF-1.4"));
        QVERIFY(writeBytes(m_root + QStringLiteral("/Artifacts-Network/Local-TShark/A-1.PCAPNG"), "\x0a\x0d\x0d\x0a"));
        QVERIFY(writeBytes(m_root + QStringLiteral("/Artifacts-Network/Local-TShark/A-1.PCAPNG-summary.json"),
                           "{\"packets\":3}"));
        // A capture with no summary of its own beside it.
        QVERIFY(writeBytes(m_root + QStringLiteral("/orphan.pcapng"), "\x0a\x0d\x0d\x0a"));
        QVERIFY(writeBytes(m_outside + QStringLiteral("/secret.txt"), "secret"));
        // The target lies inside the acquisition and can be read by its own path, so this case
        // shows that the link itself is refused.
        QVERIFY(QFile::link(m_root + QStringLiteral("/notes.txt"), m_root + QStringLiteral("/link.txt")));
        // A path below this link starts with the root's text but leads to a file outside it;
        // comparing path prefixes alone would let it through.
        QVERIFY(QFile::link(m_outside, m_root + QStringLiteral("/linked")));
        // A folder whose name has a text suffix. The name passes supportsText, so the refusal has
        // to come from looking at what the path is.
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/folder.txt")));
    }

    void supportsText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("text");
        QTest::newRow("upper suffix") << "/a/B.TXT" << true;
        QTest::newRow("mixed suffix") << "/a/b.Json" << true;
        QTest::newRow("backslash name") << "/a/dir.pdf\\notes.md" << true;
        // The part after the dot counts as a suffix even when nothing stands before the dot.
        QTest::newRow("dot name") << "/a/.json" << true;
        QTest::newRow("no dot") << "/a/README" << false;
        QTest::newRow("trailing dot") << "/a/file." << false;
        QTest::newRow("pdf") << "/a/report.pdf" << false;
        // Only a dot in the last part of the path makes a suffix.
        QTest::newRow("dot in folder only") << "/a.txt/file" << false;
    }

    void supportsText()
    {
        QFETCH(QString, path);
        QFETCH(bool, text);
        QCOMPARE(SummaryTextPreviewModel::supportsText(path), text);
    }

    // Files that must never be read, whatever form the path takes.
    void refusedPaths_data()
    {
        QTest::addColumn<QString>("path");
        const QString root = m_dir.filePath(QStringLiteral("acquisition"));
        QTest::newRow("relative") << "acquisition/notes.txt";
        // The path resolves to notes.txt, which is readable by its direct path. The parent part is
        // enough to refuse it, while the "/./" in readResults_data is accepted.
        QTest::newRow("parent part inside") << root + "/Artifacts-Network/../notes.txt";
        QTest::newRow("network path") << "//" + root + "/notes.txt";
        // The path part of this address names an existing local file; the scheme decides, not the
        // path.
        QTest::newRow("http url") << "http://localhost" + root + "/notes.txt";
        // A file URL that names a host is refused, while one without a host is read in
        // readResults_data.
        QTest::newRow("file url with host") << "file://example.test" + root + "/notes.txt";
        QTest::newRow("folder") << root + "/folder.txt";
        QTest::newRow("missing") << root + "/missing.txt";
        QTest::newRow("outside") << m_dir.filePath(QStringLiteral("outside/secret.txt"));
        QTest::newRow("link inside") << root + "/link.txt";
        QTest::newRow("below linked folder") << root + "/linked/secret.txt";
        QTest::newRow("root itself") << root;
    }

    void refusedPaths()
    {
        QFETCH(QString, path);
        const SummaryTextPreviewModel::Result result = read(path);
        // One message stands for each of these reasons, so the text does not tell a missing file
        // from one outside the acquisition.
        QCOMPARE(result.error, QStringLiteral("The selected file is not an available local file in this acquisition."));
        QVERIFY(result.text.isEmpty());
        QVERIFY(result.previewUrl.isEmpty());
        // A refused path is not marked as a text preview. Malformed text differs: readResults
        // expects textPreview to be true there, beside the error.
        QVERIFY(!result.textPreview);
    }

    void readResults_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("truncated");
        const QString root = m_dir.filePath(QStringLiteral("acquisition"));
        QTest::newRow("line ends kept") << root + "/notes.txt"
                                        << "hello\r\nworld"
                                        << "" << false;
        QTest::newRow("file url and dot parts")
            << QUrl::fromLocalFile(root + "/./notes.txt").toString() << "hello\r\nworld"
            << "" << false;
        // Each slash is turned into a backslash, the leading one too, and the path must still be
        // found below the root.
        QTest::newRow("backslashes") << QString(root + "/notes.txt").replace('/', '\\') << "hello\r\nworld"
                                     << "" << false;
        QTest::newRow("exactly 1 MiB") << root + "/exact.log" << QString(1048576, 'a') << "" << false;
        QTest::newRow("one byte over") << root + "/over.log" << QString(1048576, 'b') << "" << true;
        QTest::newRow("utf-16 pair cut") << root + "/split16.txt" << QString(524286, 'x') << "" << true;
        QTest::newRow("utf-8 character cut") << root + "/split8.txt" << QString(1048575, 'c') << "" << true;
        // A decoding fault gives an empty text and an error, not the part that could be decoded,
        // and it does not count as truncation.
        QTest::newRow("malformed utf-8") << root + "/bad.json"
                                         << ""
                                         << "The selected file could not be decoded as text." << false;
        QTest::newRow("capture shows its summary") << root + "/Artifacts-Network/Local-TShark/A-1.PCAPNG"
                                                   << "{\"packets\":3}"
                                                   << "" << false;
    }

    void readResults()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(bool, truncated);
        const SummaryTextPreviewModel::Result result = read(path);
        QCOMPARE(result.error, error);
        // The lengths are compared first, so a wrong cut in a text of a million characters is
        // reported as two numbers.
        QCOMPARE(result.text.size(), text.size());
        QCOMPARE(result.text, text);
        QCOMPARE(result.truncated, truncated);
        QVERIFY(result.textPreview);
        QVERIFY(result.previewUrl.isEmpty());
    }

    // Any capture file shows the capture's summary; without it, nothing.
    void capturesAndOtherFiles()
    {
        const QString orphan = m_root + QStringLiteral("/orphan.pcapng");
        // The text comes from the summary path in the request; the capture's own bytes are not
        // shown.
        QCOMPARE(read(orphan).text, QStringLiteral("{\"packets\":3}"));
        QCOMPARE(
            SummaryTextPreviewModel::read({m_root, orphan, m_root + QStringLiteral("/none-summary.json"), 0}).error,
            QStringLiteral("The selected file is not an available local file in this acquisition."));

        const SummaryTextPreviewModel::Result result = read(m_root + QStringLiteral("/report.pdf"));
        QVERIFY(!result.textPreview);
        QVERIFY(result.error.isEmpty() && result.text.isEmpty());
        // The URL names the canonical path. The temporary folder may itself be reached through a
        // link, so the expected path is made canonical too.
        QCOMPARE(QUrl(result.previewUrl).toLocalFile(),
                 QFileInfo(m_root + QStringLiteral("/report.pdf")).canonicalFilePath());
    }

    // A downloaded file is read as text by what it is, whatever its suffix: a
    // text type of its name, or text content under a name of no type; tab
    // columns of right-to-left text are measured as any others.
    void downloadsByWhatTheyAre_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QList<int>>("columns");
        // Two widths mean three columns, as the last one gets none. The same fixture under a name
        // without a suffix must give the same widths.
        QTest::newRow("tab-separated") << "columns.tsv"
                                       << "20261229-091647096UTC.tsv" << true << QList<int>{10, 7};
        QTest::newRow("comma-separated") << "columns.csv"
                                         << "20261229-091647097UTC.csv" << true << QList<int>();
        QTest::newRow("text of no type") << "columns.tsv"
                                         << "20261229-091647098UTC" << true << QList<int>{10, 7};
        QTest::newRow("binary of no type") << "archive.bin"
                                           << "20261229-091647099UTC" << false << QList<int>();
        QTest::newRow("binary") << "archive.bin"
                                << "20261229-091647100UTC.bin" << false << QList<int>();
    }

    void downloadsByWhatTheyAre()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(bool, text);
        const QByteArray bytes = TestSupport::readBytes(TestSupport::fixture("review-text/" + fixture));
        QVERIFY(!bytes.isEmpty());
        const QString path = m_root + QStringLiteral("/Evidences/E-3/") + name;
        // The fixture is stored under the row's name, so name and content vary independently of
        // each other.
        QVERIFY(writeBytes(path, bytes));
        const SummaryTextPreviewModel::Result result = read(path);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(result.textPreview, text);
        QCOMPARE(result.text, text ? QString::fromUtf8(bytes) : QString());
        // Text and URL exclude each other: a file read as text has no URL, and a file not read as
        // text has one for another viewer.
        QCOMPARE(result.previewUrl.isEmpty(), text);
        QTEST(result.tabColumns, "columns");
    }

    // A mail of the EMAILS tab: a plain one gives its body's text, its line
    // ends line feeds, the first 1 MiB of a long one; one with an HTML body
    // goes to the web view; the paths refused are those refused for any file.
    void mailText_data()
    {
        QTest::addColumn<QByteArray>("mail");
        QTest::addColumn<bool>("textPreview");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("truncated");
        const QByteArray plain = "Content-Type: text/plain; charset=utf-8\r\n\r\n";
        // The first blank line ends the header; the second belongs to the body and stays as an
        // empty line.
        QTest::newRow("plain UTF-8") << plain + "Grüße\r\n\r\nتحيات\r\n" << true << "Grüße\n\nتحيات\n" << false;
        // A mail that begins with the blank line has an empty header, and all that follows is
        // body.
        QTest::newRow("no header") << QByteArray("\r\nonly a body\r\n") << true << "only a body\n" << false;
        // The body is 1048576 letters, a line end and "end". The cut falls right after the
        // letters, so neither the line end nor the last word is returned.
        QTest::newRow("long body") << plain + QByteArray(1048576, 'm') + "\r\nend\r\n"
                                   << true << QString(1048576, 'm') << true;
        // The literal is split after \x9f because the following "e" is a hexadecimal digit and
        // would otherwise be taken into the escape.
        QTest::newRow("HTML body") << QByteArray("Content-Type: text/html; charset=utf-8\r\n\r\n<p>Gr\xc3\xbc\xc3\x9f"
                                                 "e</p>\r\n")
                                   << false << QString() << false;
    }

    void mailText()
    {
        QFETCH(QByteArray, mail);
        QFETCH(bool, textPreview);
        QFETCH(QString, text);
        QFETCH(bool, truncated);
        // The rows share this path; each write truncates the file, so a long mail leaves nothing
        // behind for the next row.
        const QString path = m_root + QStringLiteral("/Evidences/E-4/E1-Mail.eml");
        QVERIFY(writeBytes(path, mail));
        const SummaryTextPreviewModel::Result result = SummaryTextPreviewModel::read(
            {m_root, QUrl::fromLocalFile(path).toString(), QString(), 0, SummaryTextPreviewModel::Content::MailText});
        QVERIFY(result.error.isEmpty());
        QCOMPARE(result.textPreview, textPreview);
        QCOMPARE(result.text, text);
        QCOMPARE(result.truncated, truncated);
        // Without a URL both sides are empty strings. With an HTML body the URL must lead to the
        // mail file itself.
        QCOMPARE(QUrl(result.previewUrl).toLocalFile(), textPreview ? QString() : QFileInfo(path).canonicalFilePath());
        // link.txt points to a readable file inside the acquisition and is refused here as in
        // refusedPaths: reading as mail does not loosen the path rules.
        const SummaryTextPreviewModel::Result outside = SummaryTextPreviewModel::read(
            {m_root, m_root + QStringLiteral("/link.txt"), QString(), 0, SummaryTextPreviewModel::Content::MailText});
        QVERIFY(!outside.error.isEmpty() && outside.text.isEmpty() && outside.previewUrl.isEmpty());
    }

    // An acquisition folder reached through a link refuses every file.
    void linkedRootRefusesEverything()
    {
        // The same link serves as root and as the start of the path, so the file lies inside the
        // root by its text, and the file itself is no link.
        const QString linkedRoot = m_dir.filePath(QStringLiteral("linked-root"));
        QVERIFY(QFile::link(m_root, linkedRoot));
        QVERIFY(!SummaryTextPreviewModel::read({linkedRoot, linkedRoot + QStringLiteral("/notes.txt"), {}, 0})
                     .error.isEmpty());
    }

    // Of requests made while one is read, only the last is started; a cleared
    // or superseded result is never applied.
    void newestRequestWins()
    {
        SummaryTextPreviewModel model;
        QSignalSpy started(&model, &SummaryTextPreviewModel::requestStarted);
        QSignalSpy rootChanged(&model, &SummaryTextPreviewModel::acquisitionRootChanged);
        model.setAcquisitionRoot(m_root, QString());
        QCOMPARE(rootChanged.count(), 1);

        // Created after the root is set, so it counts only what load() and clear() cause.
        QSignalSpy state(&model, &SummaryTextPreviewModel::stateChanged);
        // Loading an empty path changes the state once but starts no read, so the model must not
        // stay in the loading state.
        model.load(QString());
        QCOMPARE(state.count(), 1);
        QVERIFY(!model.loading());
        QCOMPARE(started.count(), 0);

        const QString a = m_root + QStringLiteral("/over.log");
        const QString b = m_root + QStringLiteral("/exact.log");
        const QString c = m_root + QStringLiteral("/notes.txt");
        // No event runs between these three calls. The read of a starts, b waits behind it, and c
        // takes the place of b, which is why two starts are expected and b is in neither.
        model.load(a);
        model.load(b);
        model.load(c);
        QVERIFY(model.loading());
        // The path already names the newest request while an older file is still being read.
        QCOMPARE(model.path(), c);
        // Runs the event loop, in which the finished read is delivered; 10 s is the limit for a
        // slow machine.
        QVERIFY(QTest::qWaitFor([&model] { return !model.loading(); }, 10000));
        QCOMPARE(model.text(), QStringLiteral("hello\r\nworld"));
        QTRY_COMPARE(started.count(), 2);
        QCOMPARE(started.at(0).at(0).toString(), a);
        QCOMPARE(started.at(1).at(0).toString(), c);

        // A read cleared while it runs changes nothing when it ends.
        model.load(a);
        model.clear();
        QVERIFY(!model.loading());
        // Drops the signals of the load and the clear themselves, so the count below covers only
        // what arrives later.
        state.clear();
        // Nothing is expected to be signalled, so there is no signal to wait for. The event loop
        // runs for 300 ms, in which a late result could be delivered.
        QTest::qWait(300);
        QCOMPARE(state.count(), 0);
        QVERIFY(model.text().isEmpty());
    }

    // Tab-separated text gives the widest field of each column but the last,
    // so that the pane lines the columns up; other text gives none.
    void tabColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("no tab") << "a b\nc" << QList<int>();
        // "/a/long/path" has 12 characters and "123456" has 6, both wider than their headings. The
        // hash column is the last and gets no width.
        QTest::newRow("hash list") << "Path\tSize\tHash\n/a/long/path\t12\tabc\n/b\t123456\tdef\n" << QList<int>{12, 6};
        // The second line has three fields and the first has two; the longest line sets the number
        // of columns, giving 3 for "ccc" and 4 for "dddd".
        QTest::newRow("ragged lines, CR LF") << "a\tbb\r\nccc\tdddd\tx\r\n" << QList<int>{3, 4};
        // The second column holds nothing on either line and still keeps its place with width 0;
        // without it, later columns would shift.
        QTest::newRow("empty fields") << "\t\tz\nab\t\n" << QList<int>{2, 0};
        QTest::newRow("one long line with tabs")
            << "Path\tSize\n" + QString(700000, 'a') + '\t' + QString(300000, 'b') + "\tc"
            << QList<int>{700000, 300000};
    }

    void tabColumns()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, columns);
        QCOMPARE(SummaryTextPreviewModel::tabColumnWidths(text), columns);
    }

    void loadedHashListHasItsColumns()
    {
        const QString list = m_root + QStringLiteral("/columns.txt");
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Full Path\tSize\tSHA2-256\n/Evidences/E-1/page.png\t4096\tabcd\n");
        // Closed before the load, so that the buffered bytes are on disk when the model reads the
        // file.
        file.close();
        SummaryTextPreviewModel model;
        model.setAcquisitionRoot(m_root, QString());
        model.load(list);
        QVERIFY(QTest::qWaitFor([&model] { return !model.loading(); }, 10000));
        // "/Evidences/E-1/page.png" has 23 characters against 9 of "Full Path", and "Size" and
        // "4096" have 4 each. The hash is the last column and has no entry.
        QCOMPARE(model.tabColumns(), (QVariantList{23, 4}));
        model.clear();
        QCOMPARE(model.tabColumns(), QVariantList());
        QVERIFY(QFile::remove(list));
    }
};

QTEST_GUILESS_MAIN(TestSummaryTextPreview)
#include "tst_summary_text_preview.moc"
