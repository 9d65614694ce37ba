#pragma once

#include "core/process/SecretHandover.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace TestSupport {

// Folder of the built programs and libraries.
QString binDir();
// Top of the source tree.
QString sourceDir();
// A file under tests/fixtures.
QString fixture(const QString& name);
// The files below the folder (at any depth) whose name matches the wildcard pattern.
QStringList filesBelow(const QString& folder, const QString& pattern);
// Every file and folder below the folder, hidden ones too, relative to it, sorted.
QStringList listing(const QString& folder);

// Whether a line of output tells of a binding or polish loop, of a script
// error of a view, of a handler's undeclared signal parameter or of a
// Connections handler connected to nothing (tests/support/ViewWarnings.h).
bool isViewWarning(const QByteArray& line);
// The lines of the programs' logs below the folder (their "*-log.txt" files)
// that tell of one.
QStringList viewWarningsInLogs(const QString& folder);
// For the harness of a program test, before the program's home folder goes:
// when a log below the folder tells of one, fails the running test and writes
// those lines to the test's output (which fails its CTest entry too).
void failOnViewWarnings(const QString& folder);

// The whole content of a file; empty when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes the file whole (replacing it); false when any byte did not go out.
bool writeBytes(const QString& path, const QByteArray& bytes);

// The environment for a program started by a test: the test's own with HOME
// replaced, GStreamer's registry kept in the test's own home and the browser's
// memory tunable set.
QProcessEnvironment programEnvironment(const QString& home);
// Signs an investigator (Ada Lovelace) in to the case manager that starts with
// the environment, as the workspace does: name, e-mail and a token of its own.
void signInInvestigator(QProcessEnvironment& environment);

// Runs a program to its end; returns its exit code, or -1 when it did not finish
// within the time-out (it is killed then).
int runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               int timeoutMs, QByteArray* standardError = nullptr);

// Runs a program with input on its standard input, in the test's environment;
// its standard output. *exitCode is -1 when it did not start, finish within
// the time-out or end normally.
QByteArray runWithInput(const QString& program, const QStringList& arguments, const QByteArray& input,
                        int* exitCode = nullptr, int timeoutMs = 120000);

// Runs a program to its end (two minutes at the most), in the test's
// environment; its standard output and error together. *exitCode is -1 when it
// did not finish or end normally.
QString runMerged(const QString& program, const QStringList& arguments, int* exitCode = nullptr);

// Starts the process with the environment and the secrets handed over as the
// case manager and the browser hand them to their children (SecretHandover);
// false when the hand-over could not be made.
bool startWithSecrets(QProcess& process, QProcessEnvironment environment, const SecretHandover::Secrets& secrets,
                      const QString& program, const QStringList& arguments,
                      QIODevice::OpenMode mode = QIODevice::ReadWrite);

// A loopback port that nothing listens on at the moment, for a program that a
// test tells which port to listen on. It lies below the kernel's range of
// ephemeral ports: another program's connection or port-0 listener, which the
// kernel gives ports of that range, cannot take it before the program listens.
quint16 freePort();

// Waits until a started process has ended: true at once when it already has
// (QProcess::waitForFinished returns false for a process that ended while the
// test waited on something else), false when it failed to start or is still
// running after the time-out.
bool waitForExit(QProcess& process, int timeoutMs);

// Ends a helper program: asks it to end, and kills it when it has not within 5 s.
void stopProcess(QProcess& process);

// Presses Return on the last visible window of the process (a prompt's default
// button), once that window shows; nothing when none shows within 20 s.
void pressReturnOnWindowOf(qint64 pid);

// The ids of the running children of this process whose command (the name in
// /proc/<pid>/stat) is the given one.
QList<int> childProcesses(const QByteArray& command);

// The ids of the running processes whose environment names the folder as HOME:
// everything started, at any depth, by a program that a test ran with that
// home (programEnvironment), also once its parent has ended.
QList<int> processesOfHome(const QString& home);

// The ids of the other running processes whose command line names the path
// (or a path below it).
QList<int> processesNaming(const QString& path);

// The open descriptors of a process and what each names ("/path",
// "socket:[inode]", "pipe:[inode]"); empty when they cannot be read.
QMap<int, QString> openDescriptors(int pid);

// The process and every running process below it.
QList<qint64> processTree(qint64 root);

// For any user but root: this process becomes root of a user namespace of its
// own, where its user's files are root's and root's capabilities act on them
// (on no other user's). Call first in main, before any thread exists. Empty as
// root and on success, else why not (the process is then unchanged).
QString becomeRootOfOwnUserNamespace();

// Keys and certificates that are slow to make (an RSA key takes up to a second
// of processor time) are made by the first test that needs them and shared by
// every later test of the build folder that week, as a set of named files.
// Copies the set into the folder; false when no test has kept it yet.
bool takeKeptFiles(const QString& set, const QString& folder, const QStringList& names);
// Keeps the folder's files of the set for later tests, unless a test kept them
// first or one of them is missing.
void keepFiles(const QString& set, const QString& folder, const QStringList& names);

} // namespace TestSupport
