#pragma once

#include "velmo_forensics_export.h"

#include <QJsonDocument>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// The editor of the investigator's domain rules file ("osint.user.json"): per
// domain, the tag and the text patterns of the comment expander. Only the
// "domains" member is rewritten, and in an entry only the generic expander's
// "tag" and "regex"; everything else in the file survives. Names are stored in
// lower case, as the readers look them up. A change is refused while the file
// does not parse, and the file is replaced only by a complete write.
class VELMO_FORENSICS_EXPORT OsintEdit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList domains READ domains NOTIFY domainsChanged)
    Q_PROPERTY(QString activeDomain READ activeDomain WRITE setActiveDomain NOTIFY activeDomainChanged)
    Q_PROPERTY(QString activeRegex READ activeRegex WRITE setActiveRegex NOTIFY activeRegexChanged)
    Q_PROPERTY(QString activeTag READ activeTag WRITE setActiveTag NOTIFY activeTagChanged)

public:
    OsintEdit(const QString& fileName, QObject* parent = nullptr);

    QString fileName() const { return m_fileName; }
    // The listed names: the file's entries in order, then those added.
    QStringList domains() const { return m_domains; }
    QString activeDomain() const { return m_activeDomain; }
    void setActiveDomain(const QString& value);
    // The patterns (one per line) and the tag recorded for the active domain.
    QString activeRegex() const;
    void setActiveRegex(const QString& value);
    QString activeTag() const;
    void setActiveTag(const QString& value);

public slots:
    // Adds a domain with its tag and patterns (one per line), replacing the
    // active one; a known name is saved in place instead.
    void add(QString name, QString tag, QString rgx);
    // Updates the tag and patterns of a domain's entry.
    void save(QString name, QString tag, QString rgx);
    // Removes the active domain.
    void remove();

signals:
    void activeDomainChanged();
    void activeRegexChanged();
    void activeTagChanged();
    void domainsChanged();

private:
    // The file's document; false (with a warning) when it exists but does not
    // parse as a JSON object.
    bool readDocument(QJsonDocument* document) const;
    // Replaces the file with the document; false (with a warning) on failure.
    bool writeDocument(const QJsonDocument& document) const;

    QStringList m_domains;
    QString m_activeDomain;
    QMap<QString, QPair<QString, QString>> m_domainRules; // name -> (patterns, tag)
    QString m_fileName;
};
