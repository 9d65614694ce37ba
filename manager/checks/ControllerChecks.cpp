// The checks the acquisition forms offer (mail account, proxy and connection)
// and the stored proxies.

#include "manager/control/KalventController.h"

#include "core/network/NetworkUtil.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTextTable.h"
#include "core/settingsdb/DravoDatabase.h"
#include "manager/control/FutureWait.h"
#include "manager/settings/Configuration.h"
#include "manager/settings/ConfigurationFile.h"
#include "manager/settings/ConfigurationKeys.h"
#include "shared/mailaccount/MailAccountCheck.h"
#include "shared/mailaccount/MailRefusal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtConcurrentRun>

#include <memory>

// Returns an empty string when the account check succeeds, otherwise a text to show. The check
// runs on a pool thread, and the method returns only after that task has ended, because result()
// blocks until then.
QString KalventController::checkMail(const QString& server, const QString& user, const QString& password,
                                     const QString& type, int port)
{
    auditAction(QStringLiteral("checkMail"), QStringLiteral("requested"));
    setStatus(tr("Checking..."));
    // A mail server on this machine is trusted as the mail window trusts it: with
    // the offline profile's loopback authority besides the system's.
    const QList<QSslCertificate> authorities = NetworkUtil::LoopbackServiceAuthorities(server);
    // Written by the task, read once it has ended.
    auto refusal = std::make_shared<MailRefusal>();
    // Everything is captured by value, so the task holds no reference into this call. Its own
    // share of the refusal object keeps the raw pointer valid for as long as the check runs.
    QFuture<QString> task = QtConcurrent::run([server, user, password, type, port, authorities, refusal] {
        return MailAccountCheck::run(server, user, password, type, port, authorities,
                                     MailAccountCheck::ConnectTimeoutMs, MailAccountCheck::OverallTimeoutMs,
                                     refusal.get());
    });
    waitWithEvents(task);
    const QString report = task.result();
    callView("closeSpinner");
    // A refusal counts only together with a failed check. The flag is updated before the early
    // return for success, so a successful check also clears the refusal left by an earlier one,
    // and the signal goes out only on a real change.
    const bool loginRefused = !report.isEmpty() && refusal->refused();
    if (m_mailCheckLoginRefused != loginRefused) {
        m_mailCheckLoginRefused = loginRefused;
        emit mailCheckLoginRefusedChanged();
    }
    if (report.isEmpty())
        return {};
    // What the server refused is said in a sentence, with its line beside it.
    if (loginRefused) {
        qWarning().noquote() << "Mail connection test failed:" << refusal->logText();
        return refusal->message();
    }
    // The program's reason is a stored text, shown in the window's language; a
    // server's answer as it came.
    const QString reason = MailAccountCheck::parseCkErr(report);
    qWarning().noquote() << "Mail connection test failed:" << reason;
    return RecordTexts::shown(reason);
}

// --- Stored proxies ---

void KalventController::addProxy(const QString& name, const QString& ip, const QString& port, const QString& userName,
                                 const QString& password, const QString& type, const QString& country,
                                 const QString& publicIp)
{
    // The controller becomes the QObject parent, so a proxy that is never deleted explicitly lives
    // as long as the controller does.
    auto* proxy = new Proxy(QJsonObject(), this);
    proxy->setIp(ip);
    proxy->setPort(port);
    proxy->password()->setPlainPassword(password);
    proxy->setUserName(userName);
    proxy->setType(type);
    proxy->setName(name);
    proxy->setCountry(country);
    proxy->setPublicIP(publicIp);
    m_proxies.append(QVariant::fromValue<QObject*>(proxy));
    // The object is handed over only after its fields are set. Without a settings database the
    // proxy exists just in the list in memory.
    if (m_settingsDatabase)
        m_settingsDatabase->updateProxy(proxy);
    // Listeners hear of the new entry about 100 ms after this call, not during it. With the
    // controller as context object, the pending signal is dropped if the controller is destroyed
    // first.
    QTimer::singleShot(100, this, &KalventController::proxiesChanged);
}

void KalventController::updateProxy(const QVariant& object)
{
    // A variant that holds no Proxy casts to null and is ignored. The list needs no change, as it
    // stores pointers and so already refers to the edited object.
    if (auto* proxy = qobject_cast<Proxy*>(object.value<QObject*>()); proxy && m_settingsDatabase)
        m_settingsDatabase->updateProxy(proxy);
}

