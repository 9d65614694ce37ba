#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

// One alert line: display time, type, action, details and image, set once.
class VELMO_LIB_EXPORT Alert : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timeStamp READ timeStamp CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString details READ details CONSTANT)
    Q_PROPERTY(QString action READ action CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)

public:
    Alert(const QString& timeStamp, const QString& type, const QString& action, const QString& details,
          const QString& image, QObject* parent = nullptr)
        : QObject(parent), m_type(type), m_timeStamp(timeStamp), m_action(action), m_details(details), m_image(image)
    {}
    Alert(const QString& timeStamp, const QString& type, const QString& action, const QString& details,
          QObject* parent = nullptr)
        : Alert(timeStamp, type, action, details, QString(), parent)
    {}

    QString type() const { return m_type; }
    QString timeStamp() const { return m_timeStamp; }
    QString action() const { return m_action; }
    QString details() const { return m_details; }
    QString image() const { return m_image; }

private:
    const QString m_type;
    const QString m_timeStamp;
    const QString m_action;
    const QString m_details;
    const QString m_image;
};
