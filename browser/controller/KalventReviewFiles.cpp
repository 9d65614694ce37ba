// The review's file operations: names and previews of the acquisition's files,
// copies of files and captured bodies to where the user chooses, and the
// decrypted export of secure download archives. The acquisition folder is
// never written to.

#include "browser/controller/Kalvent.h"

#include "browser/controller/ReviewFileUtils.h"
#include "browser/network/HarReviewModel.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/logging/LogCategories.h"
#include "core/logging/LogName.h"
#include "core/process/DestinationCheck.h"
#include "core/process/PrivateFiles.h"
#include "core/process/SaveFolder.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/CheckedFile.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/RequestResponse.h"
#include "core/records/Storage.h"
#include "core/util/DisplayText.h"
#include "core/util/SystemReason.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>

namespace {

// The save dialog, proposing `name` in the session's start folder.
QString reviewSaveDialog(const QString& caption, const QString& name)
{
    return QFileDialog::getSaveFileName(nullptr, caption, SaveFolder::proposal(name), QString());
}

// A file saved where the user chose gets the modes of the user's own umask,
// and its folder is where the next dialog starts.
void reviewPublish(const QString& destination)
{
    PrivateFiles::publish(destination);
    SaveFolder::rememberFile(destination);
}

// A copy of the review written where the user chose: published, and told in
// the log as each refusal of one is.
void reviewCopyWritten(const QString& what, const QString& destination)
{
    reviewPublish(destination);
    qCInfo(userCopiesLog).noquote() << QStringLiteral("Review copy written: %1 to %2").arg(what, logName(destination));
}

// The title of every message of a copy that the review could not save.
const char* const ReviewSaveFailedTitle = QT_TRANSLATE_NOOP("Kalvent", "File not saved");

const char* const SecureExportFailure =
    QT_TRANSLATE_NOOP("Kalvent", "Unable to decrypt and save the file. Check the password, destination and available "
                                 "disk space.");
const char* const SecureExportDamaged =
    QT_TRANSLATE_NOOP("Kalvent", "The secure download archive cannot be read: it may be damaged. Nothing was saved.");
const char* const SecureExportNotWritten =
    QT_TRANSLATE_NOOP("Kalvent", "The decrypted file could not be written to %1. Nothing was saved.");
// A folder that takes no file (%1), told as the other copies of the review tell it.
const char* const SecureExportRefused = QT_TRANSLATE_NOOP("Kalvent", "The download could not be saved to %1.");

// A path inside a sentence of either direction, as the dialogs show it: one
// run that a wrapped line never parts (a box's line breaks before or after it).
QString shownPath(const QString& path)
{
    return DisplayText::leftToRight(DisplayText::unbroken(QDir::toNativeSeparators(path)));
}

// The folder of a destination the user chose must take a file before anything
// is read or written for it: else the sentence, naming that folder (%1), with
// the system's reason, is the failure's text (logged once as what was not
// saved), and empty when it does.
QString reviewDestinationRefusal(const QString& destination, const QString& sentence, const char* what,
                                 DestinationCheck::MadeFolders made)
{
    const QString folder = QFileInfo(destination).absolutePath();
    const DestinationCheck::Result check = DestinationCheck::check(folder, made);
    if (check.takesFile())
        return QString();
    qWarning().noquote() << what << "not saved: the chosen folder takes no file:" << logName(check.failure);
    return SystemReason::withReason(sentence.arg(shownPath(folder)), check.errorNumber);
}

// A copy's failure with the writer's reason, in the interface language when
// the system gave one.
QString reviewWriteFailure(const QString& sentence, const CheckedFileWriter& output)
{
    return output.errorNumber() != 0 ? SystemReason::withReason(sentence, output.errorNumber())
                                     : SystemReason::withReason(sentence, output.errorString());
}

// What a failed check (before the save dialog) of a secure download tells the
// user; a wrong password is asked again instead.
QString secureCheckText(const ArchiveReadError& error)
{
    return Kalvent::tr(error.kind == ArchiveReadError::Damaged ? SecureExportDamaged : SecureExportFailure);
}

// What a failed export of a secure download to `destination` tells the user:
// the password was right, so the archive or the destination is at fault.
QString secureExportText(const ArchiveReadError& error, const QString& destination)
{
    if (error.kind == ArchiveReadError::Damaged)
        return Kalvent::tr(SecureExportDamaged);
    return SystemReason::withReason(Kalvent::tr(SecureExportNotWritten).arg(shownPath(destination)), error.message);
}

// Why the unencrypted download may not go to `destination`, empty when it
// may: never into the acquisition, and only into a folder that takes a file.
QString secureDestinationRefusal(const QString& destination, const QString& acquisition,
                                 DestinationCheck::MadeFolders made)
{
    if (ReviewFileUtils::isWithinDirectory(destination, acquisition))
        return Kalvent::tr(
            "Choose a destination outside the acquisition folder. Original evidence must remain unchanged.");
    return reviewDestinationRefusal(destination, Kalvent::tr(SecureExportRefused), "Download", made);
}

// Runs one operation of the archive layer on this thread: why it failed, kind
// None when it did not.
ArchiveReadError secureArchiveRun(const std::function<bool(Bit7zWrapper&, ArchiveReadError*)>& operation)
{
    ArchiveReadError error;
    error.kind = ArchiveReadError::Other;
    try {
        Bit7zWrapper archiver;
        if (operation(archiver, &error))
            error = ArchiveReadError();
    } catch (...) {
        error.kind = ArchiveReadError::Other;
    }
    return error;
}

} // namespace

