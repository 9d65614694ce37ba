#include "tests/manager/common/ManagerTestHost.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/library/Catalogues.h"
#include "core/logging/MessageLog.h"
#include "core/records/Case.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/services/ServiceSettings.h"
#include "core/util/DisplayText.h"
#include "manager/control/KalventController.h"
#include "manager/controls/ControlTypes.h"
#include "manager/settings/Configuration.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace ManagerTestHost {

namespace {

void managerTestHostMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

bool managerTestHostWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

bool prepare(const QString& home, const QString& domain, const Setup& setup)
{
    if (setup.programFolder) {
        const QString program = home + QStringLiteral("/program");
        if (!QDir().mkpath(program) || !QDir::setCurrent(program))
            return false;
    }
    FileSystemUtil::UserDataDir = home;
    FileSystemUtil::AppDataDir = home + QLatin1Char('/') + domain;
    SystemVars* vars = SystemVars::GetInstance();
    vars->domain = domain;
    if (setup.startupPages) {
        vars->loadingPage = QStringLiteral("https://content.test/loading");
        vars->portalPage = QStringLiteral("https://content.test/portal");
        vars->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};
    }
    if (!setup.splashMinimum && qEnvironmentVariableIsEmpty(ServiceSettings::EnvironmentVariable)) {
        const QString services = home + QStringLiteral("/manager-test-services.json");
        const QJsonObject values{{QLatin1String(ServiceSettings::SplashMinimumMs), QStringLiteral("0")}};
        if (!managerTestHostWrite(services, QJsonDocument(values).toJson()))
            return false;
        qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(services));
    }
    if (!QDir().mkpath(Configuration::getConfigDir()))
        return false;
    if (!managerTestHostWrite(Configuration::getConfigDir() + QStringLiteral("/wireshark_dontshow"), QByteArray()))
        return false;
    return setup.settings.isEmpty() || managerTestHostWrite(settingsPath(), setup.settings);
}

QString settingsPath()
{
    return Configuration::getConfigDir() + QStringLiteral("/config.json");
}

bool openMainLog(const QString& path)
{
    MessageLog::setPolicy(MessageLog::Policy{});
    if (!MessageLog::open(path))
        return false;
    qInstallMessageHandler(managerTestHostMessageHandler);
    return true;
}

void closeMainLog()
{
    qInstallMessageHandler(nullptr);
}

QSharedPointer<SessionInfo> newSession(const QString& email)
{
    auto session = QSharedPointer<SessionInfo>::create(Version, ReleaseDate);
    session->setUserEmail(email);
    return session;
}

QString createCase(const QString& appData, const QString& caseId, const QStringList& acquisitionFolders,
                   const QString& externalId)
{
    QSharedPointer<SessionInfo> session = newSession();
    session->setCaseId(caseId);
    auto storage = QSharedPointer<Storage>::create(session.data(), appData, false);
    Case record;
    record.setInternalId(caseId);
    if (!externalId.isEmpty())
        record.setExternalId(externalId);
    storage->CreateCaseFolder();
    record.CreateDatabase(storage);
    record.addToDb(session.data());
    for (const QString& folder : acquisitionFolders)
        if (!QDir().mkpath(storage->CaseDirecotry() + QLatin1Char('/') + folder))
            return QString();
    return storage->UserDirecotry();
}

bool createAcquisitionDatabase(const QString& path, const QString& acquisitionId)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    auto database = AcquisitionDatabase::create(path, acquisitionId, 0, false);
    if (!database->isReady())
        return false;
    auto session = QSharedPointer<SessionInfo>::create(QStringLiteral("6.4.1"), ReleaseDate);
    session->setAcquisitionId(acquisitionId);
    const bool added = AcquisitionMetaOperations::AddVideoDuration(database.data(), session, 5);
    database->Close();
    return added;
}

Controller::~Controller()
{
    reset();
}

bool Controller::build(Splash splashWindow, const QString& telemetrySession)
{
    if (!session)
        session = newSession();
    if (!configuration)
        configuration = std::make_unique<Configuration>();
    telemetry = std::make_unique<Telemetry>(false, QString(), QString(), QString(), session->version(), QString(),
                                            telemetrySession);
    ControlTypes::registerTypes();
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->rootContext()->setContextProperty(QStringLiteral("loader"), QString());
    engine->rootContext()->setContextProperty(QStringLiteral("splash"), QString());
    if (splashWindow != Splash::None) {
        engine->load(QUrl(QStringLiteral("qrc:/SpinnerWindow.qml")));
        if (engine->rootObjects().size() != 1)
            return false;
        splash = engine->rootObjects().first();
        if (splashWindow == Splash::Shown)
            splash->setProperty("visible", true);
    }
    QElapsedTimer construction;
    construction.start();
    controller =
        std::make_unique<KalventController>(telemetry.get(), engine.get(), session, configuration.get(), QString());
    constructionMs = construction.elapsed();
    return controller->mainWindowObject() != nullptr;
}

