// The RESOURCES tab of the review window, with the real controller, over an
// acquisition of 100,000 stored exchanges and a 100,000-entry application HAR.
// Prints the interface thread's longest stall (lateness of a 1 ms timer) while
// the tab opens, while the HAR loads with its view shown, and per change of the
// search text with either view shown (one text filters both views, as in the
// window); then the HAR load with the view shown, until its first rows are
// drawn, against HarReviewModel::load alone on the same file in the same run.
// The last line is "ratio: N.NN".

#include "bench/support/InterfaceStall.h"
#include "bench/support/ReviewBenchProcess.h"
#include "browser/network/HarReviewModel.h"
#include "core/records/FileSystemUtil.h"
#include "shared/tables/TableViewModel.h"
#include "tests/browser/reviewwindow/ReviewFixtures.h"
#include "tests/browser/reviewwindow/ReviewSession.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const QString AcquisitionId = QStringLiteral("A-20261218-100000000UTC");
constexpr int Exchanges = 100000;
constexpr int Entries = 100000;
constexpr qint64 FirstStampMs = 1797588000000;
constexpr int WaitMs = 600000;
// Texts typed into the search field: a host (1 % of the rows), a method (a
// seventh), and the field emptied again.
const QStringList Filters = {QStringLiteral("host-42."), QStringLiteral("POST"), QString()};

QString hostOf(int index)
{
    return QStringLiteral("host-%1.bench.test").arg(index % 100);
}

// The traffic store made as a capture makes it, then the stored exchanges in
// one block run by isql-fb: a host of a hundred, every seventh a POST, sizes
// spread over 0 to 99,999 bytes.
bool storeExchanges(const ReviewSession& review)
{
    {
        const QSharedPointer<AcquisitionDatabase> store =
            AcquisitionDatabase::create(review.databaseFile(), AcquisitionId, 2, false);
        if (!store->isReady())
            return false;
        store->Close();
    }
    const QFileInfo database(review.databaseFile());
    const QString traffic = database.dir().filePath(database.completeBaseName() + QStringLiteral(".FDB"));
    int exitCode = -1;
    const QString output = FirebirdTestSupport::runIsql(
        FirebirdTestSupport::exchangeLoopScript(
            Exchanges,
            QStringLiteral(
                "    INSERT INTO \"RequestResponse\" (ID, \"TimeStamp_UTC\", \"Request_Id\", \"Request_Raw_Headers\",\n"
                "      \"Request_Resource_Type_id\", \"Request_Navigation_Type_id\", \"Request_Request_Method\",\n"
                "      \"Request_Url\", \"Request_First_Party_Url\", \"Request_Initiator\", \"Response_Raw_Headers\",\n"
                "      \"Response_Mime_Type\", \"Response_Remote_Endpoint\", \"Request_Data_Length\",\n"
                "      \"Response_Data_Length\", \"Request_Time\", \"Response_Time\")\n"
                "    VALUES (NEXT VALUE FOR RequestResponse_seq, %1 + :i * 10, :i + 1,\n"
                "      :method || ' /item/' || :i || ' HTTP/1.1', 0, 1, :method,\n"
                "      'https://host-' || MOD(:i, 100) || '.bench.test/item/' || :i, 'https://bench.test/', '',\n"
                "      'HTTP/1.1 200 OK', 'text/plain', '127.0.0.1:443', 0, MOD(:i * 7919, 100000), %1 + :i * 10,\n"
                "      %1 + :i * 10 + 5);\n")
                .arg(FirstStampMs)),
        traffic, &exitCode);
    if (exitCode != 0 || !output.trimmed().isEmpty()) {
        std::fprintf(stderr, "isql-fb: %s\n", qPrintable(output));
        return false;
    }
    return true;
}

