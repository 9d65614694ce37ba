// The evidence rows of a review: which ids are accepted, which record of an id
// forms its row, how gaps are filled, the order and the comments.

#include "browser/review/EvidenceReviewModel.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/util/DisplayText.h"
#include "tests/support/TestSupport.h"

#include "core/util/DisplayText.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// An evidence record as the review reads it: by property name.
QObject* record(QObject* owner, const QVariantMap& properties)
{
    // The object is a child of owner, so it lives until the owner is destroyed and the caller must
    // keep the owner in scope while the model reads the records. A plain QObject declares none of
    // these names, so setProperty stores them as dynamic properties, which property() finds by the
    // same name.
    auto* object = new QObject(owner);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        object->setProperty(it.key().toUtf8().constData(), it.value());
    return object;
}

// Returns the first row with the uid, or an empty map when there is none. A value read from that
// empty map turns into an empty string or false, so a check for an empty field also passes for an
// absent row; pair it with a check of a field that must be filled.
QVariantMap rowOf(const EvidenceReviewModel& model, const QString& uid)
{
    for (const QVariant& row : model.evidences()) {
        if (row.toMap().value(QStringLiteral("uid")) == uid)
            return row.toMap();
    }
    return {};
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot named like it with
// _data. The temporary folder is shared by the tests, so those that write files each work in a
// subfolder of their own, which keeps their files out of one another's listings. A new test that
// writes files needs its own subfolder too.
class TestEvidenceReviewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The accepted rows show that one letter or digit is enough and that hyphens may follow it.
    // The refused ones cover a wrong first character, a dot at the end, two dots in a row, path
    // separators and spaces.
    void safeEvidenceId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("safe");
        QTest::newRow("evidence id") << "E-20261217-100000000UTC" << true;
        QTest::newRow("one letter") << "E" << true;
        QTest::newRow("one digit") << "7" << true;
        // Together with the next row this fixes the limit: "E" and 255 letters make 256 characters
        // and pass, one letter more makes 257 and fails.
        QTest::newRow("256 characters") << "E" + QString(255, 'a') << true;
        QTest::newRow("257 characters") << "E" + QString(256, 'a') << false;
        QTest::newRow("ends with dot") << "E1." << false;
        QTest::newRow("two dots") << "E..1" << false;
        QTest::newRow("leading dot") << ".E1" << false;
        QTest::newRow("leading hyphen") << "-E1" << false;
        QTest::newRow("leading underscore") << "_E1" << false;
        QTest::newRow("slash") << "E/1" << false;
        QTest::newRow("backslash") << "E\\1" << false;
        QTest::newRow("space") << "E 1" << false;
        // This is a letter by Unicode, so a check built on QChar::isLetter alone would let it
        // through and fail this row.
        QTest::newRow("letter outside ASCII") << QString::fromUtf8("É1") << false;
        QTest::newRow("empty") << "" << false;
    }

    void safeEvidenceId()
    {
        QFETCH(QString, id);
        QFETCH(bool, safe);
        QCOMPARE(EvidenceReviewModel::safeEvidenceId(id), safe);
    }

    // The best-ranked record of an id forms its row and the others only fill
    // its gaps; unsafe ids and null records are left out; an evidence of the
    // engine's error page names it in its row's words.
    void groupsAndComments()
    {
        // Declared before the model, so the records outlive it: locals are destroyed in reverse
        // order.
        QObject owner;
        // The order of the records matters. E-2 has its download ahead of its screenshot, so
        // taking the first record would give the wrong type. E-1 has two records of the same type,
        // where the first one must win. E-3, E-4 and E-5 test how type and parentType together
        // give the type shown.
        const QList<QObject*> records{
            record(&owner, {{"uid", "E-2"}, {"type", "FileDownloadAsPartOfEvidence"}, {"url", "https://a.test/f"}}),
            record(&owner, {{"uid", "E-2"}, {"type", "Screenshot"}, {"timeStampString", "t2"}, {"domain", "a.test"}}),
            record(&owner, {{"uid", "E-1"}, {"type", "Screenshot"}, {"domain", "first.test"}}),
            record(&owner, {{"uid", "E-1"}, {"type", "Screenshot"}, {"domain", "second.test"}, {"url", "u"}}),
            record(&owner, {{"uid", "E-3"}, {"type", "Archive"}, {"parentType", " Pageshot "}}),
            record(&owner, {{"uid", "E-3"}, {"type", "Summary"}}),
            record(&owner, {{"uid", "E-4"}, {"type", "Summary"}, {"parentType", "Archive"}}),
            record(&owner, {{"uid", "E-5"}, {"type", "uNkNoWn"}, {"parentType", "Video"}}),
            record(&owner, {{"uid", "../E-6"}, {"type", "Screenshot"}}),
            nullptr};
        EvidenceReviewModel model;
        // The spy has to be connected before setAcquisition, as it counts only the signals sent
        // after it was made.
        QSignalSpy evidencesChanged(&model, &EvidenceReviewModel::evidencesChanged);
        const QString errorPage = QStringLiteral("ScreenShot taken (PNG) of the engine's error page for "
                                                 "https://a.test/: the page did not load: net::ERR_FAILED (-2).");
        // E-1 has a comment with text, E-3 one that is a null string, and E-4 has no entry at all,
        // so the checks below can tell an empty comment from an absent one. The last argument maps
        // an id to the list of its error page texts.
        model.setAcquisition(m_dir.path(), records, {{"E-1", "first comment"}, {"E-3", QString()}},
                             {{"E-2", {errorPage}}});
        // Both signals come from the single call above; a change in how often the model announces
        // its rows shows up here.
        QCOMPARE(evidencesChanged.count(), 2);
        QVERIFY(model.lastError().isEmpty());

        QStringList order;
        for (const QVariant& row : model.evidences())
            order.append(row.toMap().value("uid").toString());
        // The ids come out in descending order although the records began with E-2 and E-1. The
        // exact list also proves that "../E-6" and the null record made no row and that the
        // doubled ids made one row each.
        QCOMPARE(order, (QStringList{"E-5", "E-4", "E-3", "E-2", "E-1"}));

        // The type and time come from the screenshot, which outranks the download although it
        // stands second. The screenshot has no url, so that gap is filled from the download's
        // record.
        const QVariantMap download = rowOf(model, "E-2");
        QCOMPARE(download.value("type").toString(), QStringLiteral("Screenshot"));
        QCOMPARE(download.value("url").toString(), QStringLiteral("https://a.test/f"));
        QCOMPARE(download.value("timeStamp").toString(), QStringLiteral("t2"));
        // Its address one piece that a line never parts ("…/tls_" | "page.html").
        const QString shownPage = download.value("errorPage").toString();
        // The shown text carries invisible isolate characters around the address, so it is
        // compared with the plain sentence only after they are taken out. The next check then
        // makes sure that the address really was wrapped.
        QCOMPARE(DisplayText::withoutIsolates(shownPage), errorPage);
        QVERIFY2(shownPage.contains(DisplayText::unbroken(QStringLiteral("https://a.test/"))), qPrintable(shownPage));
        // The row has exactly eight fields, so a field added to the model's rows needs this number
        // raised.
        QCOMPARE(download.size(), 8);

        // Both records are screenshots, so the first keeps its domain "first.test" and the second
        // does not overwrite it, but its url "u" fills the empty place.
        const QVariantMap twice = rowOf(model, "E-1");
        QCOMPARE(twice.value("domain").toString(), QStringLiteral("first.test"));
        QCOMPARE(twice.value("url").toString(), QStringLiteral("u"));
        QCOMPARE(twice.value("comment").toString(), QStringLiteral("first comment"));
        QVERIFY(twice.value("commentAvailable").toBool());

        // The parentType " Pageshot " is used without its spaces, ahead of the record's own type
        // Archive.
        QCOMPARE(rowOf(model, "E-3").value("type").toString(), QStringLiteral("Pageshot"));
        // The comment counts as available because the id has an entry, even though its text is
        // null; E-4 below has no entry and so has none.
        QVERIFY(rowOf(model, "E-3").value("commentAvailable").toBool());
        // Neither Summary nor its parentType Archive is shown as a type; the row falls back to the
        // general word "Evidence".
        QCOMPARE(rowOf(model, "E-4").value("type").toString(), QStringLiteral("Evidence"));
        QVERIFY(!rowOf(model, "E-4").value("commentAvailable").toBool());
        // "uNkNoWn" is recognised without regard to letter case and gives way to the parentType.
        QCOMPARE(rowOf(model, "E-5").value("type").toString(), QStringLiteral("Video"));
        QCOMPARE(rowOf(model, "E-5").value("errorPage").toString(), QString());
    }

    // Each row gives the page's and the file's address, then the url and domain expected in the
    // evidence's row.
    void downloadedFileNamesItsOwnAddress_data()
    {
        QTest::addColumn<QString>("pageUrl");
        QTest::addColumn<QString>("fileUrl");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("domain");
        const QString page = QStringLiteral("http://127.0.0.1:8001/downloads.html");
        QTest::newRow("file of another host") << page << "http://localhost:8002/table.tsv"
                                              << "http://localhost:8002/table.tsv"
                                              << "localhost";
        QTest::newRow("file opened in a new tab") << "about:blank"
                                                  << "http://127.0.0.1:8002/archive.bin"
                                                  << "http://127.0.0.1:8002/archive.bin"
                                                  << "127.0.0.1";
        // A data: address has no host and names no place the file came from, so the row keeps the
        // address of the page.
        QTest::newRow("file the page made") << page << "data:text/plain,made" << page << "127.0.0.1";
    }

    // The row of a downloaded file's evidence names the file's own address, as
    // the case manager does, while its page's record forms the rest of it.
    void downloadedFileNamesItsOwnAddress()
    {
        QFETCH(QString, pageUrl);
        QFETCH(QString, fileUrl);
        QFETCH(QString, url);
        QFETCH(QString, domain);
        const auto domainOf = [](const QString& address) {
            const QString host = QUrl(address).host();
            return host.isEmpty() ? address : host;
        };
        QObject owner;
        const QVariantMap common{{"uid", "E-1"}, {"parentType", "FileDownload"}};
        // Works on a copy of the common fields, so one record's own fields do not leak into the
        // next.
        const auto with = [&common](const QVariantMap& own) {
            QVariantMap properties = common;
            properties.insert(own);
            return properties;
        };
        // The file's record stands between two records of the page, so its address cannot reach
        // the row just by being first or last.
        const QList<QObject*> records{
            record(&owner, with({{"type", "Screenshot"},
                                 {"timeStampString", "page time"},
                                 {"url", pageUrl},
                                 {"domain", domainOf(pageUrl)}})),
            record(&owner, with({{"type", "FileDownload"},
                                 {"timeStampString", "file time"},
                                 {"url", fileUrl},
                                 {"domain", domainOf(fileUrl)}})),
            record(&owner, with({{"type", "Archive"}, {"url", pageUrl}, {"domain", domainOf(pageUrl)}}))};
        EvidenceReviewModel model;
        model.setAcquisition(m_dir.path(), records, {});
        const QVariantMap row = rowOf(model, "E-1");
        QCOMPARE(row.value("url").toString(), url);
        QCOMPARE(row.value("domain").toString(), domain);
        // The time is still the page's, which shows that only url and domain were taken from the
        // file's record and that the row was not formed from it.
        QCOMPARE(row.value("timeStamp").toString(), QStringLiteral("page time"));
    }

    // Without its folder the rows are still listed, with the message.
    void missingFolder()
    {
        QObject owner;
        EvidenceReviewModel model;
        // The folder "missing" is not created by any test, and none may create it, or this case
        // would lose its meaning.
        model.setAcquisition(m_dir.filePath("missing"), {record(&owner, {{"uid", "E-1"}, {"type", "Mail"}})}, {});
        QCOMPARE(model.lastError(), QStringLiteral("The unpacked acquisition folder is not available."));
        QCOMPARE(model.evidences().size(), 1);
        QVERIFY(model.acquisitionRoot().isEmpty());

        // A later call with the folder given with backslashes and dot parts clears the message.
        QSignalSpy errorChanged(&model, &EvidenceReviewModel::lastErrorChanged);
        // With the temporary folder /tmp/t the path given is \tmp\t\.\x\.. in backslashes. No
        // folder x exists, so on a system that looks up each part of a path the ".." has to be
        // resolved in the text before the folder is looked for.
        model.setAcquisition(QString(m_dir.path() + "/./x/..").replace('/', '\\'), {}, {});
        QVERIFY(model.lastError().isEmpty());
        // One signal for the change from the message to no message; the spy was made after the
        // first call, so that call's signal is not counted.
        QCOMPARE(errorChanged.count(), 1);
        // The expected path is canonical because the system's temporary folder may itself be
        // reached through a link.
        QCOMPARE(model.acquisitionRoot(), QFileInfo(m_dir.path()).canonicalFilePath());
        // The call passed no records, so the row of the earlier acquisition has to be gone.
        QVERIFY(model.evidences().isEmpty());
    }

    // The files of the selected evidence: listed ones and those of its folder and
    // its siblings, nothing of another evidence, nothing through a link.
    void selectedEvidenceFiles()
    {
        // The canonical path is used because absolute paths built from it are handed to
        // readTextPreview below and have to match the paths the model keeps.
        const QString root = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/files");
        // Creates the parent folders first, as QFile does not, and reports success only when every
        // byte was taken.
        const auto write = [&root](const QString& relative, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(root + '/' + relative).path());
            QFile file(root + '/' + relative);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write("Evidences/E-1/shot.png", "png"));
        // "hi" in UTF-16, little endian, behind its byte order mark. The lengths are given because
        // the text holds zero bytes, at which a plain C string would end.
        QVERIFY(write("Evidences/E-1/notes.txt", QByteArray("\xFF\xFE", 2) + QByteArray("h\0i\0", 4)));
        QVERIFY(write("Evidences/E-1/social-metadata/E-1-post.json", "{}"));
        // The archive beside the folder belongs to E-1, while "E-1-" and "E-1x.txt" only begin
        // with the same characters. A bare test for the prefix "E-1" would wrongly list those two.
        QVERIFY(write("Evidences/E-1.zip", "zip"));
        QVERIFY(write("Evidences/E-1-", "no"));
        QVERIFY(write("Evidences/E-1x.txt", "no"));
        QVERIFY(write("Evidences/E-2/other.png", "no"));
        // This file lies outside the folder of E-1, so it can be found only through the record
        // that names it.
        QVERIFY(write("Downloads/file.bin", QByteArray("\0bin", 4)));
        // The target is a file of the same evidence and is listed itself, yet the link must not
        // add a row.
        QVERIFY(QFile::link(root + "/Evidences/E-1/shot.png", root + "/Evidences/E-1/link.png"));

        QObject owner;
        EvidenceReviewModel model;
        // The forms a record's path may take: from the root with or without a leading slash, with
        // dot parts, and as a file URL. The path into E-2 and the http address must add nothing to
        // the list, even though a record of E-1 names them.
        const QStringList listed{"/Evidences/E-1/shot.png",
                                 "Downloads/file.bin",
                                 "/Evidences/E-2/other.png",
                                 "/Evidences/E-1/../E-1/notes.txt",
                                 "http://host/Evidences/E-1/shot.png",
                                 QUrl::fromLocalFile(root + "/Evidences/E-1/missing.png").toString()};
        QList<QObject*> records;
        // One record for each path, all of the same id, so the model has to gather files from all
        // records of an evidence and not just from the one that forms its row.
        for (const QString& path : listed)
            records.append(record(&owner, {{"uid", "E-1"}, {"type", "Screenshot"}, {"filePath", path}}));
        model.setAcquisition(root, records, {});

        model.selectEvidence("E-1");
        // The files are read after selectEvidence has returned, so loading is true at once. The
        // wait below keeps the event loop running, without which the result could not arrive, and
        // gives up after ten seconds.
        QVERIFY(model.loading());
        QVERIFY(QTest::qWaitFor([&model] { return !model.loading(); }, 10000));
        QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
        QStringList relativePaths;
        for (const QVariant& row : model.files())
            relativePaths.append(row.toMap().value("relativePath").toString());
        // The files are grouped by kind and sorted by path within each: the two images, the two
        // texts, then the two of no supported kind, where "Downloads" comes before "Evidences".
        // The positions 0, 3 and 5 read below rest on this comparison, which ends the test when it
        // fails.
        QCOMPARE(relativePaths, (QStringList{"Evidences/E-1/missing.png", "Evidences/E-1/shot.png",
                                             "Evidences/E-1/notes.txt", "Evidences/E-1/social-metadata/E-1-post.json",
                                             "Downloads/file.bin", "Evidences/E-1.zip"}));
        const QVariantMap missing = model.files().at(0).toMap();
        // A file that a record names but that is not on disk stays in the list, marked as
        // unavailable, and has no url that a view could open.
        QVERIFY(!missing.value("available").toBool());
        QCOMPARE(missing.value("sizeDisplay").toString(), QStringLiteral("Unavailable"));
        QVERIFY(missing.value("url").toString().isEmpty());
        QCOMPARE(model.files().at(3).toMap().value("displayName").toString(), QStringLiteral("E-1-post.json"));
        QCOMPARE(model.files().at(5).toMap().value("kind").toString(), QStringLiteral("unsupported"));

        const QString notes = root + "/Evidences/E-1/notes.txt";
        const QVariantMap preview = model.readTextPreview(notes);
        QCOMPARE(preview.value("text").toString(), QStringLiteral("hi"));
        QVERIFY(preview.value("error").toString().isEmpty());
        // The image is a listed file of the evidence and still gets no text preview, because its
        // kind is not text.
        QCOMPARE(model.readTextPreview(root + "/Evidences/E-1/shot.png").value("error").toString(),
                 QStringLiteral("The file is not an available text file of the selected evidence."));
        // The file is removed after it was listed, so the model still knows it as text. The
        // preview has to look at the disk again and answers with a different message.
        QVERIFY(QFile::remove(notes));
        QCOMPARE(model.readTextPreview(notes).value("error").toString(),
                 QStringLiteral("The selected file is no longer available."));

        // An unknown id drops the earlier selection and sets a message, while an empty id is the
        // ordinary way to select nothing and clears the message.
        model.selectEvidence("E-9");
        QCOMPARE(model.lastError(), QStringLiteral("The selected evidence is not available."));
        QVERIFY(model.selectedEvidenceId().isEmpty());
        model.selectEvidence(QString());
        QVERIFY(model.lastError().isEmpty());
        QVERIFY(!model.loading());
        QVERIFY(model.files().isEmpty());
    }

    // Names of every sort of character: each file's URL is the one QUrl makes
    // of its path, and the list is in the order of the paths without regard to
    // letter case, within each kind.
    void namesOfEveryCharacter()
    {
        const QString root = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/characters");
        // The folder's name holds a literal "%20", which the URL must carry as "%2520", and "#"
        // and "?", which would otherwise begin a fragment or a query. Such names can be created
        // only on a file system that permits them.
        const QString folder = root + QStringLiteral("/Evidences/E-4/a b%20#?");
        QVERIFY(QDir().mkpath(folder));
        // Some pairs change places when letter case counts: without it "b.txt" comes before
        // "B2.txt" and "zebra.txt" before "Zz.txt", with it both pairs turn round. All end in .txt
        // and hold the same text, so they are of one kind and form a single sorted run.
        QStringList names{"b.txt",
                          "B2.txt",
                          "a b%41#?.txt",
                          "~!$&'()*+,;=:@.txt",
                          "\"<>[]^`{|}.txt",
                          "\u00c4rger.txt",
                          "\u00e4pfel.txt",
                          "zebra.txt",
                          "\u05e9\u05dc\u05d5\u05dd.txt",
                          "\U0001F600.txt",
                          "tab\there.txt",
                          "del\x7f.txt",
                          "-._.txt",
                          "Zz.txt"};
        for (const QString& name : names)
            QVERIFY2(TestSupport::writeBytes(folder + QLatin1Char('/') + name, "text"), qPrintable(name));
        EvidenceReviewModel model;
        model.setAcquisition(root, {}, {});
        QObject owner;
        model.setAcquisition(root, {record(&owner, {{"uid", "E-4"}, {"type", "Screenshot"}})}, {});
        model.selectEvidence("E-4");
        QVERIFY(QTest::qWaitFor([&model] { return !model.loading(); }, 10000));
        QStringList relativePaths;
        for (const QVariant& row : model.files()) {
            const QVariantMap fields = row.toMap();
            const QString path = fields.value("path").toString();
            // The url is compared in its fully encoded form, while relativePath below keeps the
            // characters as they are on disk.
            QCOMPARE(fields.value("url").toString(), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
            relativePaths.append(fields.value("relativePath").toString());
        }
        QStringList expected;
        for (const QString& name : names)
            expected.append(QStringLiteral("Evidences/E-4/a b%20#?/") + name);
        // Compares by character code after case folding, not by the rules of a language, so the
        // order does not depend on the locale of the machine.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(relativePaths, expected);
    }

    // Every file is listed under its name in the archive, never under a name of
    // the review's making; a download also with the name it was offered under,
    // where its summary confirms that name and it differs.
    void filesUnderTheirArchiveNames()
    {
        const QString root = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/names");
        const QString folder = root + QStringLiteral("/Evidences/E-20261230-125215496UTC");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/social-metadata")));
        // A download's summary as the summary writer leaves it, then named.
        const auto download = [&folder](const QString& name, const QString& original, const QString& password) {
            const QString summary = folder + '/' + name + QStringLiteral("-summary.json");
            const QJsonObject document{{"File information", QJsonObject{{"File Name", name}}}};
            return TestSupport::writeBytes(folder + '/' + name, "bytes") &&
                   TestSupport::writeBytes(summary, QJsonDocument(document).toJson()) &&
                   (original.isEmpty() ||
                    DownloadedFileNaming::enrichSummary(summary, original, name.left(21), nullptr, password));
        };
        // Four cases: a file offered under another name, one packed with a password whose offered
        // name has another suffix, one offered under the very name it has in the archive, and one
        // whose summary holds no offered name. Only the first two may show an original name.
        QVERIFY(download("20261230-125215496UTC.bin", "blob.bin", QString()));
        QVERIFY(download("20261230-125215497UTC.7z", "secret.docx", "pw"));
        QVERIFY(download("20261230-125215498UTC.tsv", "20261230-125215498UTC.tsv", QString()));
        QVERIFY(download("20261230-125215499UTC.txt", QString(), QString())); // never named
        QVERIFY(TestSupport::writeBytes(folder + "/E-20261230-125215496UTC-FileDownload.png", "png"));
        QVERIFY(TestSupport::writeBytes(folder + "/social-metadata/E-20261230-125215496UTC-post.json", "{}"));

        QObject owner;
        EvidenceReviewModel model;
        // The record names just one of the ten files; the others have to be found in the
        // evidence's folder.
        model.setAcquisition(root,
                             {record(&owner, {{"uid", "E-20261230-125215496UTC"},
                                              {"type", "FileDownload"},
                                              {"filePath", "/Evidences/E-20261230-125215496UTC/"
                                                           "20261230-125215496UTC.bin"}})},
                             {});
        model.selectEvidence("E-20261230-125215496UTC");
        QVERIFY(QTest::qWaitFor([&model] { return !model.loading(); }, 10000));
        QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
        // Keyed by file name, so the comparison below checks which files are listed and their
        // original names but not their order.
        QMap<QString, QString> shown;
        for (const QVariant& row : model.files()) {
            const QVariantMap file = row.toMap();
            QCOMPARE(file.value("displayName").toString(), file.value("name").toString());
            shown.insert(file.value("name").toString(), file.value("originalName").toString());
        }
        QCOMPARE(shown, (QMap<QString, QString>{{"20261230-125215496UTC.bin", "blob.bin"},
                                                {"20261230-125215496UTC.bin-summary.json", ""},
                                                {"20261230-125215497UTC.7z", "secret.docx"},
                                                {"20261230-125215497UTC.7z-summary.json", ""},
                                                {"20261230-125215498UTC.tsv", ""},
                                                {"20261230-125215498UTC.tsv-summary.json", ""},
                                                {"20261230-125215499UTC.txt", ""},
                                                {"20261230-125215499UTC.txt-summary.json", ""},
                                                {"E-20261230-125215496UTC-FileDownload.png", ""},
                                                {"E-20261230-125215496UTC-post.json", ""}}));
    }

    // Downloaded files are listed as text by what they are, not by a list of
    // suffixes; a binary file is not, whatever its name.
    void downloadedFilesByWhatTheyAre()
    {
        const QString root = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/downloads");
        const QByteArray columns = TestSupport::readBytes(TestSupport::fixture("review-text/columns.tsv"));
        const QByteArray commas = TestSupport::readBytes(TestSupport::fixture("review-text/columns.csv"));
        const QByteArray archive = TestSupport::readBytes(TestSupport::fixture("review-text/archive.bin"));
        // The same bytes are stored under different names: the columns with .tsv and without a
        // suffix, the archive without a suffix and with .bin. A kind chosen from the suffix alone
        // could not tell the two files without one apart.
        const QList<std::pair<QString, QByteArray>> files{{"20261229-091647096UTC.tsv", columns},
                                                          {"20261229-091647097UTC.csv", commas},
                                                          {"20261229-091647098UTC", columns},
                                                          {"20261229-091647099UTC", archive},
                                                          {"20261229-091647100UTC.bin", archive}};
        QObject owner;
        QList<QObject*> records;
        for (const auto& [name, bytes] : files) {
            QVERIFY(QDir().mkpath(root + "/Evidences/E-3"));
            QVERIFY(TestSupport::writeBytes(root + "/Evidences/E-3/" + name, bytes));
            records.append(
                record(&owner, {{"uid", "E-3"}, {"type", "FileDownload"}, {"filePath", "/Evidences/E-3/" + name}}));
        }
        EvidenceReviewModel model;
        model.setAcquisition(root, records, {});
        model.selectEvidence("E-3");
        QVERIFY(QTest::qWaitFor([&model] { return !model.loading(); }, 10000));
        QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
        QMap<QString, QString> kinds;
        for (const QVariant& row : model.files())
            kinds.insert(row.toMap().value("name").toString(), row.toMap().value("kind").toString());
        QCOMPARE(kinds, (QMap<QString, QString>{{"20261229-091647096UTC.tsv", "text"},
                                                {"20261229-091647097UTC.csv", "text"},
                                                {"20261229-091647098UTC", "text"},
                                                {"20261229-091647099UTC", "unsupported"},
                                                {"20261229-091647100UTC.bin", "unsupported"}}));
        const QVariantMap preview = model.readTextPreview(root + "/Evidences/E-3/20261229-091647096UTC.tsv");
        QVERIFY(preview.value("error").toString().isEmpty());
        // The whole fixture has to come back, so the preview neither shortens a file of this size
        // nor alters its tabs and line ends.
        QCOMPARE(preview.value("text").toString(), QString::fromUtf8(columns));
        QVERIFY(
            !model.readTextPreview(root + "/Evidences/E-3/20261229-091647099UTC").value("error").toString().isEmpty());
    }
};

// Runs with a QCoreApplication only, so no display is needed; its event loop is what the waits for
// the file lists rely on.
QTEST_GUILESS_MAIN(TestEvidenceReviewModel)
#include "tst_evidence_review_model.moc"
