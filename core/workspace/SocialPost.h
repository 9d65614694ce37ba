#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// One social post captured from a page: its own id, its link, its markup and
// its thumbnail picture (empty when none was taken).
class VELMO_LIB_EXPORT SocialPost : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QString html READ html CONSTANT)
    Q_PROPERTY(QByteArray thumb READ thumb CONSTANT)

public:
    struct data
    {
        QString id;
        QString url;
        QString html;
        QByteArray thumb;
    };

    explicit SocialPost(QObject* parent = nullptr) : QObject(parent) {}

    QString id() const { return m_data.id; }
    QString url() const { return m_data.url; }
    QString html() const { return m_data.html; }
    QByteArray thumb() const { return m_data.thumb; }

private:
    data m_data;
};
