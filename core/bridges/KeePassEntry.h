#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

// One entry of a password database. The password is held as set and never
// logged or stored by the record.
class VELMO_LIB_EXPORT KeePassEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    explicit KeePassEntry(QObject* parent = nullptr) : QObject(parent) {}

    QString user() const { return m_user; }
    QString title() const { return m_title; }
    QString url() const { return m_url; }
    QString password() const { return m_password; }
    void setUser(const QString& value);
    void setTitle(const QString& value);
    void setUrl(const QString& value);
    void setPassword(const QString& value);

signals:
    void passwordChanged();
    void titleChanged();
    void urlChanged();
    void userChanged();

private:
    QString m_user;
    QString m_title;
    QString m_url;
    QString m_password;
};
