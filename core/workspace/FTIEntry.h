#pragma once

#include "core/records/Enums.h"
#include "velmo_lib_export.h"

#include <QMap>
#include <QObject>
#include <QString>

// One hit of a workspace's full-text search: a captured response that matched
// the query in one content type, with the texts of the content types that
// matched.
class VELMO_LIB_EXPORT FTIEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong timeStamp READ timeStamp WRITE setTimeStamp NOTIFY timeStampChanged)
    Q_PROPERTY(QString timeStampGUI READ timeStampGUI WRITE setTimeStampGUI NOTIFY timeStampGUIChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString mimeType READ mimeType WRITE setMimeType NOTIFY mimeTypeChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(qlonglong size READ size CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)

public:
    FTIEntry(const Enums::ContentTypes& type, const qint64& timeStamp, const QString& url, const QString& mimeType,
             const QString& uid, QMap<Enums::ContentTypes, QString> contents, const qint64& size, QObject* parent);

    // The content type's name, translated; "Unknown" for any other value.
    QString source() const;
    // The request time in UTC, "yyyy-MM-dd HH:mm:ss.zzz".
    QString timeStampGUI() const;
    // The text of a content type that matched; empty for any other.
    QString content(Enums::ContentTypes type) const { return m_contents.value(type); }
    Enums::ContentTypes type() const { return m_type; }

    qint64 timeStamp() const { return m_timeStamp; }
    QString url() const { return m_url; }
    QString mimeType() const { return m_mimeType; }
    QString uid() const { return m_uid; }
    qint64 size() const { return m_size; }

    void setTimeStamp(qint64 timeStamp);
    void setTimeStampGUI(const QString&) {}
    void setUrl(const QString& url);
    void setMimeType(const QString& mimeType);
    void setUid(const QString& uid);

signals:
    void timeStampChanged();
    void timeStampGUIChanged();
    void urlChanged();
    void mimeTypeChanged();
    void uidChanged();

private:
    Enums::ContentTypes m_type;
    qint64 m_timeStamp;
    QString m_url;
    QString m_mimeType;
    QString m_uid;
    qint64 m_size;
    QMap<Enums::ContentTypes, QString> m_contents;
};
