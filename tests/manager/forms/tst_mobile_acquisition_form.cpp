// The mobile and screen acquisition form under an X server with openbox: the
// application windows offered are those that wmctrl lists for other processes,
// a region dragged with xdotool on the region selector reaches the capture
// target in physical pixels, a start the controller refuses leaves the form open
// with the same record, and the devices come from a fake adb. The X server's
// session type is unset, as a plain X server leaves it: capture is offered.

#include "tests/manager/forms/FormTestHost.h"
#include "tests/support/X11TestSupport.h"

#include "core/library/SessionVariables.h"
#include "core/records/Acquisition.h"
#include "shared/mirroring/AdbProcess.h"
#include "shared/mirroring/MirrorEnvironment.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>

#include <unistd.h>

namespace {

// Lists one ready device, one offline device and one that is not authorised.
const char FakeAdb[] = "#!/bin/sh\n"
                       "printf 'List of devices attached\\nR58M123ABC\\tdevice\\nemulator-5554\\toffline\\n"
                       "0123456789\\tunauthorized\\n\\n'\n";

// Waits at most ten seconds and does not look at the exit code. A program that cannot start gives
// an empty string, which callers that poll take as "nothing there yet" and ask again.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The tests share one host, one window manager and the terminals started in initTestCase; the form
// is opened anew by each test and closed in cleanup. Qt Test runs the private slots in the order
// they are declared, so a test that changes the terminals or the adb path has to put them back for
// those after it.
class TestMobileAcquisitionForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tools;
    FormTestHost m_host;
    TestSupport::WindowManager m_windowManager;
    // The processes have this object as parent; the list is what cleanupTestCase goes through to
    // end them. A test that deletes a terminal itself must take it out of the list first.
    QList<QProcess*> m_terminals;
    // Becomes null when the form is destroyed, which is how the tests and cleanup see that a
    // closed form is really gone.
    QPointer<QObject> m_form;

    QQuickItem* item(const QString& name) const { return m_host.item(name); }

    // The form's function returns a QVariant holding a QObject pointer; the cast gives null when
    // that object is not an Acquisition. The pointer is borrowed and ownership stays where it was.
    Acquisition* record() const
    {
        QVariant result;
        QMetaObject::invokeMethod(m_form, "getAcquisition", Q_RETURN_ARG(QVariant, result));
        return qobject_cast<Acquisition*>(result.value<QObject*>());
    }

    // True opens the form for recording this desktop, false for a mobile device. Returns once the
    // form reports itself opened, so that clicks do not meet a form still on its way in.
    void openForm(bool screen)
    {
        m_form =
            m_host.open(QStringLiteral("MobileAcquisitionForm.qml"), {{QStringLiteral("screenCaptureMode"), screen}});
        QVERIFY(m_form);
        QTRY_VERIFY(m_form->property("opened").toBool());
    }

    // Mode 0 offers the monitors, 1 a dragged region and 2 the windows. The choice is made on the
    // combo box, and the comparison proves that the form's own property follows it.
    void setRecordMode(int mode)
    {
        item("screenCaptureMode")->setProperty("currentIndex", mode);
        QCOMPARE(m_form->property("recordMode").toInt(), mode);
    }

