#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

class QWebEnginePage;

// What the capture benchmarks need around the engine: its environment, the
// HTTPS fixture site of the tests (its script, run from the source tree), and
// waiting for pages.
namespace CaptureBench {

// Call first in main, before the application object.
void prepareEngine();

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int timeoutMs);

// SHA-256 of a file as `sha256sum` prints it.
QByteArray sha256sum(const QString& path);

class FixtureSite
{
public:
    ~FixtureSite();
    // Certificates made with openssl, then the site with its benchmark page.
    bool start(const QString& sourceTree, QString* errorText);
    QUrl url(const QString& path) const;
    QString contentFile(const QString& name) const { return m_dir.path() + QLatin1String("/content/") + name; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

// Accepts the fixture's certificate for 127.0.0.1 only.
void acceptFixtureCertificates(QWebEnginePage* page);
bool attach(QWebEnginePage* page, const QString& profileStorageName);
bool load(QWebEnginePage* page, const QUrl& url, int timeoutMs);
// Whether the fixture page's script wrote "done..." into its status element.
bool pageDone(QWebEnginePage* page);

} // namespace CaptureBench
