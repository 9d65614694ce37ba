// Folder compression that leaves unreadable sources out and records them.

#include "core/archive/ArchiveLibrary.h"
#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/ArchiveSupport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/archive/SevenZipZip.h"
#include "core/archive/ZipIO.h"
#include "core/records/CheckedFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace ArchiveSupport;
namespace fs = std::filesystem;

namespace {

// path opens the file and is the key in omitted; entryName is the same file relative to the root.
// With root /data, /data/a/b.txt is stored as a/b.txt.
struct Candidate
{
    QString path;
    QString entryName;
};

// Goes through the raw bytes and decodeName, the counterpart of the encodeName used when paths are
// handed to the system.
QString fromNative(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

QString codeMessage(const std::error_code& code)
{
    return QString::fromLocal8Bit(code.message().c_str());
}

// Looks at the name itself without following it, so a dangling symbolic link counts as existing.
bool lexists(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// State of one recoverable compression across its attempts. enumerate() fills candidates once;
// each attempt then packs those not in omitted, and a source that fails to read joins omitted
// before the next attempt. What is left out is recorded in report, which goes into the ZIP as
// well. The object keeps references to the report, callback and filter, so these must outlive it.
class RecoverableRun
{
public:
    RecoverableRun(const QString& root, const QString& archivePath, ArchiveRecoveryReport& report,
                   const Bit7zWrapper::ProgressCallback& callback, const Bit7zWrapper::ExclusionFilter& filter)
        : root(root), archivePath(archivePath),
          archiveComparable(QDir::cleanPath(QFileInfo(archivePath).absoluteFilePath())), report(report),
          callback(callback), filter(filter)
    {}

    // Never lets the reported value fall: if one attempt reached 60 and the next starts again at
    // 10, the callback still gets 60. Once it has refused, the result stays false even if a later
    // call would accept. Calling it with mark just asks whether to go on.
    bool progress(quint64 value)
    {
        mark = std::max(mark, value);
        if (callback && !callback(mark)) {
            cancelled = true;
            return false;
        }
        return !cancelled;
    }

    // Keeps the report of an earlier run by embedding it in the new one. It has to run before the
    // new copy is saved at the same place. No problem here stops the run; it is only recorded.
    void takeEarlierReport()
    {
        const QString path = root + QLatin1Char('/') + ArchiveRecoveryReport::FileName;
        const QFileInfo info(path);
        // Tested before exists(), which follows links and would take a dangling one for a missing
        // file.
        if (info.isSymLink()) {
            report.add(QStringLiteral("previous-report"), path,
                       QStringLiteral("Linked diagnostic report is not read or replaced."), QStringLiteral("omitted"));
            return;
        }
        if (!info.exists())
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            report.add(QStringLiteral("previous-report"), path, file.errorString(), QStringLiteral("omitted"));
            return;
        }
        const QByteArray bytes = file.readAll();
        // Base64 carries the old bytes unchanged, even when they are not valid JSON or text.
        report.previousAttempts.append(
            QJsonObject{{QStringLiteral("sourcePath"), path},
                        {QStringLiteral("contentBase64"), QString::fromLatin1(bytes.toBase64())}});
    }

    // Decides whether a folder that cannot be listed is merely left out or ends the run:
    // permission denied is omitted, while running out of file descriptors is not on the
    // recoverable list and sets enumerationFatal.
    void enumerationError(const QString& folder, const std::error_code& code)
    {
        const bool recoverable = Bit7zWrapper::isRecoverableSourceError(code);
        if (!recoverable)
            enumerationFatal = true;
        report.add(QStringLiteral("enumeration"), folder, codeMessage(code),
                   recoverable ? QStringLiteral("omitted") : QStringLiteral("fatal"));
    }

    // Collects the regular files below folder, depth first, without opening them. After each
    // recursive call the flags are checked, so a cancellation or fatal error unwinds through all
    // levels.
    void enumerate(const QString& folder)
    {
        if (!progress(mark) || cancelled)
            return;
        std::error_code code;
        // The error_code overloads are used here and in increment(), so a folder that cannot be
        // read is reported through code instead of an exception.
        fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()), code);
        if (code) {
            enumerationError(folder, code);
            return;
        }
        for (; it != fs::directory_iterator(); it.increment(code)) {
            if (!progress(mark) || cancelled)
                return;
            const QString child = folder + QLatin1Char('/') + fromNative(it->path().filename());
            // Relative to the root and not to folder, so a file in a subfolder that bears the
            // report's name has a longer entryName and is still packed.
            const QString entryName = QDir(root).relativeFilePath(child);
            // Only the top-level report is meant; it was taken over before.
            if (entryName == ArchiveRecoveryReport::FileName)
                continue;
            // Compared as Linux names the paths: a backslash in a source's name is no separator.
            if (QDir::cleanPath(child) == archiveComparable)
                continue;
            // The filter comes before the type test, so excluding a folder leaves out everything
            // below it. Excluded entries are not recorded in the report.
            if (filter && filter(entryName))
                continue;
            std::error_code statusError;
            // The status of the entry itself, not of its target: a link to a folder is caught as a
            // link before the directory test, and the walk cannot loop through it.
            const fs::file_status status = it->symlink_status(statusError);
            if (statusError) {
                report.add(QStringLiteral("enumeration"), child, codeMessage(statusError), QStringLiteral("omitted"));
            } else if (fs::is_symlink(status)) {
                report.add(QStringLiteral("enumeration"), child,
                           QStringLiteral("Symbolic links and junctions are not followed."), QStringLiteral("omitted"));
            } else if (fs::is_directory(status)) {
                enumerate(child);
                if (cancelled || enumerationFatal)
                    return;
            } else if (fs::is_regular_file(status)) {
                candidates.append({child, entryName});
            } else {
                report.add(QStringLiteral("enumeration"), child, QStringLiteral("Not a regular file."),
                           QStringLiteral("omitted"));
            }
        }
        // A failed increment() turns the iterator into the end iterator, so the loop stops as if
        // finished; only code shows that the rest of the folder was not seen. Files found before
        // that stay candidates.
        if (code)
            enumerationError(folder, code);
    }

