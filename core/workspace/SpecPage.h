#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

// One stored special page of a domain: its name and downloaded content.
class VELMO_LIB_EXPORT SpecPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)

public:
    SpecPage(const QString& name, const QString& content, QObject* parent)
        : QObject(parent), m_name(name), m_content(content)
    {}

    QString name() const { return m_name; }
    QString content() const { return m_content; }
    void setName(const QString& name)
    {
        if (m_name == name)
            return;
        m_name = name;
        emit nameChanged();
    }
    void setContent(const QString& content)
    {
        if (m_content == content)
            return;
        m_content = content;
        emit contentChanged();
    }

signals:
    void nameChanged();
    void contentChanged();

private:
    QString m_name;
    QString m_content;
};
