#pragma once

#include "core/objects/ObjectBase.h"
#include "velmo_lib_export.h"

#include <QStringList>

class TargetDatabase;

// One investigation target; its value is the target's path. It owns a SQLite
// file of its own, "<appdata>/<domain>/t/<id>.sqlite", which keeps its
// indicators (lower-cased search terms). The file operations are defined with
// the target database.
class VELMO_LIB_EXPORT Target : public ObjectBase
{
    Q_OBJECT
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY suffixChanged)
    Q_PROPERTY(QStringList indicators READ indicators WRITE setIndicators NOTIFY indicatorsChanged)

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
    QStringList indicators() const { return m_indicators; }
    // Replaces the list only; the file is not touched.
    void setIndicators(const QStringList& indicators)
    {
        if (m_indicators == indicators)
            return;
        m_indicators = indicators;
        emit indicatorsChanged();
    }

    // Opens the target's file (named after the id) and loads its indicators. An
    // id that is not one plain file-name component opens no file.
    void init();
    // Closes the target's file and deletes it.
    void deInit();
    QString databasePath() const { return m_databasePath; }
    TargetDatabase* database() const { return m_database; }

public slots:
    bool containsIndicator(const QString& text) const { return m_indicators.contains(text.toLower()); }
    void addIndicator(const QString& text);
    void deleteIndicator(const QString& text);

signals:
    void suffixChanged();
    void indicatorsChanged();

private:
    QString m_databasePath;
    TargetDatabase* m_database = nullptr;
    QString m_suffix;
    QStringList m_indicators;
};
