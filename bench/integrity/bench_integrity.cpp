// Verifies a closed case of about 1 GiB (1,000 files in three acquisitions, made
// by 7zz and coreutils) with IntegrityCheck::run, and on the same bytes extracts
// the case package, its inner archive and the acquisition packages with "7zz x"
// and checks the trees with "sha256sum -c", "md5sum -c" and
// "openssl dgst -sha3-256"; prints the ratio of our time to the tools' time.

#include "bench/support/TimedProcess.h"
#include "core/integrity/IntegrityCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString BenchCaseId = QStringLiteral("C-20260101-080000000UTC");
const QStringList BenchAcquisitionIds = {QStringLiteral("A-20260101-081000000UTC"),
                                         QStringLiteral("A-20260101-082000000UTC"),
                                         QStringLiteral("A-20260101-083000000UTC")};
const QString BenchPassword = QStringLiteral("bench password");
// 331 in each of three acquisitions makes 993; the other 7 come from the fixture.
constexpr int FilesPerAcquisition = 331; // with the fixture's own files, 1,000 in all
// 1,073,741 bytes, the division rounded down, so the 993 files hold a little less than 1 GiB.
constexpr qint64 BytesPerFile = (qint64(1) << 30) / 1000;

// Lets the script build the case under root, then fills the request from the package lines it
// prints. On false the request may be half filled and must not be used.
bool sealCase(const QString& root, IntegrityCheck::Request* request)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QV_PASSWORD"), BenchPassword);
    environment.insert(QStringLiteral("QV_EXTRA_FILES"), QString::number(FilesPerAcquisition));
    environment.insert(QStringLiteral("QV_EXTRA_BYTES"), QString::number(BytesPerFile));
    process.setProcessEnvironment(environment);
    // Standard error goes to the terminal; standard output is kept apart because it is parsed
    // below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{QStringLiteral(QV_SEALED_CASE_SCRIPT), root, BenchCaseId} + BenchAcquisitionIds);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return false;
    request->caseId = BenchCaseId;
    request->caseDirectory = root + QLatin1Char('/') + BenchCaseId;
    request->workRoot = root + QStringLiteral("/work");
    request->password = BenchPassword;
    request->wholeCase = true;
    request->verifyCasePackage = true;
    request->verifyCaseHashList = true;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // A package line has five tab-separated fields: id, size, MD5, SHA-256 and SHA3-256.
        // Anything else is passed over, such as the empty piece after the last newline.
        if (fields.size() != 5)
            continue;
        IntegrityCheck::Package package;
        package.id = QString::fromUtf8(fields.at(0));
        package.size = fields.at(1).toLongLong();
        package.hashes = {{IntegrityCheck::Md5Key, QString::fromLatin1(fields.at(2))},
                          {IntegrityCheck::Sha2Key, QString::fromLatin1(fields.at(3))},
                          {IntegrityCheck::Sha3Key, QString::fromLatin1(fields.at(4))}};
        if (package.id == BenchCaseId)
            request->casePackage = package;
        else
            request->acquisitions.append(package);
    }
    // A script that ends well but prints too few acquisition lines is still a failure, or our run
    // would check less than the tools do.
    return request->acquisitions.size() == BenchAcquisitionIds.size();
}

// The "sha256sum -c" and "md5sum -c" inputs of a tree from its tab-separated
// hash list (SHA-256 in the sixth column, MD5 in the eighth), written before
// the clock runs; answers the listed files that the tree holds.
QStringList writeCheckFiles(const QString& tree, const QString& hashList)
{
    // For a tree at tools/inner the check files are tools/inner.sha256 and tools/inner.md5, beside
    // the tree and not among its files.
    QFile list(tree + QLatin1Char('/') + hashList);
    QFile sha(tree + QStringLiteral(".sha256"));
    QFile md5(tree + QStringLiteral(".md5"));
    QStringList files;
    if (!list.open(QIODevice::ReadOnly) || !sha.open(QIODevice::WriteOnly) || !md5.open(QIODevice::WriteOnly))
        return files;
    list.readLine(); // the header
    while (!list.atEnd()) {
        const QList<QByteArray> fields = list.readLine().trimmed().split('\t');
        if (fields.size() < 8)
            continue;
        // Cuts the first character, so that /files/a.txt becomes files/a.txt and can be resolved
        // from inside the tree.
        const QString path = QString::fromUtf8(fields.at(0)).mid(1);
        // Files of nested evidence packages travel inside those packages.
        if (!QFileInfo(tree + QLatin1Char('/') + path).isFile())
            continue;
        files.append(path);
        // Digest, two spaces, path: the line format that sha256sum -c and md5sum -c read.
        sha.write(fields.at(5) + "  " + path.toUtf8() + '\n');
        md5.write(fields.at(7) + "  " + path.toUtf8() + '\n');
    }
    // Returning closes both check files and so writes out what is still buffered, before checkTree
    // lets the tools read them.
    return files;
}

