#pragma once

#include "core/objects/ObjectBase.h"
#include "velmo_lib_export.h"

// One investigation target; its value is the target's path.
class VELMO_LIB_EXPORT Target : public ObjectBase
{
    Q_OBJECT
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY suffixChanged)

public:
    explicit Target(QObject* parent = nullptr) : ObjectBase(parent) {}

    QString suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix)
    {
        if (m_suffix == suffix)
            return;
        m_suffix = suffix;
        emit suffixChanged();
    }

signals:
    void suffixChanged();

private:
    QString m_suffix;
};
