// The list parsers of the social scraper: Facebook friends, liked pages and
// group members, Instagram followers and Telegram Web subscribers, one CSV
// row per entry, each id listed once until the lists are cleared.

#include "forensics/scraper/Scrapper.h"

#include "core/services/ServiceSettings.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace {

const QString ScrapperHref = QStringLiteral("href=\"");

// The members of the owner file of the evidence; empty when it is missing.
QJsonObject scrapperOwner(const QString& profileFile)
{
    if (!QFile::exists(profileFile))
        return QJsonObject();
    QFile file(profileFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Scrapper could not read" << profileFile << file.errorString();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString scrapperOwnerColumns(const QString& profileFile, const QStringList& keys)
{
    const QJsonObject owner = scrapperOwner(profileFile);
    QString columns;
    for (const QString& key : keys)
        columns += Scrapper::csvField(owner.value(key).toString()) + QLatin1Char(',');
    return columns;
}

// The value of the href that starts at `at` (the index of "href=\"", or -1
// when there is none): up to the next double quote after its first character.
QString scrapperHrefValue(QStringView text, qsizetype at)
{
    const qsizetype start = at + ScrapperHref.size();
    if (start > text.size())
        return QString();
    const qsizetype quote = text.indexOf(QLatin1Char('"'), std::min(start + 1, text.size()));
    return (quote < 0 ? text.mid(start) : text.mid(start, quote - start)).toString();
}

struct ScrapperSlice
{
    QStringView text;
    qsizetype endTag = 0;
};

struct ScrapperRow
{
    QString href;
    QString name;
};

ScrapperRow scrapperRowOf(const ScrapperSlice& slice)
{
    const QStringView before = slice.text.left(slice.endTag);
    const qsizetype gt = before.lastIndexOf(QLatin1Char('>'));
    return ScrapperRow{scrapperHrefValue(slice.text, before.lastIndexOf(ScrapperHref)), before.mid(gt + 1).toString()};
}

} // namespace

void Scrapper::scrapFacebook(const QString& html)
{
    qDebug() << "scrapFacebook";
    const QString profile = profileInfoFile(m_evidencePrefix);
    scrapFacebookUsers(QStringLiteral("</span></a></div><div class="), html, profile, m_facebookFriends);
    scarpFacebookGroups(QStringLiteral("<div data-visualcompletion=\"ignore-dynamic\" role=\"listitem\""), html,
                        profile, m_facebookGroups);
    scrapFacebookUsers(QStringLiteral("</a></div></span></div>"), html, profile, m_facebookLikes);
    scrapFacebookPosts(html);
}

void Scrapper::scrapFacebookUsers(const QString& endTag, QStringView html, const QString& profileFile, data& list)
{
    list.header =
        QStringLiteral("counter,href,user_id,user_vanity,user_name,targetfriend_id_or_vanity,targetfriend_name");
    const QString owner = scrapperOwnerColumns(
        profileFile, {QStringLiteral("userID"), QStringLiteral("userVanity"), QStringLiteral("name")});

    QList<ScrapperSlice> slices;
    qsizetype start = 0;
    for (qsizetype found = html.indexOf(endTag); found >= 0; found = html.indexOf(endTag, found + 1)) {
        slices.append(ScrapperSlice{html.mid(start), found - start});
        start = found + 1;
    }
    QList<ScrapperRow> rows;
    const int ideal = QThread::idealThreadCount();
    if (ideal > 1 && slices.size() > 255) {
        QThreadPool pool;
        pool.setMaxThreadCount(std::min(ideal, 4));
        rows = QtConcurrent::blockingMapped<QList<ScrapperRow>>(&pool, slices, scrapperRowOf);
    } else {
        rows.reserve(slices.size());
        for (const ScrapperSlice& slice : std::as_const(slices))
            rows.append(scrapperRowOf(slice));
    }
    for (const ScrapperRow& row : std::as_const(rows)) {
        const QString id = idFromHref(row.href);
        if (list.seenIds.contains(id))
            continue;
        list.seenIds.insert(id);
        list.rows.append(csvField(row.href) + QLatin1Char(',') + owner + csvField(id) + QLatin1Char(',') +
                         csvField(row.name, true));
    }
}

void Scrapper::scarpFacebookGroups(const QString& marker, const QString& html, const QString& profileFile, data& list)
{
    list.header = QStringLiteral("counter,href,group_id,group_name,groupmember_id,groupmember_name,other");
    const QString owner = scrapperOwnerColumns(profileFile, {QStringLiteral("groupID"), QStringLiteral("name")});
    QStringList parts = html.split(marker);
    parts.removeFirst();
    for (const QString& part : std::as_const(parts)) {
        const QString href = scrapperHrefValue(part, part.indexOf(ScrapperHref));
        const QString id = idFromHref(href);
        if (list.seenIds.contains(id))
            continue;
        QString line = csvField(href) + QLatin1Char(',') + owner + csvField(id);
        QStringView rest(part);
        bool named = false;
        QStringList others;
        while (true) {
            const qsizetype u = rest.indexOf(QLatin1Char('<'));
            const qsizetype w = rest.indexOf(QLatin1Char('>'));
            if (u < 0 || w < 0)
                break;
            const QStringView node = u > w ? rest.mid(w + 1, u - w - 1) : rest.mid(w + 1);
            if (node.startsWith(QLatin1String("{\"require\":")))
                break;
            if (!node.isEmpty()) {
                if (!named) {
                    line += QLatin1Char(',') + csvField(node.toString(), true);
                    named = true;
                } else {
                    others << node.toString();
                }
            }
            rest = rest.mid(u + 1);
        }
        if (!others.isEmpty())
            line += QLatin1Char(',') + csvField(others.join(QLatin1Char(',')), true);
        list.seenIds.insert(id);
        list.rows.append(line);
    }
}

void Scrapper::scrapInsta(const QString& html, data& list)
{
    list.header = QStringLiteral("counter,href,id,name");
    QStringList parts = html.split(QStringLiteral("<a class=\""));
    parts.removeFirst();
    for (QString part : std::as_const(parts)) {
        part.remove(QStringLiteral("</div>"));
        const QString href = scrapperHrefValue(part, part.indexOf(ScrapperHref));
        if (href == QLatin1String("#"))
            continue;
        const qsizetype k = part.indexOf(QLatin1String("</span>"));
        if (k < 0)
            continue;
        const qsizetype gt = k > 0 ? part.lastIndexOf(QLatin1Char('>'), k - 1) : -1;
        QString id;
        if (gt >= 0) {
            id = part.mid(gt + 1, k - gt - 1);
        } else {
            const qsizetype lt = part.indexOf(QLatin1Char('<'), k + 12);
            id = lt < 0 ? part.mid(k + 11) : part.mid(k + 11, lt - k - 11);
        }
        QString name;
        const QStringView tail = QStringView(part).mid(k);
        const qsizetype cut = tail.indexOf(QLatin1String("</span></span>"));
        if (cut >= 0) {
            const QStringView before = tail.left(cut);
            name = before.mid(before.lastIndexOf(QLatin1Char('>')) + 1).toString();
        }
        if (id.isEmpty() || !href.contains(id) || list.seenIds.contains(id))
            continue;
        list.seenIds.insert(id);
        list.rows.append(csvField(href) + QLatin1Char(',') + csvField(id) + QLatin1Char(',') + csvField(name, true));
    }
}

void Scrapper::scrapTelegram(const QString& html, data& list)
{
    list.header = QStringLiteral("counter,href,id,name");
    const QString column = QStringLiteral("<div id=\"RightColumn\">");
    const QString chats = QStringLiteral("<ul class=\"chatlist\">");
    const bool sideColumn = html.contains(column);
    QString text;
    if (sideColumn) {
        text = html.mid(html.lastIndexOf(column) + column.size());
    } else {
        const qsizetype at = html.lastIndexOf(chats);
        text = at < 0 ? html : html.mid(at + chats.size());
    }
    const QString web = QStringLiteral("https://web.") + ServiceSettings::value(ServiceSettings::SocialTelegramDomain) +
                        QStringLiteral("/a/#");
    QStringList parts = text.split(QStringLiteral("data-peer-id=\""));
    parts.removeFirst();
    for (const QString& part : std::as_const(parts)) {
        const qsizetype quote = part.indexOf(QLatin1Char('"'));
        const QString id = quote < 0 ? part : part.left(quote);
        if (list.seenIds.contains(id))
            continue;
        QString name;
        if (sideColumn) {
            const qsizetype full = part.indexOf(QLatin1String("class=\"fullName"));
            const qsizetype gt = full < 0 ? -1 : part.indexOf(QLatin1Char('>'), full);
            if (gt < 0)
                continue;
            const qsizetype lt = part.indexOf(QLatin1Char('<'), gt + 1);
            name = lt < 0 ? part.mid(gt + 1) : part.mid(gt + 1, lt - gt - 1);
        } else {
            const qsizetype gt = part.indexOf(QLatin1Char('>'));
            if (gt < 0)
                continue;
            const qsizetype lt = part.indexOf(QLatin1Char('<'), gt + 1);
            name = lt < 0 ? part.mid(gt + 1) : part.mid(gt + 1, lt - gt - 1);
            if (name.isEmpty())
                continue;
        }
        list.seenIds.insert(id);
        list.rows.append(csvField(web + id) + QLatin1Char(',') + csvField(id) + QLatin1Char(',') +
                         csvField(name, true));
    }
}
