#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

// One banner for the views: title, text and whether it is shown.
class VELMO_LIB_EXPORT Notification : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool exist READ exist WRITE setExist NOTIFY existChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    explicit Notification(QObject* parent = nullptr) : QObject(parent) {}

    bool exist() const { return m_exist; }
    QString text() const { return m_text; }
    QString title() const { return m_title; }
    void setExist(bool exist);
    void setText(const QString& text);
    void setTitle(const QString& title);

public slots:
    void dismiss() { setExist(false); }

signals:
    void existChanged();
    void textChanged();
    void titleChanged();

private:
    QString m_text;
    QString m_title;
    bool m_exist = false;
};
