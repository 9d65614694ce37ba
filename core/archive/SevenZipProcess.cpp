#include "core/archive/SevenZipProcess.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>

bool SevenZipProcess::run(const QStringList& arguments, const QString* password)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    const int descriptor = inheritedDescriptor;
    if (descriptor >= 0)
        process.setChildProcessModifier([descriptor] { ::fcntl(descriptor, F_SETFD, 0); });
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        errors = process.errorString().toUtf8();
        return false;
    }
    if (password) {
        QByteArray line = password->toUtf8();
        line.append('\n');
        process.write(line);
        line.fill('\0');
        process.waitForBytesWritten(-1);
    }
    process.closeWriteChannel();

    auto drain = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (chunk.isEmpty())
            return true;
        if (outputSink)
            return outputSink(chunk);
        output += chunk;
        return true;
    };
    for (;;) {
        const bool ready = process.waitForReadyRead(100);
        if (!drain() || (poll && !poll())) {
            stopped = true;
            process.kill();
            process.waitForFinished(-1);
            break;
        }
        if (!ready && process.state() == QProcess::NotRunning)
            break;
    }
    process.waitForFinished(-1);
    if (!stopped && !drain()) {
        stopped = true;
    }
    errors = process.readAllStandardError();
    exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return !stopped && exitCode == 0;
}