    // (title, process id) of the windows that wmctrl lists for other processes.
    static QSet<QPair<QString, qint64>> listedWindows()
    {
        // Being a set, it ignores the stacking order, and two windows with the same title and
        // process count as one.
        QSet<QPair<QString, qint64>> windows;
        for (const QString& line : run(QStringLiteral("wmctrl"), {QStringLiteral("-lp")}).split('\n')) {
            // The columns are window id, desktop, process id, host and title, padded with a
            // varying number of spaces; skipping empty parts keeps the process id at index 2.
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Fewer than five parts means the empty piece after the last line break or a window
            // without a title. This test's own windows are dropped by process id.
            if (parts.size() < 5 || parts.at(2).toLongLong() == qint64(getpid()))
                continue;
            // Takes everything from the fifth column on, so a title with spaces stays whole:
            // "0x0120000d  0 4321 host Evidence notes" gives ("Evidence notes", 4321).
            windows.insert(
                {line.section(QLatin1Char(' '), 4, -1, QString::SectionSkipEmpty), parts.at(2).toLongLong()});
        }
        return windows;
    }

private slots:
    void initTestCase()
    {
        // A skip here skips the whole test class, before any file, process or window has been
        // made.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_tools.isValid());
        const QString adb = m_tools.filePath(QStringLiteral("adb"));
        QFile script(adb);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(FakeAdb);
        // Closing writes out the buffered text, so the script is complete before anything can run
        // it.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Set before the host starts, so that a lookup of adb made from then on finds the script
        // and not an adb installed on the machine.
        qputenv(mirror::environment::AdbPath, adb.toLocal8Bit());
        // A plain X server, as this test's, leaves the session type unset.
        qunsetenv("XDG_SESSION_TYPE");
        // The window manager comes before the terminals, because wmctrl reads the list of windows
        // that a window manager keeps on the root window.
        QVERIFY(m_windowManager.start());
        // Two windows of another program, open until the test ends them (sleep is
        // only what keeps each terminal up).
        for (const QString& title : {QStringLiteral("Evidence notes"), QStringLiteral("Suspect chat")}) {
            auto* terminal = new QProcess(this);
            terminal->start(QStringLiteral("xterm"), {QStringLiteral("-T"), title, QStringLiteral("-e"),
                                                      QStringLiteral("sleep"), QStringLiteral("600")});
            QVERIFY(terminal->waitForStarted());
            m_terminals.append(terminal);
        }
        // A started process has not yet shown its window. The condition runs wmctrl again on each
        // try, until both titles are listed.
        QTRY_VERIFY_WITH_TIMEOUT(listedWindows().size() >= 2, 60000);
        QVERIFY(m_host.start(QStringLiteral("screenform.test")));
    }

    void cleanupTestCase()
    {
        // Reverse order of the start: the host goes first, then the terminals, and the window
        // manager last, while no window of the test needs it any more.
        m_host.stop();
        for (QProcess* terminal : m_terminals) {
            terminal->kill();
            terminal->waitForFinished();
        }
        m_windowManager.stop();
    }

    // Runs after each test function, also after one that stopped at a failed check, so it cannot
    // assume in which state the form was left.
    void cleanup()
    {
        if (m_form) {
            // A test that ended between START and the controller's answer may leave this set; it
            // is cleared so that the form is closed as one that waits for nothing.
            m_form->setProperty("screenStartPending", false);
            QMetaObject::invokeMethod(m_form, "close");
            // Closing is not immediate. Waiting for the destruction keeps the old form from being
            // found by the next test's searches for items.
            QTRY_VERIFY(!m_form);
        }
    }