QString Kalvent::reviewFileOriginalName(const QString& filePath) const
{
    return DownloadedFileNaming::originalNameForPath(ReviewFileUtils::localFilePath(filePath));
}

QString Kalvent::fixFileForWebEngine(const QString& file)
{
    QString summary;
    QString previews;
    QString error;
    // The copies go to this review's own folder, which goes with its window;
    // none is made once the window closes.
    if (m_storage && !m_closing) {
        summary = m_storage->ArtifactsNetworkTSharkPCAPNGFile() + QStringLiteral("-summary.json");
        if (!m_reviewCopies)
            m_reviewCopies =
                std::make_unique<TemporaryRunFolder>(m_storage->TempDirectory(), TemporaryRunFolder::ReviewPrefix);
        previews = m_reviewCopies->path(&error);
    }
    QString reason;
    const QString url = ReviewFileUtils::webEngineUrl(file, previews, summary, &reason);
    if (url.isEmpty() && !file.isEmpty())
        qWarning() << "Review file preview unavailable" << file << (error.isEmpty() ? reason : reason + ' ' + error);
    return url;
}

void Kalvent::saveFileAs(QString path)
{
    const QString source = ReviewFileUtils::localFilePath(path);
    if (source.isEmpty())
        return;
    const QString name = ReviewFileUtils::suggestedSaveFileName(DownloadedFileNaming::displayNameForPath(source),
                                                                QFileInfo(source).fileName());
    const QString destination = reviewSaveDialog(tr("Select Path"), name);
    if (destination.isEmpty())
        return;
    const QString sourceCanonical = QFileInfo(source).canonicalFilePath();
    const QString destinationCanonical = QFileInfo(destination).canonicalFilePath();
    if (!destinationCanonical.isEmpty() && destinationCanonical == sourceCanonical)
        return;
    // Each failure names the file it read or the place it wrote, and why. The
    // writer's first step makes its file beside the destination: a folder that
    // takes no file is refused there, before anything is read.
    const QString notSaved = tr("The file could not be saved to %1.").arg(shownPath(destination));
    QFile input(source);
    const auto readFailed = [this, &input, &source] {
        qWarning().noquote() << "Review copy not saved: its file cannot be read:" << logName(source)
                             << input.errorString();
        showMessage(
            SystemReason::withReason(tr("The file %1 could not be read.").arg(shownPath(source)), input.errorString()),
            tr(ReviewSaveFailedTitle));
    };
    CheckedFileWriter output(destination);
    const auto writeFailed = [this, &output, &notSaved] {
        qWarning().noquote() << "Review copy not saved:" << logName(output.errorString());
        showMessage(reviewWriteFailure(notSaved, output), tr(ReviewSaveFailedTitle));
    };
    if (!input.open(QIODevice::ReadOnly)) {
        readFailed();
        return;
    }
    // Every write, the size and the content read back are checked before the
    // copy takes the chosen name: a full disk leaves no partial target.
    if (!output.open()) {
        writeFailed();
        return;
    }
    for (;;) {
        const QByteArray block = input.read(65536);
        if (block.isEmpty()) {
            if (input.error() != QFileDevice::NoError) {
                output.discard();
                readFailed();
                return;
            }
            break;
        }
        if (!output.write(block)) {
            writeFailed();
            return;
        }
    }
    if (!output.commit())
        writeFailed();
    else
        reviewCopyWritten(logName(source), destination);
}

