// Report previews of the settings: sample PDFs of a header customisation in a
// private temporary folder, opened or saved only while they are the latest of
// their category; the logo of a picked image; the sample report.

#include "manager/control/KalventController.h"

#include "core/process/PrivateFiles.h"
#include "core/process/SaveFolder.h"
#include "core/reports/Report.h"
#include "core/reports/ReportCustomization.h"
#include "core/sealing/ActionAudit.h"
#include "core/util/CheckedSaveFile.h"
#include "manager/settings/Configuration.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QUuid>

namespace {

// The longest side of a logo in pixels, applied to width and height alike.
constexpr int PreviewLogoLimit = 512;
constexpr qint64 PreviewCopyChunk = 65536;
// Counts the retries after the first try: the removal runs with 5, 4, 3, 2, 1 and 0 left, six
// times at most, before it is given up with a warning.
constexpr int PreviewRemovalAttempts = 5;

// The category also serves as index into m_reportPreviewPaths, so callers check it here before
// they use it as one.
bool previewValidCategory(int category)
{
    return category == int(ReportCategory::Acquisition) || category == int(ReportCategory::Evidence);
}

// The path relative to the folder stays inside it.
bool previewInside(const QString& folder, const QString& path)
{
    // Compares path texts only, so links have to be resolved first; both callers pass canonical
    // paths. For /tmp/p, /tmp/p/a.pdf gives a.pdf and is inside, while /tmp/x gives ../x and is
    // not. The folder itself gives "." and counts as inside. A path that cannot be expressed
    // relative to the folder, such as one on another drive, stays absolute and is refused.
    const QString relative = QDir(folder).relativeFilePath(path);
    return QDir::isRelativePath(relative) && relative != QLatin1String("..") &&
           !relative.startsWith(QLatin1String("../"));
}

bool previewCopy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    CheckedSaveFile out(target);
    if (!out.open())
        return false;
    QByteArray chunk;
    // An empty chunk ends the loop both at the end of the file and on a read error, which is why
    // the error is looked at afterwards. Without that check a source cut short would be committed
    // as a complete copy.
    while (!(chunk = in.read(PreviewCopyChunk)).isEmpty()) {
        if (!out.write(chunk))
            return false;
    }
    if (in.error() != QFileDevice::NoError)
        return false;
    return out.commit();
}

QString previewDefaultChooser(const QString& title, const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, title, proposed, filter);
}

} // namespace

// saveReportPreview asks for its target through this function, so the dialog can be replaced. It
// takes the title, the proposed path and the filter, and returns an empty string for a cancelled
// choice. It must always hold something callable.
std::function<QString(const QString&, const QString&, const QString&)> KalventController::reportPreviewSaveChooser =
    previewDefaultChooser;

QUrl KalventController::reportPreview(int category, const QVariantMap& values)
{
    if (!previewValidCategory(category))
        return {};
    // The folder is made on the first preview and shared by both categories until
    // clearReportPreviews drops it.
    if (!m_reportPreviewFolder)
        m_reportPreviewFolder =
            QSharedPointer<QTemporaryDir>::create(QDir::tempPath() + QStringLiteral("/quorvex-report-preview-XXXXXX"));
    if (!m_reportPreviewFolder->isValid())
        return {};
    // Each preview gets a new name, so making one does not overwrite a file that a viewer may
    // still have open.
    const QString path =
        m_reportPreviewFolder->filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".pdf"));
    Report report(nullptr, nullptr);
    const bool made = report.CreateCustomizationSampleReport(
        path, category, ReportCustomization::fromJson(QJsonObject::fromVariantMap(values)));
    const QFileInfo file(path);
    if (made && file.isFile() && file.size() > 0) {
        // Only the newest path of a category is kept, which makes earlier previews of it
        // unavailable for opening and saving. It is stored in canonical form because
        // managedReportPreviewPath compares it with a canonical path.
        m_reportPreviewPaths[category] = file.canonicalFilePath();
        return QUrl::fromLocalFile(path);
    }
    // A failed attempt can leave a partial or empty file, which is removed here. The path recorded
    // for the previous preview is left alone, so that one can still be used.
    if (QFileInfo::exists(path))
        ActionAudit::remove(path, QStringLiteral("QUrl KalventController::reportPreview(int, const QVariantMap&)"),
                            false, QStringLiteral("program"));
    return {};
}

