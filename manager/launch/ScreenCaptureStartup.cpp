/*
 * Helpers around the start of a screen capture: one words a target's size, one polls until a
 * minimized target is back, and StartupArtifacts makes an acquisition folder that can be taken
 * away again. reserve() records the folder's identity, and discard() deletes only what still
 * matches it.
 */
#include "manager/launch/ScreenCaptureStartup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace ScreenCapture {

QString monitorResolution(const Target& target)
{
    if (target.mode != QLatin1String("screen") && target.mode != QLatin1String("region"))
        return {};
    if (!target.valid())
        return {};
    const QRect box = Native::bounds(target);
    if (box.width() <= 0 || box.height() <= 0)
        return {};
    return QStringLiteral("%1 x %2").arg(box.width()).arg(box.height());
}

void waitForCaptureRestore(QObject* context, const Target& target, const std::function<void(bool)>& done)
{
    auto* timer = new QTimer(context);
    auto clock = QSharedPointer<QElapsedTimer>::create();
    clock->start();
    timer->setInterval(50);
    // The first check comes after 50 ms, so done is never called from within this function. If
    // context is destroyed first, the timer goes with it and done is not called.
    QObject::connect(timer, &QTimer::timeout, context, [timer, clock, target, done] {
        if (target.valid() && Native::minimized(target) && clock->elapsed() < CaptureRestoreTimeoutMs)
            return;
        const QRect box = target.captureBounds();
        // QRect's right edge is left + width - 1, so a width of 1 passes and a width of 0 fails.
        const bool restored =
            target.valid() && Native::available(target) && box.right() >= box.left() && box.bottom() >= box.top();
        timer->stop();
        timer->deleteLater();
        done(restored);
    });
    timer->start();
}

bool StartupArtifacts::reserve(const QString& caseDirectory, const QString& acquisitionId)
{
    if (!m_acquisitionDirectory.isEmpty())
        return false;
    // At least one character must follow "A-", and neither a slash nor a dot is allowed, so the id
    // stays a single folder name: "A-12_b" passes, "A-../x" does not.
    static const QRegularExpression idPattern(QStringLiteral("\\AA-[A-Za-z0-9_-]+\\z"));
    if (!idPattern.match(acquisitionId).hasMatch())
        return false;
    const QFileInfo caseInfo(caseDirectory);
    if (!caseInfo.isDir() || caseInfo.isSymLink())
        return false;
    const QString canonical = caseInfo.canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QString folder = canonical + QLatin1Char('/') + acquisitionId;
    // An existing folder is never reused: mkdir fails on it.
    if (!QDir(canonical).mkdir(acquisitionId))
        return false;
    // Set only after mkdir succeeded, so discard() never targets a folder that this object did not
    // create.
    m_caseDirectory = caseInfo.absoluteFilePath();
    m_canonicalCaseDirectory = canonical;
    m_acquisitionDirectory = folder;
    m_acquisitionDirectoryBirthTime = QFileInfo(folder).birthTime();
    return true;
}

bool StartupArtifacts::discard()
{
    if (m_acquisitionDirectory.isEmpty())
        return true;
    const QFileInfo caseInfo(m_caseDirectory);
    if (caseInfo.isSymLink() || caseInfo.canonicalFilePath() != m_canonicalCaseDirectory)
        return false;
    const QFileInfo folder(m_acquisitionDirectory);
    // Tested before exists(), which follows links and would report a dangling one as already gone.
    if (folder.isSymLink())
        return false;
    if (!folder.exists()) {
        m_acquisitionDirectory.clear();
        return true;
    }
    if (!folder.isDir() || folder.canonicalFilePath() != m_acquisitionDirectory)
        return false;
    // Catches a folder recreated under the same path; skipped where the file system gave no birth
    // time.
    if (m_acquisitionDirectoryBirthTime.isValid() && folder.birthTime() != m_acquisitionDirectoryBirthTime)
        return false;
    // On failure the path is kept, so discard() can be tried again.
    if (!QDir(m_acquisitionDirectory).removeRecursively())
        return false;
    m_acquisitionDirectory.clear();
    return true;
}

} // namespace ScreenCapture
