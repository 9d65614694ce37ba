// Qt Quick Test cases of the case manager's main window, its pop-ups and the
// window chrome (the tst_*.qml files beside this one). The window is the real
// "qrc:/Welcome.qml"; the controller, the session and the configuration are
// stand-ins that record every call the views make.

#include "core/records/Case.h"
#include "core/records/TimeStamp.h"
#include "manager/controls/ControlTypes.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/StandinServer.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>
#include <QWindow>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// The controller's state that the views read and write, each with a signal.
#define SHELL_TEST_PROPERTY(Type, name, Signal)                                                                        \
    Q_PROPERTY(Type name MEMBER m_##name NOTIFY Signal)                                                                \
                                                                                                                       \
public:                                                                                                                \
    Q_SIGNAL void Signal();                                                                                            \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name{};

// The macro leaves each class in its private section, so public members have to be opened again
// after it. Here busy can be written from QML while files stays fixed; a test that needs attached
// files would have to replace the constant getter with a notifying property.
class RecordingCaseFiles : public QObject
{
    Q_OBJECT
    SHELL_TEST_PROPERTY(bool, busy, busyChanged)
    // The selected case's attached files: none.
    Q_PROPERTY(QVariantList files READ files CONSTANT)

public:
    QVariantList files() const { return {}; }
};

// Both flags share one signal, so a binding on either is evaluated again when the other changes.
// closeRequests has no signal at all: read it directly after the action, since a binding on it
// would not follow the counter.
class RecordingReviewControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active MEMBER m_active NOTIFY changed)
    Q_PROPERTY(bool closing MEMBER m_closing NOTIFY changed)
    Q_PROPERTY(int closeRequests MEMBER m_closeRequests)

public:
    // Only counts the request. Neither active nor closing moves, so a test that plays a review
    // window shutting down sets those flags itself afterwards.
    Q_INVOKABLE void requestClose() { ++m_closeRequests; }

signals:
    void changed();

private:
    bool m_active = false;
    bool m_closing = false;
    int m_closeRequests = 0;
};

class RecordingProxy : public QObject
{
    Q_OBJECT
    SHELL_TEST_PROPERTY(QString, publicIP, publicIPChanged)
};

// The value initialiser in the macro makes the flags start as false and the names as empty
// strings. A test that needs another session assigns the properties, and the generated setter
// signals only when the value really differs.
class RecordingSession : public QObject
{
    Q_OBJECT
    SHELL_TEST_PROPERTY(bool, isKasm, isKasmChanged)
    SHELL_TEST_PROPERTY(bool, isWin, isWinChanged)
    SHELL_TEST_PROPERTY(QString, userName, userNameChanged)
    SHELL_TEST_PROPERTY(QString, userSurname, userSurnameChanged)
};

class RecordingConfiguration : public QObject
{
    Q_OBJECT
    SHELL_TEST_PROPERTY(bool, logEnabled, logEnabledChanged)

public:
    // Uses the real formatter in its seconds form, so the times shown in the views under test
    // follow the program's own format and not a copy of it.
    Q_INVOKABLE QString formatDisplayTime(const QDateTime& time) const
    {
        return TimeStamp::ForWindow(time, TimeStamp::MomentForm::Seconds);
    }
};

// Properties are the input of a test and m_calls is its output: QML writes the state, the views
// call the invokables, and each recording method adds an entry. A write from QML emits the signal
// by itself, whereas C++ code that assigns a member has to emit it by hand, as nextImportReply
// does.
class RecordingController : public QObject
{
    Q_OBJECT
    SHELL_TEST_PROPERTY(QString, status, statusChanged)
    SHELL_TEST_PROPERTY(bool, reviewCleanupInProgress, reviewCleanupInProgressChanged)
    SHELL_TEST_PROPERTY(bool, evidenceExportInProgress, evidenceExportInProgressChanged)
    SHELL_TEST_PROPERTY(bool, acquisitionBrowserShown, acquisitionBrowserShownChanged)
    // What endSession answers: the program ends at once (else it first ends
    // what runs, with the window shown).
    SHELL_TEST_PROPERTY(bool, endsAtOnce, endsAtOnceChanged)
    SHELL_TEST_PROPERTY(bool, importNeedPassword, importNeedPasswordChanged)
    Q_PROPERTY(bool importPasswordRefused MEMBER m_importPasswordRefused NOTIFY importNeedPasswordChanged)
    SHELL_TEST_PROPERTY(QString, importError, importErrorChanged)
    SHELL_TEST_PROPERTY(QString, importErrorTitle, importErrorTitleChanged)
    SHELL_TEST_PROPERTY(Case*, selectedCase, selectedCaseChanged)
    SHELL_TEST_PROPERTY(QObject*, selectedAcquisition, selectedAcquisitionChanged)
    SHELL_TEST_PROPERTY(QObject*, selectedEvidence, selectedEvidenceChanged)
    SHELL_TEST_PROPERTY(QString, updateVersion, updateVersionChanged)
    SHELL_TEST_PROPERTY(QString, loadingIntro, loadingIntroChanged)
    SHELL_TEST_PROPERTY(QString, guideAcqendPage, guideAcqendPageChanged)
    // Replies of selectImportCase and importCase, first in first out: each a map
    // of "result", "needPassword", "refused" and "error".
    SHELL_TEST_PROPERTY(QVariantList, importReplies, importRepliesChanged)
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString support READ support CONSTANT)
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(QString operatingSystem READ operatingSystem CONSTANT)
    Q_PROPERTY(QString resolution READ resolution CONSTANT)
    Q_PROPERTY(QString machineUniqueId READ machineUniqueId CONSTANT)
    Q_PROPERTY(QString timeNow READ timeNow NOTIFY timeNowChanged)
    Q_PROPERTY(QObject* caseFiles READ caseFiles CONSTANT)
    Q_PROPERTY(QObject* reviewWindowControl READ reviewWindowControl CONSTANT)
    Q_PROPERTY(QObject* noproxy READ noproxy CONSTANT)
    Q_PROPERTY(QObject* integrity READ integrity CONSTANT)

