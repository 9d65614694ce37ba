#include "forensics/scraper/Scrapper.h"

#include "forensics/scraper/HiddenScraperRequest.h"

#include "core/services/ServiceSettings.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/Util.h"
#include "core/workspace/TargetDatabase.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <array>

namespace {

struct ScrapperPlatform
{
    const char* name;
    const char* setting;
};

// In the order a host is tested.
constexpr std::array<ScrapperPlatform, 4> ScrapperPlatforms{{
    {"facebook", ServiceSettings::SocialFacebookDomain},
    {"instagram", ServiceSettings::SocialInstagramDomain},
    {"telegram", ServiceSettings::SocialTelegramDomain},
    {"tiktok", ServiceSettings::SocialTiktokDomain},
}};

// The lists in dump order, with their file suffixes.
struct ScrapperListFile
{
    Scrapper::data Scrapper::*list;
    const char* suffix;
};

bool scrapperWriteText(const QString& path, const QString& text)
{
    return CheckedSaveFile::writeFile(path, text.toUtf8(), CheckedSaveFile::Content::Evidence);
}

// The posts stored in one transaction: all of them or none.
bool scrapperStorePosts(const QString& path, const QMap<QString, SocialPost::data>& posts, QString* error)
{
    const QString connection = QStringLiteral("VelmoEvidenceDatabase%1").arg(QDateTime::currentMSecsSinceEpoch());
    bool stored = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            const QString& table = TargetDatabase::TablePostsName;
            if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` text, "
                                           "`%4` text, `%5` BLOB, `%6` BLOB)")
                                .arg(table, TargetDatabase::FieldId, TargetDatabase::FieldUid, TargetDatabase::FieldUrl,
                                     TargetDatabase::FieldHtml, TargetDatabase::FieldThumb))) {
                qDebug().noquote() << "Scrapper::dump createQuery " + table << query.lastError().text();
                *error = query.lastError().text();
            } else if (!db.transaction()) {
                *error = db.lastError().text();
            } else {
                stored = query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                                           .arg(table, TargetDatabase::FieldUid, TargetDatabase::FieldUrl,
                                                TargetDatabase::FieldHtml, TargetDatabase::FieldThumb));
                for (auto post = posts.cbegin(); stored && post != posts.cend(); ++post) {
                    query.bindValue(0, post->id.isNull() ? QString(QLatin1String("")) : post->id);
                    query.bindValue(1, post->url.isNull() ? QString(QLatin1String("")) : post->url);
                    query.bindValue(2, post->html.isNull() ? QString(QLatin1String("")) : post->html);
                    query.bindValue(3, post->thumb.isNull() ? QByteArray("") : post->thumb);
                    if (!query.exec()) {
                        qCritical().noquote() << "Scrapper::dump insert " + query.lastError().text();
                        stored = false;
                    }
                }
                if (!stored)
                    *error = query.lastError().text();
                stored = stored && db.commit();
                if (!stored) {
                    if (error->isEmpty())
                        *error = db.lastError().text();
                    db.rollback();
                }
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return stored;
}

} // namespace

void Scrapper::data::clear()
{
    rows.clear();
    seenIds.clear();
    header = QString(QLatin1String(""));
}

Scrapper::Scrapper(QObject* parent) : QObject(parent) {}

Scrapper::~Scrapper() = default;

void Scrapper::discardScrap()
{
    cancelInitScrap();
    clear();
    m_evidencePrefix = QString();
    m_dumpedRows.clear();
}

void Scrapper::clear()
{
    m_hasLast = false;
    m_lastHtml = QString();
    m_lastUrl = QString();
    m_telegramSubscribers.clear();
    m_instagramFollowers.clear();
    m_facebookFriends.clear();
    m_facebookGroups.clear();
    m_facebookLikes.clear();
    m_posts.clear();
}

QString Scrapper::platformOfHost(const QString& host)
{
    const QString lower = host.toLower();
    if (lower.isEmpty())
        return QString();
    for (const ScrapperPlatform& platform : ScrapperPlatforms) {
        const QString domain = ServiceSettings::value(platform.setting).toLower();
        if (!domain.isEmpty() && (lower == domain || lower.endsWith(QLatin1Char('.') + domain)))
            return QString::fromLatin1(platform.name);
    }
    return QString();
}

void Scrapper::scrap(const QString& html, const QString& url)
{
    if (m_hasLast && url == m_lastUrl && html == m_lastHtml) {
        qDebug() << "Scrapper::scrap skipped unchanged HTML";
        return;
    }
    m_lastHtml = html;
    m_lastUrl = url;
    m_hasLast = true;
    const QString host = Util::getDomain(url);
    qDebug() << "Scrapper::scrap" << host << html.size();
    const QString platform = platformOfHost(host);
    if (platform == QLatin1String("facebook")) {
        scrapFacebook(html);
    } else if (platform == QLatin1String("instagram")) {
        scrapInsta(html, m_instagramFollowers);
        scrapInstaPosts(html);
    } else if (platform == QLatin1String("telegram")) {
        scrapTelegram(html, m_telegramSubscribers);
    } else if (platform == QLatin1String("tiktok")) {
        scrapTikTokPosts(html);
    }
}

QString Scrapper::idFromHref(const QString& href)
{
    QString id = href;
    if (id.endsWith(QLatin1Char('/')))
        id.chop(1);
    const qsizetype slash = id.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        id = id.mid(slash + 1);
    return id;
}

QString Scrapper::idFromUrl(const QString& url, const QString& key)
{
    QString id = url;
    id.remove(QStringLiteral("https://"));
    id.remove(QStringLiteral("www.") + ServiceSettings::value(ServiceSettings::SocialFacebookDomain) +
              QLatin1Char('/'));
    if (id.endsWith(QLatin1Char('/')))
        id.chop(1);
    const qsizetype at = key.isEmpty() ? -1 : id.indexOf(key);
    if (at >= 0) {
        id = id.mid(at);
        id.remove(key);
    } else {
        const qsizetype query = id.indexOf(QLatin1String("id="));
        if (query >= 0)
            id = id.mid(query + 3);
    }
    for (const QChar separator : {QLatin1Char('&'), QLatin1Char('%'), QLatin1Char('?'), QLatin1Char('/')}) {
        const qsizetype index = id.indexOf(separator);
        if (index > 0)
            id = id.left(index);
    }
    return id;
}

namespace {

// Just past the ">" of the markup that starts at `at` (a "<"): a comment's
// "-->", or a tag's first ">" outside the quoted values of its attributes;
// -1 when it does not end.
qsizetype scrapperMarkupEnd(QStringView html, qsizetype at)
{
    if (html.mid(at).startsWith(u"<!--")) {
        const qsizetype close = html.indexOf(u"-->", at + 4);
        return close < 0 ? -1 : close + 3;
    }
    QChar quote;
    bool valueNext = false;
    for (qsizetype i = at + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (valueNext && (c == u'"' || c == u'\'')) {
            quote = c;
            valueNext = false;
        } else if (c == u'>') {
            return i + 1;
        } else if (c == u'=') {
            valueNext = true;
        } else if (!c.isSpace()) {
            valueNext = false;
        }
    }
    return -1;
}

} // namespace

void Scrapper::fixTag(QStringView content, const QString& tag, int& end)
{
    if (!content.startsWith(QString(QLatin1Char('<') + tag))) {
        qCritical() << "scrapper html fixtag content is not starting with key";
        return;
    }
    // Only the tags of the name count (the first one of any name that starts
    // with it), never the name in a text, an address, an attribute's value, a
    // comment or a script.
    end = int(tag.size() + 1);
    int depth = 0;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = content.indexOf(u'<', pos);
        const qsizetype after = open < 0 ? -1 : scrapperMarkupEnd(content, open);
        if (after < 0)
            break;
        pos = after;
        const bool closing = open + 1 < content.size() && content.at(open + 1) == u'/';
        const qsizetype nameStart = open + (closing ? 2 : 1);
        qsizetype nameEnd = nameStart;
        while (nameEnd < after - 1 && !content.at(nameEnd).isSpace() && content.at(nameEnd) != u'/' &&
               content.at(nameEnd) != u'>')
            ++nameEnd;
        const QStringView name = content.mid(nameStart, nameEnd - nameStart);
        if (name == tag || (open == 0 && name.startsWith(tag))) {
            end = int(nameEnd);
            depth += closing ? -1 : 1;
            if (depth == 0) {
                end = int(after);
                return;
            }
        } else if (!closing && (name == u"script" || name == u"style")) {
            // Their text is not markup: what follows it is.
            const qsizetype close = content.indexOf(QStringLiteral("</") + name.toString(), after);
            if (close < 0)
                break;
            pos = close;
        }
    }
    qCritical() << "scrapper html fixtag key not found";
}

QString Scrapper::profileInfoFile(const QString& prefix)
{
    return prefix + QStringLiteral(".fcb_targetprofile.json");
}

QString Scrapper::profileSourceFile(const QString& prefix)
{
    return prefix + QStringLiteral(".fcb_targetprofile.txt");
}

QString Scrapper::csvField(const QString& text, bool quoted)
{
    if (!quoted && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString Scrapper::dump(const data& list)
{
    QString text = list.header + QLatin1Char('\n');
    for (qsizetype i = 0; i < list.rows.size(); ++i)
        text += QString::number(i + 1) + QLatin1Char(',') + list.rows.at(i) + QLatin1Char('\n');
    return text;
}

QStringList Scrapper::dump(const QString& targetDatabase, const QString& evidenceId, const QString& prefix)
{
    if (prefix.isEmpty() || !QDir().mkpath(QFileInfo(prefix).absolutePath())) {
        qWarning() << "Scrapper::dump cannot prepare evidence output" << prefix;
        return {};
    }
    if (prefix != m_evidencePrefix)
        m_dumpedRows.clear();
    m_evidencePrefix = prefix;
    return dump(targetDatabase, evidenceId);
}

QStringList Scrapper::dump(const QString& targetDatabase, const QString& evidenceId)
{
    QStringList written;
    static const std::array<ScrapperListFile, 5> files{{
        {&Scrapper::m_facebookFriends, ".fcb_friends.csv"},
        {&Scrapper::m_facebookGroups, ".fcb_groups.csv"},
        {&Scrapper::m_facebookLikes, ".fcb_likes.csv"},
        {&Scrapper::m_instagramFollowers, ".instagram_followers.csv"},
        {&Scrapper::m_telegramSubscribers, ".telegram_subscibers.csv"},
    }};
    bool kept = false;
    for (const ScrapperListFile& file : files) {
        data& list = this->*file.list;
        if (list.rows.isEmpty())
            continue;
        const QString path = m_evidencePrefix + QLatin1String(file.suffix);
        data whole = list;
        whole.rows = m_dumpedRows.value(path) + list.rows;
        if (scrapperWriteText(path, dump(whole))) {
            m_dumpedRows.insert(path, whole.rows);
            list.clear();
            written.append(path);
        } else {
            qWarning() << "Scrapper::dump could not write" << path << "; its rows are kept for a later dump";
            kept = true;
        }
    }
    if (!targetDatabase.isEmpty()) {
        auto* target = new TargetDatabase(targetDatabase, this);
        target->addEvidence(evidenceId, QFileInfo(m_evidencePrefix).absolutePath() + QStringLiteral(".zip"));
        target->addPosts(m_posts);
        target->deleteLater();
    }
    QString error;
    const QString postsPath = m_evidencePrefix + QStringLiteral(".sqlite");
    if (m_posts.isEmpty()) {
        // No posts: no database that stands for none.
    } else if (scrapperStorePosts(postsPath, m_posts, &error)) {
        m_posts.clear();
        written.append(postsPath);
    } else {
        qWarning() << "Scrapper::dump could not store" << m_posts.size() << "posts in"
                   << m_evidencePrefix + QStringLiteral(".sqlite") << ":" << error
                   << "; they are kept for a later dump";
        kept = true;
    }
    m_hasLast = false;
    m_lastHtml = QString();
    m_lastUrl = QString();
    if (!kept)
        clear();
    return written;
}