void Kalvent::saveRR(const int& index)
{
    auto* record = m_rrModel && index >= 0 && index < m_requestResponses.size()
                       ? qobject_cast<RequestResponse*>(m_requestResponses.at(index))
                       : nullptr;
    if (!record || record->storedRowId < 0 || !m_database) {
        showMessage(tr("The selected response body is not available for download."), tr(ReviewSaveFailedTitle));
        return;
    }
    QString name = record->requestUrl().fileName(QUrl::FullyDecoded);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("response-body.bin");
    const QString destination = reviewSaveDialog(tr("Select Path"), name);
    if (destination.isEmpty())
        return;
    const QString notSavedTo = tr("The response body could not be saved to %1.");
    const QString notSaved = notSavedTo.arg(shownPath(destination));
    if (const QString refusal =
            reviewDestinationRefusal(destination, notSavedTo, "Review copy", DestinationCheck::MadeFolders::Keep);
        !refusal.isEmpty()) {
        showMessage(refusal, tr(ReviewSaveFailedTitle));
        return;
    }
    const AcquisitionDatabase::BodyResult result = m_database->exportLinkedRequestResponseBody(
        record->storedRowId, RequestResponseBodyStore::Direction::Response, destination);
    if (result.code != RequestResponseBodyStore::Result::Code::Ok) {
        qWarning().noquote() << "Review response body not saved:" << logName(destination) << logName(result.errorText);
        showMessage(SystemReason::withReason(notSaved, result.errorText), tr(ReviewSaveFailedTitle));
    } else {
        reviewCopyWritten(QStringLiteral("the response body of ") + logName(record->requestUrl().toString()),
                          destination);
    }
}

void Kalvent::saveHarRawResponse(const int& visibleRow)
{
    auto* har = qobject_cast<HarReviewModel*>(m_harReviewModel.data());
    if (!har || !har->rawResponseDownloadAvailable()) {
        showMessage(tr("The selected HAR response body is not available for download."), tr(ReviewSaveFailedTitle));
        return;
    }
    const bool prefix = har->rawResponseCaptureTruncated();
    if (prefix) {
        QString text = tr("This HAR contains only the captured prefix of the response body. The complete original "
                          "response cannot be recovered from this HAR.");
        if (har->rawResponseOmittedBytes() > 0)
            text += QStringLiteral("\n\n") + tr("Missing bytes: %1").arg(har->rawResponseOmittedBytes());
        if (!har->rawResponseTruncationReason().isEmpty())
            text += QLatin1Char('\n') + tr("Reason: %1").arg(har->rawResponseTruncationReason());
        if (QMessageBox::warning(nullptr, tr("Partial HAR response"), text, QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel) != QMessageBox::Save)
            return;
    }
    QString name = har->rawResponseSuggestedFileName();
    if (name.trimmed().isEmpty())
        name = QStringLiteral("response-body.bin");
    const QString destination =
        reviewSaveDialog(prefix ? tr("Save captured response prefix") : tr("Save raw response"), name);
    if (destination.isEmpty())
        return;
    const QString notSavedTo = tr("The HAR response body could not be saved to %1.");
    const QString notSaved = notSavedTo.arg(shownPath(destination));
    if (const QString refusal =
            reviewDestinationRefusal(destination, notSavedTo, "Review copy", DestinationCheck::MadeFolders::Keep);
        !refusal.isEmpty()) {
        showMessage(refusal, tr(ReviewSaveFailedTitle));
        return;
    }
    QString error;
    if (!har->exportRawResponse(visibleRow, destination, &error)) {
        qWarning().noquote() << "Review HAR response body not saved:" << logName(destination) << logName(error);
        showMessage(SystemReason::withReason(notSaved, error), tr(ReviewSaveFailedTitle));
    } else {
        reviewCopyWritten(QStringLiteral("a response body of %1").arg(logName(har->fileName())), destination);
    }
}

bool Kalvent::canDownloadUnencrypted(const QString& path) const
{
    if (m_secureExportRunning)
        return false;
    return !ReviewFileUtils::secureDownloadOriginalName(ReviewFileUtils::localFilePath(path), m_reviewAcquisitionPath)
                .isEmpty();
}

