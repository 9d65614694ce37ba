#pragma once

#include "velmo_lib_export.h"

#include "core/records/Enums.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringListModel>
#include <QVariantList>

class Hit;

// Where a target's indicators (lower case) occur in the texts of a page, one
// text per content type, with the text of the current hit's type as lines.
// An empty indicator is skipped: it would occur at every position.
class VELMO_LIB_EXPORT Hits : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringListModel* htmlModel READ htmlModel WRITE setHtmlModel NOTIFY htmlModelChanged)
    Q_PROPERTY(QString hitsQuery READ hitsQuery WRITE setHitsQuery NOTIFY hitsQueryChanged)
    Q_PROPERTY(QVariantList hits READ hits WRITE setHits NOTIFY hitsChanged)
    Q_PROPERTY(Hit* current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)

public:
    explicit Hits(QObject* parent = nullptr);

    QStringListModel* htmlModel() const;
    void setHtmlModel(QStringListModel*);
    // The indicators joined by " OR ".
    QString hitsQuery() const;
    void setHitsQuery(const QString&) {}
    QVariantList hits() const { return m_hits; }
    void setHits(const QVariantList&) {}
    Hit* current() const { return m_current; }
    void setCurrent(Hit* hit);
    QString html() const;
    void setHtml(const QString&) {}

public slots:
    void clear();
    void collectHits(QString html, Enums::ContentTypes type);
    void setIndicators(QStringList indicators);

signals:
    void htmlModelChanged();
    void hitsChanged();
    void hitsQueryChanged();
    void htmlChanged();
    void currentChanged();

private:
    QStringList m_indicators;
    QVariantList m_hits;
    QMap<int, QString> m_htmlByType;
    QMap<int, QStringListModel*> m_modelByType;
    int m_currentType = -1;
    Hit* m_current = nullptr;
};
