#pragma once

// The clipboard for Qt Quick Test cases, which QML cannot reach: published to
// the cases as a context object (the controls tests name it testHelper).

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QString>

class ClipboardHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clipboardText READ clipboardText WRITE setClipboardText)

public:
    using QObject::QObject;

    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};