// The place is chosen and checked before the password is asked, as every
// export does: a place refused asks nothing more. A folder that the check
// made goes again, so that a password not given leaves nothing behind.
void Kalvent::chooseUnencryptedDestination(const QString& path)
{
    if (!canDownloadUnencrypted(path))
        return;
    m_secureDownloadArchive.clear();
    m_secureDownloadDestination.clear();
    const QString archive = ReviewFileUtils::localFilePath(path);
    const QString originalName = ReviewFileUtils::secureDownloadOriginalName(archive, m_reviewAcquisitionPath);
    const QString destination = reviewSaveDialog(
        tr("Select Path"), ReviewFileUtils::suggestedSaveFileName(originalName, QStringLiteral("download")));
    if (destination.isEmpty())
        return;
    if (const QString refusal =
            secureDestinationRefusal(destination, m_reviewAcquisitionPath, DestinationCheck::MadeFolders::Remove);
        !refusal.isEmpty()) {
        emit secureDownloadExportFailed(refusal);
        return;
    }
    m_secureDownloadArchive = archive;
    m_secureDownloadDestination = destination;
    emit secureDownloadPasswordRequested(path);
}

// Writes to the place chosen for the archive; without one nothing is asked or
// written. A wrong password keeps the place for the next one.
void Kalvent::saveUnencryptedFileAs(const QString& path, const QString& password)
{
    if (!canDownloadUnencrypted(path))
        return;
    const QString archive = ReviewFileUtils::localFilePath(path);
    if (m_secureDownloadDestination.isEmpty() || archive != m_secureDownloadArchive)
        return;
    const QString destination = m_secureDownloadDestination;
    const QString originalName = ReviewFileUtils::secureDownloadOriginalName(archive, m_reviewAcquisitionPath);
    m_secureExportRunning = true;
    auto* watcher = new QFutureWatcher<ArchiveReadError>(this);
    connect(watcher, &QFutureWatcher<ArchiveReadError>::finished, this,
            [this, watcher, path, archive, originalName, destination, password] {
                const ArchiveReadError error = watcher->result();
                watcher->deleteLater();
                if (error.kind != ArchiveReadError::WrongPassword) {
                    m_secureDownloadArchive.clear();
                    m_secureDownloadDestination.clear();
                }
                if (error.kind == ArchiveReadError::None) {
                    exportSecureDownload(archive, originalName, destination, password);
                    return;
                }
                m_secureExportRunning = false;
                if (error.kind == ArchiveReadError::WrongPassword) {
                    logPasswordRefused(QStringLiteral("Secure download"), logName(archive));
                    emit secureDownloadPasswordRefused(path);
                    return;
                }
                qWarning().noquote() << "Secure download could not be opened" << archive << error.message;
                emit secureDownloadExportFailed(secureCheckText(error));
            });
    watcher->setFuture(QtConcurrent::run([archive, password] {
        return secureArchiveRun([&](Bit7zWrapper& archiver, ArchiveReadError* error) {
            return archiver.checkSecureFilePassword(archive, password, error);
        });
    }));
}

void Kalvent::exportSecureDownload(const QString& archive, const QString& originalName, const QString& destination,
                                   const QString& password)
{
    // The place once more, as it is now, its folder kept for the file.
    if (const QString refusal =
            secureDestinationRefusal(destination, m_reviewAcquisitionPath, DestinationCheck::MadeFolders::Keep);
        !refusal.isEmpty()) {
        m_secureExportRunning = false;
        emit secureDownloadExportFailed(refusal);
        return;
    }
    auto* watcher = new QFutureWatcher<ArchiveReadError>(this);
    connect(watcher, &QFutureWatcher<ArchiveReadError>::finished, this,
            [this, watcher, archive, originalName, destination] {
                const ArchiveReadError error = watcher->result();
                watcher->deleteLater();
                m_secureExportRunning = false;
                if (error.kind == ArchiveReadError::None) {
                    qCInfo(userCopiesLog).noquote()
                        << QStringLiteral("Unencrypted download written: %1 from %2 to %3")
                               .arg(logName(originalName), logName(archive), logName(destination));
                    emit secureDownloadWritten(
                        tr("The unencrypted file was written to:\n%1").arg(shownPath(destination)));
                    return;
                }
                qWarning().noquote() << "Secure download export failed" << archive << error.message;
                emit secureDownloadExportFailed(secureExportText(error, destination));
            });
    watcher->setFuture(QtConcurrent::run([archive, destination, password] {
        return secureArchiveRun([&](Bit7zWrapper& archiver, ArchiveReadError* error) {
            if (!archiver.exportSecureFile(archive, destination, password, nullptr, error))
                return false;
            reviewPublish(destination);
            return true;
        });
    }));
}
