#pragma once

#include "core/workspace/SocialPost.h"
#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>
#include <QVariant>

#include <functional>

class HiddenScraperRequest;
class QQuickWebEngineView;

// The social scraper of a browser session: reads the sources of captured
// social-media pages as text (fixed markers of the platforms' markup, no
// document tree) and collects the listed friends, liked pages, group members,
// followers and subscribers, and the posts with their thumbnails, until a dump
// writes them as CSV files and a posts database beside the evidence.
//
// Before a Facebook list page is captured, the list owner's page is loaded in a
// hidden view to learn whose list it is (the owner columns of its rows).
class VELMO_FORENSICS_EXPORT Scrapper : public QObject
{
    Q_OBJECT

public:
    // One collected list: CSV lines without the counter column.
    struct data
    {
        QStringList rows;
        QSet<QString> seenIds;
        QString header;
        void clear();
    };
    using ThumbnailFetcher = std::function<QByteArray(const QUrl&)>;

    explicit Scrapper(QObject* parent = nullptr);
    ~Scrapper() override;

    // The hidden view of the owner page loads (kept weakly; anything that is
    // not a web view clears it).
    Q_INVOKABLE void initScrapperBrowser(const QVariant& view);

    // Prepares the scraping of the page in the view for the evidence named by
    // `target` (evidence folder, slash, evidence id): for a Facebook list page,
    // the owner's page is loaded in the hidden view and the owner's identity
    // written beside the evidence. Returns once done, running events meanwhile.
    void initScrap(const QString& target, QQuickWebEngineView* view);
    // The same, reporting through `done`: false when cancelled. A preparation
    // that failed reports true (the capture goes on) and emits
    // metadataUnavailable.
    void initScrapAsync(const QString& path, QQuickWebEngineView* view, std::function<void(bool)> done);
    void cancelInitScrap();
    // Forgets everything collected and the evidence prefix.
    void discardScrap();
    // Parses one page source; the same source under the same address twice is
    // parsed once.
    void scrap(const QString& html, const QString& url);
    // Forgets the previous page, every list and every post.
    void clear();

    // Writes the collected lists and posts under the prefix (evidence folder,
    // slash, evidence id) and clears them; a prefix whose folder cannot be made,
    // a list file or a posts database that cannot be written keeps them for a
    // later dump. Nothing is written of a list or of posts that are empty. A
    // target database, when named, also gets the evidence and its posts. The
    // files written are returned, to be recorded by the caller.
    QStringList dump(const QString& targetDatabase, const QString& evidenceId, const QString& prefix);
    QStringList dump(const QString& targetDatabase, const QString& evidenceId);
    // The CSV text of one list: header, then numbered rows.
    static QString dump(const data& list);

    // Fetches post thumbnails instead of the bounded network download.
    void setThumbnailFetcher(ThumbnailFetcher fetcher) { m_thumbnailFetcher = std::move(fetcher); }
    // The User-Agent of the download of a thumbnail from its address: the one
    // that the session's view sends to that host. Without it Qt's own goes.
    void setRequestAgent(std::function<QString(const QUrl&)> agent) { m_requestAgent = std::move(agent); }
    const QMap<QString, SocialPost::data>& posts() const { return m_posts; }

    static QString idFromHref(const QString& href);
    static QString idFromUrl(const QString& url, const QString& key);
    // The length of the balanced element at the start of the content, in
    // `end`, counting only the tags of its name, never the name inside an
    // address, a text, a comment or a script; unchanged when the content does
    // not start with the tag, up to the last tag of the name seen when the
    // element does not end.
    static void fixTag(QStringView content, const QString& tag, int& end);
    static QString profileInfoFile(const QString& prefix);
    static QString profileSourceFile(const QString& prefix);
    // The platform of a host: its domain (service settings) or a subdomain of
    // it, ignoring case; empty for any other host.
    static QString platformOfHost(const QString& host);

    // A CSV field: enclosed in double quotes with inner quotes doubled when it
    // holds a comma, a quote or a line break (always when `quoted`).
    static QString csvField(const QString& text, bool quoted = false);

signals:
    void metadataUnavailable(const QString& evidenceId, const QString& reason);

private:
    void scrapFacebook(const QString& html);
    void scrapFacebookUsers(const QString& endTag, QStringView html, const QString& profileFile, data& list);
    void scarpFacebookGroups(const QString& marker, const QString& html, const QString& profileFile, data& list);
    void scrapInsta(const QString& html, data& list);
    void scrapTelegram(const QString& html, data& list);
    void scrapFacebookPosts(const QString& html);
    bool validateFacebookPost(const QString& post);
    void scrapInstaPosts(const QString& html);
    bool validateInstaPost(const QString& post);
    void scrapTikTokPosts(const QString& html);
    bool validateTikTokPost(const QString& post, const bool& profileLayout);
    QByteArray fetchThumbnail(const QString& source) const;
    void scrapFacebookProfile(const QString& html, const QString& url, const QString& evidenceId);

    ThumbnailFetcher m_thumbnailFetcher;
    std::function<QString(const QUrl&)> m_requestAgent;
    QString m_lastHtml;
    QString m_lastUrl;
    bool m_hasLast = false;
    QMap<QString, SocialPost::data> m_posts;
    QString m_evidencePrefix;
    // The rows each list file of the evidence prefix holds already: a later
    // dump under the same prefix (the other side of a split capture) adds to
    // them instead of writing over them.
    QHash<QString, QStringList> m_dumpedRows;
    QPointer<HiddenScraperRequest> m_pendingRequest;
    QPointer<QQuickWebEngineView> m_hiddenView;
    data m_telegramSubscribers;
    data m_instagramFollowers;
    data m_facebookFriends;
    data m_facebookGroups;
    data m_facebookLikes;
};
