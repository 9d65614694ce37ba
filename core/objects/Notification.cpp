#include "core/objects/Notification.h"

void Notification::setExist(bool exist)
{
    if (m_exist == exist)
        return;
    m_exist = exist;
    emit existChanged();
}

void Notification::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void Notification::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}