    // Removes the candidate archive; false (recorded) when it cannot be removed.
    bool dropCandidate(ZipWriter& writer)
    {
        if (writer.discard() && !lexists(archivePath))
            return true;
        report.add(QStringLiteral("output"), archivePath,
                   QStringLiteral("Failed archive candidate could not be removed."), QStringLiteral("fatal"));
        return false;
    }

    // Records the failure first, then drops the archive, then saves the report, so that a failed
    // removal is in the saved copy too.
    bool fatal(ZipWriter& writer, const QString& stage, const QString& path, const QString& reason)
    {
        report.add(stage, path, reason, QStringLiteral("fatal"));
        dropCandidate(writer);
        report.saveCopy();
        return false;
    }

    // Retry means that at least one more file was put into omitted and the candidate archive is
    // gone; Failed ends the run.
    enum class Attempt { Done, Retry, Failed };

    // Packs the unencrypted form with ZipWriter. A file that cannot be opened is skipped in place,
    // but a failure while reading one drops the whole archive and asks for a retry without it.
    Attempt attempt(quint64& progressTotal)
    {
        ZipWriter writer;
        if (!writer.create(archivePath, ZipWriter::Compression::Store)) {
            fatal(writer, QStringLiteral("archive"), archivePath, writer.errorString());
            return Attempt::Failed;
        }
        // Counted anew for each attempt, as files omitted since then no longer add to the total.
        // Three files of 10, 20 and 30 bytes give 60; with the second omitted, 40.
        progressTotal = 0;
        for (const Candidate& candidate : candidates)
            if (!omitted.contains(candidate.path))
                progressTotal += quint64(std::max<qint64>(QFileInfo(candidate.path).size(), 0));
        writer.progress = PercentProgress(progressTotal, [this](quint64 value) { return progress(value); });

        int written = 0;
        for (const Candidate& candidate : candidates) {
            if (omitted.contains(candidate.path))
                continue;
            if (!progress(mark)) {
                dropCandidate(writer);
                report.saveCopy();
                return Attempt::Failed;
            }
            const int fd = openSourceFile(candidate.path);
            if (fd < 0) {
                // Saved at once, since later calls may overwrite errno.
                const int code = errno;
                // Running out of descriptors or memory says nothing about this file. Treating it
                // as omitted would drop readable files one after the other.
                if (code == EMFILE || code == ENFILE || code == ENOMEM) {
                    fatal(writer, QStringLiteral("source-open"), candidate.path, errnoText(code));
                    return Attempt::Failed;
                }
                report.add(QStringLiteral("source-open"), candidate.path, errnoText(code), QStringLiteral("omitted"));
                omitted.insert(candidate.path);
                continue;
            }
            const ZipWriter::Status status = writer.addFile(fd, candidate.entryName);
            ::close(fd);
            if (status == ZipWriter::Status::SourceFailed) {
                const std::error_code code(writer.sourceError(), std::generic_category());
                qCritical().noquote() << "Acquisition archive compression"
                                      << "failedPath" << candidate.path << "reason" << codeMessage(code);
                // The same rule as in enumeration: only errors tied to the source itself let the
                // run go on without the file.
                if (!Bit7zWrapper::isRecoverableSourceError(code)) {
                    fatal(writer, QStringLiteral("archive"), archivePath, codeMessage(code));
                    return Attempt::Failed;
                }
                report.add(QStringLiteral("source-read"), candidate.path, codeMessage(code), QStringLiteral("omitted"));
                omitted.insert(candidate.path);
                // The next attempt creates the archive at the same path, so it may only follow
                // once the old one is gone.
                if (!dropCandidate(writer)) {
                    report.saveCopy();
                    return Attempt::Failed;
                }
                // The callback may have refused while this file was being read; then no further
                // attempt is made.
                return cancelled ? Attempt::Failed : Attempt::Retry;
            }
            if (status != ZipWriter::Status::Ok) {
                fatal(writer, QStringLiteral("archive"), archivePath, writer.errorString());
                return Attempt::Failed;
            }
            ++written;
        }
        // Also reached when there were no candidates at all, so an empty folder fails instead of
        // giving an archive without sources.
        if (written == 0) {
            fatal(writer, QStringLiteral("archive"), root,
                  QStringLiteral("No readable source files remain; refusing a report-only archive."));
            return Attempt::Failed;
        }
        // The report is the last entry, so it holds the issues found while the sources were
        // packed. A run without issues or earlier reports adds none.
        if (!report.issues.isEmpty() || !report.previousAttempts.isEmpty()) {
            // Comes before toJson(), so that a warning about the local copy is itself in the
            // packed report.
            saveReportCopy();
            // The report's bytes are not part of progressTotal, so they must not be counted.
            writer.progress = {};
            if (writer.addData(report.toJson(), ArchiveRecoveryReport::FileName) != ZipWriter::Status::Ok) {
                fatal(writer, QStringLiteral("archive"), archivePath, writer.errorString());
                return Attempt::Failed;
            }
        }
        if (!writer.finish()) {
            fatal(writer, QStringLiteral("archive"), archivePath, writer.errorString());
            return Attempt::Failed;
        }
        return finishWritten(written);
    }

