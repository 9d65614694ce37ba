// Closes a case of about 1 GiB (three sealed acquisitions holding 1,000 captures):
// each acquisition's archive and report against its summary, hash list and inner
// archive, the archive's three digests, the password-protected final package with
// its comment, published and verified; then exports one acquisition out of the
// closed case's package and imports the package into a second data folder. On the
// same bytes the tools do the same work: "7zz a -tzip -mx0" and "7zz t" of the
// case folder and of the package folder, md5sum, sha256sum and "openssl dgst
// -sha3-256" of the acquisitions' archives and reports and of the inner archive,
// "7zz x" of the package and of the inner archive.
//
// Each step prints our time, the tools' time and the floor: the tools' time plus
// the further passes over the same bytes that sealing asks of our code (the hash
// list, the tests after the comment and in place, the copies and their checks),
// done by the tools as well. The last line is the ratio of our time to the tools'.
//
// The encrypted passes are slow in the library, not in our code: Debian's
// libarchive 3.6.2 encrypts and decrypts AES through nettle and sets up the
// AES-256 key schedule again for every 16-byte block (about three quarters of
// its time under perf), so one pass over 1 GiB of AES ZIP takes about 9.5 s to
// write and 8.6 s to read in libarchive itself, against 1 to 2 s for 7zz. Our
// steps make no encrypted pass beyond what sealing asks: closure writes the
// package once and tests it three times, the export extracts it once, the
// import twice. So each step also prints the library floor: the floor with each
// encrypted 7zz pass replaced by the same pass through libarchive, timed here
// once on the inner archive (written as a stored AES-256 ZIP with our writer's
// options, then read back in full).

#include "bench/case-package/LibraryPass.h"
#include "bench/case-package/SealedCase.h"
#include "bench/support/TimedProcess.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "manager/cases/CaseClosure.h"
#include "manager/cases/CaseExport.h"
#include "manager/cases/CaseImport.h"
#include "manager/cases/CasePackage.h"
#include "manager/integrity/UntrustedStampText.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString BenchCaseId = QStringLiteral("C-20260101-080000000UTC");
const QStringList BenchAcquisitionIds = {QStringLiteral("A-20260101-081000000UTC"),
                                         QStringLiteral("A-20260101-082000000UTC"),
                                         QStringLiteral("A-20260101-083000000UTC")};
const QString BenchPassword = QStringLiteral("bench password");
constexpr int BenchCaptures = 1000;
constexpr qint64 BenchBytes = qint64(1) << 30;

struct ToolRun
{
    QString program;
    QStringList arguments;
};
using ToolRuns = QList<ToolRun>;

struct BenchStep
{
    QString name;
    std::function<ToolRuns()> tools; // the same bytes through the standard tools
    std::function<ToolRuns()> extra; // further passes our step has to make
    std::function<bool()> ours;      // false: the step failed
    std::function<bool()> after;     // untimed: checks, and removes what the tools wrote
};

bool benchWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An argument "<folder>/*" stands for the folder's entries as they are when the
// tool starts (an earlier run of the same step may have made them).
QStringList expandedArguments(const QStringList& arguments)
{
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
    return expanded;
}

// A 7zz run given a password makes one encrypted pass: "a" writes, "t" and "x" read.
bool encryptedToolRun(const ToolRun& run)
{
    return run.program == QLatin1String("7zz") &&
           std::any_of(run.arguments.cbegin(), run.arguments.cend(),
                       [](const QString& argument) { return argument.startsWith(QLatin1String("-p")); });
}

struct ToolSeconds
{
    double seconds = 0; // negative when a run failed
    double plain = 0;   // of which the runs without encryption
    int encryptedWrites = 0;
    int encryptedReads = 0;
};

// The runs one after the other.
ToolSeconds benchToolSeconds(const ToolRuns& runs)
{
    ToolSeconds total;
    for (const ToolRun& run : runs) {
        const double taken = timedProcessSeconds(run.program, expandedArguments(run.arguments));
        if (taken < 0)
            return {-1, 0, 0, 0};
        total.seconds += taken;
        if (!encryptedToolRun(run))
            total.plain += taken;
        else if (run.arguments.first() == QLatin1String("a"))
            ++total.encryptedWrites;
        else
            ++total.encryptedReads;
    }
    return total;
}

