#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>

// Runs a standard tool to its end and answers the seconds it took, or -1 when
// it failed (said on stderr). Its standard output goes to outputFile if given.
inline double timedProcessSeconds(const QString& program, const QStringList& arguments,
                                  const QString& outputFile = QString())
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return -1;
    }
    return timer.elapsed() / 1000.0;
}

// Runs "first | second" to its end, the second's output dropped, and answers
// the seconds it took, or -1 when either failed.
inline double timedPipelineSeconds(const QString& first, const QStringList& firstArguments, const QString& second,
                                   const QStringList& secondArguments)
{
    QProcess producer;
    QProcess consumer;
    producer.setStandardOutputProcess(&consumer);
    consumer.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    producer.start(first, firstArguments);
    consumer.start(second, secondArguments);
    const bool done = producer.waitForFinished(-1) && consumer.waitForFinished(-1);
    if (!done || producer.exitCode() != 0 || consumer.exitCode() != 0) {
        std::fprintf(stderr, "%s | %s failed\n", qPrintable(first), qPrintable(second));
        return -1;
    }
    return timer.elapsed() / 1000.0;
}