    // The local copy of the report; a failure is a warning of its own, as the ZIP
    // holds the report from memory.
    void saveReportCopy()
    {
        if (!report.saveCopy())
            report.add(QStringLiteral("report-copy"), root + QLatin1Char('/') + ArchiveRecoveryReport::FileName,
                       QStringLiteral("Local diagnostic copy could not be written; the report is included in "
                                      "the ZIP from memory."),
                       QStringLiteral("warning"));
    }

    // The end of an attempt whose archive is written. Omitted files leave the byte
    // count short of the total: the end is 100 %, which the caller may refuse.
    Attempt finishWritten(qsizetype sourceFiles)
    {
        progress(100);
        if (cancelled) {
            // The archive is already finished when this last refusal arrives, so it is removed by
            // path. A file that is already gone counts as removed.
            if (::unlink(QFile::encodeName(archivePath).constData()) != 0 && errno != ENOENT) {
                report.add(QStringLiteral("output"), archivePath,
                           QStringLiteral("Failed archive candidate could not be removed."), QStringLiteral("fatal"));
                report.saveCopy();
            }
            return Attempt::Failed;
        }
        // Warned of only when it lacks files or met problems.
        (omitted.isEmpty() && report.issues.isEmpty() ? qInfo() : qWarning()).noquote()
            << "Acquisition recovery archive created" << archivePath << "sourceFiles" << sourceFiles << "omittedFiles"
            << omitted.size() << "issues" << report.issues.size();
        return Attempt::Done;
    }

