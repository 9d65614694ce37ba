// The interface thread's longest stall (lateness of a 1 ms timer) in three
// cases, each measured from the request to its result on screen:
// - the TIMELINE tab of the review window showing the preview of a page source
//   evidence of one 1 MiB line without a line break, then ten jumps down it as
//   drags of the scroll bar make them;
// - the SUMMARY tab's preview of the same file;
// - the record exports that a session starts with certificate collection on
//   (the certificate authority list and the system information), until both
//   have ended.
// Prints each case's longest stall; the last line is "ratio: N.NN", the longest
// of them over the 50 ms that a person notices.

#include "bench/support/InterfaceStall.h"
#include "bench/support/ReviewBenchProcess.h"
#include "browser/controller/SessionRecordExports.h"
#include "tests/browser/reviewwindow/ReviewFixtures.h"
#include "tests/browser/reviewwindow/ReviewSession.h"
#include "tests/support/XInputTestSupport.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

const QString AcquisitionId = QStringLiteral("A-20261219-130000000UTC");
constexpr qint64 EventTime = 1797501600000 + 60000;
constexpr qsizetype LineBytes = 1048576;
constexpr int TimeoutMs = 120000;

QQuickItem* itemNamed(QObject* root, const QString& name)
{
    return qobject_cast<QQuickItem*>(XInput::findNamed(root, name));
}

// Runs the request, then turns the event loop until `done` holds; the longest
// stall in between, or -1 when `done` never held (but for an idle wait).
template <typename Request, typename Done> qint64 stallOf(Request request, Done done, int timeoutMs = TimeoutMs)
{
    InterfaceStall stall;
    stall.start();
    request();
    stall.note();
    const bool reached = QTest::qWaitFor(done, timeoutMs);
    // Two frames more, so that what the result asked to be drawn is drawn.
    QTest::qWait(50);
    stall.stop();
    return reached || timeoutMs != TimeoutMs ? stall.longestMs() : -1;
}

void clickTab(QQuickWindow* window, QQuickItem* tab)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, tab->mapToScene(QPointF(tab->width() / 2, 15)).toPoint());
}

} // namespace

