#include "shared/interfacetext/FileDialogDirections.h"

#include "core/util/DisplayText.h"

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

// The columns of QFileSystemModel.
constexpr int FileSystemSizeColumn = 1;
constexpr int FileSystemTypeColumn = 2;
constexpr int FileSystemDateColumn = 3;

constexpr char FileDialogAdjustedProperty[] = "quorvexDirectionsAdjusted";

} // namespace

QVariant IsolatedFileValues::data(const QModelIndex& index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole || index.column() < FileSystemSizeColumn || index.column() > FileSystemDateColumn)
        return value;
    const QString text = value.toString();
    if (text.isEmpty())
        return value;
    // A type is a name of the system's words ("7-zip archive"), in its own
    // direction: the window's would put its leading digit at its end.
    if (index.column() == FileSystemTypeColumn)
        return DisplayText::firstStrong(text);
    return DisplayText::leftToRight(text);
}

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
    if (!dialog->proxyModel())
        dialog->setProxyModel(new IsolatedFileValues(dialog));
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
