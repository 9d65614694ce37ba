#pragma once

#include <QString>
#include <QStringList>

// The argument list of the application object and, through it, the web engine.
class ChromiumStartupArguments
{
public:
    static QStringList arguments()
    {
        return {QStringLiteral("velmo"), QStringLiteral("--webEngineArgs"),
                QStringLiteral("--js-flags=--max_old_space_size=16384")};
    }
};

// The engine's network event log switches; none in a review or without a path.
class ChromiumNetLogOptions
{
public:
    static QStringList arguments(bool enabled, bool review, const QString& path)
    {
        if (!enabled || review || path.isEmpty())
            return {};
        return {QStringLiteral("--log-net-log=%1").arg(path),
                QStringLiteral("--net-log-capture-mode=IncludeSensitive")};
    }
};