int main(int argc, char* argv[])
{
    ReviewBenchProcess process(QStringLiteral("interface-stalls"));
    if (!process.prepare())
        return 1;
    QApplication application(argc, argv);
    process.useHome();

    ReviewSession review(process.data(), AcquisitionId);
    const QByteArray line(LineBytes, 'x');
    const QString artifact = review.folder() + QStringLiteral("/Evidences/E-LINE/line.txt");
    const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(line, QCryptographicHash::Sha256).toHex());
    const QString evidenceSql =
        QStringLiteral("INSERT INTO Evidence (ID, Evidence_ID, Case_ID, Acquisition_ID, TimeStamp_UTC, Type,"
                       " Description, FileName, FilePath, SHA2_256) VALUES (1, 'E-LINE', 'C-1', '%1', %2,"
                       " 'PageSource', 'One long line', 'line.txt', '/Evidences/E-LINE/line.txt', '%3');")
            .arg(AcquisitionId)
            .arg(EventTime)
            .arg(sha256);
    if (!ReviewFixtures::writeFile(artifact, line) ||
        !ReviewFixtures::database(review.databaseFile(), AcquisitionId, ReviewFixtures::Meta{}, evidenceSql)) {
        std::fprintf(stderr, "could not write the acquisition\n");
        return 1;
    }
    QQuickWindow* window = review.start();
    if (!window) {
        std::fprintf(stderr, "the review window did not open\n");
        return 1;
    }
    QQuickItem* timeline = itemNamed(window, QStringLiteral("acquisitionTimeline"));
    QQuickItem* timelineTab = itemNamed(window, QStringLiteral("timelineTabButton"));
    QQuickItem* summaryTab = itemNamed(window, QStringLiteral("summaryTabButton"));
    QQuickItem* summaryPage = itemNamed(window, QStringLiteral("summaryPage"));
    QObject* model = review.controller()->property("acquisitionTimelineModel").value<QObject*>();
    if (!timeline || !timelineTab || !summaryTab || !summaryPage || !model || model->property("count").toInt() != 1) {
        std::fprintf(stderr, "no review window with the one evidence\n");
        return 1;
    }
    clickTab(window, timelineTab);
    if (!QTest::qWaitFor([&] { return timeline->isVisible(); }, TimeoutMs)) {
        std::fprintf(stderr, "the timeline did not open\n");
        return 1;
    }

    // The floor: the longest stall of the idle event loop on this machine.
    const qint64 idleStall = stallOf([] {}, [] { return false; }, 2000);
    std::printf("idle event loop for 2 s (floor): longest stall %lld ms\n", idleStall);

    // The timeline's preview of the one line, then ten jumps down it.
    QVariantMap summary;
    QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariantMap, summary), Q_ARG(int, 0));
    QQuickItem* editor = nullptr;
    const qint64 timelineStall =
        stallOf([&] { ReviewFixtures::call(timeline, "selectEvent", {summary}); },
                [&] {
                    editor = itemNamed(timeline, QStringLiteral("previewEditor"));
                    return editor && editor->isVisible() && editor->property("text").toString().size() == LineBytes;
                });
    if (timelineStall < 0) {
        std::fprintf(stderr, "the timeline did not preview the text artifact\n");
        return 1;
    }
    std::printf("timeline preview of one 1 MiB line: longest stall %lld ms\n", timelineStall);
    qint64 scrollStall = 0;
    for (int step = 1; step <= 10; ++step) {
        // As a drag of the scroll bar does: a tenth of the text further each time.
        const qreal target = editor->property("contentHeight").toReal() * step / 11;
        const qint64 stall = stallOf([&] { editor->setProperty("contentY", target); },
                                     [&] { return editor->property("contentY").toReal() > target / 2; });
        if (stall < 0) {
            std::fprintf(stderr, "step %d did not scroll the preview\n", step);
            return 1;
        }
        scrollStall = std::max(scrollStall, stall);
    }
    std::printf("ten jumps down the preview: longest stall %lld ms\n", scrollStall);

    // The summary's preview of the same file.
    clickTab(window, summaryTab);
    if (!QTest::qWaitFor([&] { return summaryPage->isVisible(); }, TimeoutMs)) {
        std::fprintf(stderr, "the summary did not open\n");
        return 1;
    }
    QObject* textModel = review.controller()->summaryTextPreviewModel();
    const qint64 summaryStall =
        stallOf([&] { ReviewFixtures::call(summaryPage, "chooseFile", {QFileInfo(artifact).absoluteFilePath()}); },
                [&] {
                    QQuickItem* text = itemNamed(window, QStringLiteral("summaryNativeText"));
                    return text && text->isVisible() && textModel->property("text").toString().size() == LineBytes &&
                           text->property("text").toString().size() == LineBytes;
                });
    if (summaryStall < 0) {
        std::fprintf(stderr, "the summary did not preview the text file\n");
        return 1;
    }
    std::printf("summary preview of one 1 MiB line: longest stall %lld ms\n", summaryStall);

    // The exports of a session start with certificate collection on.
    SessionRecordExports exports;
    SessionRecordExports::Request request;
    request.certificatesPath = process.data() + QStringLiteral("/certificates.txt");
    request.systemInformationPath = process.data() + QStringLiteral("/systeminfo.txt");
    bool done = false;
    QElapsedTimer exportTimer;
    exportTimer.start();
    const qint64 exportStall = stallOf(
        [&] {
            exports.start(request);
            exports.whenDone(&application, [&] { done = true; });
        },
        [&] { return done; });
    const qint64 certificatesBytes = QFileInfo(request.certificatesPath).size();
    if (exportStall < 0 || !exports.errors().isEmpty() || certificatesBytes <= 0) {
        std::fprintf(stderr, "the record exports failed: %s\n", qPrintable(exports.errors().join(QLatin1String("; "))));
        return 1;
    }
    std::printf("session record exports with certificates (%lld ms, %lld bytes): longest stall %lld ms\n",
                exportTimer.elapsed(), certificatesBytes, exportStall);

    const qint64 longest = std::max({timelineStall, scrollStall, summaryStall, exportStall});
    std::printf("longest stall %lld ms\n", longest);
    std::printf("ratio: %.2f\n", longest / 50.0);
    return 0;
}