public:
    QVariantList calls() const { return m_calls; }
    QString version() const { return QStringLiteral("6.4.1.2"); }
    QString support() const { return QStringLiteral("about:blank"); }
    QString logo() const { return {}; }
    QString operatingSystem() const { return QStringLiteral("Test OS 1"); }
    QString resolution() const { return QStringLiteral("1920x1080"); }
    QString machineUniqueId() const { return QStringLiteral("host-1"); }
    // A fixed moment keeps texts built from the time the same in every run.
    QString timeNow() const { return QStringLiteral("2026.12.18 08:00:00"); }
    // The helper objects are members of the controller, so they live exactly as long as it does.
    // Objects read through a property stay owned by C++, and the QML engine does not delete them.
    QObject* caseFiles() { return &m_caseFiles; }
    QObject* reviewWindowControl() { return &m_reviewControl; }
    QObject* noproxy() { return &m_noproxy; }
    // Views that read integrity get null here and must cope with it.
    QObject* integrity() { return nullptr; }

    // Empties the call list only. State properties and unused import replies stay, so a test
    // resets those separately.
    Q_INVOKABLE void clearCalls()
    {
        m_calls.clear();
        emit callsChanged();
    }
    // The calls of one name, each as its list of arguments.
    Q_INVOKABLE QVariantList callsOf(const QString& name) const
    {
        // With the calls importCase("a"), update() and importCase("b"), asking for importCase
        // gives [["a"], ["b"]] and asking for update gives [[]]. The length of the result is thus
        // the number of calls, even for methods without arguments. An unknown name gives an empty
        // list.
        QVariantList found;
        for (const QVariant& call : m_calls) {
            // Element 0 is the name and the rest are the arguments. The part after the name is
            // wrapped in a QVariant before it is appended, because appending a bare list would add
            // its elements one by one and lose the border between calls.
            const QVariantList entry = call.toList();
            if (entry.value(0).toString() == name)
                found.append(QVariant(entry.mid(1)));
        }
        return found;
    }

    Q_INVOKABLE bool screenRecordingSupported() const { return true; }
    Q_INVOKABLE void setWindow(const QVariant& window) { record("setWindow", {window}); }
    // Nothing is ended here; the answer is whatever the test stored in endsAtOnce beforehand,
    // which lets it play both ways of closing.
    Q_INVOKABLE bool endSession()
    {
        record("endSession");
        return m_endsAtOnce;
    }
    Q_INVOKABLE void activateBrowserWindowIfAcquisitionRunning()
    {
        record("activateBrowserWindowIfAcquisitionRunning");
    }
    Q_INVOKABLE void cancelOpenAcquisition() { record("cancelOpenAcquisition"); }
    Q_INVOKABLE void openAcquisitionById(const QString& caseId, const QString& acquisitionId)
    {
        record("openAcquisitionById", {caseId, acquisitionId});
    }
    // QML looks up invokables by name at run time and callsOf compares the recorded text exactly,
    // so the method name and the string must be changed together, along with every QML caller.
    Q_INVOKABLE void openAcuisition(const QString& password) { record("openAcuisition", {password}); }
    Q_INVOKABLE void downloadAcquisition(const QString& folder, const QString& password)
    {
        record("downloadAcquisition", {folder, password});
    }
    Q_INVOKABLE void downloadEvidence(const QString& destination, const QString& password, const QString& evidenceId)
    {
        record("downloadEvidence", {destination, password, evidenceId});
    }
    // Takes its answer from the same queue as importCase, so replies must be queued in the order
    // in which the two methods will be called. The change signals have already fired when the
    // result reaches the caller.
    Q_INVOKABLE bool selectImportCase(const QString& file)
    {
        record("selectImportCase", {file});
        return nextImportReply();
    }
    Q_INVOKABLE bool importCase(const QString& password)
    {
        record("importCase", {password});
        return nextImportReply();
    }
    Q_INVOKABLE void closeCase(const QString& password, bool addViewer) { record("closeCase", {password, addViewer}); }
    Q_INVOKABLE void continueBatchNext() { record("continueBatchNext"); }
    Q_INVOKABLE void clearBatch() { record("clearBatch"); }
    Q_INVOKABLE void openLogsFolder() { record("openLogsFolder"); }
    Q_INVOKABLE void openLicenseFolder() { record("openLicenseFolder"); }
    // Returns the version the test put into updateVersion without emitting a signal.
    Q_INVOKABLE QString checkUpdate()
    {
        record("checkUpdate");
        return m_updateVersion;
    }
    Q_INVOKABLE void update() { record("update"); }
    Q_INVOKABLE bool verifyIntegrity(bool wholeCase, const QString& password)
    {
        record("verifyIntegrity", {wholeCase, password});
        return false;
    }

