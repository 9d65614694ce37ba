#include "tests/support/TestSupport.h"

#include "core/records/SessionEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace TestSupport {

QString binDir()
{
    return qEnvironmentVariable("QUORVEX_BIN_DIR");
}

QString sourceDir()
{
    return qEnvironmentVariable("QUORVEX_SOURCE_DIR");
}

QString fixture(const QString& name)
{
    return sourceDir() + QLatin1String("/tests/fixtures/") + name;
}

QProcessEnvironment programEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // As whoever starts the browser sets it.
    SessionEnvironment::addEngineMemoryTunable(environment);
    return environment;
}

int runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               int timeoutMs, QByteArray* standardError)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (standardError)
        *standardError = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QList<int> childProcesses(const QByteArray& command)
{
    QList<int> children;
    const QByteArray own = QByteArray::number(::getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const qsizetype open = text.indexOf('(');
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (open >= 0 && close > open && text.mid(open + 1, close - open - 1) == command && fields.size() > 1 &&
            fields.at(1) == own)
            children.append(entry.toInt());
    }
    return children;
}

} // namespace TestSupport
