#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

namespace TestSupport {

// Folder of the built programs and libraries.
QString binDir();
// Top of the source tree.
QString sourceDir();
// A file under tests/fixtures.
QString fixture(const QString& name);

// The environment for a program started by a test: the test's own with HOME
// replaced and the browser's memory tunable set.
QProcessEnvironment programEnvironment(const QString& home);

// Runs a program to its end; returns its exit code, or -1 when it did not finish
// within the time-out (it is killed then).
int runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               int timeoutMs, QByteArray* standardError = nullptr);

// The ids of the running children of this process whose command (the name in
// /proc/<pid>/stat) is the given one.
QList<int> childProcesses(const QByteArray& command);

} // namespace TestSupport
