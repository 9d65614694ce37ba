/*
 * Keeps the plain and the scrambled form of one password in step: setting either derives the other
 * through m_crypt.
 */
#include "core/security/Password.h"

Password::Password(const QString& encryptedPassword, QObject* parent) : QObject(parent)
{
    setEncryptedPassword(encryptedPassword);
}

QString Password::unscramble(const QString& encryptedPassword)
{
    if (encryptedPassword.isEmpty())
        return {};
    return m_crypt.decryptToString(encryptedPassword);
}

void Password::setEncryptedPassword(const QString& encryptedPassword)
{
    m_encryptedPassword = encryptedPassword;
    m_plainPassword = unscramble(encryptedPassword);
}

void Password::setPlainPassword(const QString& plainPassword)
{
    const QString scrambled = m_crypt.encryptToString(plainPassword);
    // Sameness is judged by the scrambled forms; when they match, nothing is stored and no signal
    // goes out.
    if (scrambled == m_encryptedPassword)
        return;
    m_encryptedPassword = scrambled;
    m_plainPassword = plainPassword;
    emit plainPasswordChanged();
}
