#pragma once

#include <QIdentityProxyModel>
#include <QObject>

class QFileDialog;
class QQmlEngine;

// Qt's own file and folder dialogs show a file's size and time as the windows
// show them, where Qt writes them in the system's words and time zone: sizes in
// binary units with the interface language's decimal separator ("50,00 MiB" in
// German), times to the second in the display time zone, with its name and
// without month names. The widget dialogs get a proxy of their file system
// model; the entries of the lists of Qt Quick's dialogs (QtQuick.Dialogs where
// the desktop gives none) are ours in place of Qt's, through the engine's URL
// interceptor.
class FileDialogValues : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The Qt Quick dialogs of the engine, and every widget file dialog of the
    // application from then on.
    static void apply(QQmlEngine* engine);
    // Gives a widget dialog its shown values, once.
    static void adjust(QFileDialog* dialog);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A file system model's sizes and times as the windows show them; right to
// left, sizes and dates each isolated left to right and types each in its own
// direction ("7-zip archive", never "zip archive-7").
class ShownFileValues : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};
