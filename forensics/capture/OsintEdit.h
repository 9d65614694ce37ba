#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The editor of the investigator's domain rules file ("osint.user.json"). This
// form reads the file and lists its domains; editing comes later.
class VELMO_FORENSICS_EXPORT OsintEdit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList domains READ domains NOTIFY domainsChanged)

public:
    OsintEdit(const QString& fileName, QObject* parent = nullptr);

    QString fileName() const { return m_fileName; }
    // The entries' names in file order, lower-cased.
    QStringList domains() const { return m_domains; }

signals:
    void domainsChanged();

private:
    QString m_fileName;
    QStringList m_domains;
};
