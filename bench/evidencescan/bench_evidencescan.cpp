// Lists the files of one evidence of 100,000 files with the review's evidence
// model (selectEvidence: the scan on a worker, the list handed to the interface
// thread), beside "find <folder> -type f -print0 | xargs -0 realpath" over the
// same folder; prints the interface thread's longest stall during the scan and
// the ratio of our time to the tools' time.

#include "bench/support/InterfaceStall.h"
#include "bench/support/TimedProcess.h"
#include "browser/review/EvidenceReviewModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

const QString EvidenceId = QStringLiteral("E-20261201-090000000UTC");
constexpr int Folders = 100;
constexpr int FilesPerFolder = 1000;

// 100 folders of 1,000 small files of several kinds below the evidence folder.
bool writeEvidence(const QString& evidenceFolder)
{
    const QStringList suffixes{"png", "txt", "json", "pdf", "bin"};
    for (int folder = 0; folder < Folders; ++folder) {
        const QString path = evidenceFolder + QStringLiteral("/part-%1").arg(folder, 3, 10, QLatin1Char('0'));
        if (!QDir().mkpath(path))
            return false;
        for (int index = 0; index < FilesPerFolder; ++index) {
            QFile file(path + QStringLiteral("/file-%1.%2").arg(index).arg(suffixes.at(index % suffixes.size())));
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(index)) <= 0)
                return false;
        }
    }
    return true;
}

// find piped into xargs realpath, its output dropped; the seconds, or -1.
double toolSeconds(const QString& folder)
{
    return timedPipelineSeconds(QStringLiteral("find"),
                                {folder, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-print0")},
                                QStringLiteral("xargs"), {QStringLiteral("-0"), QStringLiteral("realpath")});
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/bench-evidencescan-XXXXXX"));
    const QString root = work.filePath(QStringLiteral("acquisition"));
    const QString evidenceFolder = root + QStringLiteral("/Evidences/") + EvidenceId;
    if (!work.isValid() || !writeEvidence(evidenceFolder)) {
        out << "could not write the evidence folder" << Qt::endl;
        return 1;
    }

    QObject record;
    record.setProperty("uid", EvidenceId);
    record.setProperty("type", QStringLiteral("Screenshot"));
    record.setProperty("filePath", QStringLiteral("/Evidences/") + EvidenceId + QStringLiteral("/part-000/file-0.png"));
    EvidenceReviewModel model;
    model.setAcquisition(root, {&record}, {});

    // Both read a warm cache: one listing first.
    if (toolSeconds(evidenceFolder) < 0) {
        out << "find or realpath failed" << Qt::endl;
        return 1;
    }

    // The interface thread's longest gap between two turns of its event loop.
    InterfaceStall stall;
    QElapsedTimer timer;
    timer.start();
    stall.start();
    model.selectEvidence(EvidenceId);
    stall.note();
    while (model.loading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ours = timer.elapsed() / 1000.0;
    stall.stop();
    if (model.files().size() != Folders * FilesPerFolder || !model.lastError().isEmpty()) {
        out << "the scan listed " << model.files().size() << " files: " << model.lastError() << Qt::endl;
        return 1;
    }

    const double tools = toolSeconds(evidenceFolder);
    if (tools <= 0)
        return 1;
    out << QString("%1: %2 s").arg("evidence scan (100,000 files)", -34).arg(ours, 0, 'f', 3) << Qt::endl;
    out << QString("%1: %2 s").arg("find | xargs realpath", -34).arg(tools, 0, 'f', 3) << Qt::endl;
    out << QString("%1: %2 ms").arg("longest interface thread stall", -34).arg(stall.longestMs()) << Qt::endl;
    out << QString("ratio: %1").arg(ours / tools, 0, 'f', 2) << Qt::endl;
    return 0;
}
