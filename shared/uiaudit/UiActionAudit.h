#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>

// Application-wide event filter for the audit records of user-interface
// actions, each carrying the origin that its provider gives at that moment.
// This form keeps the origin provider and lets every event through unrecorded.
class UiActionAudit : public QObject
{
    Q_OBJECT

public:
    using OriginProvider = std::function<QJsonObject()>;

    UiActionAudit(OriginProvider origin, QObject* parent);

    QJsonObject origin() const;

private:
    OriginProvider m_origin;
};
