#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

// An expression as a workspace uses it: the key of its row in the workspace's
// "Regex" table, its name and pattern, and the number of its matches stored
// for the current tab.
class VELMO_LIB_EXPORT RegexEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(bool internal READ internal WRITE setInternal NOTIFY internalChanged)

public:
    explicit RegexEntry(QObject* parent = nullptr) : QObject(parent) {}
    RegexEntry(const int& id, const QString& name, const QString& pattern, QObject* parent);

    // Read directly by the match store and the exchange table.
    QString pattern;

    QString name() const { return m_name; }
    int id() const { return m_id; }
    int count() const { return m_count; }
    bool internal() const { return m_internal; }
    // "(count) name".
    QString displayName() const;

    // Always notifies, also for an unchanged name.
    void setName(const QString& name);
    // The display name follows the name and the count.
    void setDisplayName(const QString&) {}
    void setCount(int count);
    // Always notifies.
    void setId(int id);
    void setInternal(bool internal);

signals:
    void nameChanged();
    void idChanged();
    void displayNameChanged();
    void countChanged();
    void internalChanged();

private:
    int m_count = 0;
    QString m_name;
    int m_id = -1;
    bool m_internal = false;
};
