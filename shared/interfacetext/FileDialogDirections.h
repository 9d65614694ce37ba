#pragma once

#include <QObject>

class QFileDialog;

// Qt's widget file and folder dialogs in a right-to-left window. Paths, sizes
// and dates are written left to right: the window's direction would reorder
// them ("tmp/Downloads/" for "/tmp/Downloads", "(zip.*)" for "(*.zip)"). The
// path, file name and filter fields run left to right; the lists isolate
// sizes, types and dates (ShownFileValues of FileDialogValues).
class FileDialogDirections : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the application's file dialogs when its layout direction is right
    // to left.
    static void applyForLayoutDirection();
    // Gives a shown widget dialog its left-to-right fields and isolated values.
    static void adjust(QFileDialog* dialog);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
