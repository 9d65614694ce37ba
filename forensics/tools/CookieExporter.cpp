#include "forensics/tools/CookieExporter.h"

#include "core/util/CheckedSaveFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>
#include <QWebEngineCookieStore>

namespace {

// Seconds from 1601-01-01 to 1970-01-01, the epochs of the cookie database and
// of the cookie file.
constexpr qint64 CookieExportEpochGap = 11644473600;

struct ExportCookie
{
    QString domain;
    QString name;
    QString value;
    QString path;
    qint64 expires = 0;
    bool secure = false;
};

// Lower-cased domain, path and name, separated by zero bytes.
QByteArray cookieExportKey(const QString& domain, const QString& path, const QByteArray& name)
{
    return domain.toLower().toUtf8() + '\0' + path.toUtf8() + '\0' + name;
}

QByteArray cookieExportKey(const QNetworkCookie& cookie)
{
    return cookieExportKey(cookie.domain(), cookie.path(), cookie.name());
}

ExportCookie cookieExportRecord(const QNetworkCookie& cookie)
{
    ExportCookie record;
    record.domain = cookie.domain();
    record.path = cookie.path();
    record.name = QString::fromUtf8(cookie.name());
    record.value = QString::fromUtf8(cookie.value());
    record.secure = cookie.isSecure();
    if (!cookie.isSessionCookie() && cookie.expirationDate().isValid())
        record.expires = std::max<qint64>(0, cookie.expirationDate().toSecsSinceEpoch());
    return record;
}

// The rows of the web engine's cookie database by key; false with the reason.
bool cookieExportReadDatabase(const QString& path, QMap<QByteArray, ExportCookie>* cookies, QString* error)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        *error = QStringLiteral("Browser cookie database is unavailable: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const QString connection = QStringLiteral("SQLCOOKIES-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    bool read = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        database.setDatabaseName(path);
        if (!database.open()) {
            *error = QStringLiteral("Unable to open browser cookie database: %1").arg(database.lastError().text());
        } else {
            QSqlQuery query(database);
            if (!query.exec(
                    QStringLiteral("SELECT host_key, name, value, path, expires_utc, is_secure FROM cookies"))) {
                *error = QStringLiteral("Unable to read browser cookies: %1").arg(query.lastError().text());
            } else {
                read = true;
                while (query.next()) {
                    ExportCookie record;
                    record.domain = query.value(0).toString();
                    record.name = query.value(1).toString();
                    record.value = query.value(2).toString();
                    record.path = query.value(3).toString();
                    const qint64 expires = query.value(4).toLongLong();
                    record.expires = expires == 0 ? 0 : std::max<qint64>(0, expires / 1000000 - CookieExportEpochGap);
                    record.secure = query.value(5).toBool();
                    cookies->insert(cookieExportKey(record.domain, record.path, record.name.toUtf8()), record);
                }
            }
            query.finish();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return read;
}

} // namespace

CookieExporter::CookieExporter(const QString& storagePath, QObject* parent) : QObject(parent)
{
    setPath(storagePath);
}

void CookieExporter::setPath(const QString& storagePath)
{
    m_profilePath = storagePath;
    m_databasePath = storagePath + QStringLiteral("/Cookies");
    QMutexLocker locker(&m_mutex);
    m_liveCookies.clear();
    m_removedKeys.clear();
}

void CookieExporter::attachCookieStore(QWebEngineCookieStore* store)
{
    if (!store)
        return;
    connect(store, &QWebEngineCookieStore::cookieAdded, this, &CookieExporter::recordCookieAdded, Qt::UniqueConnection);
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, &CookieExporter::recordCookieRemoved,
            Qt::UniqueConnection);
    store->loadAllCookies();
}

void CookieExporter::recordCookieAdded(const QNetworkCookie& cookie)
{
    const QByteArray key = cookieExportKey(cookie);
    QMutexLocker locker(&m_mutex);
    m_removedKeys.remove(key);
    m_liveCookies.insert(key, cookie);
}

void CookieExporter::recordCookieRemoved(const QNetworkCookie& cookie)
{
    const QByteArray key = cookieExportKey(cookie);
    QMutexLocker locker(&m_mutex);
    m_liveCookies.remove(key);
    m_removedKeys.insert(key);
}

bool CookieExporter::tryGenerateCookiesTxtFromDb(const QString& outputPath, QString* error) const
{
    if (error)
        error->clear();
    if (QFile::exists(outputPath))
        QFile::remove(outputPath);
    QMap<QByteArray, ExportCookie> cookies;
    QString databaseError;
    const bool read = cookieExportReadDatabase(m_databasePath, &cookies, &databaseError);
    QHash<QByteArray, QNetworkCookie> live;
    QSet<QByteArray> removed;
    {
        QMutexLocker locker(&m_mutex);
        live = m_liveCookies;
        removed = m_removedKeys;
    }
    if (!read) {
        if (live.isEmpty() && removed.isEmpty()) {
            if (QFile::exists(outputPath))
                QFile::remove(outputPath);
            if (error)
                *error = databaseError;
            qWarning().noquote() << "Cookie export failed:" << databaseError;
            return false;
        }
        qWarning().noquote() << "Cookie database fallback unavailable; using live WebEngine cookies:" << databaseError;
    }
    for (const QByteArray& key : std::as_const(removed))
        cookies.remove(key);
    for (auto it = live.cbegin(); it != live.cend(); ++it)
        cookies.insert(it.key(), cookieExportRecord(it.value()));

    CheckedSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("Unable to create yt-dlp cookie file: %1").arg(output.errorString());
        return false;
    }
    // The file holds the session's cookies in clear: readable by the owner only,
    // set while it is still empty.
    if (!output.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error)
            *error = QStringLiteral("Unable to restrict yt-dlp cookie file: %1").arg(output.device().errorString());
        output.cancel();
        return false;
    }
    QTextStream stream(&output.device());
    stream << "# Netscape HTTP Cookie File\n# This is a generated file for yt-dlp\n\n";
    const QString yes = QStringLiteral("TRUE");
    const QString no = QStringLiteral("FALSE");
    for (const ExportCookie& cookie : std::as_const(cookies)) {
        stream << cookie.domain << '\t' << (cookie.domain.startsWith(QLatin1Char('.')) ? yes : no) << '\t'
               << cookie.path << '\t' << (cookie.secure ? yes : no) << '\t' << cookie.expires << '\t' << cookie.name
               << '\t' << cookie.value << '\n';
    }
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        output.cancel();
        if (error)
            *error = QStringLiteral("Unable to write yt-dlp cookie file");
        return false;
    }
    if (!output.commit()) {
        if (error)
            *error = QStringLiteral("Unable to save yt-dlp cookie file: %1").arg(output.errorString());
        return false;
    }
    qInfo().noquote() << "Exported browser cookies for yt-dlp:" << cookies.size();
    return true;
}