// Removes the proxy from the database, then from the list, and destroys the object last, because
// the database needs its id and the list search its address.
void KalventController::deleteProxy(const QVariant& object)
{
    auto* proxy = qobject_cast<Proxy*>(object.value<QObject*>());
    if (!proxy)
        return;
    if (m_settingsDatabase)
        m_settingsDatabase->deleteProxy(proxy->id());
    for (qsizetype i = 0; i < m_proxies.size(); ++i) {
        // Entries are matched by object identity, so another proxy with the same name or address
        // stays. The loop ends at the first match, since the removal shifts the following indexes.
        if (m_proxies.at(i).value<QObject*>() == proxy) {
            m_proxies.removeAt(i);
            break;
        }
    }
    // Deferred deletion keeps the object valid for the rest of this call and for the caller that
    // passed it in.
    proxy->deleteLater();
    QTimer::singleShot(100, this, &KalventController::proxiesChanged);
}

// Replaces just the proxy member inside the configuration object and writes the whole document
// back, so other settings survive at both levels. Returns false, with the file untouched, when no
// proxy is configured or the present content cannot be merged.
bool KalventController::writeConfiguredProxy()
{
    const Proxy* configured = m_configuration->proxy.data();
    if (!configured)
        return false;
    const QString path = Configuration::getConfigDir() + QLatin1Char('/') + FileSystemUtil::ConfigFileName;
    ConfigurationFile::ReadStatus status = ConfigurationFile::ReadStatus::Read;
    const QJsonDocument document = ConfigurationFile::read(path, &status);
    if (status == ConfigurationFile::ReadStatus::Unreadable) {
        qWarning().noquote() << "Configuration file not readable; proxy not saved:" << path;
        return false;
    }
    // A file that is there but holds no JSON object is left alone: its other
    // settings are never dropped. A missing file is created.
    if (status == ConfigurationFile::ReadStatus::Read && !document.isObject()) {
        qWarning().noquote() << "Configuration file holds no JSON object; proxy not saved:" << path;
        return false;
    }
    // For a missing file the document is empty, so this gives an empty object and the code below
    // builds the nested structure from nothing.
    QJsonObject root = document.object();
    const QJsonValue configurationValue = root.value(ConfigurationKeys::Configuration);
    // Only an absent member may be created. An array, a string or an explicit JSON null is
    // refused, because toObject() would turn it into an empty object and the old value would be
    // lost.
    if (!configurationValue.isObject() && !configurationValue.isUndefined()) {
        qWarning().noquote() << "Configuration member is not an object; proxy not saved:" << path;
        return false;
    }
    QJsonObject configuration = configurationValue.toObject();
    configuration.insert(ConfigurationKeys::Proxy, configured->Save());
    // The nested object is a copy, so the change reaches the document only by inserting it again.
    root.insert(ConfigurationKeys::Configuration, configuration);
    return ConfigurationFile::write(path, QJsonDocument(root));
}

void KalventController::saveProxy()
{
    auditAction(QStringLiteral("saveProxy"), QStringLiteral("requested"));
    writeConfiguredProxy();
}

void KalventController::clearProxy()
{
    m_proxy->setLocationData(QString());
    // QT_TRANSLATE_NOOP only marks the text for translation, so the stored value is the
    // untranslated English string.
    m_proxy->setCountry(QStringLiteral(QT_TRANSLATE_NOOP("Proxy", "Not connected")));
    m_proxy->setPublicIP(QStringLiteral(QT_TRANSLATE_NOOP("Proxy", "Not connected")));
    setConnectionStatus(-1);
}

// --- Connection checks ---

void KalventController::checkConnection()
{
    // The status has to be set before getIP(), which passes true to SetProxy only while it is -2.
    setConnectionStatus(-2);
    getIP();
}

void KalventController::getIP()
{
    Proxy* configured = m_configuration->proxy.data();
    if (!configured)
        return;
    qDebug() << "getIP" << configured->name();
    NetworkUtil::SetProxy(configured, m_connectionStatus == -2);
    configured->retrieveExitNode(1);
}

void KalventController::checkConnectionWithParams(const QString& proxyIp, const QString& proxyPort,
                                                  const QString& proxyUserName, const QString& proxyPassword,
                                                  const QString& proxyType)
{
    qDebug() << "checkConnection";
    setConnectionStatus(-2);
    // The values to be tried go into m_proxy, not into the proxy that getIP() takes from the
    // configuration. All of them are set before SetProxy is given the object.
    m_proxy->setPort(proxyPort);
    m_proxy->setIp(proxyIp);
    m_proxy->setUserName(proxyUserName);
    m_proxy->password()->setPlainPassword(proxyPassword);
    m_proxy->setType(proxyType);
    NetworkUtil::SetProxy(m_proxy, true);
    m_proxy->retrieveExitNode(1);
}

bool KalventController::checkDoH(const QString&)
{
    // The browser's engine cannot apply DNS over HTTPS; accepting servers would
    // report a setting that never takes effect.
    return false;
}
