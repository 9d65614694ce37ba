#include "core/workspace/RegexEntry.h"

RegexEntry::RegexEntry(const int& id, const QString& name, const QString& pattern, QObject* parent)
    : QObject(parent), pattern(pattern), m_name(name), m_id(id)
{}

QString RegexEntry::displayName() const
{
    return QStringLiteral("(%2) %1").arg(m_name, QString::number(m_count));
}

void RegexEntry::setName(const QString& name)
{
    m_name = name;
    emit nameChanged();
    emit displayNameChanged();
}

void RegexEntry::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
    emit displayNameChanged();
}

void RegexEntry::setId(int id)
{
    m_id = id;
    emit idChanged();
}

void RegexEntry::setInternal(bool internal)
{
    if (m_internal == internal)
        return;
    m_internal = internal;
    emit internalChanged();
}