void Controller::reset()
{
    controller.reset();
    engine.reset();
}

qint64 logSize()
{
    return QFileInfo(MessageLog::path()).size();
}

QString logText(qint64 from)
{
    QFile log(MessageLog::path());
    if (!log.open(QIODevice::ReadOnly) || !log.seek(from))
        return QString();
    return QString::fromUtf8(log.readAll());
}

QList<QJsonObject> auditRecords(qint64 from, const QString& event)
{
    QList<QJsonObject> records;
    static const QRegularExpression line(QStringLiteral("^Info: \\d{8}-\\d{9} ActionAudit (\\{.*\\}) \\("));
    for (const QString& text : logText(from).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        const QJsonObject record = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
        if (record.value(QStringLiteral("event")).toString() == event)
            records.append(record);
    }
    return records;
}

QStringList commands(qint64 from, const QString& prefix)
{
    QStringList found;
    for (const QJsonObject& record : auditRecords(from, QStringLiteral("manager_command"))) {
        const QString action = record.value(QStringLiteral("action")).toString();
        if (action.startsWith(prefix))
            found.append(action + QLatin1Char(' ') + record.value(QStringLiteral("result")).toString());
    }
    return found;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString pictureBase64(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return QString::fromLatin1(png.toBase64());
}

QStringList takeMessage(QObject* window)
{
    QStringList shown;
    if (!window)
        return shown;
    for (QObject* popup : window->findChildren<QObject*>(QStringLiteral("confirmation"))) {
        if (!popup->property("visible").toBool() && !popup->property("opened").toBool())
            continue;
        shown = {popup->property("errorTitle").toString(), popup->property("errorDescription").toString()};
        QMetaObject::invokeMethod(popup, "close");
    }
    return shown;
}

QStringList takeWarnings(QObject* window)
{
    QObject* popup = shownPopup(window, QStringLiteral("acquisitionWarnings"));
    if (!popup)
        return {};
    const QStringList shown{popup->property("warningTitle").toString(), popup->property("warningText").toString()};
    QMetaObject::invokeMethod(popup, "close");
    return shown;
}

namespace {

// Depth first, visual children before object children, each object once: an
// item is mostly both, and walking both relations anew would repeat whole
// subtrees at every level. Only items match unless any object may.
QObject* managerTestHostFind(QObject* object, const QString& name, bool anyObject, QSet<QObject*>& seen)
{
    if (!object || seen.contains(object))
        return nullptr;
    seen.insert(object);
    auto* item = qobject_cast<QQuickItem*>(object);
    if ((item || anyObject) && object->objectName() == name)
        return object;
    if (item)
        for (QQuickItem* child : item->childItems())
            if (QObject* found = managerTestHostFind(child, name, anyObject, seen))
                return found;
    for (QObject* child : object->children())
        if (QObject* found = managerTestHostFind(child, name, anyObject, seen))
            return found;
    return nullptr;
}

} // namespace

QQuickItem* findItem(QObject* root, const QString& name)
{
    QSet<QObject*> seen;
    return qobject_cast<QQuickItem*>(managerTestHostFind(root, name, false, seen));
}

QObject* findObject(const QList<QObject*>& roots, const QString& name)
{
    QSet<QObject*> seen;
    for (QObject* root : roots)
        if (QObject* found = managerTestHostFind(root, name, true, seen))
            return found;
    return nullptr;
}

QObject* shownPopup(QObject* window, const QString& name)
{
    if (!window)
        return nullptr;
    for (QObject* child : window->findChildren<QObject*>(name))
        if (child->property("visible").toBool())
            return child;
    return nullptr;
}

QStringList seenPopups(QObject* window)
{
    QStringList seen;
    if (!window)
        return seen;
    for (QObject* child : window->findChildren<QObject*>())
        if (child->inherits("QQuickPopup") && child->property("modal").toBool() &&
            child->property("visible").toBool() && child->property("opacity").toReal() > 0)
            seen.append(child->objectName());
    return seen;
}

QStringList partedValues(QQuickItem* text)
{
    if (!text)
        return {QStringLiteral("no text")};
    const auto lineOf = [text](qsizetype position, qreal* y) {
        QRectF place;
        const bool told = QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, place),
                                                    Q_ARG(int, int(position)));
        *y = place.y();
        return told;
    };
    const QString shown = text->property("text").toString();
    QStringList parted;
    // A value in its left-to-right isolate, or of one piece (no white space) in
    // a first-strong one; a first-strong isolate of words is looked into.
    const auto nextValue = [&shown](qsizetype from) {
        for (qsizetype at = from; at < shown.size(); ++at) {
            if (shown.at(at) == QChar(0x2066))
                return at;
            if (shown.at(at) != QChar(0x2068))
                continue;
            const qsizetype end = DisplayText::isolateEnd(shown, at);
            const QString value = end < 0 ? QString() : shown.mid(at + 1, end - at - 1);
            if (!value.isEmpty() && std::none_of(value.cbegin(), value.cend(), [](QChar c) { return c.isSpace(); }))
                return at;
        }
        return qsizetype(-1);
    };
    for (qsizetype at = nextValue(0); at >= 0; at = nextValue(at + 1)) {
        const qsizetype end = DisplayText::isolateEnd(shown, at);
        if (end < 0)
            break;
        qreal first = 0;
        qreal last = 0;
        if (!lineOf(at + 1, &first) || !lineOf(end - 1, &last))
            return {QStringLiteral("no places")};
        if (first != last)
            parted << DisplayText::withoutIsolates(shown.mid(at + 1, end - at - 1));
        at = end;
    }
    return parted;
}

