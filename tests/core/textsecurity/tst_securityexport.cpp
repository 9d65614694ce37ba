// The indicators CSV export: the file format read back by Python's csv and
// base64 -d, the proposed location, the refusals, and a save that fails (a full
// file system, a failed rename) leaving the old file byte for byte as it was.

#include "core/records/CheckedFile.h"
#include "core/records/NamespaceStep.h"
#include "core/textsecurity/SecurityIndicatorsExport.h"
#include "core/textsecurity/SecurityTools.h"
#include "tests/core/textsecurity/TextSecurityTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace TextSecurityTestSupport;

namespace {

// The files of a folder that are temporary files of a writer.
QStringList leftovers(const QString& folder)
{
    // QDir::Hidden is needed to find a temporary file whose name starts with a dot. The result
    // holds bare names, which a caller has to join to the folder again.
    return QDir(folder).entryList({QStringLiteral("*") + CheckedFileWriter::TemporaryInfix + QStringLiteral("*")},
                                  QDir::Files | QDir::Hidden);
}

// Leaves the comparison to cmp, a program apart from the code that wrote the files. The answer
// stays false unless output() reports success, so a cmp that could not run counts as a difference.
bool sameBytes(const QString& a, const QString& b)
{
    bool same = false;
    output(QStringLiteral("cmp"), {a, b}, QByteArray(), &same);
    return same;
}

// Removes the temporary file just before it would be renamed into place.
void removeTemporaryBeforeRename(NamespaceStep::Moment moment, const char* operation, const QString& path)
{
    // The observer is told of other steps and moments too; acting on those would break the save
    // somewhere else than at the rename.
    if (moment != NamespaceStep::Moment::Before || qstrcmp(operation, "rename") != 0)
        return;
    // The temporary file is looked for in the folder of the target. Once it is gone the rename has
    // no source and fails, while the target itself is not touched.
    const QFileInfo target(path);
    for (const QString& name : leftovers(target.absolutePath()))
        QFile::remove(target.absoluteDir().filePath(name));
}

// A report with indicators whose values start like spreadsheet formulas.
QString reportWithFormulaValues()
{
    return fixtureText(QStringLiteral("textsecurity/incident-report.txt")) +
           QStringLiteral("\nAlso seen: =cmd@x.example, +ann@x.example and -bob@x.example\n");
}

} // namespace