// Turns a URL handed in by a view into a path, or into an empty string unless it is the latest
// preview of this category. Opening and saving both go through it, so neither acts on an arbitrary
// file.
QString KalventController::managedReportPreviewPath(int category, const QUrl& fileUrl) const
{
    if (!previewValidCategory(category) || !m_reportPreviewFolder || !m_reportPreviewFolder->isValid())
        return {};
    if (!fileUrl.isLocalFile() || !fileUrl.host().isEmpty() || fileUrl.hasQuery() || fileUrl.hasFragment())
        return {};
    const QString folder = QFileInfo(m_reportPreviewFolder->path()).canonicalFilePath();
    const QFileInfo file(fileUrl.toLocalFile());
    const QString canonical = file.canonicalFilePath();
    // A canonical path is empty when the file does not exist, so a preview that has been removed
    // ends here.
    if (folder.isEmpty() || canonical.isEmpty() || !file.isFile() || !file.isReadable())
        return {};
    // The suffix is checked on the name given and on the file it resolves to, as a link may carry
    // a different one.
    if (file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0 ||
        QFileInfo(canonical).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0 ||
        canonical != m_reportPreviewPaths[category])
        return {};
    if (!previewInside(folder, canonical))
        return {};
    return canonical;
}

// An empty result means success; otherwise it is the translated text to show.
QString KalventController::openReportPreview(int category, const QUrl& file)
{
    const QString path = managedReportPreviewPath(category, file);
    if (path.isEmpty())
        return QCoreApplication::translate("ReportCustomization", "The report preview is no longer available.");
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return QCoreApplication::translate("ReportCustomization", "Could not open the report preview.");
    return {};
}

// Returns an empty text on success and also when the user cancels the dialog, so only a text
// stands for a failure.
QString KalventController::saveReportPreview(int category, const QUrl& file)
{
    const QString path = managedReportPreviewPath(category, file);
    if (path.isEmpty())
        return QCoreApplication::translate("ReportCustomization", "The report preview is no longer available.");
    // Holding the folder object keeps it alive while the dialog is open and lets the check
    // afterwards tell whether it is still the current one.
    const QSharedPointer<QTemporaryDir> folder = m_reportPreviewFolder;
    const QString proposed = SaveFolder::proposal(category == int(ReportCategory::Acquisition)
                                                      ? QStringLiteral("Acquisition-Report-Preview.pdf")
                                                      : QStringLiteral("Evidence-Report-Preview.pdf"));
    const QString target =
        reportPreviewSaveChooser(QCoreApplication::translate("ReportCustomization", "Save Report Preview"), proposed,
                                 QStringLiteral("PDF (*.pdf)"));
    if (target.isEmpty())
        return {};
    // Previews can be replaced or cleared while the dialog is open, so the URL is checked again.
    // If a newer preview of this category was made meanwhile, the recorded path has changed and
    // this comes back empty.
    const QString again = managedReportPreviewPath(category, file);
    if (again.isEmpty() || m_reportPreviewFolder != folder)
        return QCoreApplication::translate("ReportCustomization", "The report preview is no longer available.");
    const QFileInfo targetInfo(target);
    const QString targetCanonical = targetInfo.canonicalFilePath();
    // The user picked the preview file itself: there is nothing to copy, and writing would replace
    // the source being read.
    if (!targetCanonical.isEmpty() && targetCanonical == again)
        return {};
    // An existing target is resolved first, so that a link counts by the folder it leads to. A new
    // file has no canonical path yet, so its parent folder is resolved instead.
    const QString targetFolder =
        QFileInfo(targetCanonical.isEmpty() ? targetInfo.absolutePath() : QFileInfo(targetCanonical).absolutePath())
            .canonicalFilePath();
    const QString previewFolder = QFileInfo(folder->path()).canonicalFilePath();
    // A copy inside the preview folder would be deleted together with it, so such a target is
    // refused.
    if (!targetFolder.isEmpty() && previewInside(previewFolder, targetFolder))
        return QCoreApplication::translate("ReportCustomization", "Could not save the report preview.");
    if (!previewCopy(again, target))
        return QCoreApplication::translate("ReportCustomization", "Could not save the report preview.");
    // Where the user chose: with the modes of the user's own umask; the next
    // dialog starts there.
    PrivateFiles::publish(target);
    SaveFolder::rememberFile(target);
    return {};
}