bool runsPastItsEdge(QQuickItem* text)
{
    const qreal room = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    return text->property("contentWidth").toReal() > room + 1;
}

QByteArray programOutput(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit && process.error() != QProcess::FailedToStart
                        ? process.exitCode()
                        : -1;
    return process.readAllStandardOutput();
}

bool fixtureHostMapped()
{
    return !QHostInfo::fromName(FixtureHost).addresses().isEmpty();
}

ProxiedLookup::~ProxiedLookup()
{
    if (m_started)
        SystemVars::GetInstance()->ipLookupServices = m_earlierServices;
}

bool ProxiedLookup::start(const QByteArray& answer, QString* error)
{
    if (!proxy.start(error))
        return false;
    service.setReply("/ip", {200, answer, false});
    if (!m_started)
        m_earlierServices = SystemVars::GetInstance()->ipLookupServices;
    m_started = true;
    SystemVars::GetInstance()->ipLookupServices = {
        QStringLiteral("http://%1:%2/ip").arg(FixtureHost).arg(service.port())};
    return true;
}

bool ProxiedLookup::forwarded() const
{
    return proxy.log().contains(QStringLiteral("GET http://%1:%2/ip").arg(FixtureHost).arg(service.port()).toUtf8());
}

void addWindowSizeRows()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1250 x 700") << QSize(1250, 700);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

WindowSize::WindowSize(QQuickWindow* window, const QSize& size)
    : m_window(window), m_before(window ? window->size() : QSize()), m_size(size)
{
    if (m_window)
        m_window->resize(size);
}

WindowSize::~WindowSize()
{
    if (m_window)
        m_window->resize(m_before);
}

bool WindowSize::resized() const
{
    return m_window && QTest::qWaitFor([this] { return m_window && m_window->size() == m_size; }, 5000);
}

InterfaceLanguage::InterfaceLanguage(QQmlEngine* engine, const QString& language) : m_engine(engine)
{
    // The library's stored texts too, as the program loads them.
    m_loaded = m_translator.load(QStringLiteral(QUORVEX_MANAGER_CATALOGUES "/") +
                                 QLatin1String(Catalogues::CaseManager) + language + QStringLiteral(".qm")) &&
               m_library.load(QStringLiteral(QUORVEX_LIBRARY_CATALOGUES "/") + QLatin1String(Catalogues::Library) +
                              language + QStringLiteral(".qm")) &&
               QCoreApplication::installTranslator(&m_translator) && QCoreApplication::installTranslator(&m_library);
    if (m_engine)
        m_engine->retranslate();
}

InterfaceLanguage::~InterfaceLanguage()
{
    QCoreApplication::removeTranslator(&m_library);
    QCoreApplication::removeTranslator(&m_translator);
    if (m_engine)
        m_engine->retranslate();
}

} // namespace ManagerTestHost
