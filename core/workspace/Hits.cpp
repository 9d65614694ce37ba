#include "core/workspace/Hits.h"

#include "core/util/Util.h"
#include "core/workspace/Hit.h"

namespace {

constexpr int SurroundingBefore = 25;
constexpr int SurroundingExtra = 50;

} // namespace

Hits::Hits(QObject* parent) : QObject(parent) {}

QStringListModel* Hits::htmlModel() const
{
    return m_modelByType.value(m_currentType, nullptr);
}

void Hits::setHtmlModel(QStringListModel*)
{
    emit htmlModelChanged();
}

QString Hits::hitsQuery() const
{
    QString query;
    for (const QString& indicator : m_indicators) {
        if (!query.isEmpty())
            query += QStringLiteral(" OR ");
        query += indicator;
    }
    return query;
}

void Hits::setCurrent(Hit* hit)
{
    m_current = hit;
    m_currentType = hit ? int(hit->contentType()) : -1;
    emit htmlChanged();
    emit htmlModelChanged();
    emit currentChanged();
}

QString Hits::html() const
{
    return m_htmlByType.value(m_currentType);
}

void Hits::clear()
{
    m_current = nullptr;
    // Util::freeVariantList releases ObjectBase entries only; hits are plain QObjects.
    for (const QVariant& entry : std::as_const(m_hits)) {
        if (QObject* hit = entry.value<QObject*>())
            hit->deleteLater();
    }
    m_hits.clear();
}

void Hits::collectHits(QString html, Enums::ContentTypes type)
{
    m_htmlByType.insert(int(type), html);
    const QString lower = html.toLower();
    QString searched = lower;
    searched.remove(QLatin1Char('\n'));
    for (const QString& indicator : std::as_const(m_indicators)) {
        if (indicator.isEmpty())
            continue;
        for (qsizetype at = searched.indexOf(indicator); at >= 0; at = searched.indexOf(indicator, at + 1)) {
            const qsizetype from = qMax<qsizetype>(0, at - SurroundingBefore);
            const QString surrounding = searched.mid(from, indicator.size() + SurroundingExtra);
            m_hits.append(QVariant::fromValue(new Hit(type, indicator, surrounding, at, this)));
        }
    }
    QStringListModel*& model = m_modelByType[int(type)];
    if (!model)
        model = new QStringListModel(this);
    model->setStringList(Util::splitStringToModel(lower));
    emit htmlModelChanged();
    emit htmlChanged();
    emit hitsChanged();
    emit hitsQueryChanged();
}

void Hits::setIndicators(QStringList indicators)
{
    m_indicators = indicators;
}