QString KalventController::reportLogoFromFile(const QUrl& file)
{
    if (!file.isLocalFile())
        return {};
    QImageReader reader(file.toLocalFile());
    // The format is taken from the content, so an image with a wrong file extension can still be
    // read.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The size is asked for before the image is decoded. A reader that cannot tell it returns an
    // invalid size, and the image is refused.
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    const QSize limit(PreviewLogoLimit, PreviewLogoLimit);
    // Scaling is requested from the reader, so that a large picture need not be kept at full size:
    // 2048 by 1024 becomes 512 by 256. Smaller images are not enlarged.
    if (size.width() > PreviewLogoLimit || size.height() > PreviewLogoLimit)
        reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // The limit is applied once more to the decoded image, whose size need not be the one
    // announced.
    if (image.width() > PreviewLogoLimit || image.height() > PreviewLogoLimit)
        image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    // The result is the bare Base64 text of a PNG, whatever the format of the source, without a
    // data URL prefix.
    return QString::fromLatin1(bytes.toBase64());
}

void KalventController::clearReportPreviews()
{
    QSharedPointer<QTemporaryDir> folder;
    // The folder is detached before its removal starts, so the old previews become unavailable at
    // once and a new one gets a fresh folder even while the old is still being removed.
    folder.swap(m_reportPreviewFolder);
    m_reportPreviewPaths[0].clear();
    m_reportPreviewPaths[1].clear();
    if (folder)
        cleanupReportPreviewDirectory(folder, PreviewRemovalAttempts);
}

void KalventController::cleanupReportPreviewDirectory(QSharedPointer<QTemporaryDir> folder, int attemptsLeft)
{
    // The first try runs as soon as the event loop is reached, the later ones 200 ms apart. The
    // lambda's shared pointer keeps the folder object alive between tries.
    QTimer::singleShot(attemptsLeft == PreviewRemovalAttempts ? 0 : 200, this, [this, folder, attemptsLeft] {
        if (folder->remove())
            return;
        if (attemptsLeft > 0)
            cleanupReportPreviewDirectory(folder, attemptsLeft - 1);
        else
            qWarning().noquote() << "Could not remove report preview workspace" << folder->path();
    });
}

void KalventController::sampleReport()
{
    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/quorvex-sample-report-XXXXXX"));
    if (!temporary.open())
        return;
    // The temporary file supplies a unique name, and the PDF is written beside it under that name
    // with .pdf added.
    const QString path = temporary.fileName() + QStringLiteral(".pdf");
    Report report(m_storage.data(), m_session.data());
    // The switch governs the logo, title and subtitle together: when it is off, or there is no
    // configuration, all three are passed empty even if values are stored.
    const bool custom = m_configuration && m_configuration->customReportLogoEnabled();
    report.CreateSampleReport(path, custom ? m_configuration->customReportLogo() : QString(),
                              custom ? m_configuration->customReportTitle() : QString(),
                              custom ? m_configuration->customReportSubtitle() : QString());
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
