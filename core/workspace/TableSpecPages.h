#pragma once

#include "velmo_lib_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QtDownload;
class WorkspaceDatabase;

// The special pages of the domains a workspace works on: the page names listed
// by the content service's "desktop_osint_specialpages.json" (table
// "SpecPages"), the registered domains ("Domains") and the bodies downloaded
// per domain ("DomainSpecPages"), shown as SpecPage objects.
class VELMO_LIB_EXPORT TableSpecPages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariantList pages READ pages WRITE setPages NOTIFY pagesChanged)
    Q_PROPERTY(QString currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString currentContent READ currentContent WRITE setCurrentContent NOTIFY currentContentChanged)

public:
    static const QString SpecPages;
    static const QString Domains;
    static const QString DomainSpecPages;
    static const QString Domain_ID;
    static const QString SpecPage_ID;
    static const QString Content;
    static const QString DocumentName;

    // Fetches the document of page names within the setting
    // "contentDownloadTimeoutMs" and adds the names not stored yet.
    explicit TableSpecPages(QObject* parent);

    bool isLoading() const { return m_isLoading; }
    QVariantList pages() const { return m_pages; }
    QString currentPage() const { return m_currentPage; }
    QString currentContent() const { return m_currentContent; }
    void setIsLoading(bool loading);
    // Only the table changes the list.
    void setPages(const QVariantList&) {}
    void setCurrentPage(const QString& name);
    void setCurrentContent(const QString& content);

    // Reads the stored pages of the domain into pages.
    void load(const QString& domain);

    // Whether a page name may be fetched: a complete address, or any name with
    // a scheme, only over http or https (the downloader also reads file:
    // addresses); other names are paths on the domain's site.
    static bool isFetchable(const QString& name);
    // The page names of a special-pages document, in its order, each once; none
    // when it is no JSON object with the array "special_sites". An element that
    // is not a string is the empty name.
    static QStringList pageNames(const QByteArray& document);

signals:
    void pagesChanged();
    void currentPageChanged();
    void currentContentChanged();
    void isLoadingChanged();

public slots:
    // Registers the domain; with download set, replaces its stored pages by
    // fresh downloads over HTTPS; then reads them.
    void load(const QString& domain, bool download);

private:
    void addNames(const QByteArray& document);
    int insertReturningId(const QString& table, const QString& uid, const char* failure, const char* missingId);
    void downloadFinished(QtDownload* download, const QString& domain, const QString& name);
    void countFinished(const QString& domain);

    QVariantList m_pages;
    QString m_currentPage;
    QString m_currentContent;
    bool m_isLoading = false;
    QMap<QString, int> m_specPageIds;
    QMap<QString, int> m_domainIds;
    int m_finishedDownloads = 0;
    WorkspaceDatabase* m_database = nullptr;
};
