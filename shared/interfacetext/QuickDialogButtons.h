#pragma once

#include <QObject>

// The buttons of Qt Quick's own dialogs (the file and folder dialogs that
// QtQuick.Dialogs lays out itself where the desktop gives none) stand as in
// every dialog of the programs: what leaves (Cancel) first, the action (Open,
// Save) after it at the far end, mirrored right to left with the window,
// whatever order the desktop's platform theme would give. Qt makes such a
// dialog whole, then hands it to its window: each one is arranged as it
// arrives there.
class QuickDialogButtons : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the application's windows for the dialogs that they are given.
    static void apply();
    // Arranges the button boxes of a dialog, or of anything holding one.
    static void arrange(QObject* dialog);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
