// The layer check against a copy of the real tree: the copy passes, and each
// planted violation makes it fail naming the file.

#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Copies five source folders into a temporary tree once, then runs scripts/check-layers.sh of the
// real tree against that copy for each data row. A row appends one line to a file of the copy, or
// creates the file, and expects either a pass or a complaint that names the place. The rows share
// the one copy, so each has to put its file back before the next one starts; a leftover would fail
// the rows that expect a pass.
class TestCheckLayers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tree;

    // Exit code of the check on the copy; its output goes to output.
    int check(QByteArray* output)
    {
        QProcess process;
        // Merged, so that a complaint is found in the output whichever channel the script writes
        // it to.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("bash"),
                      {TestSupport::sourceDir() + QStringLiteral("/scripts/check-layers.sh"), m_tree.path()});
        // waitForFinished() also returns false when bash could not be started, so that case gives
        // -1 just as a run of over two minutes does. The second wait lets the killed process end
        // before its QProcess is destroyed. On this path output is left as it was.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        *output = process.readAll();
        // The exit code of a crashed process means nothing, so it becomes -1 too, a value that
        // matches neither the 0 nor the 1 the tests compare with.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Copies the files below from to the same relative places below to. source.mid(from.size())
    // keeps the leading slash: with from "/src/core", the file "/src/core/util/Util.h" lands in to
    // + "/util/Util.h". So from must not end in a slash. Folders without files are not recreated,
    // and since QFile::copy() does not overwrite, a target that already exists makes the whole
    // copy fail.
    static bool copyFolder(const QString& from, const QString& to)
    {
        QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = to + source.mid(from.size());
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tree.isValid());
        for (const char* top : {"core", "forensics", "shared", "browser", "manager"})
            QVERIFY(copyFolder(TestSupport::sourceDir() + QLatin1Char('/') + QLatin1String(top),
                               m_tree.filePath(QLatin1String(top))));
        // The untouched copy has to pass first; otherwise a failing row would prove nothing about
        // its plant. When initTestCase() fails, Qt Test does not run the rows at all.
        QByteArray output;
        QCOMPARE(check(&output), 0);
    }

    void planted_data()
    {
        // The path is relative to the root of the copy and is used both to plant the text and to
        // find the complaint in the output.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("complaint"); // empty: the check passes

        QTest::newRow("upward include") << "core/records/Hash.cpp"
                                        << QByteArray("#include \"core/sealing/ActionAudit.h\"")
                                        << QByteArray("sealing is a layer above records");
        // Blanks between # and include are valid for the preprocessor, so this spelling has to be
        // caught like the usual one.
        QTest::newRow("upward include of a header")
            << "core/util/Util.h" << QByteArray("#  include \"core/objects/ObjectBase.h\"")
            << QByteArray("objects is a layer above util");
        // moc turns this macro into an include of its generated code, so the header depends on db
        // although it has no #include line for it.
        QTest::newRow("upward moc include")
            << "core/records/FileInfo.h" << QByteArray("    Q_MOC_INCLUDE(\"core/db/TableEvidence.h\")")
            << QByteArray("db is a layer above records");
        // The path ends up in core/db, a layer above, but would look like an include of records if
        // only its first folders were read. The complaint expected is about the spelling, not
        // about the layer.
        QTest::newRow("include around the order")
            << "core/records/Hash.cpp" << QByteArray("#include \"core/records/../db/TableEvidence.h\"")
            << QByteArray("include from the top of the tree");
        QTest::newRow("program folder") << "core/records/Hash.cpp"
                                        << QByteArray("#include \"browser/startup/I2pSession.h\"")
                                        << QByteArray("from outside core/");
        // The folder name "planted" matters: planted() recognises it and then expects the
        // complaint to start with the folder instead of the file.
        QTest::newRow("folder outside the list") << "core/planted/Planted.cpp" << QByteArray("int x;")
                                                 << QByteArray("core/planted: folder missing from the layer list");
        QTest::newRow("Quick header") << "core/util/UtilText.cpp" << QByteArray("#include <QQuickItem>")
                                      << QByteArray("QtQuick");
        QTest::newRow("Widgets header by module")
            << "core/util/UtilText.cpp" << QByteArray("#include <QtWidgets/QLabel>") << QByteArray("QtWidgets");
        QTest::newRow("Widgets application")
            << "core/util/UtilText.cpp" << QByteArray("#include <QApplication>") << QByteArray("QtWidgets");
        QTest::newRow("QML engine") << "core/records/Hash.h" << QByteArray("#include <QQmlEngine>")
                                    << QByteArray("QtQml");
        QTest::newRow("WebEngine profile")
            << "core/network/QtDownload.cpp" << QByteArray("#include <QWebEngineProfile>")
            << QByteArray("QtWebEngineCore");
        QTest::newRow("Quick module linked")
            << "core/util/CMakeLists.txt" << QByteArray("target_link_libraries(velmo-lib PRIVATE Qt6::Quick)")
            << QByteArray("links a QML, Quick, Widgets or WebEngine module");
        QTest::newRow("QML view") << "core/util/Banner.qml" << QByteArray("import QtQuick")
                                  << QByteArray("QML or view file");
        QTest::newRow("program name") << "core/records/Hash.cpp" << QByteArray("// started by quorvex-recorder")
                                      << QByteArray("names a program");
        QTest::newRow("role branch") << "core/records/Hash.cpp"
                                     << QByteArray(
                                            "bool b(const QString& r) { return r == QLatin1String(\"browser\"); }")
                                     << QByteArray("names a program");
        QTest::newRow("browser category")
            << "core/logging/LogCategories.cpp" << QByteArray("const char* c = \"quorvex.browser.capture\";")
            << QByteArray("names a program");
        QTest::newRow("forensics includes the browser")
            << "forensics/library/ForensicsLibrary.cpp"
            << QByteArray("#include \"browser/logging/BrowserLogCategories.h\"")
            << QByteArray("forensics/ includes only from: core forensics");
        QTest::newRow("shared includes the case manager")
            << "shared/systemguard/AcquisitionSystemGuard.cpp" << QByteArray("#include \"manager/app/Main.h\"")
            << QByteArray("shared/ includes only from: core forensics shared");
        QTest::newRow("browser includes the case manager")
            << "browser/mail/MailController.cpp" << QByteArray("#include \"manager/app/Main.h\"")
            << QByteArray("browser/ includes only from: core forensics shared browser");

        // The folder orders of the programs and libraries besides core/.
        QTest::newRow("browser upward include")
            << "browser/custody/ChainOfCustody.cpp" << QByteArray("#include \"browser/controller/Kalvent.h\"")
            << QByteArray("controller is a layer above custody");
        // The same plant as in the row before, since planted() looks for one complaint per row and
        // the script reports both. One include is enough to close the circle because controller
        // already depends on custody in the copied tree.
        QTest::newRow("browser circle of two folders")
            << "browser/custody/ChainOfCustody.cpp" << QByteArray("#include \"browser/controller/Kalvent.h\"")
            << QByteArray("a circle of the folders of browser/: custody -> controller -> custody");
        QTest::newRow("manager upward include")
            << "manager/casefiles/CaseFileStore.cpp" << QByteArray("#include \"manager/cases/CaseImport.h\"")
            << QByteArray("cases is a layer above casefiles");
        QTest::newRow("forensics upward include")
            << "forensics/scraper/Scrapper.cpp" << QByteArray("#include \"forensics/capture/Forensics.h\"")
            << QByteArray("capture is a layer above scraper");
        QTest::newRow("shared folder outside the list")
            << "shared/planted/Planted.cpp" << QByteArray("int x;")
            << QByteArray("shared/planted: folder missing from the layer list in shared/README.md");

        // What the layers allow.
        QTest::newRow("downward include")
            << "core/sealing/TS.cpp" << QByteArray("#include \"core/records/Hash.h\"") << QByteArray();
        // QImage belongs to Qt Gui, which is allowed in core/, unlike the Quick, QML, Widgets and
        // WebEngine headers above.
        QTest::newRow("GUI image type") << "core/records/Hash.cpp" << QByteArray("#include <QImage>") << QByteArray();
        // Written without a folder, and still no breach of the rule that includes start at the top
        // of the tree.
        QTest::newRow("generated header")
            << "core/records/Hash.cpp" << QByteArray("#include \"moc_Hash.cpp\"") << QByteArray();
        // The counterpart of the role branch row: the word as part of a folder name in the data
        // must not be taken for the name of a program.
        QTest::newRow("folder names of the data")
            << "core/records/Hash.cpp" << QByteArray("const char* f = \"Browser-Profile\";") << QByteArray();
        QTest::newRow("shared uses forensics")
            << "shared/systemguard/AcquisitionSystemGuard.cpp"
            << QByteArray("#include \"forensics/library/ForensicsLibrary.h\"") << QByteArray();
    }

    void planted()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, complaint);

        const QString path = m_tree.filePath(file);
        // Decides how the plant is undone: an existing file gets its old bytes back, a new one is
        // deleted.
        const bool existed = QFileInfo::exists(path);
        QByteArray original;
        if (existed) {
            QFile before(path);
            QVERIFY(before.open(QIODevice::ReadOnly));
            original = before.readAll();
        }
        // Set up before anything is written, because a failing QVERIFY returns from the function
        // and the plant must be undone then too. rmdir() removes an empty folder only: after the
        // row for core/planted/Planted.cpp the folder goes, while after core/util/Banner.qml the
        // call fails and core/util stays with its files.
        const auto restore = qScopeGuard([&] {
            if (!existed) {
                QFile::remove(path);
                QDir().rmdir(QFileInfo(path).path());
                return;
            }
            QFile after(path);
            if (after.open(QIODevice::WriteOnly | QIODevice::Truncate))
                after.write(original);
        });
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile planted(path);
        QVERIFY(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The newline in front keeps the plant on a line of its own even if the original does not
        // end in one; joined to the last line, an #include would no longer be a directive.
        planted.write(original + "\n" + text + "\n");
        // Closing flushes the buffer of QFile. The script is another process and would otherwise
        // possibly read the file without the plant.
        planted.close();

        QByteArray output;
        const int code = check(&output);
        if (complaint.isEmpty()) {
            QVERIFY2(code == 0, output.constData());
            return;
        }
        // Exactly 1, so that the -1 of check() or another code from bash, such as 127 for a
        // command not found, does not pass for a violation found.
        QVERIFY2(code == 1, output.constData());
        // One line that names the planted file and what is wrong with it.
        const QList<QByteArray> lines = output.split('\n');
        // A folder missing from the list is named by the folder, not by its file.
        const qsizetype plantedFolder = file.indexOf(QLatin1String("/planted/"));
        // For "core/planted/Planted.cpp" the index is 4, and 4 + 8, the length of "/planted",
        // leaves the 12 characters "core/planted".
        const QByteArray where = plantedFolder > 0 ? file.left(plantedFolder + 8).toUtf8() : file.toUtf8();
        // Place and complaint must be on the same line: the right message about another file, or
        // another message about this one, does not count.
        QVERIFY2(
            std::any_of(lines.cbegin(), lines.cend(),
                        [&](const QByteArray& line) { return line.startsWith(where) && line.contains(complaint); }),
            output.constData());
    }
};

QTEST_GUILESS_MAIN(TestCheckLayers)
#include "tst_check_layers.moc"