    void windowListFollowsTheWindowManager()
    {
        openForm(true);
        // The whole screen is chosen at once; windows must be picked.
        QCOMPARE(item("screenCaptureSource")->property("currentIndex").toInt(), 0);
        QVERIFY(item("startAcquisitionButton")->isEnabled());
        // Changing the mode replaces the list of sources. Windows get no default choice, so the
        // index falls to -1 and START goes off until one is picked.
        setRecordMode(2);
        QCOMPARE(item("screenCaptureSource")->property("currentIndex").toInt(), -1);
        QVERIFY(!item("startAcquisitionButton")->isEnabled());
        // The tool tip depends on hover, so the window is made active and the pointer first put in
        // a corner; moving onto the button is then a real entry.
        m_host.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_host.window()));
        QTest::mouseMove(m_host.window(), QPoint(1, 1));
        m_host.hover(item("startAcquisitionButton"));
        QTRY_VERIFY(m_host.popup(QStringLiteral("screenCaptureStartToolTip")));

        QSet<QPair<QString, qint64>> offered;
        for (const QVariant& source : m_form->property("captureSources").toList()) {
            const QVariantMap map = source.toMap();
            offered.insert({map.value("name").toString(), map.value("processId").toLongLong()});
            QCOMPARE(map.value("displayName").toString(),
                     map.value("processName").toString() + QStringLiteral(" - ") + map.value("name").toString());
            QVERIFY(map.value("recordable").toBool());
        }
        // Compared in both directions: a window missing from the form fails, and so does an extra
        // one, such as a window of this test's own process, which listedWindows leaves out.
        QCOMPARE(offered, listedWindows());

        item("screenCaptureSource")->setProperty("currentIndex", 0);
        QVERIFY(item("startAcquisitionButton")->isEnabled());
        // Back to the monitors.
        setRecordMode(0);
        // Process id 0 in the first entry shows that the window list was replaced, since the
        // windows offered before belonged to running processes.
        QCOMPARE(m_form->property("captureSources").toList().first().toMap().value("processId").toInt(), 0);
    }

    // A window that names no process (a Tk window has no _NET_WM_PID) is
    // listed by its title, marked, and cannot be chosen: the form says why
    // and START stays off. It was left out without a word.
    void windowWithoutItsProcessIsListedButNotChosen()
    {
        auto* terminal = new QProcess(this);
        terminal->start(QStringLiteral("xterm"),
                        {QStringLiteral("-T"), QStringLiteral("Tk notes"), QStringLiteral("-e"),
                         QStringLiteral("sleep"), QStringLiteral("600")});
        QVERIFY(terminal->waitForStarted());
        // Listed at once, so that cleanupTestCase still ends the terminal if a check below stops
        // this test before its last lines.
        m_terminals.append(terminal);
        QString id;
        // The assignment inside the condition keeps the id of the try that succeeded. The pattern
        // is anchored at both ends, so a longer title containing these words does not match.
        QTRY_VERIFY_WITH_TIMEOUT(
            !(id = run(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Tk notes$")})
                       .trimmed())
                 .isEmpty(),
            60000);
        // xdotool prints one id per line, and the first is used. The result 0 means that xprop ran
        // and succeeded; a program that cannot be started gives a negative number.
        QCOMPARE(QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-id"), id.section(QLatin1Char('\n'), 0, 0),
                                                             QStringLiteral("-remove"), QStringLiteral("_NET_WM_PID")}),
                 0);

        openForm(true);
        setRecordMode(2);
        int listed = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The list is refreshed on each try, because the removed property shows only in a
                // listing made afterwards. The lambda is called on the spot, and its index belongs
                // to the list of that last refresh.
                QMetaObject::invokeMethod(m_form, "refreshCaptureSources");
                const QVariantList sources = m_form->property("captureSources").toList();
                for (int i = 0; i < sources.size(); ++i) {
                    if (sources.at(i).toMap().value("name").toString() == QStringLiteral("Tk notes") &&
                        sources.at(i).toMap().value("processId").toInt() == 0)
                        listed = i;
                }
                return listed >= 0;
            }(),
            10000);
        const QVariantMap entry = m_form->property("captureSources").toList().at(listed).toMap();
        QCOMPARE(entry.value("recordable").toBool(), false);
        QQuickItem* note = m_form->findChild<QQuickItem*>(QStringLiteral("screenCaptureSourceUnrecordable"));
        // The note must exist from the start but stay hidden until an entry that cannot be
        // recorded is chosen.
        QVERIFY(note && !note->isVisible());
        item("screenCaptureSource")->setProperty("currentIndex", listed);
        QCOMPARE(item("screenCaptureSource")->property("displayText").toString(),
                 QStringLiteral("Tk notes (cannot be recorded)"));
        QVERIFY(note->isVisible());
        // The two escapes are Unicode's left-to-right isolate and its end; they keep the property
        // name in its own order inside right-to-left text.
        QVERIFY(note->property("text").toString().contains(QStringLiteral("\u2066_NET_WM_PID\u2069")));
        // The combo box has a valid index here, yet the form does not count it as a selected
        // source: START depends on the entry being recordable, not on the index alone.
        QVERIFY(!m_form->property("sourceSelected").toBool());
        QVERIFY(!item("startAcquisitionButton")->isEnabled());
        // Another window of the list can be chosen.
        item("screenCaptureSource")->setProperty("currentIndex", listed == 0 ? 1 : 0);
        QVERIFY(!note->isVisible());
        QVERIFY(item("startAcquisitionButton")->isEnabled());

        terminal->kill();
        terminal->waitForFinished();
        // Removed from the list before the delete, as cleanupTestCase would otherwise use a
        // destroyed process.
        m_terminals.removeAll(terminal);
        delete terminal;
    }

    void draggedRegionReachesTheTargetAndAFailedStartKeepsTheForm()
    {
        openForm(true);
        // The form's signal is declared in QML and has no C++ member to point to, so it is named
        // by its text signature.
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        setRecordMode(1);
        QVERIFY(!item("startAcquisitionButton")->isEnabled());
        QCOMPARE(item("screenSelectRegionButton")->property("text").toString(), QStringLiteral("Select region"));
        QVERIFY(m_host.click(item("screenSelectRegionButton")));
        QWindow* selector = nullptr;
        // Finds the selector as a child window of the form. It must be exposed before the drag, as
        // xdotool sends real pointer input to whatever is on the screen at that place.
        QTRY_VERIFY((selector = m_form->findChild<QWindow*>()) && selector->isExposed());
        const QPoint topLeft = selector->geometry().topLeft();
        // Unlike run, this tells success: xdotool has to finish within ten seconds with exit code
        // 0.
        const auto xdotool = [](const QStringList& arguments) {
            QProcess process;
            process.start(QStringLiteral("xdotool"), arguments);
            return process.waitForFinished(10000) && process.exitCode() == 0;
        };
        // The points are offsets from the selector's corner. Pressing at (40, 30) and ending at
        // (240, 130) gives a region 200 wide and 100 high; the stop at (100, 70) only makes the
        // drag move in steps and must not affect the result.
        QVERIFY(xdotool({"mousemove", QString::number(topLeft.x() + 40), QString::number(topLeft.y() + 30)}));
        QVERIFY(xdotool({"mousedown", "1"}));
        QVERIFY(xdotool({"mousemove", QString::number(topLeft.x() + 100), QString::number(topLeft.y() + 70)}));
        QVERIFY(xdotool({"mousemove", QString::number(topLeft.x() + 240), QString::number(topLeft.y() + 130)}));
        // While dragging: what to do, the rectangle's size in the screen's
        // pixels and the screen outside it dimmed.
        const qreal ratio = QGuiApplication::screens().first()->devicePixelRatio();
        QQuickItem* size = selector->findChild<QQuickItem*>(QStringLiteral("screenRegionSizeText"));
        QVERIFY(size);
        // Polled, as the pointer events arrive through the X server. With a pixel ratio of 1.5 the
        // text would read 300 × 150.
        QTRY_COMPARE(size->property("text").toString(),
                     QStringLiteral("\u2066%1 \u00d7 %2\u2069").arg(qRound(200 * ratio)).arg(qRound(100 * ratio)));
        QVERIFY(size->parentItem()->isVisible());
        QVERIFY(selector->findChild<QQuickItem*>(QStringLiteral("screenRegionDimming"))->isVisible());
        QQuickItem* hint = selector->findChild<QQuickItem*>(QStringLiteral("screenRegionHintText"));
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(hint->property("text").toString(),
                 QStringLiteral("Drag across the screen to mark the region. Escape cancels."));
        QVERIFY(xdotool({"mouseup", "1"}));
        // The form keeps the region in logical units, without the pixel ratio; the conversion to
        // physical pixels shows in the texts and in the capture target.
        QTRY_COMPARE(m_form->property("captureRegion").toRectF(), QRectF(40, 30, 200, 100));
        QTRY_VERIFY(!m_form->findChild<QWindow*>());
        QCOMPARE(item("screenSelectRegionButton")->property("text").toString(), QStringLiteral("Change region"));
        // The form names the region it will record.
        QQuickItem* chosen = item("screenRegionChosen");
        QVERIFY(chosen->isVisible());
        QCOMPARE(chosen->property("text").toString(),
                 QStringLiteral("Region: \u2066%1 \u00d7 %2\u2069 pixels, its top left corner at \u2066%3, %4\u2069 "
                                "on the screen")
                     .arg(qRound(200 * ratio))
                     .arg(qRound(100 * ratio))
                     .arg(qRound(40 * ratio))
                     .arg(qRound(30 * ratio)));

        QPointer<Acquisition> acquisition = record();
        // Kept as a value so that the record can be compared after the refusal by its identity as
        // well as by its address.
        const QString uid = acquisition->uid();
        bool reported = false;
        connect(m_host.controller(), &KalventController::screenAcquisitionStartupFinished, this,
                [&](Acquisition*, bool started, const QString&) { reported = !started; });
        // Stands in for the page that normally answers the form's signal. It is connected for this
        // one click and runs within it, which is why the refusal can be checked right afterwards
        // without waiting.
        QMetaObject::Connection start = connect(m_form, SIGNAL(onOk()), this, SLOT(startAsThePageDoes()));
        QVERIFY(m_host.click(item("startAcquisitionButton")));
        disconnect(start);
        QCOMPARE(ok.count(), 1);
        QVERIFY(reported);
        // The target holds the dragged region in the monitor's physical pixels.
        QProcessEnvironment described;
        // Each entry reads NAME=value. The second section runs from the first equals sign to the
        // end, so "A=b=c" gives the name A and the value "b=c".
        for (const QString& entry : acquisition->property("screenCaptureEnvironment").toStringList())
            described.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        // Left, top, width and height: at a pixel ratio of 1.5 the region becomes "60,45,300,150".
        QCOMPARE(described.value(QLatin1String(SessionVariables::ScreenCaptureRegion)), QStringLiteral("%1,%2,%3,%4")
                                                                                            .arg(qRound(40 * ratio))
                                                                                            .arg(qRound(30 * ratio))
                                                                                            .arg(qRound(200 * ratio))
                                                                                            .arg(qRound(100 * ratio)));
        // Refused without a selected case: the message in the open form's
        // place, then the form as it was left, the same record and both
        // buttons usable again.
        QObject* message = nullptr;
        QTRY_VERIFY((message = m_host.popup(QStringLiteral("confirmation"))));
        QCOMPARE(message->property("errorTitle").toString(), QStringLiteral("ACQUISITION COULD NOT START"));
        // The form is out of sight while the message shows but is not closed; it has to come back
        // by itself once the message goes.
        QCOMPARE(m_host.seenPopups(), QStringList{QStringLiteral("confirmation")});
        QMetaObject::invokeMethod(message, "close");
        QVERIFY(m_form && m_form->property("opened").toBool());
        QTRY_COMPARE(m_host.seenPopups(), QStringList{QStringLiteral("mobileAcquisitionForm")});
        QCOMPARE(record(), acquisition.data());
        QCOMPARE(record()->uid(), uid);
        QVERIFY(!m_form->property("screenStartPending").toBool());
        QVERIFY(item("startAcquisitionButton")->isEnabled());
        QVERIFY(item("screenCancelButton")->isEnabled());
        QCOMPARE(m_form->property("captureRegion").toRectF(), QRectF(40, 30, 200, 100));
    }

    void escapeKeepsThePreviousRegion()
    {
        openForm(true);
        setRecordMode(1);
        // Set directly, without a drag, to values that differ from the other test's region, so
        // that an emptied or replaced region would be noticed.
        m_form->setProperty("captureRegion", QRectF(5, 6, 70, 80));
        QVERIFY(m_host.click(item("screenSelectRegionButton")));
        QWindow* selector = nullptr;
        // A loaded machine may take seconds to show, activate and close the
        // selector; its Escape shortcut only answers once it is the focus window.
        QTRY_VERIFY_WITH_TIMEOUT((selector = m_form->findChild<QWindow*>()) && selector->isExposed(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(selector->isActive(), 20000);
        QTest::keyClick(selector, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->findChild<QWindow*>(), 20000);
        // Escape must close the selector without writing to the form; clearing the region would be
        // as wrong as changing it.
        QCOMPARE(m_form->property("captureRegion").toRectF(), QRectF(5, 6, 70, 80));
    }

    void devicesFromAdb()
    {
        openForm(false);
        QVERIFY(item("screenVideoCheck")->isEnabled());
        QVERIFY(item("screenVideoCheck")->property("checked").toBool());
        // No listing has been asked for yet, so START has no device to use and must say so while
        // the form stays open.
        QVERIFY(m_host.click(item("startAcquisitionButton")));
        QObject* message = nullptr;
        QTRY_VERIFY((message = m_host.popup(QStringLiteral("confirmation"))));
        QCOMPARE(message->property("errorDescription").toString(), QStringLiteral("Please select device!"));
        QMetaObject::invokeMethod(message, "close");
        QVERIFY(m_form->property("opened").toBool());

        QVERIFY(m_host.click(item("screenCaptureRefresh")));
        // The fake adb reports three devices, but the offline and the unauthorised one are not
        // offered, which leaves one.
        QTRY_COMPARE(item("screenCaptureSource")->property("count").toInt(), 1);
        QCOMPARE(item("screenCaptureSource")->property("currentText").toString(), QStringLiteral("R58M123ABC"));
        QSignalSpy ok(m_form, SIGNAL(onOk()));
        QPointer<Acquisition> acquisition = record();
        // With this object as parent the record no longer goes with the form, which closes after a
        // successful start; the test then owns it and deletes it at the end.
        acquisition->setParent(this);
        QVERIFY(m_host.click(item("startAcquisitionButton")));
        QCOMPARE(ok.count(), 1);
        QCOMPARE(acquisition->device(), QStringLiteral("R58M123ABC"));
        QCOMPARE(acquisition->type(), 1);
        // This desktop can be recorded: the video is offered, and on.
        QVERIFY(acquisition->doVideoRecording());
        auto* device = m_host.controller()->deviceManager()->device();
        QVERIFY(device);
        QCOMPARE(device->property("name").toString(), QStringLiteral("R58M123ABC"));
        QTRY_VERIFY(!m_form);
        delete acquisition;
    }

    // Without adb the form says so beside the device list, and START says it
    // instead of asking for a device.
    void missingAdbIsTold()
    {
        // Kept to put the fake adb back at the end of the test.
        const QByteArray fakeAdb = qgetenv(mirror::environment::AdbPath);
        const QString missing = m_tools.filePath(QStringLiteral("no-such-adb"));
        qputenv(mirror::environment::AdbPath, missing.toLocal8Bit());
        mirror::AdbProcess::setAdbPath(missing);
        // The variable is changed before the reset, so a lookup made after it meets the missing
        // path.
        AdbProcessImpl::resetAdbPath();
        openForm(false);
        QVERIFY(m_host.click(item("screenCaptureRefresh")));
        QQuickItem* note = item("mobileDeviceListError");
        QVERIFY(note);
        // No adb anywhere: the path named is the last one looked at.
        const QString told =
            QStringLiteral("adb was not found (%1). Install Android's adb to list and acquire devices.")
                .arg(AdbProcessImpl::getAdbPath());
        // States what the expected text rests on: the path finally looked at must not exist, so
        // this test needs a machine without an adb there.
        QVERIFY(!QFileInfo::exists(AdbProcessImpl::getAdbPath()));
        QTRY_COMPARE(note->property("text").toString(), told);
        QVERIFY(note->isVisible());
        QCOMPARE(item("screenCaptureSource")->property("count").toInt(), 0);
        QVERIFY(m_host.click(item("startAcquisitionButton")));
        QObject* message = nullptr;
        QTRY_VERIFY((message = m_host.popup(QStringLiteral("confirmation"))));
        QCOMPARE(message->property("errorDescription").toString(), told);
        QMetaObject::invokeMethod(message, "close");
        // The device label, cut by its fixed column, shows whole in a tool tip.
        QQuickItem* label = item("screenCaptureSourceLabel");
        m_host.hover(label);
        QObject* tip = m_form->findChild<QObject*>(QStringLiteral("screenCaptureSourceLabelToolTip"));
        QVERIFY(tip);
        // Whether the label is cut depends on the fonts, so the tool tip is compared with the
        // label's own state and not simply expected to show.
        QTRY_COMPARE(tip->property("visible").toBool(), label->property("truncated").toBool());
        QCOMPARE(tip->property("text").toString(), QStringLiteral("Compatible mobile device"));
        QTest::mouseMove(m_host.window(), QPoint(1, 1));

        // adb back: the listing runs and the note goes.
        qputenv(mirror::environment::AdbPath, fakeAdb);
        // Same order as above: first the variable, then the reset, then a refresh that lists the
        // devices again.
        AdbProcessImpl::resetAdbPath();
        QVERIFY(m_host.click(item("screenCaptureRefresh")));
        QTRY_COMPARE(item("screenCaptureSource")->property("count").toInt(), 1);
        QVERIFY(!note->isVisible());
    }

public slots:
    // A public slot, because Qt Test would run a private one as a test of its own. It hands the
    // controller the form's record in the QVariant that QML returned.
    void startAsThePageDoes()
    {
        QVariant acquisition;
        QMetaObject::invokeMethod(m_form, "getAcquisition", Q_RETURN_ARG(QVariant, acquisition));
        m_host.controller()->startScreenAcquisition(acquisition);
    }
};

// Supplies main with the application object. The generated file is included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMobileAcquisitionForm)
#include "tst_mobile_acquisition_form.moc"
