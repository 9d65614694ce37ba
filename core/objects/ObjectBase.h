#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// A named record that the views list and edit: id, name, value and values, target
// id, checked flag, time stamp and image (the bytes as given, and for the views the
// Base64 text of their PNG re-encoding).
class VELMO_LIB_EXPORT ObjectBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString timeStamp READ timeStamp WRITE ignoreTimeStamp NOTIFY timeStampChanged)
    Q_PROPERTY(QString timeStampLocal READ timeStampLocal WRITE ignoreTimeStamp NOTIFY timeStampChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString targetId READ targetId WRITE setTargetId NOTIFY targetIdChanged)
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QString imageBase64 READ imageBase64 WRITE setImageBase64 NOTIFY imageBase64Changed)
    Q_PROPERTY(QStringList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)

public:
    static constexpr const char* ImageDataPrefix = "data:image/png;base64,";

    // A new object with a new random id.
    explicit ObjectBase(QObject* parent = nullptr);
    // Stores the fields as given; the id stays empty and no file is read.
    ObjectBase(const QString& name, const QString& value, const QDateTime& timeStamp, const QString& image,
               QObject* parent = nullptr);
    ~ObjectBase() override;

    static QString newId();
    // The entry of the first object whose id equals the text; invalid when none or
    // when the id is empty.
    static QVariant find(const QVariantList& objects, const QString& id);
    // Objects of the "data" array of a JSON file; the caller owns them.
    static QVariantList load(const QString& path);

    QJsonObject Save() const;
    void resetId();
    virtual QString crc() const;

    QString id() const { return m_id; }
    QString name() const { return m_name; }
    QString value() const { return m_value; }
    QString targetId() const { return m_targetId; }
    QStringList values() const { return m_values; }
    bool checked() const { return m_checked; }
    QString image() const { return m_image; }
    QString timeStamp() const;
    QString timeStampLocal() const;
    QDateTime timeStampValue() const { return m_timeStampValue; }
    QString imageBase64();
    QByteArray imageByteArray() const { return m_imageByteArray; }

    void setId(const QString& id);
    void setName(const QString& name);
    void setValue(const QString& value);
    void setTargetId(const QString& targetId);
    void setValues(const QStringList& values);
    void setChecked(bool checked);
    void setImage(const QString& image);
    void setImageBase64(const QString& imageBase64);
    void setTimeStampFromDateTime(const QDateTime& timeStamp);
    void setImageByteArray(const QByteArray& bytes);
    void setImageByteArrayLazy(const QByteArray& bytes) { m_imageByteArray = bytes; }

signals:
    void checkedChanged();
    void idChanged();
    void nameChanged();
    void imageChanged();
    void timeStampChanged();
    void valuesChanged();
    void valueChanged();
    void targetIdChanged();
    void imageBase64Changed();

private:
    // Writes to the time stamp properties are accepted and have no effect.
    void ignoreTimeStamp(const QString&) {}
    static QString pngBase64(const QByteArray& bytes);

    QStringList m_values;
    QString m_id;
    QString m_value;
    QString m_targetId;
    QDateTime m_timeStampValue;
    QString m_name;
    QString m_image;
    bool m_checked = false;
    QString m_imageBase64;
    QByteArray m_imageByteArray;
};

Q_DECLARE_METATYPE(ObjectBase*)
