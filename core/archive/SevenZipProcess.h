#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Runs the 7zz program to its end on the calling thread. A password is written to
// its standard input, where 7zz reads it when it prompts; it never appears on the
// command line or in the environment.
class SevenZipProcess
{
public:
    explicit SevenZipProcess(const QString& program) : program(program) {}

    // Standard output goes to the sink when one is set (false stops the program),
    // else it is collected. The poll is called about every 100 ms and with every
    // output chunk; false stops the program.
    std::function<bool(const QByteArray&)> outputSink;
    std::function<bool()> poll;
    // A descriptor of ours that the program inherits under the same number.
    int inheritedDescriptor = -1;
    QString workingDirectory;

    // True when the program ran and exited with 0 (and was not stopped).
    bool run(const QStringList& arguments, const QString* password);

    int exitCode = -1;
    bool stopped = false;
    QByteArray output;
    QByteArray errors;

private:
    QString program;
};
