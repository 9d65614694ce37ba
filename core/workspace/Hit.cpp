#include "core/workspace/Hit.h"

Hit::Hit(Enums::ContentTypes type, const QString& hit, const QString& surrounding, qint64 start, QObject* parent)
    : QObject(parent), m_type(type), m_start(start), m_hit(hit), m_surrounding(surrounding)
{}

QString Hit::type() const
{
    switch (m_type) {
    case Enums::HTML:
        return tr("HTML");
    case Enums::Text:
        return tr("Text");
    case Enums::RegexHTML:
        return tr("RegexHTML");
    case Enums::RegexText:
        return tr("RegexText");
    case Enums::Script:
        return tr("Script");
    case Enums::Meta:
        return tr("Meta");
    default:
        return QStringLiteral("Unknown");
    }
}
