#include "shared/uiaudit/UiActionAudit.h"

UiActionAudit::UiActionAudit(OriginProvider origin, QObject* parent) : QObject(parent), m_origin(std::move(origin)) {}

QJsonObject UiActionAudit::origin() const
{
    return m_origin ? m_origin() : QJsonObject();
}
