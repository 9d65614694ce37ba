#include "shared/interfacetext/FileDialogDirections.h"

#include "shared/interfacetext/FileDialogValues.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>

namespace {

// The file types that Qt's file system model shows, in the context that it
// asks: Debian's Qt catalogues lack them for some of our languages.
[[maybe_unused]] const char* const FileSystemTypeTexts[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "%1 File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
};

constexpr char FileDialogAdjustedProperty[] = "quorvexDirectionsAdjusted";

} // namespace

void FileDialogDirections::adjust(QFileDialog* dialog)
{
    if (!dialog || dialog->layoutDirection() != Qt::RightToLeft ||
        dialog->property(FileDialogAdjustedProperty).toBool())
        return;
    dialog->setProperty(FileDialogAdjustedProperty, true);
    // The folder, the file name and the filter with its patterns.
    for (const char* name : {"lookInCombo", "fileNameEdit", "fileTypeCombo"})
        if (QWidget* field = dialog->findChild<QWidget*>(QLatin1String(name)))
            field->setLayoutDirection(Qt::LeftToRight);
    FileDialogValues::adjust(dialog);
}

bool FileDialogDirections::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        adjust(qobject_cast<QFileDialog*>(watched));
    return QObject::eventFilter(watched, event);
}

void FileDialogDirections::applyForLayoutDirection()
{
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        qApp->installEventFilter(new FileDialogDirections(qApp)); // the application owns it
}
