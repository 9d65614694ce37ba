// The rule manager's answers about scopes, directions and actions, and its
// paths.

#include "core/rules/RuleManagerBackend.h"

#include "core/rules/RuleCapabilities.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QStringList& outboundScopes()
{
    static const QStringList scopes{"FormSubmit", "Request",           "RequestHeader", "RequestBody", "ScriptDownload",
                                    "FileUpload", "PermissionRequest", "XHR",           "Fetch"};
    return scopes;
}

const QStringList& inboundScopes()
{
    static const QStringList scopes{"Response", "ResponseHeader", "ResponseBody", "FileDownload", "PermissionResponse"};
    return scopes;
}

const QString Outbound = QStringLiteral("Outbound");
const QString Inbound = QStringLiteral("Inbound");
const QString Both = QStringLiteral("Both");

} // namespace

RuleManagerBackend::RuleManagerBackend(const QString& filePath, const QString& applicationTitle, QObject* parent)
    : QObject(parent), m_filePath(QDir::fromNativeSeparators(filePath)), m_applicationTitle(applicationTitle)
{}

RuleManagerBackend::RuleManagerBackend(QObject* parent)
    : RuleManagerBackend(QDir::homePath() + QStringLiteral("/zolt/rules.json"),
                         tr("ZOLT Rule Manager - %1").arg(QStringLiteral("0.0.0.0")), parent)
{}

QString RuleManagerBackend::defaultFilePath() const
{
    return QDir::toNativeSeparators(m_filePath);
}

QString RuleManagerBackend::applicationTitle() const
{
    return m_applicationTitle;
}

QStringList RuleManagerBackend::scopeNames() const
{
    return RuleCapabilities::implementedScopeNames();
}

QStringList RuleManagerBackend::directionNames() const
{
    return {Inbound, Outbound, Both};
}

QStringList RuleManagerBackend::actionNames() const
{
    return RuleCapabilities::actionNames();
}

QStringList RuleManagerBackend::actionNamesForScope(const QString& scope) const
{
    return RuleCapabilities::actionNamesForScope(scope);
}

bool RuleManagerBackend::actionAllowedForScope(const QString& scope, const QString& action) const
{
    return RuleCapabilities::actionAllowedForScope(scope, action);
}

QStringList RuleManagerBackend::actionNamesForConditionProperties(const QString& scope,
                                                                  const QVariantList& properties) const
{
    QStringList names;
    for (const QVariant& property : properties) {
        const QString name = property.toString().trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return RuleCapabilities::actionNamesForProperties(scope, names);
}

bool RuleManagerBackend::isOutboundScope(const QString& scope)
{
    return outboundScopes().contains(scope);
}

bool RuleManagerBackend::isInboundScope(const QString& scope)
{
    return inboundScopes().contains(scope);
}

bool RuleManagerBackend::isBothOnlyScope(const QString& scope)
{
    return RuleCapabilities::implementedScopeNames().contains(scope) && !isOutboundScope(scope) &&
           !isInboundScope(scope);
}

QString RuleManagerBackend::directionOfScope(const QString& scope)
{
    if (isOutboundScope(scope))
        return Outbound;
    if (isInboundScope(scope))
        return Inbound;
    if (isBothOnlyScope(scope))
        return Both;
    return {};
}

QString RuleManagerBackend::defaultDirectionForScope(const QString& scope) const
{
    const QString direction = directionOfScope(scope);
    return direction.isEmpty() ? Both : direction;
}

bool RuleManagerBackend::directionAllowedForScope(const QString& scope, const QString& direction) const
{
    const QString expected = directionOfScope(scope);
    return !expected.isEmpty() && direction == expected;
}

QUrl RuleManagerBackend::folderUrlForPath(const QString& path) const
{
    QString folder;
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    }
    if (folder.isEmpty() || folder == QLatin1String("."))
        folder = QFileInfo(m_filePath).absolutePath();
    return QUrl::fromLocalFile(folder);
}

QString RuleManagerBackend::pathFromUrl(const QUrl& url) const
{
    if (!url.isLocalFile())
        return {};
    return QDir::toNativeSeparators(url.toLocalFile());
}

QVariantMap RuleManagerBackend::result(bool ok, const QString& message, const QVariantMap& extra)
{
    QVariantMap map = extra;
    map.insert(QStringLiteral("ok"), ok);
    map.insert(QStringLiteral("message"), message);
    return map;
}