// The HAR of the same requests, written in pieces: statuses 200, 404 and 0
// (failed), a short text body each.
bool writeHar(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out = R"({"log":{"version":"1.2","creator":{"name":"bench","version":"1"},"entries":[)";
    for (int i = 0; i < Entries; ++i) {
        const int status = i % 50 == 0 ? 0 : i % 20 == 0 ? 404 : 200;
        const QString method = i % 7 == 0 ? QStringLiteral("POST") : QStringLiteral("GET");
        const QString body = QStringLiteral("body of item %1").arg(i);
        out +=
            QStringLiteral(R"(%1{"startedDateTime":"%2","time":%3,"request":{"method":"%4","url":"https://%5/item/%6",)"
                           R"("httpVersion":"HTTP/1.1","headers":[{"name":"Accept","value":"*/*"}]},"response":)"
                           R"({"status":%7,"statusText":"%8","httpVersion":"HTTP/1.1","headers":[{"name":)"
                           R"("Content-Type","value":"text/plain"}],"content":{"size":%9,"mimeType":"text/plain",)"
                           R"("text":"%10"},"bodySize":%9},"timings":{"send":1,"wait":%11,"receive":2}})")
                .arg(i == 0 ? QString() : QStringLiteral(","),
                     QDateTime::fromMSecsSinceEpoch(FirstStampMs + i * 10, Qt::UTC).toString(Qt::ISODateWithMs),
                     QString::number(3 + i % 97), method, hostOf(i), QString::number(i), QString::number(status),
                     status == 200   ? QStringLiteral("OK")
                     : status == 404 ? QStringLiteral("Not Found")
                                     : QString(),
                     QString::number(body.size()))
                .arg(body, QString::number(i % 97))
                .toUtf8();
        if (out.size() > (1 << 20)) {
            if (file.write(out) != out.size())
                return false;
            out.clear();
        }
    }
    out += "]}}";
    return file.write(out) == out.size() && file.flush();
}

// Reads the file once, so that both loads find it in the page cache.
bool warm(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.read(1 << 20).isEmpty()) {
    }
    return file.error() == QFileDevice::NoError;
}

// Turns the event loop until the condition holds; false when the time ran out.
// A 1 ms timer keeps the loop turning without sleeping.
bool turnUntil(const std::function<bool()>& done, int timeoutMs = WaitMs)
{
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The window's swapped frames, counted on the interface thread.
class FrameCount
{
public:
    explicit FrameCount(QQuickWindow* window) : m_window(window)
    {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &m_receiver, [this] { ++m_frames; }, Qt::QueuedConnection);
    }

    // Waits until two frames asked for after this call were shown: whatever
    // the window held at the call is then on the screen.
    bool drawn()
    {
        for (int i = 0; i < 2; ++i) {
            const int before = m_frames;
            m_window->update();
            if (!turnUntil([&] { return m_frames > before; }))
                return false;
        }
        return true;
    }

private:
    QQuickWindow* m_window;
    QObject m_receiver;
    int m_frames = 0;
};

class Bench
{
public:
    Bench(QQuickWindow* window, Kalvent* controller) : m_window(window), m_controller(controller), m_frames(window) {}

    QObject* named(const QString& name) const { return XInput::findNamed(m_window->contentItem(), name); }

    void click(const QString& name)
    {
        auto* item = qobject_cast<QQuickItem*>(named(name));
        if (item)
            QTest::mouseClick(m_window, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // The tab shown, every exchange listed as the worker hands them over and
    // the table drawn; the longest stall.
    bool openTab(qint64* stallMs, double* seconds)
    {
        InterfaceStall stall;
        QElapsedTimer timer;
        timer.start();
        stall.start();
        click(QStringLiteral("resourcesTabButton"));
        stall.note();
        auto* raw = qobject_cast<QQuickItem*>(named(QStringLiteral("rrRaw")));
        TableViewModel* model = m_controller->rrModel();
        const bool shown = raw && turnUntil([raw] { return raw->isVisible(); }) &&
                           turnUntil([model] { return !model->loading(); }) && m_frames.drawn();
        stall.stop();
        *stallMs = stall.longestMs();
        *seconds = timer.elapsed() / 1000.0;
        return shown && m_controller->rrModel()->rowCountReal() == Exchanges;
    }

    // A change of the search text until both views filtered by it (the
    // exchanges on their worker) and the shown one is drawn; the longest stall.
    bool filter(const QString& text, qint64* stallMs)
    {
        QObject* search = named(QStringLiteral("resourceSearch"));
        QObject* har = m_controller->harReviewModel();
        if (!search || !har)
            return false;
        InterfaceStall stall;
        stall.start();
        search->setProperty("text", text);
        stall.note();
        const bool done =
            turnUntil([&] {
                return m_controller->rrModel()->shownFilter() == text && har->property("filter").toString() == text;
            }) &&
            m_frames.drawn();
        stall.stop();
        *stallMs = stall.longestMs();
        return done;
    }

    // The HAR view chosen, loaded and its first rows drawn; the longest stall.
    bool showHar(qint64* stallMs, double* seconds)
    {
        QObject* har = m_controller->harReviewModel();
        InterfaceStall stall;
        QElapsedTimer timer;
        timer.start();
        stall.start();
        click(QStringLiteral("resourceHarButton"));
        stall.note();
        const bool loaded = turnUntil([har] { return har->property("loaded").toBool(); }) && m_frames.drawn();
        stall.stop();
        *seconds = timer.elapsed() / 1000.0;
        *stallMs = stall.longestMs();
        return loaded && har->property("totalRequestCount").toInt() == Entries &&
               named(QStringLiteral("harStatusCell"));
    }

private:
    QQuickWindow* m_window;
    Kalvent* m_controller;
    FrameCount m_frames;
};

// HarReviewModel::load alone until it finished; the seconds, or -1.
double modelLoadSeconds(const QString& path)
{
    HarReviewModel model;
    QElapsedTimer timer;
    timer.start();
    model.load(path);
    if (!turnUntil([&model] { return !model.loading(); }) || !model.loaded() || model.totalRequestCount() != Entries) {
        std::fprintf(stderr, "HarReviewModel::load failed: %s\n", qPrintable(model.errorString()));
        return -1;
    }
    return timer.elapsed() / 1000.0;
}

void printStall(const QString& what, qint64 stallMs)
{
    std::printf("%-52s longest stall %lld ms\n", qPrintable(what), static_cast<long long>(stallMs));
}

QString quoted(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("emptied") : QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

int main(int argc, char* argv[])
{
    ReviewBenchProcess process(QStringLiteral("reviewtraffic"));
    if (qEnvironmentVariableIsEmpty(FirebirdEmbedded::SeedVariable))
        qputenv(FirebirdEmbedded::SeedVariable, QUORVEX_BENCH_SEED);
    if (!process.prepare())
        return 1;
    QApplication application(argc, argv);
    process.useHome();

    ReviewSession review(process.data(), AcquisitionId);
    const QString harFile = review.storage().ArtifactsNetworkApplicationHarFile();
    if (!ReviewFixtures::database(review.databaseFile(), AcquisitionId, ReviewFixtures::Meta{}) ||
        !storeExchanges(review) || !writeHar(harFile) || !warm(harFile)) {
        std::fprintf(stderr, "could not write the acquisition\n");
        return 1;
    }
    std::printf("%d stored exchanges, HAR of %d entries (%.1f MB)\n", Exchanges, Entries,
                QFileInfo(harFile).size() / 1e6);

    QElapsedTimer opening;
    opening.start();
    QQuickWindow* window = review.start();
    if (!window) {
        std::fprintf(stderr, "the review window did not open\n");
        return 1;
    }
    std::printf("review window opened: %.3f s\n", opening.elapsed() / 1000.0);
    Bench bench(window, review.controller());
    qint64 stall = 0;
    double seconds = 0;
    if (!bench.openTab(&stall, &seconds)) {
        std::fprintf(stderr, "the RESOURCES tab did not show the exchanges\n");
        return 1;
    }
    printStall(QStringLiteral("RESOURCES opened, all listed (%1 s):").arg(seconds, 0, 'f', 3), stall);
    for (const QString& text : Filters) {
        if (!bench.filter(text, &stall))
            return 1;
        printStall(QStringLiteral("exchanges filtered, %1 (%2 rows):")
                       .arg(quoted(text))
                       .arg(review.controller()->rrModel()->rowCountReal()),
                   stall);
    }

    const double alone = modelLoadSeconds(harFile);
    if (alone <= 0)
        return 1;
    double shown = 0;
    if (!bench.showHar(&stall, &shown)) {
        std::fprintf(stderr, "the HAR view did not show its requests\n");
        return 1;
    }
    printStall(QStringLiteral("HAR loaded with its view shown:"), stall);
    QObject* har = review.controller()->harReviewModel();
    for (const QString& text : Filters) {
        if (!bench.filter(text, &stall))
            return 1;
        printStall(QStringLiteral("HAR filtered, %1 (%2 requests):")
                       .arg(quoted(text))
                       .arg(har->property("visibleRequestCount").toInt()),
                   stall);
    }
    std::printf("HAR load with the view shown, to its first rows: %.3f s\n", shown);
    std::printf("HarReviewModel::load alone:                      %.3f s\n", alone);
    std::printf("ratio: %.2f\n", shown / alone);
    return 0;
}
