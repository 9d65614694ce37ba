#pragma once

#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>

// The filtered rows of a live cookie or TLS certificate timeline for the side
// panels: the source model's rows in their own order (never sorted), shown when
// they pass the panel's search needle and its three filters. Qt 6.4 offers QML
// no filter model with a function filter, so the rules live here.
//
// Cookie rows: the event filter passes equal types, and the startup snapshot
// filter also every type that holds "SNAPSHOT" or "EXISTING"; the domain matches
// whole, letter case ignored; the needle is searched in the event type, profile,
// domain, path, name, value, previous value, change cause, partition key,
// priority, source scheme and source type joined by blanks.
// Certificate rows: host, event and profile match whole; the needle is searched
// in the event type, profile, URL, host, TLS protocol, leaf subject, leaf
// issuer, leaf SHA-256 and certificate status joined by blanks.
// The needle and every compared value ignore letter case.
class TimelineFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QObject* timeline READ timeline WRITE setTimeline NOTIFY timelineChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filtersChanged)
    Q_PROPERTY(QString selectedKey READ selectedKey WRITE setSelectedKey NOTIFY filtersChanged)
    Q_PROPERTY(QString selectedEvent READ selectedEvent WRITE setSelectedEvent NOTIFY filtersChanged)
    Q_PROPERTY(QString selectedProfile READ selectedProfile WRITE setSelectedProfile NOTIFY filtersChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Kind { CookieEvents, CertificateObservations };
    Q_ENUM(Kind)

    explicit TimelineFilterModel(QObject* parent = nullptr);

    // Makes the type available to QML as Quorvex.Timelines 1.0 TimelineFilterModel.
    static void registerQmlType();

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    // The source: any list model (null or not a model: no rows).
    QObject* timeline() const;
    void setTimeline(QObject* timeline);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QString selectedKey() const { return m_selectedKey; }
    void setSelectedKey(const QString& key);
    QString selectedEvent() const { return m_selectedEvent; }
    void setSelectedEvent(const QString& event);
    QString selectedProfile() const { return m_selectedProfile; }
    void setSelectedProfile(const QString& profile);
    int count() const { return rowCount(); }

signals:
    void kindChanged();
    void timelineChanged();
    void filtersChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString roleText(const QModelIndex& index, const char* role) const;
    bool acceptsCookie(const QModelIndex& index) const;
    bool acceptsCertificate(const QModelIndex& index) const;
    void readRoles();
    void setFilter(QString& filter, const QString& value);
    void refilter();

    Kind m_kind = CookieEvents;
    QString m_query;
    QString m_selectedKey;
    QString m_selectedEvent;
    QString m_selectedProfile;
    QHash<QByteArray, int> m_roles;
};
