#include "core/workspace/FTIEntry.h"

#include "core/records/TimeStamp.h"

#include <QCoreApplication>
#include <QDateTime>

#include <array>

FTIEntry::FTIEntry(const Enums::ContentTypes& type, const qint64& timeStamp, const QString& url,
                   const QString& mimeType, const QString& uid, QMap<Enums::ContentTypes, QString> contents,
                   const qint64& size, QObject* parent)
    : QObject(parent), m_type(type), m_timeStamp(timeStamp), m_url(url), m_mimeType(mimeType), m_uid(uid), m_size(size),
      m_contents(std::move(contents))
{}

QString FTIEntry::source() const
{
    static constexpr std::array<const char*, 6> names = {
        QT_TRANSLATE_NOOP("FTIEntry", "HTML"),      QT_TRANSLATE_NOOP("FTIEntry", "Text"),
        QT_TRANSLATE_NOOP("FTIEntry", "RegexHTML"), QT_TRANSLATE_NOOP("FTIEntry", "RegexText"),
        QT_TRANSLATE_NOOP("FTIEntry", "Script"),    QT_TRANSLATE_NOOP("FTIEntry", "Meta")};
    const int index = int(m_type);
    const char* name = index >= 0 && index < int(names.size()) ? names.at(std::size_t(index))
                                                               : QT_TRANSLATE_NOOP("FTIEntry", "Unknown");
    return QCoreApplication::translate("FTIEntry", name);
}

QString FTIEntry::timeStampGUI() const
{
    return TimeStamp::ForGUIUTC(QDateTime::fromMSecsSinceEpoch(m_timeStamp, Qt::UTC), false);
}

void FTIEntry::setTimeStamp(qint64 timeStamp)
{
    if (m_timeStamp == timeStamp)
        return;
    m_timeStamp = timeStamp;
    emit timeStampChanged();
}

void FTIEntry::setUrl(const QString& url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void FTIEntry::setMimeType(const QString& mimeType)
{
    if (m_mimeType == mimeType)
        return;
    m_mimeType = mimeType;
    emit mimeTypeChanged();
}

void FTIEntry::setUid(const QString& uid)
{
    if (m_uid == uid)
        return;
    m_uid = uid;
    emit uidChanged();
}
