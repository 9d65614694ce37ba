#include "core/bridges/KeePassEntry.h"

void KeePassEntry::setUser(const QString& value)
{
    if (m_user == value)
        return;
    m_user = value;
    emit userChanged();
}

void KeePassEntry::setTitle(const QString& value)
{
    if (m_title == value)
        return;
    m_title = value;
    emit titleChanged();
}

void KeePassEntry::setUrl(const QString& value)
{
    if (m_url == value)
        return;
    m_url = value;
    emit urlChanged();
}

void KeePassEntry::setPassword(const QString& value)
{
    if (m_password == value)
        return;
    m_password = value;
    emit passwordChanged();
}