    // The encrypted form of an attempt, through 7zz: every candidate is opened
    // first (what cannot be opened is left out and recorded), 7zz packs the rest
    // and the report from a private copy; a source 7zz names as unreadable is left
    // out and the attempt made again.
    Attempt attemptEncrypted(const QString& program, const QString& password, quint64& progressTotal)
    {
        SevenZipZipWrite write;
        write.program = program;
        write.archivePath = archivePath;
        write.password = password;
        write.workingDirectory = root;
        progressTotal = 0;
        // Leads from the name 7zz reports back to the source path, which is what omitted and the
        // report use.
        QHash<QString, QString> pathOfName;
        for (const Candidate& candidate : std::as_const(candidates)) {
            if (omitted.contains(candidate.path))
                continue;
            if (!progress(mark))
                return Attempt::Failed;
            const int fd = openSourceFile(candidate.path);
            struct stat info
            {
            };
            // The errno read below belongs to whichever call failed: fstat() is not tried when the
            // open did. It is saved before close(), which could change it.
            if (fd < 0 || ::fstat(fd, &info) != 0) {
                const int code = errno;
                if (fd >= 0)
                    ::close(fd);
                if (code == EMFILE || code == ENFILE || code == ENOMEM) {
                    report.add(QStringLiteral("source-open"), candidate.path, errnoText(code), QStringLiteral("fatal"));
                    report.saveCopy();
                    return Attempt::Failed;
                }
                report.add(QStringLiteral("source-open"), candidate.path, errnoText(code), QStringLiteral("omitted"));
                omitted.insert(candidate.path);
                continue;
            }
            ::close(fd);
            // Names are relative to workingDirectory, which is the root; expected pairs each one
            // with the size seen at this moment.
            write.names.append(candidate.entryName);
            write.expected.append({candidate.entryName, qint64(info.st_size)});
            pathOfName.insert(candidate.entryName, candidate.path);
            progressTotal += quint64(info.st_size);
        }
        // Records, saves and fails, without the archive removal that fatal() does through a
        // ZipWriter.
        const auto fatalOnly = [&](const QString& stage, const QString& path, const QString& reason) {
            report.add(stage, path, reason, QStringLiteral("fatal"));
            report.saveCopy();
            return Attempt::Failed;
        };
        if (write.names.isEmpty())
            return fatalOnly(QStringLiteral("archive"), root,
                             QStringLiteral("No readable source files remain; refusing a report-only archive."));
        // Declared outside the block below because the folder is deleted with this object, and 7zz
        // reads the report from it during run().
        QTemporaryDir reportFolder;
        if (!report.issues.isEmpty() || !report.previousAttempts.isEmpty()) {
            saveReportCopy();
            const QString copy = reportFolder.filePath(ArchiveRecoveryReport::FileName);
            QString reason;
            if (!reportFolder.isValid() || !CheckedFileWriter::writeFile(copy, report.toJson(), &reason))
                return fatalOnly(QStringLiteral("archive"), archivePath, reason);
            // The report lies outside the root, so it is passed by its path in the temporary
            // folder but expected in the archive under its bare name.
            write.names.append(copy);
            write.expected.append({ArchiveRecoveryReport::FileName, QFileInfo(copy).size()});
        }
        write.progress = PercentProgress(progressTotal, [this](quint64 value) { return progress(value); });
        QString reason;
        QList<SevenZipZipWrite::Unreadable> unreadable;
        if (!write.run(&reason, nullptr, &unreadable)) {
            // Checked before the unreadable list, so a cancelled run is neither retried nor
            // recorded as a fatal error.
            if (cancelled) {
                report.saveCopy();
                return Attempt::Failed;
            }
            bool retry = false;
            // All named sources are handled in one pass: two files with permission denied are both
            // omitted and cost one retry. A name that is not a known source, or an error that is
            // not recoverable, makes the attempt fatal.
            for (const SevenZipZipWrite::Unreadable& source : std::as_const(unreadable)) {
                const QString path = pathOfName.value(source.name);
                const std::error_code code(source.code, std::generic_category());
                if (path.isEmpty() || !Bit7zWrapper::isRecoverableSourceError(code))
                    return fatalOnly(QStringLiteral("archive"), archivePath, reason);
                report.add(QStringLiteral("source-read"), path, codeMessage(code), QStringLiteral("omitted"));
                omitted.insert(path);
                retry = true;
            }
            // With no source named there is nothing to leave out, and a repeat would meet the same
            // input.
            return retry ? Attempt::Retry : fatalOnly(QStringLiteral("archive"), archivePath, reason);
        }
        // The map holds sources only, so the report, which is in write.names, is not counted.
        return finishWritten(pathOfName.size());
    }

