#pragma once

#include "velmo_lib_export.h"

#include "core/records/Enums.h"

#include <QObject>
#include <QString>

// One occurrence of an indicator in a text of a page: where, of which
// content type, and the text around it.
class VELMO_LIB_EXPORT Hit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString hit READ hit CONSTANT)
    Q_PROPERTY(int start READ start CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString surrounding READ surrounding CONSTANT)

public:
    Hit(Enums::ContentTypes type, const QString& hit, const QString& surrounding, qint64 start, QObject* parent);

    QString hit() const { return m_hit; }
    int start() const { return int(m_start); }
    // The content type's name, translated; "Unknown" for any other value.
    QString type() const;
    QString surrounding() const { return m_surrounding; }
    Enums::ContentTypes contentType() const { return m_type; }

private:
    Enums::ContentTypes m_type;
    qint64 m_start;
    QString m_hit;
    QString m_surrounding;
};
