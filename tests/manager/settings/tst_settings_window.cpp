// The settings window opened from the real main window with the real controller
// and configuration: the General tab's language, data folder and time zone, the
// Report tab's saved preview, the domain rule editor and the page paste of the
// Expander tab, and the proxy editor through tinyproxy into the settings
// database.

#include "manager/control/KalventController.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/settings/Configuration.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/manager/common/ManagerWebEngineTest.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

// The trimmed standard output of a program.
QString settingsRun(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    // Whitespace at both ends is dropped, so the newline after a one-line sqlite3 answer does not
    // disturb a comparison with the expected row. The exit code is filled in through the pointer
    // when the caller passes one; the checks with cmp and jq rest on it rather than on the text.
    return QString::fromUtf8(ManagerTestHost::programOutput(program, arguments, exitCode)).trimmed();
}

} // namespace

// One home directory, host and configuration serve the whole class, while the settings window is
// opened anew by init() and closed by cleanup() around each test function. What a test stores
// therefore stays for the next one, which is why several put the language or the zone back. Qt
// Test runs the slots in declaration order, and the rule tests lean on that:
// saveTheDomainRenames() needs both seeded domains and deleteTheDomainAsksByName() then removes
// second.test. Clicks go through real window events, and results are read from files by outside
// programs as well as from the objects.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Declared after m_home, so it is destroyed before the directory that its files live in.
    ManagerTestHost::Controller m_host;
    // Borrowed from m_host.configuration, which owns it; set once in initTestCase().
    Configuration* m_configuration = nullptr;
    // Turns null by itself when the window object is destroyed. closeSettings() waits for exactly
    // that, and find() passes the null on as an empty first root.
    QPointer<QObject> m_settings;
    // The path that the replaced save chooser returns. A test sets it before it clicks the save
    // button.
    QString m_chosen;

    KalventController* controller() const { return m_host.controller.get(); }
    QObject* mainWindow() const { return m_host->mainWindowObject(); }
    // Null when the main window object is no QQuickWindow; initTestCase() checks this once, and
    // the other functions use the result without a check.
    QQuickWindow* quickWindow() const { return qobject_cast<QQuickWindow*>(mainWindow()); }

    // Objects of the views by name: those of the settings window first, then
    // the window's items and pop-ups (repeated and pop-up items have no object
    // parent in the view).
    QObject* find(const char* name) const
    {
        // The search starts at the topmost item, not at the content item itself, so that items
        // placed beside or above it in the visual tree are reached too.
        QQuickItem* root = quickWindow()->contentItem();
        while (root && root->parentItem())
            root = root->parentItem();
        // The order of the roots decides when a name occurs twice: a match in the settings window
        // comes before one elsewhere in the main window. With the settings closed the first root
        // is null, as in externalProxyDialog(), where the fields belong to another pop-up.
        return ManagerTestHost::findObject({m_settings.data(), root, mainWindow()}, QString::fromLatin1(name));
    }

    // The checks in here return from click() alone. After a failed click the calling test is
    // marked as failed but runs on to its own next check.
    void click(QObject* object)
    {
        // A null object, such as a name that find() did not meet, gives a null item here and ends
        // in the message below.
        auto* item = qobject_cast<QQuickItem*>(object);
        QVERIFY2(item, "no item to click");
        QVERIFY(item->isVisible() && item->isEnabled());
        // The centre in scene coordinates, which are those the window's mouse events use. An item
        // of 80 by 30 at (100, 200) is clicked at (140, 215).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The event goes to the window, not to the item, so a pop-up lying over the button would
        // receive it as it would from a user.
        QTest::mouseClick(quickWindow(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Through the Settings button of the main window's control panel.
    QObject* openSettings()
    {
        click(find("settingsButton"));
        // May be null, so callers that go on to use the window check it, as init() does.
        return ManagerTestHost::shownPopup(mainWindow(), QStringLiteral("appSettings"));
    }

    // Can be called at any time: with the window already gone it does nothing, which lets
    // cleanup() follow tests that closed it themselves.
    void closeSettings()
    {
        if (!m_settings)
            return;
        QMetaObject::invokeMethod(m_settings, "closeSettings");
        // Waits for the object to be destroyed, not just hidden. Otherwise the next find() could
        // return a field of the old window, since the names are the same in both.
        QTRY_VERIFY(m_settings.isNull());
    }

    static QUrl pastePage() { return QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("settings/paste.html"))); }

    // The Expander tab's web view once it has loaded its first page; null when it does not.
    QObject* expanderPage()
    {
        // The view is looked up after the tab was opened, and the page is then awaited for up to
        // 30 seconds.
        click(find("settingsTab2"));
        QObject* view = find("osintWebView");
        // The address is compared along with progress and loading state, since a progress of 100
        // alone would not tell which page has finished.
        if (!view || !QTest::qWaitFor(
                         [view] {
                             return view->property("url").toUrl() == pastePage() &&
                                    view->property("loadProgress").toInt() == 100 &&
                                    !view->property("loading").toBool();
                         },
                         30000))
            return nullptr;
        return view;
    }

    QString osintFile() const
    {
        // The rule file in the configuration directory: initTestCase() seeds it, and the jq checks
        // read it back after a save or a deletion.
        return Configuration::getConfigDir() + QLatin1Char('/') + FileSystemUtil::QXVOsintUserFileName;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Temporary files are directed into the test's own home, so they go away with it. The
        // directory has to exist before TMPDIR names it, and the variable is set before the host
        // is prepared.
        const QString temp = m_home.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temp));
        qputenv("TMPDIR", temp.toUtf8());
        ManagerTestHost::Setup setup;
        setup.startupPages = false;
        QVERIFY(ManagerTestHost::prepare(m_home.path(), QStringLiteral("settings.test"), setup));
        SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
        SystemVars::GetInstance()->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};
        // No look-up leaves the machine: the direct connection's look-up has no service.
        SystemVars::GetInstance()->ipLookupServices = {};
        // The rules are on disk before the controller is built. first.test, with the tag div and
        // the expression ^a$, is the entry that gets renamed later; second.test is the one that
        // gets deleted.
        QFile rules(osintFile());
        QVERIFY(rules.open(QIODevice::WriteOnly));
        rules.write(R"({"domains": [
            {"first.test": {"expander": {"generic": {"tag": "div", "regex": ["^a$"]}}, "keep": 1}},
            {"second.test": {"expander": {"generic": {"tag": "span", "regex": ["^b$"]}}}}]})");
        // QFile buffers its writes; closing brings the text to disk before anything else reads the
        // file.
        rules.close();

        // Session and configuration are in place before build(), and the data folder and zone are
        // set before the controller and its window exist.
        m_host.session = ManagerTestHost::newSession(QString());
        m_host.configuration = std::make_unique<Configuration>();
        m_configuration = m_host.configuration.get();
        m_configuration->setDataFolder(m_home.filePath(QStringLiteral("cases")));
        // A fixed zone gives the General tab a known start: pickedZoneUpdatesTheExample() expects
        // the first entry of the zone list.
        m_configuration->setDisplayTimeZone(QStringLiteral("UTC"));
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::Loaded));
        QVERIFY(quickWindow());
        // The width is part of a later check: the settings window is expected to be 1400 - 90 =
        // 1310 wide.
        quickWindow()->resize(1400, 900);
        quickWindow()->show();
        // Mouse and key events are sent from here on, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow(), 30000));
        // Stands in for the save dialog. m_chosen is read at the time of the call, not now, so
        // each test decides the target just before its click.
        KalventController::reportPreviewSaveChooser = [this](const QString&, const QString&, const QString&) {
            return m_chosen;
        };
    }

    void cleanupTestCase()
    {
        // The settings window is closed and its destruction awaited while the host that shows it
        // still exists.
        closeSettings();
        m_host.reset();
    }

    void init()
    {
        // Runs before each test function, and again for each row of a data-driven one. The start
        // address set below belongs to this window object and goes with it when the window closes.
        m_settings = openSettings();
        QVERIFY(m_settings);
        // The Expander tab starts at a page of the fixtures, not on the network.
        m_settings->setProperty("expanderStartUrl", pastePage().toString());
    }

    // Qt Test calls this after a failed test too, so a test that stops halfway does not leave its
    // window to the next. Tests that reopen the window at their end hand it over to this call.
    void cleanup() { closeSettings(); }

    // Only CLOSE closes the window; each opening starts on the General tab.
    void closesOnlyThroughItsButton()
    {
        QCOMPARE(m_settings->property("tabIndex").toInt(), 0);
        QCOMPARE(m_settings->property("width").toInt(), 1400 - 90);
        // Moves away from the first tab, so that the final check for tab 0 shows the new window
        // starting afresh and not just an index that never changed.
        m_settings->setProperty("tabIndex", 3);
        // Two common ways to dismiss a pop-up: the Escape key, and a press near the corner of the
        // main window, in the 90 pixels of width that the settings leave free.
        QTest::keyClick(quickWindow(), Qt::Key_Escape);
        QTest::mouseClick(quickWindow(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(m_settings->property("visible").toBool());
        click(find("settingsClose"));
        // The object has to be gone before the window is opened again; otherwise the last check
        // could look at the old one.
        QTRY_VERIFY(m_settings.isNull());
        m_settings = openSettings();
        QVERIFY(m_settings);
        QCOMPARE(m_settings->property("tabIndex").toInt(), 0);
    }

    // A stored language outside the list shows English and is kept until a pick.
    void languageOutsideTheList()
    {
        // The window opened by init() has already read the stored language, so it is closed first
        // and a new one is built on the unknown code.
        closeSettings();
        m_configuration->setLanguage(QStringLiteral("xx"));
        m_settings = openSettings();
        QObject* box = find("languageBox");
        QVERIFY(box);
        // Showing the fallback must not store it: the box reads English while the configuration
        // still holds xx.
        QCOMPARE(box->property("currentText").toString(), QStringLiteral("English"));
        QCOMPARE(m_configuration->language(), QStringLiteral("xx"));
        // Index 4, counted from 0, is Italiano: English, Español, العربية and हिन्दी come before
        // it. A change of the index counts as a pick and is stored at once.
        box->setProperty("currentIndex", 4);
        QCOMPARE(m_configuration->language(), QStringLiteral("it"));
        // A new window has nothing but the configuration to go by, so the name shown after
        // reopening proves that the pick was stored.
        closeSettings();
        m_settings = openSettings();
        QCOMPARE(find("languageBox")->property("currentText").toString(), QStringLiteral("Italiano"));
    }

    // Each language is listed by its own name, whatever the interface's.
    void languagesInTheirOwnNames()
    {
        QObject* box = find("languageBox");
        QVERIFY(box);
        QStringList names;
        // The names are read through the box's own textAt(), which gives the text as listed,
        // rather than from the model behind it.
        for (int index = 0; index < box->property("count").toInt(); ++index) {
            QString name;
            QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, name), Q_ARG(int, index));
            names.append(name);
        }
        // The order matters as much as the spelling: other tests pick index 4 for Italian and
        // expect the last index, 10, to be 中文.
        QCOMPARE(names, QStringList({"English", "Español", "العربية", "हिन्दी", "Italiano", "Deutsch", "Română",
                                     "Français", "Português", "Lietuvių", "中文"}));
    }

    // "Restart required" shows only while a language other than the running
    // one is chosen.
    void restartNoteOnlyAfterAChange()
    {
        closeSettings();
        // Makes the stored language equal to the running one, whatever earlier tests left behind,
        // so the note has to start hidden.
        m_configuration->setLanguage(m_configuration->startupLanguage());
        m_settings = openSettings();
        QObject* note = find("languageRestartNote");
        QObject* box = find("languageBox");
        QVERIFY(note && box);
        QVERIFY(!note->property("visible").toBool());
        const int running = box->property("currentIndex").toInt();
        // Some index other than the running one: 4 as a rule, or 5 when 4 is already running.
        box->setProperty("currentIndex", running == 4 ? 5 : 4);
        QVERIFY(note->property("visible").toBool());
        // Going back to the running language hides the note again and stores that language, so
        // nothing is left to undo for later tests.
        box->setProperty("currentIndex", running);
        QVERIFY(!note->property("visible").toBool());
        QCOMPARE(m_configuration->language(), m_configuration->startupLanguage());
    }

    // The open language list shows a scroll bar, and wheel turns over it bring
    // its last language into view, where a click picks it.
    void languageListScrollsByWheel()
    {
        auto* box = qobject_cast<QQuickItem*>(find("languageBox"));
        QVERIFY(box);
        click(box);
        // The list is a pop-up with its own content item, not a child of the box, so it is reached
        // through the box's property.
        QObject* popup = qvariant_cast<QObject*>(box->property("popup"));
        QVERIFY(popup);
        // Positions are measured and events sent into the list below, so its opening has to be
        // finished.
        QTRY_VERIFY(popup->property("opened").toBool());
        auto* list = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
        QVERIFY(list);
        // Eleven languages give 10 as the last index.
        const int last = list->property("count").toInt() - 1;
        QCOMPARE(last, 10);
        auto* scrollBar = list->findChild<QQuickItem*>(QStringLiteral("comboListScrollBar"));
        QVERIFY(scrollBar);
        QVERIFY(scrollBar->isVisible() && scrollBar->width() > 0 && scrollBar->opacity() > 0);

        // Tells whether the last row lies wholly within the visible part of the list. A list view
        // creates rows as they are needed, so itemAtIndex() may return null for a row far below;
        // that counts as not shown. Half a pixel is allowed for rounding: in a list 200 high, a
        // bottom edge at 200.4 passes and one at 201 does not.
        const auto lastRowShown = [&]() {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, last));
            if (!row)
                return false;
            const QRectF shown = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
            return shown.top() >= 0 && shown.bottom() <= list->height() + 0.5;
        };
        // Without this the test would pass on a list tall enough to show everything, where the
        // wheel has nothing to do.
        QVERIFY(!lastRowShown());
        const QPointF point = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        // At most six turns, ending as soon as the row is in view; the check after the loop fails
        // if six were not enough.
        for (int turn = 0; turn < 6 && !lastRowShown(); ++turn) {
            // An angle of -120 is one notch of a usual wheel, turned downwards. The pixel delta
            // stays empty, as with a mouse that reports notches alone.
            QWheelEvent wheel(point, quickWindow()->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // A flickable takes one turn per moment: each turn has a time of its own.
            wheel.setTimestamp(quint64(QDateTime::currentMSecsSinceEpoch()) + turn);
            QGuiApplication::sendEvent(quickWindow(), &wheel);
            // The list glides on after a turn. It has to rest before the row's position is
            // measured or the next turn is sent.
            QTRY_VERIFY(!list->property("moving").toBool());
        }
        QVERIFY(lastRowShown());
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, last));
        // lastRowShown() has just held, so the row exists and its centre can be clicked.
        click(row);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QCOMPARE(box->property("currentText").toString(), QStringLiteral("中文"));
        QCOMPARE(m_configuration->language(), QStringLiteral("zh"));
        // Puts the shared configuration back, so that later tests do not inherit Chinese as the
        // stored language.
        m_configuration->setLanguage(m_configuration->startupLanguage());
    }

    // A typed data folder is applied when editing ends, not at each keystroke.
    void typedDataFolderAppliedOnEnter()
    {
        const QString before = m_configuration->dataFolder();
        const QString typed = m_home.filePath(QStringLiteral("typed/cases"));
        // Taken before typing; its size is checked below to show that the listing does see entries
        // in this directory.
        const QStringList treeBefore = ManagerTestHost::listing(m_home.path());
        auto* field = qobject_cast<QQuickItem*>(find("dataFolderField"));
        QVERIFY(field);
        field->forceActiveFocus();
        // With the old path selected, the first typed character replaces it rather than being
        // added to it.
        QMetaObject::invokeMethod(field, "selectAll");
        for (const QChar c : typed)
            QTest::keyClick(quickWindow(), c.toLatin1());
        QCOMPARE(field->property("text").toString(), typed);
        QCOMPARE(m_configuration->dataFolder(), before);
        // Nothing may have been created yet, neither the final folder nor one for a half-typed
        // path.
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("typed"))));
        // Matches typed as a whole path component: typed/cases and tmp/typed match, retyped does
        // not.
        QCOMPARE(ManagerTestHost::listing(m_home.path()).filter(QRegularExpression(QStringLiteral("(^|/)typed(/|$)"))),
                 QStringList());
        QVERIFY(treeBefore.size() > 0);

        QTest::keyClick(quickWindow(), Qt::Key_Return);
        QCOMPARE(m_configuration->dataFolder(), typed);
        // The setting has changed as soon as Return is handled, but the folder itself may appear
        // later, so it is awaited.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(typed).isDir(), 20000);
        // The path one keystroke short of the end. It would exist if the text had been applied
        // while it was being typed.
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("typed/case"))));
        // The stored value was read back from the settings file.
        QVERIFY(settingsRun(QStringLiteral("cat"), {ManagerTestHost::settingsPath()}).contains(typed));
    }

    // Picking a zone updates the example at once, not at the next tick.
    void pickedZoneUpdatesTheExample()
    {
        QObject* box = find("displayTimeZoneComboBox");
        QVERIFY(box);
        QCOMPARE(box->property("currentIndex").toInt(), 0);
        const QVariantList zones = box->property("model").toList();
        // Stays -1 when the zone is not in the list, which then fails the check for an index above
        // 1.
        int rome = -1;
        for (int i = 0; i < zones.size(); ++i)
            if (zones.at(i).toMap().value(QStringLiteral("id")).toString() == QLatin1String("Europe/Rome"))
                rome = i;
        // The first two entries are special: 0 is UTC and 1 is the system's zone, so a named zone
        // has to come after them.
        QVERIFY(rome > 1);
        QVERIFY(zones.at(rome).toMap().value(QStringLiteral("name")).toString().endsWith(QLatin1String(") Rome")));
        QObject* example = find("displayTimeExample");
        const QString utcExample = example->property("text").toString();
        QVERIFY(utcExample.startsWith(QLatin1String("Example: ")));

        // Emits the signal that a user's pick emits. The example is read right after it, without
        // waiting, so the update has to happen within this call.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, rome));
        // The moment stands in its own direction after the label, its zone once.
        const QString isolated = example->property("text").toString();
        QVERIFY2(isolated.contains(QChar(0x2066)), qPrintable(isolated));
        // The invisible direction marks are taken out, so that the text can be compared with a
        // plain string.
        const QString shown = DisplayText::withoutIsolates(isolated);
        QVERIFY2(shown.endsWith(QLatin1String(" Europe/Rome")) && shown.count(QLatin1String("Rome")) == 1,
                 qPrintable(shown));
        QCOMPARE(m_configuration->displayTimeZone(), QStringLiteral("Europe/Rome"));
        QCOMPARE(box->property("currentIndex").toInt(), rome);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The second may change between the pick and this line, so two texts are accepted. If the
        // example was made at 12:00:00.9 and now is 12:00:01.1, the text for one second earlier is
        // the one that matches.
        const QStringList expected = {QStringLiteral("Example: ") + m_configuration->formatDisplayTime(now.addSecs(-1)),
                                      QStringLiteral("Example: ") + m_configuration->formatDisplayTime(now)};
        QVERIFY2(expected.contains(shown), qPrintable(shown));
        QVERIFY(shown != utcExample);
        // Back to the zone set in initTestCase(), as the configuration is shared.
        m_configuration->setDisplayTimeZone(QStringLiteral("UTC"));
    }

    // The Report tab renders the sample; the copy saved by the page's own
    // button (the engine's viewer has no download of its own) is that sample.
    void savedPreviewEqualsTheSample()
    {
        click(find("settingsTab1"));
        QObject* editor = find("reportCustomization");
        QVERIFY(editor);
        QString url;
        // The assignment inside the check keeps the last value read, so url holds the address that
        // passed. value(0) gives an empty string while the list is still empty, which makes the
        // check try again.
        QTRY_VERIFY((url = editor->property("previewUrls").toStringList().value(0)).startsWith("file:"));
        QObject* view = find("reportPdfPreview");
        QVERIFY(view);
        // Having an address is not yet having a picture: this waits until the view reports that
        // this very file was shown.
        QTRY_COMPARE_WITH_TIMEOUT(view->property("successfulPreviewUrl").toString(), url, 30000);

        m_chosen = m_home.filePath(QStringLiteral("saved-preview.pdf"));
        QObject* save = find("reportPreviewSave");
        QVERIFY(save);
        QTRY_VERIFY(save->property("enabled").toBool());
        click(save);
        // Read directly after the click, as is the saved file below, so the saving has to finish
        // within the click.
        QCOMPARE(editor->property("error").toString(), QString());
        // Starts at -1, so a code that was not filled in cannot pass for success.
        int code = -1;
        // cmp returns 0 only for files that are equal byte for byte.
        settingsRun(QStringLiteral("cmp"), {QUrl(url).toLocalFile(), m_chosen}, &code);
        QCOMPARE(code, 0);
        // Beyond being equal, the copy has to open as a PDF.
        settingsRun(QStringLiteral("pdfinfo"), {m_chosen}, &code);
        QCOMPARE(code, 0);

        // A URL that is not the shown preview is refused without a dialog.
        m_chosen = m_home.filePath(QStringLiteral("other.pdf"));
        QMetaObject::invokeMethod(editor, "savePreview",
                                  Q_ARG(QVariant, QUrl::fromLocalFile(m_home.filePath("x.pdf")).toString()));
        QVERIFY(!QFileInfo::exists(m_chosen));
    }

    // "Save the Domain" with a changed name renames: one entry, at the end.
    void saveTheDomainRenames()
    {
        click(find("settingsTab2"));
        OsintEdit* rules = m_host->osintEdit();
        // Choosing the active domain fills the editor from its rule, which the two checks below
        // confirm before anything is changed.
        rules->setActiveDomain(QStringLiteral("first.test"));
        QObject* editor = find("osintEditor");
        QCOMPARE(editor->property("domainName").toString(), QStringLiteral("first.test"));
        QCOMPARE(editor->property("tag").toString(), QStringLiteral("div"));
        editor->setProperty("domainName", QStringLiteral("renamed.test"));
        click(find("osintSave"));
        // The renamed rule moves behind second.test rather than keeping its first place.
        QCOMPARE(rules->domains(), QStringList({QStringLiteral("second.test"), QStringLiteral("renamed.test")}));
        int code = -1;
        // With -e, jq turns the result into its exit code: 0 for true, 1 for false. The expression
        // asks for two entries, a last one holding just the new name, no entry with the old name,
        // and the expression ^a$ carried over from the old rule.
        settingsRun(QStringLiteral("jq"),
                    {QStringLiteral("-e"),
                     QStringLiteral(".domains | length == 2 and (.[-1] | keys == [\"renamed.test\"]) and "
                                    "([.[] | select(has(\"first.test\"))] | length == 0) and "
                                    "(.[-1][\"renamed.test\"].expander.generic.regex == [\"^a$\"])"),
                     osintFile()},
                    &code);
        QCOMPARE(code, 0);

        // The host of a full address; nothing usable leaves the field as it was.
        const QList<QPair<QString, QString>> addresses = {
            {QStringLiteral("https://user:pw@Shop.example:8443/a/b?q=1#top"), QStringLiteral("Shop.example")},
            {QStringLiteral("shop.example:80"), QStringLiteral("shop.example")},
            {QStringLiteral("   "), QStringLiteral("shop.example")},
            {QStringLiteral("https://"), QStringLiteral("shop.example")}};
        // The rows build on one another. The second leaves shop.example in the field, and the last
        // two, which contain no host, are expected to leave it there. The first row drops user,
        // port, path, query and fragment and keeps the capital S.
        for (const auto& [address, host] : addresses) {
            QMetaObject::invokeMethod(editor, "setDomainFromUrl", Q_ARG(QVariant, address));
            QCOMPARE(editor->property("domainName").toString(), host);
        }
    }

    // In a longer language the tester's RUN and the tabs' titles stand whole
    // (German "AUSFÜHREN", French "Règles de dépliage" was "Règles de dépli…").
    void longerLanguagesStandWhole_data()
    {
        // An empty run or expander text means that the row does not compare that wording; the
        // checks for cut-off text run for each row all the same.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("expander");
        QTest::newRow("German") << "de"
                                << "AUSFÜHREN"
                                << "";
        QTest::newRow("French") << "fr"
                                << ""
                                << "Règles de dépliage";
    }

    void longerLanguagesStandWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, run);
        QFETCH(QString, expander);
        // The window is closed before the language changes and opened after it, so its texts and
        // widths are made under the new language.
        closeSettings();
        const ManagerTestHost::InterfaceLanguage shown(m_host.engine.get(), language);
        QVERIFY(shown.loaded());
        m_settings = openSettings();
        click(find("settingsTab2"));
        // A text is whole when it was not shortened and its content is no wider than its item,
        // give or take half a pixel: 100.4 in a width of 100 passes, 101 does not.
        const auto whole = [](QQuickItem* control) {
            auto* text = qvariant_cast<QQuickItem*>(control->property("contentItem"));
            return text && !text->property("truncated").toBool() &&
                   text->property("contentWidth").toReal() <= text->width() + 0.5;
        };
        auto* runButton = qobject_cast<QQuickItem*>(find("expanderRun"));
        QVERIFY(runButton);
        if (!run.isEmpty())
            QTRY_COMPARE(runButton->property("text").toString(), run);
        // Tried repeatedly, since the layout may need a moment to settle after the new texts
        // arrive.
        QTRY_VERIFY(whole(runButton));
        auto* expanderTab = qobject_cast<QQuickItem*>(find("settingsTab2"));
        if (!expander.isEmpty())
            QTRY_COMPARE(expanderTab->property("text").toString(), expander);
        // The four tabs are measured in both languages, since one long title may take room from
        // its neighbours.
        for (const char* name : {"settingsTab0", "settingsTab1", "settingsTab2", "settingsTab3"}) {
            auto* tab = qobject_cast<QQuickItem*>(find(name));
            QVERIFY2(tab, name);
            QTRY_VERIFY2(whole(tab), qPrintable(tab->property("text").toString()));
        }
        closeSettings();
        m_settings = openSettings();
    }

    // RUN says what the run did under the page: here, with no expander script
    // in the domain settings, that it gave no answer (it said nothing).
    void runSaysWhatItDid()
    {
        QObject* view = expanderPage();
        QVERIFY(view);
        auto* outcome = qobject_cast<QQuickItem*>(find("expanderOutcome"));
        QVERIFY(outcome);
        // Hidden before the run, so its appearance below can be put down to the click.
        QVERIFY(!outcome->isVisible());
        click(find("expanderRun"));
        QTRY_VERIFY_WITH_TIMEOUT(outcome->isVisible(), 20000);
        QCOMPARE(outcome->property("text").toString(),
                 QStringLiteral("The rule gave no answer: the expander script of the domain settings is missing or "
                                "failed."));
    }

    // DELETE asks before it removes a domain's rule, naming the domain, and
    // takes Return as its OK; without a chosen domain there is nothing to delete.
    void deleteTheDomainAsksByName()
    {
        click(find("settingsTab2"));
        OsintEdit* rules = m_host->osintEdit();
        // An empty name means that no domain is chosen; the button has to follow this by being
        // disabled.
        rules->setActiveDomain(QString());
        QTRY_VERIFY(!qobject_cast<QQuickItem*>(find("osintDelete"))->isEnabled());
        // Still present at this point: the rename test before it changed first.test and left this
        // one alone.
        rules->setActiveDomain(QStringLiteral("second.test"));
        click(find("osintDelete"));
        QObject* question = nullptr;
        // The question may take a moment to open. The assignment inside the check keeps the pop-up
        // for the comparison of its text.
        QTRY_VERIFY((question = ManagerTestHost::shownPopup(mainWindow(), QStringLiteral("confirmation2"))));
        QCOMPARE(DisplayText::withoutIsolates(question->property("confirmationText").toString()),
                 QStringLiteral("Delete the expander rule of the domain \"second.test\"?"));
        // While the question is open the rule is still there; it goes with the answer, not with
        // the click.
        QVERIFY(rules->domains().contains(QStringLiteral("second.test")));
        QTest::keyClick(quickWindow(), Qt::Key_Return);
        QTRY_VERIFY(!ManagerTestHost::shownPopup(mainWindow(), QStringLiteral("confirmation2")));
        QVERIFY(!rules->domains().contains(QStringLiteral("second.test")));
        int code = -1;
        // The list in memory was checked above; this asks the same of the file, where no entry may
        // carry the name any more.
        settingsRun(QStringLiteral("jq"),
                    {QStringLiteral("-e"), QStringLiteral("[.domains[] | select(has(\"second.test\"))] | length == 0"),
                     osintFile()},
                    &code);
        QCOMPARE(code, 0);
    }

    // Paste replaces the field's selection with the clipboard text as a paste would.
    void pasteReachesThePageAsAPaste()
    {
        QObject* view = expanderPage();
        QVERIFY(view);
        QCOMPARE(find("expanderAddress")->property("text").toString(), view->property("url").toUrl().toString());
        // Quotes and a closing tag would be altered or lost if the text were set into script or
        // markup without escaping, so they show whether it arrives as plain text.
        m_host->copyToClipboard(QStringLiteral("X\"'</p>"));
        // The point at which the context menu would have been opened; the paste goes to what lies
        // there in the page.
        m_settings->setProperty("expanderContextPasteX", 60);
        m_settings->setProperty("expanderContextPasteY", 35);
        QMetaObject::invokeMethod(view, "pasteClipboardAtContextPoint");
        // The page reports what its input handler saw through its title.
        QString seen;
        // Scripts run asynchronously and give nothing back here, so the title is asked for and
        // read again, up to 50 times 200 ms, or 10 seconds. A list without entries reads [] and
        // does not start with [{, so the loop goes on until an input was recorded.
        for (int attempt = 0; attempt < 50 && !seen.startsWith(QLatin1String("[{")); ++attempt) {
            QMetaObject::invokeMethod(view, "runJavaScript",
                                      Q_ARG(QString, "document.title = JSON.stringify(window.seenInputs)"));
            QTest::qWait(200);
            seen = view->property("title").toString();
        }
        QVERIFY2(seen.startsWith(QLatin1String("[{")), qPrintable(seen));
        const QJsonArray inputs = QJsonDocument::fromJson(seen.toUtf8()).array();
        // One input event for the whole text: characters sent one by one, or a paste done twice,
        // would give more.
        QCOMPARE(inputs.size(), 1);
        const QJsonObject input = inputs.at(0).toObject();
        QCOMPARE(input.value("type").toString(), QStringLiteral("insertFromPaste"));
        QCOMPARE(input.value("data").toString(), QStringLiteral("X\"'</p>"));
        // The value of the field afterwards: the a in front was not part of the selection and
        // stays, while the selected text gave way to the clipboard's.
        QCOMPARE(input.value("value").toString(), QStringLiteral("aX\"'</p>"));
    }

    // "system" selects the second entry; re-picking the selected entry applies
    // the selection once and stores nothing.
    void timeZoneSelection()
    {
        // Set through the configuration while the window is open, so the box has to follow a
        // change it did not make itself.
        m_configuration->setDisplayTimeZone(QStringLiteral("system"));
        QObject* box = find("displayTimeZoneComboBox");
        QCOMPARE(box->property("currentIndex").toInt(), 1);
        // The whole settings file as it stands, to be compared after the repeated pick.
        const QByteArray before = settingsRun(QStringLiteral("cat"), {ManagerTestHost::settingsPath()}).toUtf8();
        // The signal is looked up by its text, since box is known here as a plain QObject with no
        // C++ member to point to.
        QSignalSpy applied(box, SIGNAL(selectionApplied()));
        QSignalSpy stored(m_configuration, &Configuration::displayTimeZoneChanged);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 1));
        // The two counts differ on purpose: the box reports the selection as applied, yet the
        // configuration sees no change and writes nothing.
        QCOMPARE(applied.count(), 1);
        QCOMPARE(stored.count(), 0);
        QCOMPARE(settingsRun(QStringLiteral("cat"), {ManagerTestHost::settingsPath()}).toUtf8(), before);
        // Out of range picks nothing.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 100000));
        // Still 1 from the pick before, so the index 100000 was ignored.
        QCOMPARE(applied.count(), 1);
        m_configuration->setDisplayTimeZone(QStringLiteral("UTC"));
        QCOMPARE(box->property("currentIndex").toInt(), 0);
    }

    // Drafts render only on demand and reach the settings when the window closes,
    // both categories, whatever is current.
    void reportDraftsAndRendering()
    {
        click(find("settingsTab1"));
        QObject* editor = find("reportCustomization");
        QString first;
        // The first category is rendered when the tab opens; the second has no preview until it is
        // chosen.
        QTRY_VERIFY(!(first = editor->property("previewUrls").toStringList().value(0)).isEmpty());
        QVERIFY(editor->property("previewUrls").toStringList().value(1).isEmpty());

        // Unticked, the fields take no input and the editor says why.
        auto* title = qobject_cast<QQuickItem*>(find("reportBrandingTitle"));
        QObject* hint = find("reportBrandingHint");
        QVERIFY(hint && hint->property("visible").toBool());
        QCOMPARE(hint->property("text").toString(), QStringLiteral("Tick \"Custom Report Image\" to give the report "
                                                                   "header an image, a title and a subtitle of your "
                                                                   "own."));
        QVERIFY(!title->isEnabled());
        click(find("reportBrandingEnabled"));
        // Ticking the box changes the editor's draft at once; the stored settings are looked at
        // further down.
        QVERIFY(editor->property("profile").toMap().value("enabled").toBool());
        QVERIFY(!hint->property("visible").toBool());
        QVERIFY(title->isEnabled());
        title->forceActiveFocus();
        for (const char c : QByteArray("Lab 7"))
            QTest::keyClick(quickWindow(), c);
        QCOMPARE(editor->property("profile").toMap().value("title").toString(), QStringLiteral("Lab 7"));
        // Typing renders nothing; the refresh button renders the draft.
        QCOMPARE(editor->property("previewUrls").toStringList().value(0), first);
        click(find("reportPreviewRefresh"));
        // Read without waiting, so the refresh has to render within the click. A new address, not
        // just an equal one, shows that a new file was made.
        const QString second = editor->property("previewUrls").toStringList().value(0);
        QVERIFY(!second.isEmpty() && second != first);
        // The dash makes pdftotext write to standard output, so the typed title can be looked for
        // in the text of the rendered file.
        QVERIFY(settingsRun(QStringLiteral("pdftotext"), {QUrl(second).toLocalFile(), QStringLiteral("-")})
                    .contains(QLatin1String("Lab 7")));
        // The settings hold nothing before closing.
        QCOMPARE(m_configuration->reportCustomization(0).value("title").toString(), QString());

        // Choosing the second category for the first time renders it.
        click(find("reportCategory1"));
        QString evidence;
        QTRY_VERIFY(!(evidence = editor->property("previewUrls").toStringList().value(1)).isEmpty());
        // Returning to the first category shows the preview it already had, under the same
        // address, with no new rendering.
        click(find("reportCategory0"));
        QCOMPARE(editor->property("previewUrls").toStringList().value(0), second);
        click(find("reportCategory1"));
        // The tick belongs to a category, so the second needs its own before its subtitle accepts
        // a key.
        click(find("reportBrandingEnabled"));
        qobject_cast<QQuickItem*>(find("reportBrandingSubtitle"))->forceActiveFocus();
        QTest::keyClick(quickWindow(), 'E');

        // Closing is what stores the drafts. The second category is the current one here, so the
        // first shows that the other draft is written as well.
        closeSettings();
        QCOMPARE(m_configuration->reportCustomization(0).value("title").toString(), QStringLiteral("Lab 7"));
        QVERIFY(m_configuration->reportCustomization(0).value("enabled").toBool());
        QCOMPARE(m_configuration->reportCustomization(1).value("subtitle").toString(), QStringLiteral("E"));
        // The samples went with the session.
        QTRY_VERIFY(!QFileInfo::exists(QUrl(second).toLocalFile()));
        // No separate wait is needed in this order: the check before it already waited for the
        // removal of the first sample.
        QVERIFY(!QFileInfo::exists(QUrl(evidence).toLocalFile()));

        // Switched off, the header keeps its texts.
        m_settings = openSettings();
        click(find("settingsTab1"));
        // The stored state was on, so this click turns it off.
        click(find("reportBrandingEnabled"));
        closeSettings();
        QVERIFY(!m_configuration->reportCustomization(0).value("enabled").toBool());
        QCOMPARE(m_configuration->reportCustomization(0).value("title").toString(), QStringLiteral("Lab 7"));
        m_settings = openSettings();
    }

    // Accepted elements add one expression a line; the action panel stays inside
    // the view and a disabled Paste only closes it.
    void acceptedElementsAndTheActionPanel()
    {
        click(find("settingsTab2"));
        QObject* view = find("osintWebView");
        // The selection and paste steps below work on the loaded page, so they wait for the
        // fixture's address and for full progress.
        QTRY_VERIFY_WITH_TIMEOUT(
            view->property("url").toUrl() == pastePage() && view->property("loadProgress").toInt() == 100, 30000);
        QObject* editor = find("osintEditor");
        // With no domain chosen the editor starts empty, so the expressions counted below come
        // from the picks alone.
        m_host->osintEdit()->setActiveDomain(QString());
        QObject* description = find("expanderDescription");
        const QStringList picks = {R"({"tag":"P","regex":"^one$"})", R"({"tag":"DIV","regex":"^two/2$"})",
                                   R"({"tag":"SPAN","regex":"^three$"})"};
        for (const QString& pick : picks) {
            // The description holds the picked element as JSON; filling it in and accepting does
            // what a pick in the page would lead to.
            description->setProperty("text", pick);
            QMetaObject::invokeMethod(view, "acceptExpanderSelection");
        }
        // Expressions gather, one a line and in the order of the picks, whereas the tag is
        // replaced each time, so the last pick, SPAN, remains.
        QCOMPARE(editor->property("rgx").toString(), QStringLiteral("^one$\n^two/2$\n^three$"));
        QCOMPARE(editor->property("tag").toString(), QStringLiteral("SPAN"));
        // A file page has no host: the domain field keeps its text.
        QCOMPARE(editor->property("domainName").toString(), QString());

        auto* panel = qobject_cast<QQuickItem*>(find("expanderContextAction"));
        auto* viewItem = qobject_cast<QQuickItem*>(view);
        // A point far outside the view, in an editable field but with no edit flags set, so that
        // pasting is not offered.
        const QVariantMap farCorner{{"x", 5000}, {"y", 5000}, {"isContentEditable", true}, {"editFlags", 0}};
        QMetaObject::invokeMethod(view, "showAcceptAction", Q_ARG(QVariant, farCorner));
        QVERIFY(panel->isVisible());
        // The panel is held 4 pixels from the right and lower edges: in a view 800 wide, a panel
        // 100 wide is placed at 800 - 100 - 4 = 696.
        QCOMPARE(panel->x(), viewItem->width() - panel->width() - 4);
        QCOMPARE(panel->y(), viewItem->height() - panel->height() - 4);
        QVERIFY(!m_settings->property("expanderContextPasteEnabled").toBool());
        // Asks the window which action lies at a point of the panel. The point is given in the
        // panel's own coordinates and mapped to the window's content item, which is what the
        // function expects.
        const auto at = [&](qreal x, qreal y) {
            QObject* content = m_settings->property("contentItem").value<QObject*>();
            const QPointF point = panel->mapToItem(qobject_cast<QQuickItem*>(content), QPointF(x, y));
            QVariant result;
            QMetaObject::invokeMethod(m_settings, "expanderContextActionAt", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, point));
            return result.toString();
        };
        // The border between the two actions lies at a height of 24: 23 still accepts, 24 pastes.
        // The far corner belongs to the panel, and a point to the left of it gives an empty name.
        QCOMPARE(at(0, 0), QStringLiteral("accept"));
        QCOMPARE(at(50, 23), QStringLiteral("accept"));
        QCOMPARE(at(50, 24), QStringLiteral("paste"));
        QCOMPARE(at(panel->width(), panel->height()), QStringLiteral("paste"));
        QCOMPARE(at(-1, 10), QString());
        // Paste disabled: a press on it closes the panel and inserts nothing.
        m_host->copyToClipboard(QStringLiteral("nothing"));
        // A height of 40 is below the border at 24, so this presses the paste entry.
        const QPointF paste = panel->mapToScene(QPointF(50, 40));
        QTest::mouseClick(quickWindow(), Qt::LeftButton, {}, paste.toPoint());
        QVERIFY(!panel->isVisible());
        // An insertion would reach the page with some delay. Counting at once could miss it and
        // report 0 too early.
        QTest::qWait(300);
        QMetaObject::invokeMethod(view, "runJavaScript",
                                  Q_ARG(QString, "document.title = String(window.seenInputs.length)"));
        QTRY_COMPARE(view->property("title").toString(), QStringLiteral("0"));
        // Leaving the tab hides an open panel.
        const QVariantMap nearOrigin{{"x", 10}, {"y", 10}};
        // The panel is open again when the tab is left; without this the last check would hold
        // trivially.
        QMetaObject::invokeMethod(view, "showAcceptAction", Q_ARG(QVariant, nearOrigin));
        QVERIFY(panel->isVisible());
        click(find("settingsTab0"));
        QVERIFY(!panel->isVisible());
    }

    // The configuration's own proxy: edits reach the record at once and the file
    // only through "USE THIS PROXY", an enabled proxy only after a passed test.
    void externalProxyDialog()
    {
        if (!ManagerTestHost::fixtureHostMapped())
            QSKIP("the fixture host name is not mapped to 127.0.0.1");
        // The settings window is not part of this test; with it closed, find() looks in the main
        // window and its pop-ups alone.
        closeSettings();
        QString error;
        ManagerTestHost::ProxiedLookup lookup;
        QVERIFY2(lookup.start("{\"ip\":\"192.0.2.9\",\"ciso2\":\"FR\"}", &error), qPrintable(error));
        // Refers to a member of lookup, so it is valid as long as lookup is.
        const LoopbackProxy& tinyproxy = lookup.proxy;
        m_host->clearProxy();
        // The live record of the configuration. Typing in the dialog changes it directly, and
        // changing it here shows in the dialog's fields.
        Proxy* record = m_configuration->proxy.data();
        // Created by the main window as its other pop-ups are.
        const auto openDialog = [&]() -> QObject* {
            QVariant created;
            QMetaObject::invokeMethod(mainWindow(), "createPopup", Q_RETURN_ARG(QVariant, created),
                                      Q_ARG(QVariant, QStringLiteral("Proxy.qml")), Q_ARG(QVariant, QVariantMap()));
            QObject* dialog = created.value<QObject*>();
            if (dialog)
                QMetaObject::invokeMethod(dialog, "open");
            return dialog;
        };
        // Reads the settings file anew at each call, so it shows what was stored and not what the
        // record holds. A missing key gives an empty object.
        const auto fileProxy = [&] {
            QFile file(ManagerTestHost::settingsPath());
            file.open(QIODevice::ReadOnly);
            return QJsonDocument::fromJson(file.readAll())
                .object()
                .value("configuration")
                .toObject()
                .value("proxy")
                .toObject();
        };

        QPointer<QObject> dialog = openDialog();
        QVERIFY(dialog);
        auto* ipField = qobject_cast<QQuickItem*>(find("externalProxyIp"));
        QTRY_VERIFY(ipField && ipField->isVisible());
        ipField->forceActiveFocus();
        for (const char c : QByteArray("127.0.0.1"))
            QTest::keyClick(quickWindow(), c);
        QCOMPARE(record->ip(), QStringLiteral("127.0.0.1"));
        click(find("externalProxyCancel"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(fileProxy().value("ip").toString() != QLatin1String("127.0.0.1"));
        // The next dialog uses the same object names, so the old one is deleted before find()
        // looks for them again.
        delete dialog;

        // Enabled and not tested: tested first, saved once it passed.
        dialog = openDialog();
        QTRY_VERIFY((ipField = qobject_cast<QQuickItem*>(find("externalProxyIp"))) && ipField->isVisible());
        // Set on the record instead of typed; the two checks below show that the open dialog
        // follows.
        record->setPort(QString::number(tinyproxy.port()));
        record->setType(QStringLiteral("HTTP"));
        QCOMPARE(find("externalProxyPort")->property("text").toString(), QString::number(tinyproxy.port()));
        QCOMPARE(find("externalProxyType")->property("currentText").toString(), QStringLiteral("HTTP"));
        click(find("externalProxyEnabled"));
        click(find("externalProxyUse"));
        // The dialog stays open while the test runs: okPressed remembers the request, the status
        // is -2 and the button is disabled against a second press.
        QVERIFY(dialog->property("visible").toBool());
        QVERIFY(dialog->property("okPressed").toBool());
        QCOMPARE(m_host->connectionStatus(), -2);
        QVERIFY(!find("externalProxyUse")->property("enabled").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 20000);
        // A status of 1 means that the test passed, which is what let the dialog save and close.
        QCOMPARE(m_host->connectionStatus(), 1);
        const QJsonObject saved = fileProxy();
        QVERIFY(saved.value("enabled").toBool());
        QCOMPARE(saved.value("ip").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(saved.value("port").toString(), QString::number(tinyproxy.port()));
        // The answer alone would not prove the route; this confirms that the request went through
        // the proxy.
        QVERIFY(lookup.forwarded());
        delete dialog;

        // Unticked: saved as disabled and closed at once.
        dialog = openDialog();
        QTRY_VERIFY(find("externalProxyEnabled") && find("externalProxyEnabled")->property("visible").toBool());
        // The record is still enabled from the saved run, so this click takes the tick away.
        click(find("externalProxyEnabled"));
        click(find("externalProxyUse"));
        QVERIFY(!dialog->property("visible").toBool());
        // The default of true makes a missing entry fail the check, so disabled has to be written
        // out in the file.
        QVERIFY(!fileProxy().value("enabled").toBool(true));
        delete dialog;
        // Waits until no test is running, so that its outcome does not arrive in the middle of the
        // next test function.
        QTRY_VERIFY_WITH_TIMEOUT(m_host->connectionStatus() != -2, 20000);
        m_settings = openSettings();
    }

    // The proxy editor stores a proxy only after a test through it; a name that
    // differs from a saved one only in letter case is refused.
    void proxyEditorThroughTinyproxy()
    {
        if (!ManagerTestHost::fixtureHostMapped())
            QSKIP("the fixture host name is not mapped to 127.0.0.1");
        QString error;
        ManagerTestHost::ProxiedLookup lookup;
        QVERIFY2(lookup.start("{\"ip\":\"192.0.2.77\",\"ciso2\":\"IT\"}", &error), qPrintable(error));
        const LoopbackProxy& tinyproxy = lookup.proxy;

        click(find("settingsTab3"));
        // Later counts are relative to this one, so proxies that already exist do not matter.
        const int before = m_host->proxies().size();
        click(find("proxyAdd"));
        QObject* editor = nullptr;
        // The editor is looked up anew at each try and has to be fully open, as the clicks need
        // its final position.
        QTRY_VERIFY((editor = find("editProxy")) && editor->property("opened").toBool());
        QCOMPARE(m_host->connectionStatus(), -1);
        // OK with every field empty marks port, IP and name; the name has the focus.
        click(find("proxyOk"));
        QVERIFY(find("proxyNameField")->property("placeholderText").toString().startsWith("Please enter "));
        QVERIFY(find("proxyIpField")->property("placeholderText").toString().startsWith("Please enter "));
        QVERIFY(find("proxyPortField")->property("placeholderText").toString().startsWith("Please enter "));
        QVERIFY(find("proxyNameField")->property("activeFocus").toBool());
        // Still -1, so the incomplete form did not start a test.
        QCOMPARE(m_host->connectionStatus(), -1);

        find("proxyNameField")->setProperty("text", QStringLiteral("Exit Rome"));
        find("proxyIpField")->setProperty("text", QStringLiteral("127.0.0.1"));
        find("proxyPortField")->setProperty("text", QString::number(tinyproxy.port()));
        click(find("proxyOk"));
        // The entry appears once the test through the proxy has passed, which takes a moment.
        QTRY_COMPARE_WITH_TIMEOUT(m_host->proxies().size(), before + 1, 20000);
        QTRY_VERIFY(!find("editProxy"));
        const QString database = FileSystemUtil::getUserFileName(FileSystemUtil::DatabaseFileName);
        // sqlite3 separates the columns with a bar. HTTP was not chosen here, so it is the
        // editor's preset, and the public address and country are those of the look-up's answer.
        QCOMPARE(settingsRun(QStringLiteral("sqlite3"),
                             {database, QStringLiteral("SELECT name, ip, port, type, public_ip, country FROM proxy "
                                                       "WHERE name = 'Exit Rome';")}),
                 QStringLiteral("Exit Rome|127.0.0.1|%1|HTTP|192.0.2.77|IT").arg(tinyproxy.port()));
        QVERIFY(lookup.forwarded());

        // The same name in other letter case is refused before any test.
        click(find("proxyAdd"));
        QTRY_VERIFY((editor = find("editProxy")) && editor->property("opened").toBool());
        find("proxyNameField")->setProperty("text", QStringLiteral("exit ROME"));
        find("proxyIpField")->setProperty("text", QStringLiteral("127.0.0.1"));
        find("proxyPortField")->setProperty("text", QString::number(tinyproxy.port()));
        click(find("proxyOk"));
        QObject* message = nullptr;
        // The refusal comes as a message over the editor, which stays open behind it and is
        // cancelled further down.
        QTRY_VERIFY((message = find("confirmation")) && message->property("opened").toBool());
        QCOMPARE(message->property("errorDescription").toString(),
                 QStringLiteral("This name already exists. Please enter a non-existing name."));
        QCOMPARE(m_host->connectionStatus(), -1);
        QCOMPARE(m_host->proxies().size(), before + 1);
        QMetaObject::invokeMethod(message, "close");
        click(find("proxyCancel"));
        // The old editor has to be gone; the next search goes by the same name and could find it
        // instead of the new one.
        QTRY_VERIFY(!find("editProxy"));

        // A SOCKS proxy through microsocks.
        QProcess socks;
        const quint16 socksPort = TestSupport::freePort();
        socks.start(QStringLiteral("microsocks"), {QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                                   QStringLiteral("-p"), QString::number(socksPort)});
        QVERIFY2(socks.waitForStarted(10000), "microsocks did not start");
        // A started process need not be listening yet, so connections are tried until one
        // succeeds. Each try uses a new socket and waits 200 ms at most.
        QTRY_VERIFY([&] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, socksPort);
            return probe.waitForConnected(200);
        }());
        click(find("proxyAdd"));
        QTRY_VERIFY((editor = find("editProxy")) && editor->property("opened").toBool());
        find("proxyNameField")->setProperty("text", QStringLiteral("Exit Socks"));
        find("proxyIpField")->setProperty("text", QStringLiteral("127.0.0.1"));
        find("proxyPortField")->setProperty("text", QString::number(socksPort));
        // Index 1 is the SOCKS type, as the database row below confirms.
        find("proxyTypeBox")->setProperty("currentIndex", 1);
        click(find("proxyOk"));
        QTRY_COMPARE_WITH_TIMEOUT(m_host->proxies().size(), before + 2, 20000);
        QCOMPARE(settingsRun(QStringLiteral("sqlite3"),
                             {database, QStringLiteral("SELECT type, public_ip, country FROM proxy "
                                                       "WHERE name = 'Exit Socks';")}),
                 QStringLiteral("SOCKS|192.0.2.77|IT"));
        // microsocks is not needed any more: the rest edits the HTTP entry, which is tested
        // through tinyproxy.
        socks.kill();
        socks.waitForFinished(5000);

        // Modifying: another proxy's name in any case is refused; the record's own
        // name in other letter case is stored without a duplicate check.
        QObject* rome = nullptr;
        // The list holds objects wrapped in variants. The entry is taken by its exact name, as the
        // test saved it above.
        for (const QVariant& entry : m_host->proxies())
            if (entry.value<QObject*>()->property("name").toString() == QLatin1String("Exit Rome"))
                rome = entry.value<QObject*>();
        QVERIFY(rome);
        // The id stays the same across a rename, so the row can be found at the end whatever its
        // name is.
        const QString romeId = rome->property("id").toString();
        QMetaObject::invokeMethod(find("proxyManager"), "modifyProxy", Q_ARG(QVariant, QVariant::fromValue(rome)));
        QTRY_VERIFY((editor = find("editProxy")) && editor->property("opened").toBool());
        QCOMPARE(find("proxyPublicIpField")->property("text").toString(), QStringLiteral("192.0.2.77"));
        // Matches the other entry, Exit Socks, apart from letter case, so it has to be refused
        // before a test starts.
        find("proxyNameField")->setProperty("text", QStringLiteral("exit SOCKS"));
        click(find("proxyOk"));
        QTRY_VERIFY((message = find("confirmation")) && message->property("opened").toBool());
        QCOMPARE(m_host->connectionStatus(), -1);
        QMetaObject::invokeMethod(message, "close");
        find("proxyNameField")->setProperty("text", QStringLiteral("EXIT ROME"));
        click(find("proxyOk"));
        QTRY_VERIFY_WITH_TIMEOUT(!find("editProxy"), 20000);
        // The same object carries the new name, so the entry was changed in place.
        QCOMPARE(rome->property("name").toString(), QStringLiteral("EXIT ROME"));
        // Looked up by its id: the answer is a single line with the new name, so the existing row
        // was updated.
        QCOMPARE(settingsRun(QStringLiteral("sqlite3"),
                             {database, QStringLiteral("SELECT name FROM proxy WHERE uid = '%1';").arg(romeId)}),
                 QStringLiteral("EXIT ROME"));
    }
};

int main(int argc, char* argv[])
{
    return ManagerTestHost::webEngineTestMain<TestSettingsWindow>(argc, argv);
}

#include "tst_settings_window.moc"
