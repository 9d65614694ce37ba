// The acquisition information model's refresh over an acquisition folder of
// 100,000 files in 1,000 evidence folders (the scan on a worker, the rows handed
// to the interface thread), beside "find <folder> -type f -printf '%s\n'"
// summed by awk over the same folder; prints the interface thread's longest
// stall during the scan (lateness of a 1 ms timer) and the ratio of our time
// to the tools' time.

#include "bench/support/InterfaceStall.h"
#include "bench/support/TimedProcess.h"
#include "browser/information/AcquisitionInformationModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int Evidences = 1000;
constexpr int FilesPerEvidence = 100;
const QString AcquisitionId = QStringLiteral("A-20261201-090000000UTC");

QString evidenceId(int index)
{
    return QStringLiteral("E-20261201-09%1UTC").arg(index, 7, 10, QLatin1Char('0'));
}

// The evidence folders with their files, and one Evidence row per evidence.
bool writeAcquisition(const QString& folder, const QString& database)
{
    for (int evidence = 0; evidence < Evidences; ++evidence) {
        const QString path = folder + QStringLiteral("/Evidences/") + evidenceId(evidence);
        if (!QDir().mkpath(path))
            return false;
        for (int index = 0; index < FilesPerEvidence; ++index) {
            QFile file(path + QStringLiteral("/file-%1.bin").arg(index));
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(index + 1, 'x')) <= 0)
                return false;
        }
    }
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(database);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Acquisition_ID TEXT,"
                                             " Evidence_ID TEXT, Parent_Type TEXT, Type TEXT, TimeStamp_UTC INTEGER)"));
        ok = ok && db.transaction();
        ok = ok && query.prepare(QStringLiteral("INSERT INTO Evidence (Acquisition_ID, Evidence_ID, Parent_Type, Type,"
                                                " TimeStamp_UTC) VALUES (?, ?, '', 'Screenshot', ?)"));
        for (int evidence = 0; ok && evidence < Evidences; ++evidence) {
            query.addBindValue(AcquisitionId);
            query.addBindValue(evidenceId(evidence));
            query.addBindValue(qint64(evidence) * 1000);
            ok = query.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

// find's sizes summed by awk, its output dropped; the seconds, or -1.
double toolSeconds(const QString& folder)
{
    return timedPipelineSeconds(
        QStringLiteral("find"),
        {folder, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%s\n")},
        QStringLiteral("awk"), {QStringLiteral("{ s += $1 } END { print s }")});
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/bench-acqinfo-XXXXXX"));
    const QString folder = work.filePath(AcquisitionId);
    const QString database = folder + QStringLiteral("/") + AcquisitionId + QStringLiteral("-DB.sqlite");
    if (!work.isValid() || !QDir().mkpath(folder) || !writeAcquisition(folder, database)) {
        out << "could not write the acquisition folder" << Qt::endl;
        return 1;
    }
    AcquisitionInformationModel model(AcquisitionId, folder, folder + QStringLiteral("/Evidences"), database, nullptr);

    // Both read a warm cache: one listing first.
    if (toolSeconds(folder) < 0) {
        out << "find or awk failed" << Qt::endl;
        return 1;
    }

    // The lateness of a 1 ms timer on the interface thread.
    InterfaceStall stall;
    QElapsedTimer timer;
    timer.start();
    stall.start();
    model.refresh();
    stall.note();
    while (model.loading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ours = timer.elapsed() / 1000.0;
    stall.stop();
    if (model.evidenceCount() != Evidences || !model.lastError().isEmpty()) {
        out << "the refresh listed " << model.evidenceCount() << " evidences: " << model.lastError() << Qt::endl;
        return 1;
    }

    const double tools = toolSeconds(folder);
    if (tools <= 0)
        return 1;
    out << QString("%1: %2 s").arg("information refresh (100,000 files)", -38).arg(ours, 0, 'f', 3) << Qt::endl;
    out << QString("%1: %2 s").arg("find -printf | awk", -38).arg(tools, 0, 'f', 3) << Qt::endl;
    out << QString("interface stall: %1 ms").arg(stall.longestMs()) << Qt::endl;
    out << QString("ratio: %1").arg(ours / tools, 0, 'f', 2) << Qt::endl;
    return 0;
}
