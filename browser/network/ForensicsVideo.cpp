/*
 * Runs yt-dlp against a page address and turns its exit code into the available property. check
 * sets the flags, hands the blocking probe to a pool thread, and posts the answer back through the
 * application object, so the properties are not written from the pool thread. The checking flag
 * allows one probe at a time per object.
 */
#include "browser/network/ForensicsVideo.h"

#include "browser/network/CookieExporter.h"
#include "core/process/ChildProcessEnvironment.h"
#include "forensics/tools/ToolSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

ForensicsVideo::ForensicsVideo(QObject* parent) : QObject(parent) {}

void ForensicsVideo::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void ForensicsVideo::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged();
}

void ForensicsVideo::setChecking(bool checking)
{
    if (m_checking == checking)
        return;
    m_checking = checking;
    emit checkingChanged();
}

bool ForensicsVideo::probe(CookieExporter* cookieExporter, const QString& url, QString* error)
{
    const QUrl address(url);
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        *error = QStringLiteral("not a web address");
        return false;
    }
    if (!cookieExporter) {
        *error = QStringLiteral("no cookie exporter");
        return false;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = QStringLiteral("cannot create a temporary folder: %1").arg(folder.errorString());
        return false;
    }
    const QString cookies = folder.filePath(QStringLiteral("cookies.txt"));
    QString exportError;
    if (!cookieExporter->tryGenerateCookiesTxtFromDb(cookies, &exportError)) {
        *error = QStringLiteral("cookie export failed: %1").arg(exportError);
        return false;
    }
    // Declared after the folder and so destroyed before it: the child has ended by the time the
    // cookie file is deleted.
    QProcess process;
    ChildProcessEnvironment::apply(process);
    process.setProgram(ToolSettings::ytDlpProgram());
    // The address is the last argument, after "--", so that it is never read as an option.
    process.setArguments({QStringLiteral("--ignore-config"), QStringLiteral("--no-cache-dir"),
                          QStringLiteral("--no-playlist"), QStringLiteral("--simulate"), QStringLiteral("--quiet"),
                          QStringLiteral("--no-warnings"), QStringLiteral("--cookies"), cookies, QStringLiteral("--"),
                          address.toString(QUrl::FullyEncoded)});
    process.start();
    if (!process.waitForStarted()) {
        *error = QStringLiteral("%1 could not start: %2").arg(process.program(), process.errorString());
        return false;
    }
    // With its input closed, the child reads end of file instead of waiting for an answer to a
    // prompt.
    process.closeWriteChannel();
    if (!process.waitForFinished(ProbeTimeoutMs)) {
        process.kill();
        // Collects the killed child before the function returns.
        process.waitForFinished();
        *error = QStringLiteral("yt-dlp gave no answer in time");
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is tested for first. The
    // child's error output, cut to 500 characters, becomes the reason.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError()).trimmed().left(500);
        return false;
    }
    return true;
}

void ForensicsVideo::check(CookieExporter* cookieExporter, const QString& url)
{
    if (m_checking)
        return;
    // Clears the previous page's answer so that it does not show while the new address is being
    // probed.
    setAvailable(false);
    setChecking(true);
    QPointer<ForensicsVideo> self(this);
    QThreadPool::globalInstance()->start([self, cookieExporter, url] {
        QString error;
        const bool found = probe(cookieExporter, url, &error);
        if (!found)
            qWarning().noquote() << "Video check found no downloadable video:" << error;
        // The object may be destroyed while the probe runs, so the guarded pointer is tested
        // inside the posted call, just before use.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, found] {
            if (!self)
                return;
            // The result is set before checking drops, so a listener on checkingChanged already
            // reads the new answer.
            self->setAvailable(found);
            self->setChecking(false);
        });
    });
}
