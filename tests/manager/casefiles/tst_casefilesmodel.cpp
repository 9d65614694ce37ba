/*
 * Drives a case file model on temporary cases and checks what a user interface would see: busy and
 * write state, status, progress, error texts and the file list. An operation ends through the
 * event loop, so a test that waits for one creates a signal spy first and reads the outcome after
 * finished(). ProbeModel feeds hand-made operations into the same runner, which allows exact
 * progress reports, exceptions and a destruction in mid-run. The file manager is replaced by a
 * script placed first in PATH, which leaves its argument in a file for the test to read.
 */
#include "manager/casefiles/CaseFilesModel.h"

#include "tests/manager/casefiles/CaseFileTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <thread>

using namespace CaseFileTest;

namespace {

// Runs operations of the test's own making through the model's runner.
class ProbeModel : public CaseFilesModel
{
public:
    using CaseFilesModel::CaseFilesModel;
    // Goes straight to the runner, so neither a context nor a writable case is needed. The
    // operation gets a progress callback whose false return means that it has to stop.
    bool run(const Operation& operation) { return start(operation); }
};

} // namespace

// finished() looks at the count before it waits, because the signal may already have been
// delivered; wait() alone would then sit out its 60 seconds for a second one.
class TestCaseFilesModel : public QObject
{
    Q_OBJECT