    const QString root;
    const QString archivePath;
    // Lets enumerate() recognise the archive when it is created inside the folder being packed, so
    // that it does not pack itself.
    const QString archiveComparable;
    ArchiveRecoveryReport& report;
    const Bit7zWrapper::ProgressCallback& callback;
    const Bit7zWrapper::ExclusionFilter& filter;
    quint64 mark = 0;
    bool cancelled = false;
    bool enumerationFatal = false;
    QList<Candidate> candidates;
    // Only grows and is kept between attempts, which is what makes each retry different from the
    // last.
    QSet<QString> omitted;
};

} // namespace

// Compares against portable conditions, so a code in the generic category and one in the system
// category with the same errno give the same answer. Whatever is not listed, such as too many open
// files, is not recoverable.
bool Bit7zWrapper::isRecoverableSourceError(const std::error_code& error)
{
    for (std::errc condition :
         {std::errc::no_such_file_or_directory, std::errc::permission_denied, std::errc::device_or_resource_busy,
          std::errc::io_error, std::errc::filename_too_long, std::errc::not_a_directory}) {
        if (error == std::make_error_condition(condition))
            return true;
    }
    return false;
}

// Runs the phases in a fixed order: check the input, take over the earlier report, enumerate once,
// then attempt until one is Done or Failed. Problems with single sources do not make the result
// false; the caller finds them in the report.
bool Bit7zWrapper::compressDirectoryRecoverable(const QString& directory, const QString& archivePath,
                                                ArchiveRecoveryReport* report, const QString& password,
                                                const ProgressCallback& progress, const ExclusionFilter& filter)
{
    const QFileInfo source(pathPrefix + directory);
    // An existing output is refused, even a dangling link, because the attempts delete what is at
    // archivePath when they fail. The password is checked here too, before any work is done.
    if (!library || !report || !source.isDir() || source.isSymLink() || lexists(pathPrefix + archivePath) ||
        !acceptedZipPassword(password)) {
        qCritical().noquote() << "Acquisition recovery archive refused invalid input or existing output" << directory
                              << archivePath;
        return false;
    }
    try {
        report->root = QDir::cleanPath(source.absoluteFilePath());
        RecoverableRun run(report->root, QFileInfo(pathPrefix + archivePath).absoluteFilePath(), *report, progress,
                           filter);
        // Gives the caller a chance to refuse before anything is read or written.
        if (!run.progress(0))
            return false;
        run.takeEarlierReport();
        run.enumerate(report->root);
        if (run.cancelled || run.enumerationFatal) {
            report->saveCopy();
            return false;
        }
        // Each retry omits at least one further candidate, so this bound suffices: three
        // candidates allow three retries, and the fourth attempt finds nothing left and fails.
        const int attempts = int(run.candidates.size()) + 1;
        for (int i = 0; i < attempts; ++i) {
            // An empty password selects the libarchive-side writer, any other the 7zz program;
            // both return the same three results.
            const RecoverableRun::Attempt result =
                password.isEmpty() ? run.attempt(progressTotal)
                                   : run.attemptEncrypted(library->sevenZipProgram, password, progressTotal);
            switch (result) {
            case RecoverableRun::Attempt::Done:
                return true;
            case RecoverableRun::Attempt::Failed:
                return false;
            // Leaves only the switch, so the loop goes on to the next attempt.
            case RecoverableRun::Attempt::Retry:
                break;
            }
        }
        report->saveCopy();
        return false;
    } catch (const std::exception& error) {
        qCritical().noquote() << "Acquisition recovery archive unexpected fatal failure" << directory << archivePath
                              << error.what();
    } catch (...) {
        qCritical().noquote() << "Acquisition recovery archive unknown fatal failure" << directory << archivePath;
    }
    return false;
}
