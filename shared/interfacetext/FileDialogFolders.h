#pragma once

#include <QObject>

class QFileDialog;

// The folders that the user makes in Qt's widget file dialogs (the "Create New
// Folder" button, the list's "New Folder"): Qt makes them under the process's
// narrowed umask, owner-only; they get the modes of the umask the program was
// started with, as the folders the program makes for the user's exports do.
class FileDialogFolders : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the application's file dialogs.
    static void watch();
    // Gives a shown widget dialog's folder creation the user's modes; a dialog
    // without Qt's own widgets (a native one) is left as it is.
    static void adjust(QFileDialog* dialog);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
