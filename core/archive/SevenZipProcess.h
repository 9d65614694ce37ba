#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

// Runs the 7zz program on the calling thread, started by its absolute path from an
// argument list with the cleaned child environment. A password is written to its
// standard input, where 7zz reads it when it prompts; it never appears on the
// command line or in the environment. The program gets only its three standard
// descriptors and, when asked for, one more (as ChildDescriptor).
//
// Either run() to the end, or start() and read() its standard output until it
// ends, then finish(). Standard error is collected all the while.
class SevenZipProcess
{
public:
    explicit SevenZipProcess(const QString& program) : program(program) {}
    ~SevenZipProcess();
    SevenZipProcess(const SevenZipProcess&) = delete;
    SevenZipProcess& operator=(const SevenZipProcess&) = delete;

    // The number under which the program sees inheritedDescriptor.
    static constexpr int ChildDescriptor = 3;

    // Standard output goes to the sink when one is set (false stops the program),
    // else it is collected. The poll is called about every 100 ms and with every
    // output chunk; false stops the program.
    std::function<bool(const QByteArray&)> outputSink;
    std::function<bool()> poll;
    // A descriptor of ours that the program inherits as ChildDescriptor.
    int inheritedDescriptor = -1;
    QString workingDirectory;

    // True when the program ran and exited with 0 (and was not stopped).
    bool run(const QStringList& arguments, const QString* password);

    bool start(const QStringList& arguments, const QString* password);
    // Up to size bytes of standard output: their count, 0 at its end, -1 when it
    // cannot be read (errors says why).
    qint64 read(char* data, qint64 size);
    // Moves up to size bytes of standard output into the descriptor without
    // copying them through this process: their count, 0 at the output's end, -1
    // on an error (its errno in *code), -2 where the descriptor takes no splice.
    qint64 spliceTo(int fd, qint64 size, int* code);
    // Waits for the end; true when the program exited with 0 and was not stopped.
    bool finish();
    // Kills a running program and waits for it.
    void stop();

    int exitCode = -1;
    int exitSignal = 0; // the signal that ended the program, 0 when it exited
    bool stopped = false;
    QByteArray output;
    QByteArray errors; // the first MaxErrorBytes of standard error

    // Why the program failed, in words: it could not start, was ended by a
    // signal, or what it wrote to standard error.
    QString failureText() const;

    static constexpr qsizetype MaxErrorBytes = 1 << 20;

    // The last percentage in a chunk of the progress display ("-bsp1"), or -1.
    static int lastPercent(const QByteArray& chunk);

private:
    // Waits until standard output is readable (or ended), reading standard error
    // meanwhile; false when the output has ended.
    bool waitForOutput(int timeoutMs, bool* timedOut);
    void drainErrors();
    void closeDescriptors();
    bool reap(bool block);

    QString program;
    QString startError;
    pid_t pid = -1;
    int outFd = -1;
    int errFd = -1;
    bool outputEnded = false;
};
