#pragma once

#include "core/security/SimpleCrypt.h"
#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

// One stored password, in plain form and in the scrambled text form that the
// settings database, a proxy's JSON form and the acquisition meta keep.
class VELMO_LIB_EXPORT Password : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString plainPassword READ plainPassword WRITE setPlainPassword NOTIFY plainPasswordChanged)

public:
    explicit Password(const QString& encryptedPassword = QString(), QObject* parent = nullptr);

    QString plainPassword() const { return m_plainPassword; }
    QString encryptedPassword() const { return m_encryptedPassword; }

    // Stores the scrambled form and unscrambles it; no signal.
    void setEncryptedPassword(const QString& encryptedPassword);
    void setPlainPassword(const QString& plainPassword);

public slots:
    void setPassword(const QString& plainPassword) { setPlainPassword(plainPassword); }

signals:
    void plainPasswordChanged();

private:
    QString unscramble(const QString& encryptedPassword);

    QString m_plainPassword;
    QString m_encryptedPassword;
    SimpleCrypt m_crypt;
};
