// Loads a generated HAR file of 1 GiB (10,000 entries, each with a base64
// body) into the review's request list, against sha256sum of the same file in
// the same run. Prints both times and the peak resident memory of each run;
// the last line is "ratio: N.NN".

#include "bench/support/TimedProcess.h"
#include "browser/network/HarReviewModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

constexpr int Entries = 10000;
constexpr qint64 FileBytes = qint64(1) << 30;

// Peak resident memory of this process in KiB, from its status file.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the peak over from the present resident size.
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Writes the file in pieces; false when it cannot.
bool writeHar(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Each body's base64 text fills its share of the file.
    const qint64 bodyBytes = (FileBytes / Entries - 600) / 4 * 3;
    QByteArray body(bodyBytes, Qt::Uninitialized);
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(body.data()), body.size() / 4);
    const QByteArray text = body.toBase64();
    bool written = file.write(R"({"log":{"version":"1.2","creator":{"name":"bench","version":"1"},"entries":[)") > 0;
    for (int i = 0; written && i < Entries; ++i) {
        const QByteArray head =
            QStringLiteral(R"(%1{"startedDateTime":"2026-01-02T03:04:05.%2Z","time":%3,"request":{"method":"GET",)"
                           R"("url":"https://bench.test/body/%4","headers":[{"name":"Accept","value":"*/*"}]},)"
                           R"("response":{"status":200,"statusText":"OK","headers":[{"name":"Content-Type",)"
                           R"("value":"application/octet-stream"}],"content":{"size":%5,)"
                           R"("mimeType":"application/octet-stream","encoding":"base64","text":")")
                .arg(i == 0 ? "" : ",")
                .arg(i % 1000, 3, 10, QLatin1Char('0'))
                .arg(i % 97)
                .arg(i)
                .arg(bodyBytes)
                .toUtf8();
        written = file.write(head) == head.size() && file.write(text) == text.size() &&
                  file.write(R"("}},"timings":{"wait":1}})") > 0;
    }
    return written && file.write("]}}") == 3 && file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.har"));
    if (!writeHar(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    const double shaSeconds = timedProcessSeconds(QStringLiteral("sha256sum"), {path});
    struct rusage children
    {
    };
    getrusage(RUSAGE_CHILDREN, &children);
    if (shaSeconds < 0)
        return 1;

    resetPeakResident();
    const qint64 residentBefore = peakResidentKiB();
    HarReviewModel model;
    QElapsedTimer timer;
    timer.start();
    model.load(path);
    if (!QTest::qWaitFor([&] { return !model.loading(); }, 3600000) || !model.loaded()) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(model.errorString()));
        return 1;
    }
    const double loadSeconds = timer.elapsed() / 1000.0;
    const qint64 peak = peakResidentKiB();
    std::printf("1 GiB HAR, %d entries: list load %.2f s, sha256sum %.2f s\n", model.totalRequestCount(), loadSeconds,
                shaSeconds);
    std::printf("peak resident memory: list load %lld KiB (%lld KiB above the start), sha256sum %ld KiB\n",
                static_cast<long long>(peak), static_cast<long long>(peak - residentBefore), children.ru_maxrss);
    std::printf("ratio: %.2f\n", loadSeconds / qMax(shaSeconds, 0.001));
    return 0;
}