    static bool finished(QSignalSpy& spy) { return spy.count() > 0 || spy.wait(60000); }

private slots:
    void initTestCase()
    {
        // The file manager is a stub that records the folder it is asked to show.
        m_stubs.reset(new QTemporaryDir);
        // The script needs this exact name and the execute permission set below, or the search
        // through PATH passes it by. It writes without a line break, so the recorded bytes can be
        // compared whole with the folder's path.
        const QString stub = m_stubs->path() + QStringLiteral("/xdg-open");
        QVERIFY(
            writeBytes(stub, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(m_stubs->path()) + "/shown\"\n"));
        QFile::setPermissions(stub, QFile::permissions(stub) | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_stubs->path()) + ':' + qgetenv("PATH"));
    }

    void refusalsWithoutWritableCase()
    {
        TemporaryCase fixture;
        CaseFilesModel model;
        QCOMPARE(model.addFile(QUrl::fromLocalFile(fixture.source("a.txt", "a")), QString(), false), false);
        QCOMPARE(model.errorText(), QStringLiteral("Files can only be changed in an open, idle case."));
        CaseFileStore::Context noId = fixture.context;
        noId.caseId.clear();
        model.setContext(noId, true);
        QCOMPARE(model.canWrite(), false);
        QCOMPARE(model.removeFile(QStringLiteral("a.txt")), false);
        QCOMPARE(model.busy(), false);
    }

    // One add from start to end: the state right after the call, a refused
    // second change, progress from the store's phases, and the listed result.
    void addFromStartToEnd()
    {
        TemporaryCase fixture;
        CaseFilesModel model;
        model.setContext(fixture.context, true);
        QCOMPARE(model.canWrite(), true);
        QSignalSpy done(&model, &CaseFilesModel::operationFinished);
        QStringList statuses;
        connect(&model, &CaseFilesModel::progressChanged, this, [&] { statuses.append(model.statusText()); });
        const QString source = fixture.source("notes.txt", QByteArray(3 * 1048576, 'n'));
        QVERIFY(model.addFile(QUrl::fromLocalFile(source), QStringLiteral("note"), false));
        QCOMPARE(model.busy(), true);
        QCOMPARE(model.canWrite(), false);
        QCOMPARE(model.progress(), -1);
        QCOMPARE(model.statusText(), QStringLiteral("Preparing file operation..."));
        QCOMPARE(model.addFile(QUrl::fromLocalFile(source), QString(), false), false);
        QCOMPARE(model.errorText(), QStringLiteral("Please wait for the current file operation to finish."));
        QCOMPARE(model.openFile(QStringLiteral("notes.txt")), false);
        // Had this context been taken, canWrite() would be false after the add and the list could
        // not hold the new file.
        model.setContext(CaseFileStore::Context(), false); // ignored while busy
        QVERIFY(finished(done));
        QCOMPARE(done.first(), QVariantList({true, QString()}));
        QCOMPARE(model.busy(), false);
        QCOMPARE(model.canWrite(), true);
        QCOMPARE(model.progress(), 100);
        QCOMPARE(model.statusText(), QStringLiteral("Completed"));
        QCOMPARE(model.files().size(), 1);
        QCOMPARE(model.files().first().toMap().value(QStringLiteral("comment")).toString(), QStringLiteral("note"));
        const QStringList phases = {"Preparing file operation...",
                                    "Copying file",
                                    "Verifying copied file",
                                    "Packing file",
                                    "Verifying package",
                                    "Verifying archived file",
                                    "Hashing package",
                                    "Publishing file",
                                    "Completed"};
        // Position of the last status seen. indexOf() gives -1 for a text outside the list, so an
        // unknown text fails just like a step back, such as "Packing file" (3) after "Verifying
        // package" (4). Equal positions pass because a phase may report repeatedly, and gaps pass
        // because reports are thinned out.
        int last = 0;
        for (const QString& status : statuses) {
            const int at = phases.indexOf(status);
            QVERIFY2(at >= last, qPrintable(statuses.join(QLatin1Char('|'))));
            last = at;
        }
        QVERIFY(statuses.contains(QStringLiteral("Copying file")));

        // The archive's folder is shown through the file manager.
        QVERIFY(model.openFile(QStringLiteral("notes.txt")));
        // The stub is a process of its own, so its file may appear after openFile() has returned;
        // the check is repeated until it matches.
        QTRY_COMPARE(readBytes(m_stubs->path() + QStringLiteral("/shown")), QFile::encodeName(fixture.files()));
        QCOMPARE(model.openFile(QStringLiteral("other.txt")), false);
        QCOMPARE(model.errorText(), QStringLiteral("The selected file is not listed in this case."));
        // The list still holds the entry, so the refusal that follows shows that openFile() looks
        // at the archive on disk at the time of the call.
        QFile::remove(fixture.files() + QStringLiteral("/notes.txt.zip"));
        QCOMPARE(model.openFile(QStringLiteral("notes.txt")), false);
        QCOMPARE(model.errorText(), QStringLiteral("Case file archive is missing, linked or is not a file: ") +
                                        fixture.files() + QStringLiteral("/notes.txt.zip"));

        // Removal reports no progress and ends by telling that it is recorded.
        done.clear();
        QVERIFY(model.removeFile(QStringLiteral("notes.txt")));
        QCOMPARE(model.progress(), -1);
        QVERIFY(finished(done));
        QCOMPARE(
            done.first(),
            QVariantList({true, QStringLiteral("The case copy of \"notes.txt\" was permanently deleted. Its "
                                               "removal is recorded in the case, and the case report lists it.")}));
        QCOMPARE(model.files(), QVariantList());
    }

    // A cancel stops the add; no late report overwrites the outcome.
    void cancelStopsAdd()
    {
        TemporaryCase fixture;
        CaseFilesModel model;
        model.setContext(fixture.context, true);
        QSignalSpy done(&model, &CaseFilesModel::operationFinished);
        model.cancel(); // idle: nothing happens
        QCOMPARE(model.statusText(), QString());
        const QString source = fixture.source("big.bin", QByteArray(8 * 1048576, 'b'));
        QVERIFY(model.addFile(QUrl::fromLocalFile(source), QString(), false));
        model.cancel();
        QCOMPARE(model.statusText(), QStringLiteral("Stopping safely..."));
        QVERIFY(finished(done));
        QCOMPARE(done.first(),
                 QVariantList({false, QStringLiteral("Operation cancelled. The original file was preserved.")}));
        // Delivers events still queued behind the finish signal; a stale progress report among
        // them would replace the final status checked next.
        QCoreApplication::processEvents();
        QCOMPARE(model.statusText(), QStringLiteral("File operation stopped"));
        QCOMPARE(model.files(), QVariantList());
        QCOMPARE(entries(fixture.files()), QStringList());
    }

    // Percentages, thinning within a phase, and failures of the operation itself.
    void progressReports()
    {
        ProbeModel model;
        QList<QPair<QString, int>> seen;
        connect(&model, &CaseFilesModel::progressChanged, this, [&] {
            seen.append({model.statusText(), model.progress()});
        });
        QSignalSpy done(&model, &CaseFilesModel::operationFinished);
        // Of these seven reports six pass. The percentage is held within 0 to 100: 150 of 100
        // gives 100, -5 of 100 gives 0, 1 of 2 gives 50, and a total of 0 gives -1. A new phase
        // passes at once, which is why the four phases come through without a pause between them.
        model.run([](const CaseFileStore::Progress& progress) {
            progress(QStringLiteral("Copying file"), 0, 100);
            progress(QStringLiteral("Copying file"), 100, 100); // 100: always passed
            progress(QStringLiteral("Packing file"), 5, 0);     // unknown total
            progress(QStringLiteral("Hashing package"), 150, 100);
            progress(QStringLiteral("Publishing file"), -5, 100);
            // After 120 ms the time since the last report no longer holds one back, as the passing
            // 50 shows, so the 0 that follows is dropped for its equal percentage alone.
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            progress(QStringLiteral("Publishing file"), 0, 100); // same percentage: dropped
            progress(QStringLiteral("Publishing file"), 1, 2);
            CaseFileStore::Result result;
            result.success = true;
            result.warning = QStringLiteral("remark");
            return result;
        });
        QVERIFY(finished(done));
        const QList<QPair<QString, int>> expected = {{"Preparing file operation...", -1},
                                                     {"Copying file", 0},
                                                     {"Copying file", 100},
                                                     {"Packing file", -1},
                                                     {"Hashing package", 100},
                                                     {"Publishing file", 0},
                                                     {"Publishing file", 50},
                                                     {"Completed", 100}};
        QCOMPARE(seen, expected);
        QCOMPARE(done.first(), QVariantList({true, QStringLiteral("remark")}));
        QCOMPARE(model.warningText(), QStringLiteral("remark"));

        done.clear();
        model.run([](const CaseFileStore::Progress&) -> CaseFileStore::Result { throw std::runtime_error("boom"); });
        QVERIFY(finished(done));
        QCOMPARE(done.first(), QVariantList({false, QStringLiteral("File operation failed: boom")}));
        done.clear();
        // An int is not a std::exception and has no text to quote, so the model has to fall back
        // to its general message.
        model.run([](const CaseFileStore::Progress&) -> CaseFileStore::Result { throw 7; });
        QVERIFY(finished(done));
        QCOMPARE(done.first().value(1).toString(),
                 QStringLiteral("File operation failed unexpectedly. The original was preserved unless the verified "
                                "import had already completed."));
    }

    void contextSwitch()
    {
        TemporaryCase fixture;
        const QString source = fixture.source("a.txt", "a");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        QDir().mkpath(fixture.files() + QStringLiteral("/stray"));
        CaseFilesModel model;
        QSignalSpy listed(&model, &CaseFilesModel::filesChanged);
        model.setContext(fixture.context, false);
        QCOMPARE(model.files().size(), 1);
        QCOMPARE(model.errorText(), QStringLiteral("Unsupported case file entry was left unchanged: ") +
                                        fixture.files() + QStringLiteral("/stray"));
        QCOMPARE(model.addFile(QUrl::fromLocalFile(source), QString(), false), false);
        const QString refusal = model.errorText();
        // Same case, now writable: texts and list stay.
        model.setContext(fixture.context, true);
        QCOMPARE(model.canWrite(), true);
        // Had the case been listed again, the message about the stray folder would have replaced
        // the refusal, and the signal count below would be 2.
        QCOMPARE(model.errorText(), refusal);
        QCOMPARE(listed.count(), 1);
        // Another case: texts cleared, list reloaded.
        TemporaryCase other;
        model.setContext(other.context, true);
        QCOMPARE(model.errorText(), QString());
        QCOMPARE(model.progress(), 0);
        QCOMPARE(model.files(), QVariantList());
        QCOMPARE(listed.count(), 2);
        // A closed case's files can still be shown.
        model.setContext(fixture.context, false);
        QVERIFY(model.openFile(QStringLiteral("a.txt")));
    }

    // Destroying the model while an operation runs cancels it and waits for it.
    void destructionWaitsForTask()
    {
        std::atomic_bool stopped{false};
        std::atomic_bool running{false};
        {
            ProbeModel model;
            model.run([&](const CaseFileStore::Progress& progress) {
                running = true;
                // Ends when the callback returns false, which the cancel in the destructor brings
                // about; without it the loop would not end.
                while (progress(QStringLiteral("Copying file"), 0, 0))
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // A destructor that cancels without waiting would return during this pause, and
                // stopped would still be false at the check.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                stopped = true;
                return CaseFileStore::Result();
            });
            // Without this wait the model could be destroyed before the operation has begun, and
            // the test would not cover a running one.
            QTRY_VERIFY(running.load());
        }
        QVERIFY(stopped.load());
    }

private:
    // Holds the script and the file it writes. QTemporaryDir deletes its folder when destroyed,
    // and PATH points into it, so it has to live as long as the tests.
    std::unique_ptr<QTemporaryDir> m_stubs;
};

QTEST_GUILESS_MAIN(TestCaseFilesModel)
#include "tst_casefilesmodel.moc"