signals:
    void callsChanged();
    void timeNowChanged();

private:
    // Every entry is a flat list that starts with the name: downloadAcquisition("/d", "p") becomes
    // ["downloadAcquisition", "/d", "p"]. callsChanged is emitted before the calling method
    // returns, so a handler can run in the middle of the view's call.
    void record(const char* name, const QVariantList& arguments = {})
    {
        QVariantList entry{QString::fromLatin1(name)};
        // Appending a list adds its elements, which is wanted here to keep the entry flat. The
        // next step wraps the entry in a QVariant for the opposite reason, so that it stays a
        // single element of m_calls.
        entry.append(arguments);
        m_calls.append(QVariant(entry));
        emit callsChanged();
    }

    bool nextImportReply()
    {
        // Without a queued reply the call fails and the import state stays as the last reply or
        // the test left it.
        if (m_importReplies.isEmpty())
            return false;
        // The reply leaves the queue before any signal is emitted, so a handler that starts
        // another import gets the following reply and not this one again.
        const QVariantMap reply = m_importReplies.takeFirst().toMap();
        emit importRepliesChanged();
        // Missing keys give false or an empty text, so a reply names only what matters. For
        // example {"needPassword": true, "refused": true} returns false, asks for a password,
        // marks it as refused and clears the error. The optional key "title" replaces the default
        // heading.
        m_importNeedPassword = reply.value(QStringLiteral("needPassword")).toBool();
        m_importPasswordRefused = reply.value(QStringLiteral("refused")).toBool();
        m_importError = reply.value(QStringLiteral("error")).toString();
        m_importErrorTitle = reply.value(QStringLiteral("title"), QStringLiteral("Import Error")).toString();
        // Emitted after all four members are set, so no handler sees a half applied reply. They
        // fire even for equal values, so a second refused password in a row is still announced.
        // The first signal covers importPasswordRefused too.
        emit importNeedPasswordChanged();
        emit importErrorChanged();
        emit importErrorTitleChanged();
        return reply.value(QStringLiteral("result")).toBool();
    }

    // Declared by hand because this property shares a signal with importNeedPassword, and the
    // macro would declare that signal a second time.
    bool m_importPasswordRefused = false;
    QVariantList m_calls;
    RecordingCaseFiles m_caseFiles;
    RecordingReviewControl m_reviewControl;
    RecordingProxy m_noproxy;
};

// Key and mouse input into a window other than the test's own.
class ShellInput : public QObject
{
    Q_OBJECT

public:
    // A null object or one that is not a window is ignored without a message, so a wrong argument
    // shows up only as a missing effect. Key and modifiers are plain integers, as QML passes enum
    // values.
    Q_INVOKABLE void key(QObject* window, int key, int modifiers = Qt::NoModifier)
    {
        if (auto* target = qobject_cast<QWindow*>(window))
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    // The position is relative to the target window, in its own coordinates, and is rounded to
    // whole pixels: 10.4 becomes 10 and 10.6 becomes 11.
    Q_INVOKABLE void click(QObject* window, qreal x, qreal y)
    {
        if (auto* target = qobject_cast<QWindow*>(window))
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(x), qRound(y)));
    }
    // The application's direction, as a right-to-left language sets it at start.
    Q_INVOKABLE void setLayoutDirection(int direction)
    {
        // This is state of the whole application, so it outlasts the test that set it until
        // somebody sets it again.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    }
    // The case manager's texts in the language ("de", "ar"; empty: English) and
    // its direction; false when its catalogue could not be loaded.
    Q_INVOKABLE bool setLanguage(const QString& language)
    {
        // The previous language is destroyed before the next is built. With the assignment alone,
        // the new object would be constructed first and the old one would do its clean-up
        // afterwards.
        m_language.reset();
        if (!language.isEmpty())
            m_language = std::make_unique<ManagerTestHost::InterfaceLanguage>(m_engine, language);
        else if (m_engine)
            m_engine->retranslate();
        // Set on every call, so going from "ar" to "de" or to English also returns to left to
        // right. Only the exact text "ar" selects right to left.
        setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // English has no language object and therefore counts as loaded.
        return !m_language || m_language->loaded();
    }
    void setEngine(QQmlEngine* engine)
    {
        // The language object was created with the previous engine, so it goes before the pointer
        // moves on to the next one.
        m_language.reset();
        m_engine = engine;
    }

private:
    // Becomes null by itself when the engine is destroyed, which the check in setLanguage relies
    // on.
    QPointer<QQmlEngine> m_engine;
    std::unique_ptr<ManagerTestHost::InterfaceLanguage> m_language;
};

