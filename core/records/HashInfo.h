#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QObject>
#include <QString>

// The MD5, SHA2-256 and SHA3-256 digests of one produced file.
class KnownDigests;

class VELMO_LIB_EXPORT HashInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sha2_256 READ sha2_256 WRITE setSha2_256 NOTIFY sha2_256Changed)
    Q_PROPERTY(QString sha3_256 READ sha3_256 WRITE setSha3_256 NOTIFY sha3_256Changed)
    Q_PROPERTY(QString md5 READ md5 WRITE setMd5 NOTIFY md5Changed)
    Q_PROPERTY(
        QString sha2_256Truncated READ sha2_256Truncated WRITE setSha2_256Truncated NOTIFY sha2_256TruncatedChanged)

public:
    explicit HashInfo(QObject* parent = nullptr);

    // The three digests of the bytes.
    void load(const QByteArray& bytes);
    // The three digests of the file, read once; an unreadable file changes nothing.
    void load(const QFileInfo& fileInfo);
    // The same through the known digests (read once for all who ask), or as
    // above when there are none.
    void load(const QFileInfo& fileInfo, KnownDigests* known);

    QString md5() const { return m_md5; }
    QString sha3_256() const { return m_sha3_256; }
    QString sha2_256() const { return m_sha2_256; }
    void setMd5(const QString& value);
    void setSha3_256(const QString& value);
    void setSha2_256(const QString& value);

    // Short display form: the first and last four characters around "...".
    QString sha2_256Truncated() const;
    void setSha2_256Truncated(const QString& value);

signals:
    void sha2_256Changed();
    void sha3_256Changed();
    void md5Changed();
    void sha2_256TruncatedChanged();

private:
    QString m_md5;
    QString m_sha3_256;
    QString m_sha2_256;
};
