#pragma once

#include "velmo_lib_export.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class FileInfo;

// One evidence item as the views and the reports see it when an acquisition is
// read back. The stored picture or mail text is loaded from the acquisition
// database file only when first asked for, through a connection of its own.
class VELMO_LIB_EXPORT Evidence : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("core/records/FileInfo.h")
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString mail READ mail WRITE setMail NOTIFY mailChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle WRITE setPageTitle NOTIFY pageTitleChanged)
    Q_PROPERTY(QString pageTitle2 READ pageTitle2 WRITE setPageTitle2 NOTIFY pageTitle2Changed)
    Q_PROPERTY(QString timeStampString READ timeStampString WRITE setTimeStampString NOTIFY timeStampChanged)
    // The evidence's own times: opened (its id's stamp) and sealed (its package
    // recorded); empty when not known.
    Q_PROPERTY(QString startedAtString READ startedAtString NOTIFY uidChanged)
    Q_PROPERTY(QString endedAtString READ endedAtString NOTIFY endedAtChanged)
    Q_PROPERTY(QString domain READ domain WRITE setDomain NOTIFY domainChanged)
    Q_PROPERTY(QString url READ url WRITE setURL NOTIFY urlChanged)
    Q_PROPERTY(QString url2 READ url2 WRITE setURL2 NOTIFY url2Changed)
    Q_PROPERTY(QString ua READ ua WRITE setUA NOTIFY uaChanged)
    Q_PROPERTY(QString ua2 READ ua2 WRITE setUA2 NOTIFY ua2Changed)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QString imageBase64 READ imageBase64 WRITE setImageBase64 NOTIFY imageBase64Changed)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString parentType READ parentType WRITE setParentType NOTIFY parentTypeChanged)
    // The parent type in the interface language, for the views.
    Q_PROPERTY(QString parentTypeName READ parentTypeName NOTIFY parentTypeChanged)
    // A mail's fields as its row stores them (MailEvidenceFields): its subject,
    // its sender and its date as the windows show a moment to the second;
    // empty where the row holds none.
    Q_PROPERTY(QString mailSubject READ mailSubject NOTIFY pageTitleChanged)
    Q_PROPERTY(QString mailSender READ mailSender NOTIFY uaChanged)
    Q_PROPERTY(QString mailDate READ mailDate NOTIFY urlChanged)
    // The URL as the windows show it: a mail's server line with its labels in
    // the window's language, any other as stored.
    Q_PROPERTY(QString shownUrl READ shownUrl NOTIFY urlChanged)
    Q_PROPERTY(FileInfo* archive READ archive WRITE setArchive NOTIFY archiveChanged)
    Q_PROPERTY(FileInfo* summary READ summary WRITE setSummary NOTIFY summaryChanged)

public:
    static const QString Prefix; // "E-"
    // "E-" followed by the current UTC time in the raw form and "UTC".
    static QString newIdentifier();
    // The address that a downloaded file's evidence names: the file's own where
    // it names a host, else that of the page that offered it (a file that the
    // page made itself, as a data: or blob: address, names no site of its own).
    static QString downloadAddress(const QString& fileUrl, const QString& pageUrl);

    explicit Evidence(QObject* parent = nullptr);

    // Id of the evidence row whose stored content this record shows; -1 when none.
    qint32 rowId = -1;
    QString investigator;

    QString uid() const { return m_uid; }
    QString pageTitle() const { return m_pageTitle; }
    QString pageTitle2() const { return m_pageTitle2; }
    QString timeStampString() const;
    // The time of the evidence id; invalid for an id not in the evidence id form.
    QDateTime startedAt() const;
    QString startedAtString() const;
    QDateTime endedAt() const { return m_endedAt; }
    QString endedAtString() const;
    QString domain() const { return m_domain; }
    QString url() const { return m_url; }
    QString url2() const { return m_url2; }
    QString ua() const { return m_ua; }
    QString ua2() const { return m_ua2; }
    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    QString type() const { return m_type; }
    QString parentType() const { return m_parentType; }
    QString parentTypeName() const;
    QString mailSubject() const;
    QString mailSender() const;
    QString mailDate() const;
    QString shownUrl() const;
    QString description() const { return m_description; }
    QDateTime timeStamp() const { return m_timeStamp; }
    QString sha2_256() const { return m_sha2_256; }
    FileInfo* archive() const { return m_archive; }
    FileInfo* summary() const { return m_summary; }
    // The absolute path of the bound acquisition database file; empty when none.
    QString databasePath() const { return m_databasePath; }

    // Load the stored content first when needed; they emit no signal.
    QString mail();
    QImage image();
    QString imageBase64();

    void setUid(const QString& value);
    void setPageTitle(const QString& value);
    void setPageTitle2(const QString& value);
    void setTimeStampString(const QString&) {}
    void setDomain(const QString& value);
    void setURL(const QString& value);
    void setURL2(const QString& value);
    void setUA(const QString& value);
    void setUA2(const QString& value);
    void setFileName(const QString& value);
    void setFilePath(const QString& value);
    void setType(const QString& value);
    void setParentType(const QString& value);
    void setDescription(const QString& value);
    void setTimeStamp(const QDateTime& value);
    void setEndedAt(const QDateTime& value);
    void setSha2_256(const QString& value) { m_sha2_256 = value; }
    void setImageBase64(const QString& value);
    void setArchive(FileInfo* value);
    void setSummary(FileInfo* value);

    // Binds the record to the file of a valid, persistent SQLite connection; the
    // connection itself is not kept.
    void setDatabase(const QSqlDatabase& database);
    void setDatabase(const QSqlDatabase* database);

    void setMail(const QString& value);
    void setImage(const QImage& value);
    void setImageByteArray(const QByteArray& bytes);

public slots:
    void loadImage();
    void loadMail();

signals:
    void mailChanged();
    void uidChanged();
    void blockchainChanged();
    void urlChanged();
    void url2Changed();
    void uaChanged();
    void ua2Changed();
    void domainChanged();
    void timeStampChanged();
    void endedAtChanged();
    void typeChanged();
    void archiveChanged();
    void descriptionChanged();
    void imageChanged();
    void filePathChanged();
    void fileNameChanged();
    void imageBase64Changed();
    void summaryChanged();
    void parentTypeChanged();
    void pageTitleChanged();
    void pageTitle2Changed();

private:
    void resetContentCache();
    void resetCacheIfRowChanged();
    bool readStoredContent(const char* prefix, QByteArray* content) const;
    bool loadImageContent();
    bool loadMailContent();

    QString m_pageTitle;
    QString m_pageTitle2;
    QString m_fileName;
    bool m_imageLoaded = false;
    bool m_mailLoaded = false;
    qint32 m_cachedRowId = -1;
    QString m_filePath;
    QString m_description;
    QString m_type;
    QString m_parentType;
    QString m_imageBase64;
    QString m_sha2_256;
    QString m_uid;
    QString m_url;
    QString m_url2;
    QString m_mail;
    QString m_ua;
    QString m_ua2;
    QString m_domain;
    QDateTime m_timeStamp;
    QDateTime m_endedAt;
    QImage m_image;
    QString m_databasePath;
    FileInfo* m_archive = nullptr;
    FileInfo* m_summary = nullptr;
};
