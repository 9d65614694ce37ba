/*
 * Swaps the slot behind a shown file dialog's two ways to make a folder for a wrapper that runs
 * the same slot and then publishes the folders it made. An application-wide event filter calls
 * adjust on Show events; adjust replaces the connections once per dialog, and createFolder does
 * the work whenever the button or the menu action is triggered.
 */
#include "shared/interfacetext/FileDialogFolders.h"

#include "core/process/PrivateFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMetaMethod>

namespace {

constexpr char FoldersAdjustedProperty[] = "quorvexFoldersAdjusted";

// The dialog's own creation of a folder in its current folder, which both the
// button and the list's menu call.
constexpr char CreateSlot[] = "_q_createDirectory()";

// Runs the dialog's own creation and gives what it made the user's modes: the
// rows its model adds meanwhile are the folder it made.
void createFolder(QFileDialog* dialog, QFileSystemModel* model)
{
    // The lambda holds this list by reference, so the connection must be cut before the function
    // returns.
    QStringList made;
    const QMetaObject::Connection added =
        QObject::connect(model, &QAbstractItemModel::rowsInserted, dialog,
                         [model, &made](const QModelIndex& parent, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 made.append(model->filePath(model->index(row, 0, parent)));
                         });
    const int slot = dialog->metaObject()->indexOfSlot(CreateSlot);
    // A direct call returns only after the slot has run, so the loop below reads the rows added
    // during it. The index is valid because adjust has checked for the slot.
    dialog->metaObject()->method(slot).invoke(dialog, Qt::DirectConnection);
    QObject::disconnect(added);
    for (const QString& folder : std::as_const(made)) {
        QString error;
        if (!PrivateFiles::publishMadeFolder(folder, &error))
            qWarning().noquote() << "The folder made in the file dialog keeps its modes:" << error;
    }
}

} // namespace

void FileDialogFolders::adjust(QFileDialog* dialog)
{
    if (!dialog || dialog->property(FoldersAdjustedProperty).toBool())
        return;
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
    auto* action = dialog->findChild<QAction*>(QStringLiteral("qt_new_folder_action"));
    // Checked before the dialog is marked, so one that lacks a part now is tried again at its next
    // Show event.
    if (!model || !button || !action || dialog->metaObject()->indexOfSlot(CreateSlot) < 0)
        return;
    dialog->setProperty(FoldersAdjustedProperty, true);
    // The text that SLOT() would give, a code digit before the signature.
    const QByteArray slot = QByteArray::number(QSLOT_CODE) + CreateSlot;
    const auto create = [dialog, model] { createFolder(dialog, model); };
    // Connects only where Qt's own connection was there to remove, so that a click does not make
    // two folders.
    if (QObject::disconnect(button, SIGNAL(clicked()), dialog, slot.constData()))
        connect(button, &QAbstractButton::clicked, dialog, create);
    if (QObject::disconnect(action, SIGNAL(triggered()), dialog, slot.constData()))
        connect(action, &QAction::triggered, dialog, create);
}

bool FileDialogFolders::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        adjust(qobject_cast<QFileDialog*>(watched));
    return QObject::eventFilter(watched, event);
}

void FileDialogFolders::watch()
{
    qApp->installEventFilter(new FileDialogFolders(qApp)); // the application owns it
}
