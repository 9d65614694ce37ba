#pragma once

#include "core/objects/ObjectBase.h"
#include "velmo_lib_export.h"

// One search expression: name, value (the expression) and checked (enabled).
class VELMO_LIB_EXPORT Regex : public ObjectBase
{
    Q_OBJECT
    Q_PROPERTY(bool buildIn READ buildIn WRITE setBuildIn NOTIFY buildInChanged)

public:
    explicit Regex(QObject* parent = nullptr) : ObjectBase(parent) {}

    // True for an expression that comes with the program.
    bool buildIn() const { return m_buildIn; }
    void setBuildIn(bool buildIn)
    {
        if (m_buildIn == buildIn)
            return;
        m_buildIn = buildIn;
        emit buildInChanged();
    }

signals:
    void buildInChanged();

private:
    bool m_buildIn = false;
};
