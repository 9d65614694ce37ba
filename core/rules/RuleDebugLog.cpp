#include "core/rules/RuleDebugLog.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/rules/RuleEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcessEnvironment>

Q_LOGGING_CATEGORY(ruleDebugCategory, "quorvex.rules.debug")

namespace ZOLTRuleDebug {

namespace {

QString environmentValue(const char* name, const QString& fallback)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment.contains(name) ? environment.value(name) : fallback;
}

QString debugLogFolder()
{
    const QString userData = FileSystemUtil::UserDataDir;
    const QString domain = SystemVars::GetInstance()->domain;
    const QString base = userData.trimmed().isEmpty() ? QDir::homePath() : userData;
    const QString domainFolder = domain.trimmed().isEmpty() ? QStringLiteral("zolt") : domain;
    return QDir::fromNativeSeparators(base + QLatin1Char('/') + domainFolder + QStringLiteral("/log"));
}

QMutex& debugLogMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

bool ruleDebugEnabled()
{
    static const bool enabled = environmentValue(RuleEnvironment::DebugVariable, "0") == QLatin1String("1");
    return enabled;
}

QString ruleDebugScopeFilter()
{
    static const QString filter = environmentValue(RuleEnvironment::DebugScopeVariable, QString()).trimmed();
    return filter;
}

bool ruleDevDebugEnabled()
{
    static const bool enabled = environmentValue(RuleEnvironment::DevLogVariable, "0") == QLatin1String("1");
    return enabled;
}

bool traces(const QString& scopeName)
{
    const QString filter = ruleDebugScopeFilter();
    if (ruleDebugEnabled() && (filter.isEmpty() || filter.compare(scopeName, Qt::CaseInsensitive) == 0))
        return true;
    return ruleDevDebugEnabled() &&
           (scopeName == QLatin1String("PageLoad") || scopeName == QLatin1String("Navigation"));
}

void ruleDebugLog(const QString& message)
{
    qCInfo(ruleDebugCategory).noquote() << message;
    const QString folder = debugLogFolder();
    QDir().mkpath(folder);

    QMutexLocker locker(&debugLogMutex());
    const QString current = folder + QLatin1Char('/') + QLatin1String(RuleEnvironment::DebugLogFileName);
    const QString previous = folder + QLatin1Char('/') + QLatin1String(RuleEnvironment::PreviousDebugLogFileName);
    if (QFileInfo(current).size() >= RuleEnvironment::DebugLogRotationBytes) {
        QFile::remove(previous);
        QFile::rename(current, previous);
    }
    QFile file(current);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString line =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + message + QLatin1Char('\n');
    file.write(line.toUtf8());
}

} // namespace ZOLTRuleDebug
