/*
 * Creates a throw-away certificate, launches a Python server with it and learns from the server's
 * first output line which ports it listens on. The certificate, the served content and the request
 * log share one temporary folder that lives as long as the object. start() blocks until the ports
 * are known, so URLs and log queries make sense only after it has returned true. Requests are not
 * signalled; callers find them by reading the log file again.
 */
#pragma once

// The loopback site of tests/fixtures/network/har-site.py: HTTP and HTTPS on
// 127.0.0.1 with a certificate made at start, a request log and the bodies it
// served. Stopped by the destructor.

#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

class HarSite
{
public:
    ~HarSite() { stop(); }

    bool start(QString* errorText)
    {
        const QString d = m_dir.path();
        QFile ext(d + QStringLiteral("/server.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        ext.close();
        // The first command makes a key and a signing request, the second signs that request with
        // the same key, so the certificate is self-signed. The extension file supplies the subject
        // alternative name, without which clients would reject the IP address.
        const bool made =
            WebEngineTest::openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                                    d + "/server.key", "-out", d + "/server.csr"}) &&
            WebEngineTest::openssl({"x509", "-req", "-in", d + "/server.csr", "-signkey", d + "/server.key", "-days",
                                    "2", "-extfile", d + "/server.ext", "-out", d + "/server.pem"});
        if (!made) {
            *errorText = QStringLiteral("test certificate could not be made");
            return false;
        }
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {TestSupport::fixture(QStringLiteral("network/har-site.py")), QStringLiteral("--cert"),
                         d + "/server.pem", QStringLiteral("--key"), d + "/server.key", QStringLiteral("--content"),
                         d + "/content", QStringLiteral("--log"), d + "/requests.jsonl"});
        if (!m_process.waitForStarted(10000)) {
            *errorText = m_process.errorString();
            return false;
        }
        QByteArray line;
        // The line can arrive in pieces, so output is gathered up to the newline. The 60 seconds
        // apply to each wait, not to the whole loop.
        while (!line.contains('\n')) {
            if (!m_process.waitForReadyRead(60000)) {
                *errorText = QString::fromUtf8(m_process.readAllStandardError());
                return false;
            }
            line += m_process.readAllStandardOutput();
        }
        // Expects a line such as "PORTS 8080 8443".
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() != 3 || fields.at(0) != "PORTS") {
            *errorText = QString::fromUtf8(line);
            return false;
        }
        m_httpPort = quint16(fields.at(1).toUInt());
        m_httpsPort = quint16(fields.at(2).toUInt());
        // toUInt gives 0 for text that is not a number, so a malformed port makes the start fail.
        return m_httpPort != 0 && m_httpsPort != 0;
    }

    void stop() { TestSupport::stopProcess(m_process); }

    quint16 httpPort() const { return m_httpPort; }
    quint16 httpsPort() const { return m_httpsPort; }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_httpPort).arg(path));
    }
    QString contentFile(const QString& name) const { return m_dir.path() + QStringLiteral("/content/") + name; }
    QString contentFolder() const { return m_dir.path() + QStringLiteral("/content"); }
    QString logFile() const { return m_dir.path() + QStringLiteral("/requests.jsonl"); }

    // Reads the whole log anew on each call, one JSON object per line. A log that cannot be opened
    // yields an empty list.
    QList<QJsonObject> requestLog() const
    {
        QList<QJsonObject> entries;
        QFile file(logFile());
        if (!file.open(QIODevice::ReadOnly))
            return entries;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                entries.append(QJsonDocument::fromJson(line).object());
        }
        return entries;
    }

    // Compares the logged path as a whole, without prefix matching, and can be polled because the
    // log is read again each time.
    bool served(const QString& path) const
    {
        for (const QJsonObject& entry : requestLog()) {
            if (entry.value(QStringLiteral("path")).toString() == path)
                return true;
        }
        return false;
    }

private:
    // Declared before the process, so the folder is removed after the process object is gone.
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
};