ToolRun sevenZip(const QStringList& arguments)
{
    return {QStringLiteral("7zz"),
            QStringList{arguments.first(), QStringLiteral("-y"), QStringLiteral("-bso0"), QStringLiteral("-bsp0")} +
                arguments.mid(1)};
}

// The three digests of each file.
ToolRuns fileDigests(const QStringList& paths)
{
    return {{QStringLiteral("md5sum"), paths},
            {QStringLiteral("sha256sum"), paths},
            {QStringLiteral("openssl"), QStringList{QStringLiteral("dgst"), QStringLiteral("-sha3-256")} + paths}};
}

// Each acquisition's archive and report in the folder, which closure and import
// compare with its summary.
ToolRuns sealedAcquisitionDigests(const QString& folder)
{
    QStringList paths;
    for (const QString& id : BenchAcquisitionIds)
        paths << folder + QLatin1Char('/') + id + QStringLiteral("-archive.zip")
              << folder + QLatin1Char('/') + id + QStringLiteral("-report.pdf");
    return fileDigests(paths);
}

// The three digests the hash list takes of every file of the folder that the
// inner archive holds.
ToolRuns hashListDigests(const QString& folder)
{
    QStringList paths;
    const auto excluded = CaseClosure::innerArchiveExclusion(folder);
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!excluded(QDir(folder).relativeFilePath(path)))
            paths.append(path);
    }
    return fileDigests(paths);
}

