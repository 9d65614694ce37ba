#pragma once

#include "shared/screencapture/ScreenCapture.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QObject;

// The case manager's side of a screen acquisition's start-up.
namespace ScreenCapture {

// Type of a screen acquisition.
inline constexpr int AcquisitionType = 3;
// Longest wait for a minimised window to come back before a launch.
inline constexpr int CaptureRestoreTimeoutMs = 5000;

// "<width> x <height>" of a valid screen or region target's monitor; empty for
// any other target.
QString monitorResolution(const Target& target);

// Calls done once, on the context's thread, when the target is no longer a
// minimised window or after about five seconds: true when it can be recorded.
void waitForCaptureRestore(QObject* context, const Target& target, const std::function<void(bool)>& done);

// The acquisition folder reserved when the browser of a screen acquisition
// reports READY. Removed again only while it is exactly the folder created
// (same canonical path and birth time, no symbolic link on the way).
class StartupArtifacts
{
public:
    bool reserve(const QString& caseDirectory, const QString& acquisitionId);
    bool discard();
    QString acquisitionDirectory() const { return m_acquisitionDirectory; }

private:
    QString m_caseDirectory;
    QString m_canonicalCaseDirectory;
    QString m_acquisitionDirectory;
    QDateTime m_acquisitionDirectoryBirthTime;
};

} // namespace ScreenCapture
