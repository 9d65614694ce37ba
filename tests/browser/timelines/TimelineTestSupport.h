#pragma once

// Helpers of the timeline tests: sqlite3 queries, file comparison and a cookie
// source whose changes and snapshot replies the test scripts.

#include "browser/timelines/CookieSource.h"
#include "tests/support/SqliteProgram.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QNetworkCookie>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

namespace TimelineTest {

// The rows sqlite3 prints for the SQL, one string per row, columns joined by "|".
inline QStringList rows(const QString& path, const QString& sql)
{
    bool ok = false;
    const QString output = SqliteProgram::run(path, sql, &ok);
    if (!ok)
        return {QStringLiteral("<sqlite3 failed>")};
    return output.isEmpty() ? QStringList() : output.split(QLatin1Char('\n'));
}

inline QString value(const QString& path, const QString& sql)
{
    return SqliteProgram::run(path, sql);
}

// Whether `cmp` finds the two files identical.
inline bool identical(const QString& a, const QString& b)
{
    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b});
    return cmp.waitForFinished(30000) && cmp.exitStatus() == QProcess::NormalExit && cmp.exitCode() == 0;
}

// Runs the SQL on the file at `path` and keeps a copy of the result beside it,
// for unchangedSincePrepared(); false when either step failed.
inline bool prepareFile(const QString& path, const QString& sql)
{
    bool ok = false;
    SqliteProgram::run(path, sql, &ok);
    return ok && QFile::copy(path, path + QStringLiteral(".before"));
}

inline bool unchangedSincePrepared(const QString& path)
{
    return identical(path, path + QStringLiteral(".before"));
}

inline QStringList sidecarsOf(const QString& path)
{
    QStringList found;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFile::exists(path + QLatin1String(suffix)))
            found.append(QLatin1String(suffix));
    }
    return found;
}

// A live timeline panel of the program's resources ("CookieTimeline.qml",
// "TlsCertificateTimeline.qml") over the recorder; null with the errors logged
// when it cannot be made.
inline std::unique_ptr<QObject> livePanel(QQmlEngine* engine, const QString& file, QObject* recorder)
{
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/") + file));
    std::unique_ptr<QObject> panel(
        component.createWithInitialProperties({{QStringLiteral("timeline"), QVariant::fromValue(recorder)},
                                               {QStringLiteral("width"), 1400},
                                               {QStringLiteral("height"), 800}}));
    if (!panel)
        qWarning().noquote() << component.errorString();
    return panel;
}

// A cookie as the web-engine layer reports one of Qt's cookie store.
inline WebEngineCookie cookie(const QByteArray& name, const QByteArray& value,
                              const QString& domain = QStringLiteral("example.test"),
                              const QString& path = QStringLiteral("/"))
{
    QNetworkCookie network(name, value);
    network.setDomain(domain);
    network.setPath(path);
    const QDateTime seen = QDateTime::currentDateTimeUtc();
    return WebEngineCookie::fromNetworkCookie(network, seen, seen, WebEngineCookie::SourceTypeHttp);
}

// A cookie source driven by the test: changes are emitted on demand and the
// snapshot request waits until the test answers it.
class ScriptedCookieSource : public CookieSource
{
public:
    using CookieSource::CookieSource;

    void getAllCookies(SnapshotCallback callback) override
    {
        QMutexLocker locker(&m_mutex);
        m_callbacks.append(std::move(callback));
    }

    int waitingRequests() const
    {
        QMutexLocker locker(&m_mutex);
        return int(m_callbacks.size());
    }

    // Answers every waiting snapshot request (on the calling thread).
    void answer(const QList<WebEngineCookie>& cookies, bool success = true)
    {
        QList<SnapshotCallback> callbacks;
        {
            QMutexLocker locker(&m_mutex);
            callbacks = std::exchange(m_callbacks, {});
        }
        for (const SnapshotCallback& callback : callbacks)
            callback(cookies, success);
    }

    void change(const WebEngineCookie& cookie, int cause) { emit cookieChanged(cookie, cause); }

    // The waiting requests, for a test that answers them after the source is gone.
    QList<SnapshotCallback> takeRequests()
    {
        QMutexLocker locker(&m_mutex);
        return std::exchange(m_callbacks, {});
    }

private:
    mutable QMutex m_mutex;
    QList<SnapshotCallback> m_callbacks;
};

} // namespace TimelineTest