// The stand-in of the maker's services, which serves the shell's pages, and the
// paths it was asked for.
class ShellPages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready CONSTANT)

public:
    ShellPages()
    {
        QString error;
        // The log path passed here and the one opened in requests() must stay the same. A failed
        // start is only printed as a warning; tests find out through ready.
        m_ready = m_standin.start(m_folder.filePath(QStringLiteral("standin")), &error, 30000,
                                  {QStringLiteral("--request-log"), m_folder.filePath(QStringLiteral("requests.log"))});
        if (!m_ready)
            qWarning().noquote() << error;
    }

    // May be declared CONSTANT because m_ready is written only in the constructor, before QML can
    // see the object.
    bool ready() const { return m_ready; }
    Q_INVOKABLE QString url(const QString& path) const { return m_standin.url(path).toString(); }
    // The paths of the GET requests so far, in order.
    Q_INVOKABLE QStringList requests() const
    {
        // The log is read afresh on every call, so the list grows as pages load. A log that cannot
        // be opened gives an empty list, just like one without GET requests.
        QFile log(m_folder.filePath(QStringLiteral("requests.log")));
        QStringList paths;
        if (!log.open(QIODevice::ReadOnly))
            return paths;
        // Only lines of exactly three fields with GET in the middle count, and the third field is
        // the path: "1 GET /help" gives "/help". The empty piece after the last line break has one
        // field and drops out. Repeated requests are kept.
        for (const QByteArray& line : log.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3 && parts.at(1) == "GET")
                paths.append(QString::fromUtf8(parts.at(2)));
        }
        return paths;
    }

private:
    QTemporaryDir m_folder;
    StandinServer m_standin;
    bool m_ready = false;
};

class ShellSetup : public QObject
{
    Q_OBJECT

public:
    // The support page is a web view; the engine must be set up before the
    // application object exists.
    ShellSetup() { QtWebEngineQuick::initialize(); }

public slots:
    // Qt Quick Test finds this slot by its name and calls it for each new engine before the test
    // file is loaded, so everything the files refer to must be set here. Controller, session and
    // configuration are the same objects every time, and what one file leaves in them is there for
    // the next.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        ControlTypes::registerTypes();
        qmlRegisterType<Case>("Kalvent.Case", 1, 0, "Case");
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("controller"), &m_controller);
        context->setContextProperty(QStringLiteral("session"), &m_session);
        context->setContextProperty(QStringLiteral("configuration"), &m_configuration);
        context->setContextProperty(QStringLiteral("QXV_VIEWER"), false);
        context->setContextProperty(QStringLiteral("loader"), QUrl());
        context->setContextProperty(QStringLiteral("splash"), QUrl());
        // Must happen for each engine; otherwise setLanguage would have none to translate.
        m_input.setEngine(engine);
        context->setContextProperty(QStringLiteral("shellInput"), &m_input);
        // One stand-in for all the case files (each file has an engine of its own).
        if (!m_pages)
            m_pages = std::make_unique<ShellPages>();
        // The context gets a plain pointer while m_pages keeps ownership. The object is created in
        // this slot and not as a direct member, since the members of ShellSetup are built before
        // the application object exists.
        context->setContextProperty(QStringLiteral("shellPages"), m_pages.get());
    }

private:
    RecordingController m_controller;
    RecordingSession m_session;
    RecordingConfiguration m_configuration;
    ShellInput m_input;
    std::unique_ptr<ShellPages> m_pages;
};

// The generated main creates ShellSetup first and the application afterwards, the order that the
// web engine's set-up depends on.
QUICK_TEST_MAIN_WITH_SETUP(main_window, ShellSetup)
#include "tst_main_window.moc"