// Debug and info lines of the archive layer stay out of the output.
void benchMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(benchMessages);
    QTextStream out(stdout);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    const QString user = root.filePath(QStringLiteral("user"));
    const QString temp = root.filePath(QStringLiteral("Temp"));
    CaseClosurePaths paths = CaseClosurePaths::of(user, temp, BenchCaseId);
    paths.stagingFolder = temp + QStringLiteral("/case-archive-bench");
    paths.innerArchive = paths.stagingFolder + QLatin1Char('/') + BenchCaseId + QStringLiteral("-archive.zip");

    SealedCase sealed;
    sealed.caseId = BenchCaseId;
    sealed.caseFolder = paths.caseFolder;
    sealed.acquisitionIds = BenchAcquisitionIds;
    sealed.captures = BenchCaptures;
    sealed.captureBytes = BenchBytes;
    sealed.scratchFolder = root.filePath(QStringLiteral("scratch"));
    QString error;
    // The report and the summary stand for the sealing products; the summary is
    // written again with the inner archive's digests once they are known.
    const QByteArray report = "%PDF-1.4 bench case report\n" + QByteArray(50000, ' ');
    if (!sealed.write(&error) || !QDir().mkpath(paths.stagingFolder) || !benchWrite(paths.reportPdf, report) ||
        !benchWrite(paths.reportJson, "{}") || !benchWrite(paths.summary, "{}")) {
        out << "cannot make the case in " << root.path() << ": " << error << Qt::endl;
        return 1;
    }

    FileInfo archiveRecord;
    const QString tools = root.filePath(QStringLiteral("tools"));
    const QString toolInner = tools + QStringLiteral("/inner.zip");
    const QString toolPackage = tools + QStringLiteral("/package.zip");
    const QString packageInput = tools + QStringLiteral("/package-input");
    const QString innerName = BenchCaseId + QStringLiteral("-archive.zip");
    const QString exported = BenchAcquisitionIds.first();
    const QString exportFolder = root.filePath(QStringLiteral("export"));
    const QString secondUser = root.filePath(QStringLiteral("second/user"));
    const QString secondTemp = root.filePath(QStringLiteral("second/Temp"));
    const QString toolExport = tools + QStringLiteral("/export");
    const QString toolImport = tools + QStringLiteral("/import");
    const CaseClosureView view;
    const auto removeTools = [&] { return QDir(tools).removeRecursively(); };

    const QList<BenchStep> steps{
        {QStringLiteral("acquisitions against their seals"),
         [&] { return sealedAcquisitionDigests(paths.caseFolder); },
         {},
         [&] { return CaseClosure::differingAcquisitions(paths.caseFolder, {}).isEmpty(); },
         {}},
        {QStringLiteral("hash list and inner archive"),
         [&] {
             return ToolRuns{sevenZip({QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), toolInner,
                                       paths.caseFolder + QStringLiteral("/*")}),
                             sevenZip({QStringLiteral("t"), toolInner})};
         },
         [&] { return hashListDigests(paths.caseFolder); },
         [&] { return CaseClosure::archiveCase(paths, view); },
         {}},
        {QStringLiteral("inner archive digests"),
         [&] {
             return ToolRuns{
                 {QStringLiteral("md5sum"), {toolInner}},
                 {QStringLiteral("sha256sum"), {toolInner}},
                 {QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha3-256"), toolInner}}};
         },
         {},
         [&] {
             archiveRecord.loadHashInfo(QFileInfo(paths.innerArchive));
             return !archiveRecord.hashInfo()->sha3_256().isEmpty();
         },
         [&] {
             // What the closure's summary records and the import's package check
             // compares: the archive and the report.
             const FileInfo archive(QFileInfo(paths.innerArchive), nullptr, true);
             archive.hashInfo()->setMd5(archiveRecord.hashInfo()->md5());
             archive.hashInfo()->setSha2_256(archiveRecord.hashInfo()->sha2_256());
             archive.hashInfo()->setSha3_256(archiveRecord.hashInfo()->sha3_256());
             const FileInfo report(QFileInfo(paths.reportPdf), nullptr);
             return benchWrite(
                 paths.summary,
                 QJsonDocument(
                     QJsonObject{{QStringLiteral("File information"), FileInfo::createFileInfo(&archive, {})},
                                 {QStringLiteral("Report information"), FileInfo::createFileInfo(&report, {})}})
                     .toJson());
         }},
        {QStringLiteral("final package"),
         [&] {
             QDir().mkpath(packageInput);
             return ToolRuns{
                 {QStringLiteral("cp"), {toolInner, paths.summary, paths.reportPdf, paths.reportJson, packageInput}},
                 sevenZip({QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"),
                           QStringLiteral("-mem=AES256"), QStringLiteral("-p") + BenchPassword, toolPackage,
                           packageInput + QStringLiteral("/*")}),
                 sevenZip({QStringLiteral("t"), QStringLiteral("-p") + BenchPassword, toolPackage})};
         },
         [&] {
             // Tested again after the comment and in place; the inner archive in place.
             return ToolRuns{sevenZip({QStringLiteral("t"), QStringLiteral("-p") + BenchPassword, toolPackage}),
                             sevenZip({QStringLiteral("t"), QStringLiteral("-p") + BenchPassword, toolPackage}),
                             sevenZip({QStringLiteral("t"), toolInner})};
         },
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
         removeTools},
        {QStringLiteral("acquisition export"),
         [&] {
             const QString acquisitionArchive =
                 toolExport + QLatin1Char('/') + exported + QStringLiteral("-archive.zip");
             const QString acquisitionReport = toolExport + QLatin1Char('/') + exported + QStringLiteral("-report.pdf");
             const QString base = paths.caseFolder + QLatin1Char('/') + exported;
             return ToolRuns{
                 sevenZip({QStringLiteral("x"), QStringLiteral("-p") + BenchPassword, QStringLiteral("-o") + toolExport,
                           paths.finalPackage, innerName}),
                 sevenZip({QStringLiteral("x"), QStringLiteral("-o") + toolExport,
                           toolExport + QLatin1Char('/') + innerName, QFileInfo(acquisitionArchive).fileName(),
                           QFileInfo(acquisitionReport).fileName()}),
                 sevenZip({QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"),
                           toolExport + QStringLiteral("/export.zip"), acquisitionArchive, acquisitionReport,
                           base + QStringLiteral("-summary-json-timestamp.json"),
                           base + QStringLiteral("-summary.json")}),
                 sevenZip({QStringLiteral("t"), toolExport + QStringLiteral("/export.zip")})};
         },
         [&] {
             // Tested in place, copied to the chosen folder and the copy tested.
             QDir().mkpath(toolExport + QStringLiteral("/copy"));
             return ToolRuns{sevenZip({QStringLiteral("t"), toolExport + QStringLiteral("/export.zip")}),
                             {QStringLiteral("cp"),
                              {toolExport + QStringLiteral("/export.zip"), toolExport + QStringLiteral("/copy")}},
                             sevenZip({QStringLiteral("t"), toolExport + QStringLiteral("/copy/export.zip")})};
         },
         [&] {
             CaseExport::AcquisitionRequest request;
             request.caseFolder = paths.caseFolder;
             request.acquisitionId = exported;
             request.toDir = exportFolder;
             request.password = BenchPassword;
             request.backupFolder = temp;
             request.timestampTool = root.filePath(QStringLiteral("ts/ts.rar"));
             const CaseExport::Result result = CaseExport::exportAcquisition(request);
             if (!result.success)
                 std::fprintf(stderr, "export: %s\n", qPrintable(result.error));
             return result.success;
         },
         [&] {
             const bool written = QFileInfo(exportFolder + QLatin1Char('/') + exported + QLatin1Char('/') + exported +
                                            QStringLiteral(".zip"))
                                      .size() > BenchBytes / 4;
             return written && QDir(exportFolder).removeRecursively() && removeTools();
         }},
        {QStringLiteral("case import"),
         [&] {
             return ToolRuns{
                 sevenZip({QStringLiteral("x"), QStringLiteral("-p") + BenchPassword,
                           QStringLiteral("-o") + toolImport + QStringLiteral("/work"), paths.finalPackage}),
                 sevenZip({QStringLiteral("x"), QStringLiteral("-o") + toolImport + QStringLiteral("/case"),
                           toolImport + QStringLiteral("/work/") + innerName})};
         },
         [&] {
             // The package check's digests of the inner archive and the report, each
             // acquisition's database, the whole package into the user folder and
             // its checked copy.
             ToolRuns runs;
             for (const QString& file : {innerName, BenchCaseId + QStringLiteral("-report.pdf")}) {
                 const QString path = toolImport + QStringLiteral("/work/") + file;
                 runs.append({QStringLiteral("md5sum"), {path}});
                 runs.append({QStringLiteral("sha256sum"), {path}});
                 runs.append({QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha3-256"), path}});
             }
             // Each acquisition's archive and report against its summary.
             runs.append(sealedAcquisitionDigests(toolImport + QStringLiteral("/case")));
             for (const QString& id : BenchAcquisitionIds)
                 runs.append(sevenZip({QStringLiteral("x"), QStringLiteral("-o") + toolImport + QStringLiteral("/db"),
                                       toolImport + QStringLiteral("/case/") + id + QStringLiteral("-archive.zip"),
                                       id + QStringLiteral("-DB.sqlite")}));
             const QString copy = toolImport + QStringLiteral("/user/") + QFileInfo(paths.finalPackage).fileName();
             runs.append(sevenZip({QStringLiteral("x"), QStringLiteral("-p") + BenchPassword,
                                   QStringLiteral("-o") + toolImport + QStringLiteral("/user"), paths.finalPackage}));
             runs.append({QStringLiteral("cp"), {paths.finalPackage, copy}});
             runs.append({QStringLiteral("sha256sum"), {paths.finalPackage}});
             runs.append({QStringLiteral("sha256sum"), {copy}});
             return runs;
         },
         [&] {
             const CaseImport::Plan plan = CaseImport::plan(paths.finalPackage, secondUser, secondTemp);
             if (plan.caseId.isEmpty() || !QDir().mkpath(plan.workFolder) ||
                 !CaseImport::extractPackage(plan, BenchPassword, {}))
                 return false;
             const CaseImport::Outcome outcome = CaseImport::restore(plan, BenchPassword, {});
             // The package is sealed without a time-stamp authority: the import names
             // the missing time stamps of the case and of each acquisition, and
             // nothing else.
             QString unstamped = QStringLiteral("\nRFC 3161 time stamp missing: ") +
                                 UntrustedStampText::stamped(BenchCaseId + QStringLiteral("-summary.json.tsq")) +
                                 QStringLiteral("\nRFC 3161 time stamp missing: ") +
                                 UntrustedStampText::stamped(BenchCaseId + QStringLiteral("-summary.json.tsr"));
             for (const QString& id : BenchAcquisitionIds)
                 unstamped += QStringLiteral("\nRFC 3161 time stamp missing: ") +
                              UntrustedStampText::stamped(id + QStringLiteral("-summary.json.tsr"));
             const bool expected = outcome.success && !outcome.integrityOk && outcome.error.endsWith(unstamped) &&
                                   outcome.error.count(QLatin1Char('\n')) == 2 + BenchAcquisitionIds.size();
             if (!expected)
                 std::fprintf(stderr, "import: %s\n", qPrintable(outcome.error));
             return expected;
         },
         [&] {
             const bool imported =
                 QFileInfo(secondUser + QLatin1Char('/') + BenchCaseId + QLatin1Char('/') + BenchAcquisitionIds.last() +
                           QLatin1Char('/') + BenchAcquisitionIds.last() + QStringLiteral("-DB.sqlite"))
                     .isFile();
             return imported && removeTools();
         }},
    };

    double ours = 0;
    double toolTotal = 0;
    double floor = 0;
    double libraryFloor = 0;
    LibraryPassSeconds library;
    for (const BenchStep& step : steps) {
        // The tools first: our step changes the case folder (the commit trims it).
        const ToolSeconds toolRuns = benchToolSeconds(step.tools());
        const ToolSeconds extraRuns = step.extra ? benchToolSeconds(step.extra()) : ToolSeconds{};
        if (toolRuns.seconds < 0 || extraRuns.seconds < 0)
            return 1;
        const int writes = toolRuns.encryptedWrites + extraRuns.encryptedWrites;
        const int reads = toolRuns.encryptedReads + extraRuns.encryptedReads;
        if ((writes > 0 || reads > 0) && library.read < 0) {
            // Once, on the inner archive while it is there: the package's bytes.
            QDir().mkpath(tools);
            library = libraryAesPassSeconds(paths.innerArchive, tools + QStringLiteral("/library.zip"), BenchPassword,
                                            &error);
            if (library.read < 0) {
                out << "library passes failed: " << error << Qt::endl;
                return 1;
            }
            out << QString("library pass over %1 MiB of AES ZIP: write %2 s, read %3 s")
                       .arg(QFileInfo(paths.innerArchive).size() / double(1 << 20), 0, 'f', 0)
                       .arg(library.write, 0, 'f', 3)
                       .arg(library.read, 0, 'f', 3)
                << Qt::endl;
        }
        QElapsedTimer timer;
        timer.start();
        if (!step.ours()) {
            out << step.name << " failed" << Qt::endl;
            return 1;
        }
        const double ourSeconds = timer.nsecsElapsed() / 1e9;
        if (step.after && !step.after()) {
            out << step.name << ": result not as expected" << Qt::endl;
            return 1;
        }
        const double stepFloor = toolRuns.seconds + extraRuns.seconds;
        const double stepLibraryFloor = toolRuns.plain + extraRuns.plain + writes * std::max(library.write, 0.0) +
                                        reads * std::max(library.read, 0.0);
        out << QString("%1: ours %2 s, tools %3 s, floor %4 s, library floor %5 s (AES passes: %6 write, %7 read)")
                   .arg(step.name, -30)
                   .arg(ourSeconds, 0, 'f', 3)
                   .arg(toolRuns.seconds, 0, 'f', 3)
                   .arg(stepFloor, 0, 'f', 3)
                   .arg(stepLibraryFloor, 0, 'f', 3)
                   .arg(writes)
                   .arg(reads)
            << Qt::endl;
        ours += ourSeconds;
        toolTotal += toolRuns.seconds;
        floor += stepFloor;
        libraryFloor += stepLibraryFloor;
    }
    out << QString("total: ours %1 s, tools %2 s, floor %3 s, library floor %4 s; ours to floor: %5; "
                   "ours to library floor: %6")
               .arg(ours, 0, 'f', 3)
               .arg(toolTotal, 0, 'f', 3)
               .arg(floor, 0, 'f', 3)
               .arg(libraryFloor, 0, 'f', 3)
               .arg(ours / floor, 0, 'f', 2)
               .arg(ours / libraryFloor, 0, 'f', 2)
        << Qt::endl;
    out << QString("ratio: %1").arg(ours / toolTotal, 0, 'f', 2) << Qt::endl;
    return 0;
}
