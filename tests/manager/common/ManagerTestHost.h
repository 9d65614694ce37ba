#pragma once

// The case manager's controller built inside a test process as start-up builds
// it, over folders of the test's own: the process-wide folders and start-up
// values, the main log, cases in the data folder, readers of the main log's
// audit records and of the window's items and pop-ups, and the peers of the
// connection checks (tinyproxy and a public-address service).

#include "tests/core/network/LoopbackHttpServer.h"
#include "tests/core/network/LoopbackProxy.h"
#include "tests/support/FixtureHost.h"
#include "tests/support/TestSupport.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class Configuration;
class KalventController;
class QQmlApplicationEngine;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class SessionInfo;
class Telemetry;

namespace ManagerTestHost {

inline const QString Version = QStringLiteral("D6.4.6110.4");
inline const QString ReleaseDate = QStringLiteral("2026.11.21");
inline const QString Email = QStringLiteral("investigator@example.test");

struct Setup
{
    // A folder "program" under the home folder becomes the current folder.
    bool programFolder = true;
    // The loading, portal and logo values of the start-up document.
    bool startupPages = true;
    // Written as "config.json" of the configuration folder when not empty.
    QByteArray settings;
    // The splash window stays its minimum time, as in the program. Otherwise a
    // test without a services file of its own gets one that sets it to 0.
    bool splashMinimum = false;
};

// Sets the process-wide folders (user data in home, application data in
// home/<domain>) and start-up values, and leaves the marker that keeps the
// Wireshark prompt away. False when a folder or file cannot be made.
bool prepare(const QString& home, const QString& domain, const Setup& setup = {});

QString settingsPath();

// Opens the main log at the path, writing every level, and sends every message
// of the process to it.
bool openMainLog(const QString& path);
void closeMainLog();

QSharedPointer<SessionInfo> newSession(const QString& email = Email);

// A case in the case database of the user's folder below the application data,
// with one empty folder per acquisition. Returns the user's folder, empty when
// the case could not be made.
QString createCase(const QString& appData, const QString& caseId, const QStringList& acquisitionFolders = {},
                   const QString& externalId = QString());

// An acquisition database at the path with its meta row.
bool createAcquisitionDatabase(const QString& path, const QString& acquisitionId);

// The engine, telemetry and controller. Set session and configuration (or leave
// the configuration for build() to make), then build().
struct Controller
{
    std::unique_ptr<QQmlApplicationEngine> engine;
    QSharedPointer<SessionInfo> session;
    std::unique_ptr<Configuration> configuration;
    std::unique_ptr<Telemetry> telemetry;
    std::unique_ptr<KalventController> controller;
    // The splash window, when build() loaded it, and how long the controller's
    // construction took.
    QPointer<QObject> splash;
    qint64 constructionMs = 0;

    enum class Splash { None, Loaded, Shown };

    ~Controller();
    // With a splash, the engine's first root object is the splash window.
    bool build(Splash splashWindow = Splash::Loaded, const QString& telemetrySession = QString());
    void reset();
    KalventController* operator->() const { return controller.get(); }
};

// The main log: its size now, its text after an offset, the audit records of an
// event after it, and the "action result" of each controller command after it
// whose action starts with the prefix.
qint64 logSize();
QString logText(qint64 from);
QList<QJsonObject> auditRecords(qint64 from, const QString& event);
QStringList commands(qint64 from, const QString& prefix = QString());

using TestSupport::listing;

// Writes the file whole, making its folder first.
bool writeFile(const QString& path, const QByteArray& bytes);
// A picture of one colour of that size as an evidence stores it: PNG in Base64.
QString pictureBase64(const QSize& size);
// The last message the window showed (title, text), and every shown one closed.
QStringList takeMessage(QObject* window);
// The long message the window shows (title, text), closed; empty when none shows.
QStringList takeWarnings(QObject* window);

// An item by its object name, through objects and visual children.
QQuickItem* findItem(QObject* root, const QString& name);
// An object of any kind by its object name (pop-ups, which are no items, too),
// through objects and visual children of each root in turn.
QObject* findObject(const QList<QObject*>& roots, const QString& name);
// The window's visible pop-up of that object name (pop-ups are made when shown).
QObject* shownPopup(QObject* window, const QString& name);
// The object names of the window's modal pop-ups that are open and seen: one
// that gives way to a pop-up opened from it is open, but not seen.
QStringList seenPopups(QObject* window);
// The values (each in a left-to-right isolate: a path, a file name, a digest;
// or of one piece in a first-strong one: a stored text's path or address) of a
// shown text (a TextEdit) that its wrapped lines part, as it shows them; "no
// places" for a text that tells none.
QStringList partedValues(QQuickItem* text);
// Whether a wrapped text (a TextEdit) runs past its width: a word or value
// wider than its lines, cut at the edge.
bool runsPastItsEdge(QQuickItem* text);

// The standard output of a program run to its end (empty when it did not
// start), and its exit code (-1 when it did not end normally).
QByteArray programOutput(const QString& program, const QStringList& arguments, int* exitCode = nullptr);

// The rows "size" of a _data() function: the main window at its least size and
// on a 1920 x 1080 screen.
void addWindowSizeRows();

// The window at a size for one test, back at its earlier size afterwards.
class WindowSize
{
public:
    // False from resized() when the window did not take the size.
    WindowSize(QQuickWindow* window, const QSize& size);
    ~WindowSize();
    WindowSize(const WindowSize&) = delete;
    WindowSize& operator=(const WindowSize&) = delete;
    bool resized() const;

private:
    QPointer<QQuickWindow> m_window;
    QSize m_before;
    QSize m_size;
};

// The case manager's texts in a language, and the library's stored texts it
// shows, from the catalogues the build made, until destroyed: the engine shows
// them at once, and English again afterwards.
class InterfaceLanguage
{
public:
    InterfaceLanguage(QQmlEngine* engine, const QString& language);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;
    bool loaded() const { return m_loaded; }

private:
    QPointer<QQmlEngine> m_engine;
    QTranslator m_translator;
    QTranslator m_library;
    bool m_loaded = false;
};

// The host name that the test machine maps to 127.0.0.1, and whether it does:
// a look-up service by that name is reached through a proxy on loopback, where
// one by address would bypass it.
using TestSupport::FixtureHost;
bool fixtureHostMapped();

// tinyproxy and, behind it, a public-address service that answers "/ip" with
// the answer, made the start-up values' only look-up service by the fixture
// host name. The earlier services are restored on destruction.
struct ProxiedLookup
{
    LoopbackProxy proxy;
    LoopbackHttpServer service;

    ProxiedLookup() = default;
    ProxiedLookup(const ProxiedLookup&) = delete;
    ProxiedLookup& operator=(const ProxiedLookup&) = delete;
    ~ProxiedLookup();
    // False with the reason when tinyproxy did not start.
    bool start(const QByteArray& answer, QString* error);
    // Whether tinyproxy forwarded a look-up to the service.
    bool forwarded() const;

private:
    QStringList m_earlierServices;
    bool m_started = false;
};

} // namespace ManagerTestHost
