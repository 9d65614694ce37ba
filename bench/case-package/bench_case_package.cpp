// Closes a case of about 1 GiB (1,000 files in three acquisitions): hash list and
// inner archive, the archive's three digests, then the password-protected final
// package with its comment, published and verified. On the same bytes the tools
// do the same work: "7zz a -tzip -mx0" and "7zz t" of the case folder and of the
// package folder, md5sum, sha256sum and "openssl dgst -sha3-256" of the inner
// archive. Prints the ratio of our time to the tools' time.
//
// Each step is one row of the step table (ours against the tools' commands);
// the export and import of the package join as further rows.

#include "bench/support/MixedFiles.h"
#include "bench/support/TimedProcess.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "manager/cases/CaseClosure.h"
#include "manager/cases/CasePackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

const QString BenchCaseId = QStringLiteral("C-20260101-080000000UTC");
const QStringList BenchAcquisitionIds = {QStringLiteral("A-20260101-081000000UTC"),
                                         QStringLiteral("A-20260101-082000000UTC"),
                                         QStringLiteral("A-20260101-083000000UTC")};
const QString BenchPassword = QStringLiteral("bench password");
constexpr int BenchFiles = 1000;
constexpr qint64 BenchBytes = qint64(1) << 30;

struct BenchStep
{
    QString name;
    std::function<bool()> ours;               // false: the step failed
    QList<QPair<QString, QStringList>> tools; // program and arguments, run in order
    std::function<void()> cleanUpTools;       // removes what the tools wrote
};

bool writeSmallFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    const QString user = root.filePath(QStringLiteral("user"));
    const QString temp = root.filePath(QStringLiteral("Temp"));
    CaseClosurePaths paths = CaseClosurePaths::of(user, temp, BenchCaseId);
    paths.stagingFolder = temp + QStringLiteral("/case-archive-bench");
    paths.innerArchive = paths.stagingFolder + QLatin1Char('/') + BenchCaseId + QStringLiteral("-archive.zip");
    QStringList written;
    // The sealing products the package takes besides the inner archive.
    const bool made = QDir().mkpath(paths.stagingFolder) && QDir().mkpath(paths.caseFolder) &&
                      writeSmallFile(paths.caseDatabase, QByteArray(8192, 'd')) &&
                      writeSmallFile(paths.summary, "{\"File information\": {}}") &&
                      writeSmallFile(paths.reportPdf, "%PDF-1.4 bench report") &&
                      writeSmallFile(paths.reportJson, "{}") &&
                      writeMixedFiles(
                          BenchFiles, BenchBytes, 36,
                          [&](int index) {
                              return paths.caseFolder + QLatin1Char('/') + BenchAcquisitionIds.at(index % 3) +
                                     QStringLiteral("/Evidences/E-%1/capture-%2.bin").arg(index / 10).arg(index);
                          },
                          &written);
    if (!made) {
        out << "cannot make the case in " << root.path() << Qt::endl;
        return 1;
    }

    FileInfo archiveRecord;
    const QString toolsFolder = root.filePath(QStringLiteral("tools"));
    const QString toolInner = toolsFolder + QStringLiteral("/inner.zip");
    const QString toolPackage = toolsFolder + QStringLiteral("/package.zip");
    const QString packageInput = toolsFolder + QStringLiteral("/package-input");
    const CaseClosureView view;

    const QList<BenchStep> steps{
        {QStringLiteral("hash list and inner archive"),
         [&] { return CaseClosure::archiveCase(paths, view); },
         {{QStringLiteral("7zz"),
           {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), QStringLiteral("-bso0"),
            QStringLiteral("-bsp0"), toolInner, paths.caseFolder + QStringLiteral("/*")}},
          {QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"), toolInner}}},
         {}},
        {QStringLiteral("inner archive digests"),
         [&] {
             archiveRecord.loadHashInfo(QFileInfo(paths.innerArchive));
             return !archiveRecord.hashInfo()->sha3_256().isEmpty();
         },
         {{QStringLiteral("md5sum"), {toolInner}},
          {QStringLiteral("sha256sum"), {toolInner}},
          {QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha3-256"), toolInner}}},
         {}},
        {QStringLiteral("final package"),
         [&] {
             CaseZipComment::Metadata metadata;
             metadata.caseId = BenchCaseId;
             metadata.payloadName = QFileInfo(paths.innerArchive).fileName();
             metadata.payloadSize = QFileInfo(paths.innerArchive).size();
             metadata.payloadSha256 = archiveRecord.hashInfo()->sha2_256();
             CasePackageInput input;
             input.paths = paths;
             input.password = BenchPassword;
             input.comment = CaseZipComment::format(metadata);
             input.workingFolder = root.path();
             return CasePackage::run(input, view).committed;
         },
         {{QStringLiteral("cp"), {toolInner, paths.summary, paths.reportPdf, paths.reportJson, packageInput}},
          {QStringLiteral("7zz"),
           {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), QStringLiteral("-mem=AES256"),
            QStringLiteral("-p") + BenchPassword, QStringLiteral("-bso0"), QStringLiteral("-bsp0"), toolPackage,
            packageInput + QStringLiteral("/*")}},
          {QStringLiteral("7zz"),
           {QStringLiteral("t"), QStringLiteral("-p") + BenchPassword, QStringLiteral("-bso0"), QStringLiteral("-bsp0"),
            toolPackage}}},
         [&] { QDir(toolsFolder).removeRecursively(); }},
        // The export of one acquisition and the import of the package into a
        // second data folder are added here as further steps.
    };

    double ours = 0;
    double tools = 0;
    for (const BenchStep& step : steps) {
        // The tools first: our step changes the case folder (the commit trims it).
        QDir().mkpath(packageInput);
        double toolSeconds = 0;
        for (const auto& [program, arguments] : step.tools) {
            QStringList expanded;
            for (const QString& argument : arguments) {
                if (!argument.endsWith(QStringLiteral("/*"))) {
                    expanded.append(argument);
                    continue;
                }
                const QDir folder(argument.chopped(2));
                for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                    expanded.append(folder.filePath(name));
            }
            const double taken = timedProcessSeconds(program, expanded);
            if (taken < 0)
                return 1;
            toolSeconds += taken;
        }
        QElapsedTimer timer;
        timer.start();
        if (!step.ours()) {
            out << step.name << " failed" << Qt::endl;
            return 1;
        }
        const double ourSeconds = timer.nsecsElapsed() / 1e9;
        if (step.cleanUpTools)
            step.cleanUpTools();
        out << QString("%1: ours %2 s, tools %3 s")
                   .arg(step.name, -30)
                   .arg(ourSeconds, 0, 'f', 3)
                   .arg(toolSeconds, 0, 'f', 3)
            << Qt::endl;
        ours += ourSeconds;
        tools += toolSeconds;
    }
    out << QString("ratio: %1").arg(ours / tools, 0, 'f', 2) << Qt::endl;
    return 0;
}
