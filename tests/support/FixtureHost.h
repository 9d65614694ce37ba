#pragma once

// The host name that the test machine maps to 127.0.0.1: a service reached by
// that name goes through a configured proxy on loopback, where one reached by
// a literal loopback address would bypass it.

#include <QFile>
#include <QString>
#include <QStringList>

namespace TestSupport {

inline const QString FixtureHost = QStringLiteral("quorvex-fixture.test");

// Adds "127.0.0.1 <FixtureHost>" to /etc/hosts unless it is there; false with
// the reason when the file cannot be written.
inline bool mapFixtureHost(QString* error)
{
    QFile hosts(QStringLiteral("/etc/hosts"));
    if (!hosts.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text)) {
        *error = QStringLiteral("/etc/hosts is not writable");
        return false;
    }
    hosts.seek(0);
    const QString content = QString::fromUtf8(hosts.readAll());
    for (const QString& line : content.split(QLatin1Char('\n'))) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.value(0) == QLatin1String("127.0.0.1") && fields.mid(1).contains(FixtureHost))
            return true;
    }
    hosts.seek(hosts.size());
    if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n')))
        hosts.write("\n");
    hosts.write(QStringLiteral("127.0.0.1 %1\n").arg(FixtureHost).toUtf8());
    return true;
}

} // namespace TestSupport
