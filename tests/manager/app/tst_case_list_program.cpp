// The real case manager started again over the cases of its investigator, on
// an X server of its own with openbox: closed through the window manager with
// two cases (one closed), it lists both with their texts at the next start,
// before any click; a closure that was killed once its record was written is
// rolled back at the start that follows, which lists both cases again.

#include "core/library/SessionVariables.h"
#include "core/records/Hash.h"
#include "tests/manager/app/ManagerRun.h"
#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/support/OwnDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

const QString MainTitle = QStringLiteral("^QUORVEX - Ver\\. ");
const QString Email = QStringLiteral("investigator@restart.test");
// Listed newest first.
const QString OpenCase = QStringLiteral("C-20261202-080000000UTC");
const QString ClosedCase = QStringLiteral("C-20261201-080000000UTC");
const qint64 CreatedMs = 1795161600000;

// Controls of the main window (1250 x 700, framed), from its top left.
const QRect DetailPanel(950, 500, 300, 100);
const int FirstRowTop = 137;
const int RowHeight = 24;
// The internal id, external id and status cells of a row of the case table.
const QList<QRect> RowCells{QRect(95, 0, 190, 16), QRect(300, 0, 180, 16), QRect(490, 0, 140, 16)};
const QPoint CloseCaseButton(1059, 125);
const QPoint ClosurePasswordField(696, 342);
const QPoint CloseTheCaseButton(757, 485);

// Pixels of the cell that are text (light on the table's dark rows).
int textPixels(const QImage& window, const QRect& cell)
{
    const QImage part = window.copy(cell).convertToFormat(QImage::Format_Grayscale8);
    int count = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            count += part.constScanLine(y)[x] > 140 ? 1 : 0;
    return count;
}

} // namespace

using namespace ManagerRunSupport;

class TestCaseListProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;

    // The main window of the run, once drawn; empty when it did not come.
    QString mainWindow(ManagerRun& run)
    {
        QStringList main;
        if (!TestSupport::pollUntil(
                [&] { return !(main = m_display.windows(run.process.processId(), MainTitle)).isEmpty(); }, 90000,
                ManagerRunSupport::LookMs))
            return QString();
        if (!TestSupport::pollUntil([&] { return m_display.brightness(main.first(), DetailPanel) > 10; }, 30000,
                                    ManagerRunSupport::LookMs))
            return QString();
        return main.first();
    }

    // Whether the case table shows exactly that many rows, each with its texts.
    bool listed(const QString& window, int rows)
    {
        return TestSupport::pollUntil(
            [&] {
                const QImage picture = m_display.grab(window);
                if (picture.isNull())
                    return false;
                for (int row = 0; row <= rows; ++row) {
                    for (const QRect& cell : RowCells) {
                        const int text = textPixels(picture, cell.translated(0, FirstRowTop + row * RowHeight));
                        if (row < rows ? text < 20 : text > 0)
                            return false;
                    }
                }
                return true;
            },
            30000, ManagerRunSupport::LookMs);
    }

private slots:
    void initTestCase() { QVERIFY(m_display.start()); }

    void restartListsTheCasesAndResolvesAKilledClosure()
    {
        ManagerRun run;
        QVERIFY(run.startServices());
        run.services.insert(QStringLiteral("splashMinimumMs"), QStringLiteral("0"));
        run.writeConfiguration(false);
        run.extraEnvironment.insert(QStringLiteral("DISPLAY"), m_display.name());
        run.extraEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.extraEnvironment.insert(QLatin1String(SessionVariables::UserName), QStringLiteral("Anna"));
        run.extraEnvironment.insert(QLatin1String(SessionVariables::UserSurname), QStringLiteral("Rossi"));
        run.extraEnvironment.insert(QLatin1String(SessionVariables::UserEmail), Email);
        // The cases of the investigator's folder in the default data folder.
        const QString user = run.appData() + QLatin1Char('/') + Hash::crc(Email);
        QVERIFY(CaseFolderFixture::makeCase(user, OpenCase, QStringLiteral("Open"), CreatedMs, {},
                                            QStringLiteral("the open case")));
        QVERIFY(CaseFolderFixture::makeCase(user, ClosedCase, QStringLiteral("Closed"), CreatedMs - 86400000, {},
                                            QStringLiteral("the closed case")));
        const QString database = CaseFolderFixture::databasePath(user, OpenCase);
        const QString row = QStringLiteral("SELECT Status, ClosureDate FROM Cases;");
        const QString openRow = SqliteProgram::run(database, row);

        // A run ended through the window manager.
        run.start();
        QString main = mainWindow(run);
        QVERIFY(!main.isEmpty());
        QVERIFY(listed(main, 2));
        m_display.run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), main});
        QCOMPARE(run.waitForExit(30000), 0);

        // The next start lists both before any click. The open case's closure is
        // killed once its record is written.
        run.start();
        main = mainWindow(run);
        QVERIFY(!main.isEmpty());
        QVERIFY(listed(main, 2));
        m_display.click(main, QPoint(180, FirstRowTop + 8));
        m_display.click(main, CloseCaseButton);
        QTest::qWait(1000); // the dialog opens with its animation
        m_display.click(main, ClosurePasswordField);
        m_display.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                           QStringLiteral("restart secret")});
        // Watched from before the click: a closure that fails early keeps its
        // record for a few milliseconds only.
        const QString journal = user + QLatin1Char('/') + OpenCase + QStringLiteral("-closure.json");
        std::atomic_bool killed{false};
        std::atomic_bool stop{false};
        const pid_t pid = pid_t(run.process.processId());
        std::thread watcher([&] {
            const QByteArray name = QFile::encodeName(journal);
            QElapsedTimer since;
            since.start();
            while (!stop && since.elapsed() < 60000) {
                if (::access(name.constData(), F_OK) == 0) {
                    killed = ::kill(pid, SIGKILL) == 0;
                    return;
                }
                ::usleep(100);
            }
        });
        m_display.click(main, CloseTheCaseButton);
        const bool ended = TestSupport::waitForExit(run.process, 60000);
        stop = true;
        watcher.join();
        QVERIFY(ended && killed);
        QVERIFY(QFileInfo::exists(journal));

        // That start rolls the closure back and lists both again.
        run.start();
        main = mainWindow(run);
        QVERIFY(!main.isEmpty());
        QVERIFY(listed(main, 2));
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(SqliteProgram::run(database, row), openRow);
        QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{ClosedCase, OpenCase}));
        QCOMPARE(QDir(run.appData() + QStringLiteral("/Temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        run.process.terminate();
        QVERIFY(TestSupport::waitForExit(run.process, 30000));
    }
};

QTEST_MAIN(TestCaseListProgram)
#include "tst_case_list_program.moc"