// All tests share one temporary folder. The names "missing" and "no-such-home" stand for things
// that do not exist there, so no test may create them.
class TestSecurityExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void savedFileReadsBack()
    {
        SecurityTools tools;
        // The blank in the name checks that a path survives the way into a file URL and back.
        const QString path = m_dir.filePath(QStringLiteral("report indicators.csv"));
        const SecurityResultMap map =
            tools.securitySaveIndicatorsCsv(reportWithFormulaValues(), QUrl::fromLocalFile(path));
        // Compared as QVariant, so a missing key fails here; toString() would turn it into an
        // empty string and let it pass.
        QCOMPARE(map.value("error"), QVariant(QString()));
        QCOMPARE(map.value("valid"), QVariant(true));
        QCOMPARE(map.value("result").toString(), QDir::toNativeSeparators(path));
        const QByteArray bytes = TestSupport::readBytes(path);
        QCOMPARE(map.value("bytes"), QVariant(qint64(bytes.size())));
        const qint64 count = map.value("count").toLongLong();
        QCOMPARE(count, qint64(18 + 3 + 1)); // three addresses and their domain x.example
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"type\",\"spreadsheet_safe_value\",\"value_utf8_base64\"\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        // 22 indicators and the header make 23 lines. Equal counts of line feeds and of CR LF
        // pairs prove that no line ends in a bare line feed.
        QCOMPARE(bytes.count("\n"), count + 1);
        QCOMPARE(bytes.count("\r\n"), count + 1);
        QVERIFY(leftovers(m_dir.path()).isEmpty());

        bool read = false;
        // strict=True makes Python's reader raise an error on bad quoting instead of guessing,
        // utf-8-sig takes the byte-order mark off the first header, and newline='' leaves the line
        // ends to the csv module.
        const QByteArray json =
            runPython(QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                      {path}, &read);
        QVERIFY(read);
        const QJsonArray rows = QJsonDocument::fromJson(json).array();
        QCOMPARE(rows.size(), count + 1);
        QCOMPARE(rows.at(0).toArray(), (QJsonArray{"type", "spreadsheet_safe_value", "value_utf8_base64"}));
        int guarded = 0;
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QJsonArray row = rows.at(i).toArray();
            QCOMPARE(row.size(), 3);
            const QString safe = row.at(1).toString();
            // The third column holds the exact value, decoded here by another program, and serves
            // as the reference for the second.
            const QByteArray exact =
                output(QStringLiteral("base64"), {QStringLiteral("-d")}, row.at(2).toString().toLatin1());
            const bool formula = QStringLiteral("=+-@\t\r\n").contains(QString::fromUtf8(exact.left(1)));
            QCOMPARE(safe, formula ? QStringLiteral("'") + QString::fromUtf8(exact) : QString::fromUtf8(exact));
            guarded += formula ? 1 : 0;
        }
        // The three added addresses and no others. This also shows that the guarded branch really
        // ran.
        QCOMPARE(guarded, 3);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("destination");
        QTest::addColumn<QString>("error");
        // Exactly 25 bytes, the limit that refusals() sets, so these rows get past the size check
        // and fail on the destination: a text as long as the limit is still accepted.
        const QString report = QStringLiteral("see https://example.com/x");
        QTest::newRow("web URL") << report << QUrl("https://example.com/indicators.csv") << "Choose a local CSV file.";
        QTest::newRow("empty URL") << report << QUrl() << "Choose a local CSV file.";
        QTest::newRow("folder missing") << report << QUrl::fromLocalFile("/nonexistent-quorvex/indicators.csv")
                                        << "Choose a valid CSV file location.";
        // The destination is wrong as well, yet the error is about the text: the indicators are
        // looked at before the location.
        QTest::newRow("no indicators") << "nothing here" << QUrl("https://example.com/x.csv")
                                       << "No supported indicators were found.";
        // One letter more than the report above makes 26 bytes, the first size to be refused.
        QTest::newRow("over the analysis limit") << "see https://example.com/xy" << QUrl::fromLocalFile("/tmp/x.csv")
                                                 << "Text is too large to analyze (26 UTF-8 bytes; maximum 25).";
    }

    // A refused export answers the three keys only and writes nothing.
    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(QUrl, destination);
        QFETCH(QString, error);
        SecurityTools tools;
        tools.configureLimits(QJsonObject{{"security.limit.analyzeBytes", 25}});
        // The whole map is compared, so an extra key such as "count" or "bytes" would fail the
        // test.
        QCOMPARE(tools.securitySaveIndicatorsCsv(text, destination),
                 (SecurityResultMap{{"valid", false}, {"result", QString()}, {"error", error}}));
    }

    void badLocations_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("relative") << "indicators.csv";
        QTest::newRow("no file name") << m_dir.path() + "/";
        QTest::newRow("a folder") << m_dir.path();
        QTest::newRow("parent missing") << m_dir.filePath("missing/indicators.csv");
        // The parent exists but is a file; badLocations() writes it before the call, as the rows
        // here hold nothing but paths.
        QTest::newRow("parent is a file") << m_dir.filePath("plain-file/indicators.csv");
    }

    void badLocations()
    {
        QFETCH(QString, path);
        QVERIFY(TestSupport::writeBytes(m_dir.filePath(QStringLiteral("plain-file")), "x"));
        // Calls the writer directly, without the checks of text and URL that
        // securitySaveIndicatorsCsv makes first, so the path alone decides.
        QCOMPARE(SecurityIndicatorsExport::saveUtf8Csv(QStringLiteral("x\r\n"), path),
                 (SecurityResultMap{{"valid", false},
                                    {"result", QString()},
                                    {"error", QStringLiteral("Choose a valid CSV file location.")}}));
    }

    void cannotOpen()
    {
        // Nothing can be created in /proc, whoever runs the test.
        const SecurityResultMap map =
            SecurityIndicatorsExport::saveUtf8Csv(QStringLiteral("x\r\n"), "/proc/indicators.csv");
        QCOMPARE(map.value("valid"), QVariant(false));
        // The folder /proc exists, so the location is accepted and the failure comes from opening.
        // The rest of the message varies with the system and is not compared.
        QVERIFY2(map.value("error").toString().startsWith("Unable to open the CSV file: "),
                 qPrintable(map.value("error").toString()));
    }

    // The whole file is replaced; "bytes" counts the byte-order mark.
    void replacesAWholeFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("replace.csv"));
        // Far longer than the new content, so a write over the old bytes without cutting the file
        // would leave a tail behind.
        QVERIFY(TestSupport::writeBytes(path, QByteArray(100000, 'o')));
        // The "é" takes two bytes in UTF-8, so a size counted in characters would come out one too
        // small.
        const QString content =
            SecurityIndicatorsExport::headerLine() +
            QStringLiteral("\r\n\"url\",\"http://x/\",\"aHR0cDovL3gv\"\r\n\"md5\",\"é\",\"w6k=\"\r\n");
        const SecurityResultMap map = SecurityIndicatorsExport::saveUtf8Csv(content, path);
        // The keys come in alphabetical order. There is no "count" here, because this function
        // gets finished text and knows nothing of indicators; securitySaveIndicatorsCsv reports
        // it.
        QCOMPARE(map.keys(), (QStringList{"bytes", "error", "result", "valid"}));
        // The 3 is the byte-order mark, which the writer puts in front and which is not part of
        // the content passed in.
        QCOMPARE(map.value("bytes"), QVariant(qint64(3 + content.toUtf8().size())));
        QCOMPARE(TestSupport::readBytes(path), QByteArray("\xEF\xBB\xBF") + content.toUtf8());
    }

    // A failed rename: "Unable to save", the old file unchanged.
    void failedRenameKeepsTheOldFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("rename.csv"));
        const QString copy = m_dir.filePath(QStringLiteral("rename.copy"));
        QVERIFY(TestSupport::writeBytes(path, "old indicators\r\n"));
        // A second copy under another name serves as the reference for the comparison after the
        // failed save.
        QVERIFY(TestSupport::writeBytes(copy, "old indicators\r\n"));
        NamespaceStep::setObserver(removeTemporaryBeforeRename);
        // A failed check returns from the function at once. Without this guard the observer would
        // stay set and break the renames of the tests that follow.
        const auto restore = qScopeGuard([] { NamespaceStep::setObserver(nullptr); });
        SecurityTools tools;
        const SecurityResultMap map =
            tools.securitySaveIndicatorsCsv(QStringLiteral("https://example.com/"), QUrl::fromLocalFile(path));
        QCOMPARE(map.value("valid"), QVariant(false));
        QVERIFY2(map.value("error").toString().startsWith("Unable to save the CSV file: "),
                 qPrintable(map.value("error").toString()));
        // Indicators were found, but since none were saved no number is reported.
        QVERIFY(!map.contains("count"));
        QVERIFY(sameBytes(path, copy));
    }

    // Saving over an existing file on a full 1 MiB file system fails with a
    // message and leaves the old file byte-identical, with no temporary file.
    void fullFileSystemKeepsTheOldFile()
    {
        const QString mountPoint = m_dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(mountPoint));
        bool mounted = false;
        output(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", mountPoint}, QByteArray(), &mounted);
        if (!mounted)
            QSKIP("a 1 MiB tmpfs cannot be mounted here (needs root)");
        // Runs on every way out of the function, failed checks included, so the mount does not
        // outlive the test and block the removal of the temporary folder.
        const auto unmount = qScopeGuard([&] { output(QStringLiteral("umount"), {mountPoint}, QByteArray()); });
        const QString path = mountPoint + QStringLiteral("/indicators.csv");
        // Small enough to fit in the 1 MiB before the filler takes the rest.
        const QByteArray old = QByteArray(300000, 'x') + "\r\n";
        QVERIFY(TestSupport::writeBytes(path, old));
        // The reference copy lies outside the small file system, where it takes no space from it
        // and cannot be harmed by the failing save.
        QVERIFY(TestSupport::writeBytes(m_dir.filePath(QStringLiteral("old.csv")), old));
        // Fill what is left.
        {
            QFile filler(mountPoint + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, '\0');
            // flush() is what meets the full disk: QFile buffers small writes, so write() alone
            // could report success for bytes that were never stored. The loop ends at the first
            // block that does not get through, and the block around it closes the filler.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        SecurityTools tools;
        const SecurityResultMap map =
            tools.securitySaveIndicatorsCsv(fixtureText("textsecurity/incident-report.txt"), QUrl::fromLocalFile(path));
        QCOMPARE(map.value("valid"), QVariant(false));
        const QString error = map.value("error").toString();
        // Either message will do, since the lack of space may show when the temporary file is
        // created or when it is written.
        QVERIFY2(error.startsWith("Unable to write the CSV file: ") ||
                     error.startsWith("Unable to open the CSV file: "),
                 qPrintable(error));
        // The system's own reason has to be in the message, so the user learns that the disk is
        // full.
        QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(error));
        QVERIFY(sameBytes(path, m_dir.filePath(QStringLiteral("old.csv"))));
        QVERIFY(leftovers(mountPoint).isEmpty());
    }

    void defaultLocation()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        // Puts the environment back even after a failed check, as later code in this process would
        // otherwise look in the test's folders. A null value means the variable was not set, so it
        // is removed again instead of being set to an empty one.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        });
        const QString userHome = m_dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(userHome + QStringLiteral("/.config")));
        qputenv("HOME", QFile::encodeName(userHome));
        // Qt reads the user's folder settings from here. Pointing it at an empty folder keeps the
        // settings of whoever runs the test from deciding where documents and downloads are.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(userHome + QStringLiteral("/.config")));
        SecurityTools tools;

        // No download path, no download or documents folder: the home folder.
        QCOMPARE(tools.securityIndicatorsExportDefaultUrl(), QUrl::fromLocalFile(userHome + "/indicators.csv"));
        // The folders are created from the last choice to the first, so each check shows the new
        // one winning over the one before: home, then Documents, then Downloads.
        QVERIFY(QDir().mkpath(userHome + QStringLiteral("/Documents")));
        QCOMPARE(tools.securityIndicatorsExportDefaultUrl(),
                 QUrl::fromLocalFile(userHome + "/Documents/indicators.csv"));
        QVERIFY(QDir().mkpath(userHome + QStringLiteral("/Downloads")));
        QCOMPARE(tools.securityIndicatorsExportDefaultUrl(),
                 QUrl::fromLocalFile(userHome + "/Downloads/indicators.csv"));
        // The download path first, when it is a folder; an existing file is proposed all the same.
        tools.setDownloadPath(m_dir.path() + QStringLiteral("/./"));
        // The path was set with "/./" at its end, and the expected URL has no trace of it, so the
        // proposal is built from a cleaned path.
        QVERIFY(TestSupport::writeBytes(m_dir.filePath(QStringLiteral("indicators.csv")), "x"));
        QCOMPARE(tools.securityIndicatorsExportDefaultUrl(), QUrl::fromLocalFile(m_dir.filePath("indicators.csv")));
        // This path exists but is a file, so it is passed over and the Downloads folder is
        // proposed again.
        tools.setDownloadPath(m_dir.filePath(QStringLiteral("plain-file")));
        QVERIFY(TestSupport::writeBytes(m_dir.filePath(QStringLiteral("plain-file")), "x"));
        QCOMPARE(tools.securityIndicatorsExportDefaultUrl(),
                 QUrl::fromLocalFile(userHome + "/Downloads/indicators.csv"));
        // None of the four folders: no proposal.
        tools.setDownloadPath(m_dir.filePath(QStringLiteral("missing")));
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("no-such-home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("no-such-home/.config"))));
        // An empty URL stands for "no proposal". Given to securitySaveIndicatorsCsv as it is, it
        // would be refused with "Choose a local CSV file."
        QCOMPARE(tools.securityIndicatorsExportDefaultUrl(), QUrl());
    }
};

QTEST_GUILESS_MAIN(TestSecurityExport)

#include "tst_securityexport.moc"