// Seconds of checking one extracted tree with the three tools.
double checkTree(const QString& tree, const QStringList& files)
{
    const QString previous = QDir::currentPath();
    // The paths in the check files and in the list are relative, and a child process starts in the
    // current directory of its parent.
    QDir::setCurrent(tree);
    double seconds = 0;
    for (const QString& tool : {QStringLiteral("sha256sum"), QStringLiteral("md5sum")}) {
        const double taken = timedProcessSeconds(
            tool, {QStringLiteral("--quiet"), QStringLiteral("-c"),
                   tree + (tool == QLatin1String("md5sum") ? QStringLiteral(".md5") : QStringLiteral(".sha256"))});
        // A failure sticks: once the sum is -1, a later success does not bring it back above zero.
        seconds = taken < 0 || seconds < 0 ? -1 : seconds + taken;
    }
    // openssl dgst gets no list to compare with; it only computes the digests, for all files in
    // one process, and the output is thrown away.
    const double sha3 = timedProcessSeconds(QStringLiteral("openssl"),
                                            QStringList{QStringLiteral("dgst"), QStringLiteral("-sha3-256")} + files,
                                            QStringLiteral("/dev/null"));
    // Put back before the result is looked at, so a failed tool does not leave the process inside
    // the tree.
    QDir::setCurrent(previous);
    return sha3 < 0 || seconds < 0 ? -1 : seconds + sha3;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir root;
    IntegrityCheck::Request request;
    if (!root.isValid() || !sealCase(root.path(), &request)) {
        out << "cannot make the sealed case in " << root.path() << Qt::endl;
        return 1;
    }

    // The tools: extraction first (each archive into its own folder), then the
    // three digests over every tree.
    const QString tools = root.filePath(QStringLiteral("tools"));
    const QString outer = tools + QStringLiteral("/outer");
    const QString inner = tools + QStringLiteral("/inner");
    double toolSeconds = 0;
    const auto extract = [&](const QStringList& arguments) {
        const double taken =
            timedProcessSeconds(QStringLiteral("7zz"), QStringList{QStringLiteral("x"), QStringLiteral("-y"),
                                                                   QStringLiteral("-bso0"), QStringLiteral("-bsp0")} +
                                                           arguments);
        toolSeconds = taken < 0 || toolSeconds < 0 ? -1 : toolSeconds + taken;
    };
    // The order matters: the second call unpacks an archive that the first one brings out. If the
    // first fails, the second still runs, but the total stays at -1.
    extract({QStringLiteral("-p") + BenchPassword, QStringLiteral("-o") + outer, request.caseDirectory + ".zip"});
    extract({QStringLiteral("-o") + inner, outer + QLatin1Char('/') + BenchCaseId + IntegrityCheck::archiveSuffix});
    // Each tree is paired with the id that names its hash list; the inner archive's tree goes by
    // the case id.
    QList<QPair<QString, QString>> trees{{inner, BenchCaseId}};
    for (const QString& id : BenchAcquisitionIds) {
        const QString tree = tools + QLatin1Char('/') + id;
        extract({QStringLiteral("-o") + tree,
                 request.caseDirectory + QLatin1Char('/') + id + IntegrityCheck::archiveSuffix});
        trees.append({tree, id});
    }
    if (toolSeconds < 0)
        return 1;
    for (const auto& [tree, id] : trees) {
        const QStringList files = writeCheckFiles(tree, id + IntegrityCheck::manifestSuffix);
        if (files.isEmpty()) {
            out << "no hash list in " << tree << Qt::endl;
            return 1;
        }
        const double taken = checkTree(tree, files);
        if (taken < 0)
            return 1;
        toolSeconds += taken;
    }
    out << QString("%1: %2 s").arg("7zz x and the three digests", -30).arg(toolSeconds, 0, 'f', 3) << Qt::endl;
    // Removes the extracted trees and the check files beside them before our own run is timed,
    // giving back their disk space.
    QDir(tools).removeRecursively();

    QElapsedTimer timer;
    timer.start();
    const IntegrityCheck::Result result =
        IntegrityCheck::run(request, std::make_shared<std::atomic_bool>(false), {}, {}, {}, {});
    const double ours = timer.nsecsElapsed() / 1e9;
    out << QString("%1: %2 s").arg("IntegrityCheck::run", -30).arg(ours, 0, 'f', 3) << Qt::endl;
    qint64 checked = 0;
    for (const IntegrityCheck::Record& record : result.records) {
        checked += record.checkedFiles;
        // One record that is not verified ends the run without a ratio, as a check that broke off
        // early may have taken less time.
        if (record.status != IntegrityCheck::Status::Verified) {
            out << record.name << " was not verified";
            for (const IntegrityCheck::Issue& issue : record.issues)
                out << "; " << issue.code << " " << issue.path << " " << issue.detail;
            out << Qt::endl;
            return 1;
        }
    }
    out << "files checked: " << checked << Qt::endl;
    // Below 1 means that our check was quicker than the tools: 6 s against 8 s gives 0.75.
    out << QString("ratio: %1").arg(ours / toolSeconds, 0, 'f', 2) << Qt::endl;
    return 0;
}
