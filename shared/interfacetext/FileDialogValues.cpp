/*
 * Changes the sizes and times in file dialogs by two routes that apply sets up. For Qt Quick, the
 * engine's URL interceptor answers requests for two of Qt's delegate files with other files; for
 * widgets, an application-wide event filter puts a ShownFileValues proxy over the dialog's file
 * system model. The proxy changes displayed text only: other roles and the name column pass
 * through.
 */
#include "shared/interfacetext/FileDialogValues.h"

#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

namespace {

// The columns of QFileSystemModel.
constexpr int FileSystemSizeColumn = 1;
constexpr int FileSystemTypeColumn = 2;
constexpr int FileSystemDateColumn = 3;

constexpr char FileDialogValuesProperty[] = "quorvexFileValuesShown";

// The list entries of Qt Quick's file and folder dialogs, by the files that
// QtQuick.Dialogs.quickimpl loads them from, and ours in their place.
class FileDialogEntries : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& path, DataType type) override
    {
        if (type != QmlFile)
            return path;
        static const QString folder = QStringLiteral("/QtQuick/Dialogs/quickimpl/qml/");
        // Only the end of the path is compared, so it matches wherever the QML modules lie, in the
        // file system or in resources.
        const QString text = path.path();
        if (text.endsWith(folder + QStringLiteral("FileDialogDelegateLabel.qml")))
            return QUrl(QStringLiteral("qrc:/quorvex-interfacetext/qml/FileDialogEntry.qml"));
        if (text.endsWith(folder + QStringLiteral("FolderDialogDelegateLabel.qml")))
            return QUrl(QStringLiteral("qrc:/quorvex-interfacetext/qml/FolderDialogEntry.qml"));
        return path;
    }
};

} // namespace

QVariant ShownFileValues::data(const QModelIndex& index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole || index.column() < FileSystemSizeColumn || index.column() > FileSystemDateColumn)
        return value;
    const bool mirrored = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // The file system model knows only its own indexes, so size and lastModified need the mapped
    // one.
    const QModelIndex source = mapToSource(index);
    QString text = value.toString();
    // A cell that the model leaves empty stays empty instead of gaining a size; 1536 bytes give
    // "1.50 KiB" in English.
    if (files && source.isValid() && index.column() == FileSystemSizeColumn && !text.isEmpty())
        text = DisplayText::binarySize(files->size(source), 2);
    else if (files && source.isValid() && index.column() == FileSystemDateColumn && !text.isEmpty())
        text = TimeStamp::ForWindow(files->lastModified(source), TimeStamp::MomentForm::Seconds);
    if (!mirrored || text.isEmpty())
        return text;
    // A type is a name of the system's words ("7-zip archive"), in its own
    // direction: the window's would put its leading digit at its end.
    if (index.column() == FileSystemTypeColumn)
        return DisplayText::firstStrong(text);
    return DisplayText::leftToRight(text);
}

void FileDialogValues::adjust(QFileDialog* dialog)
{
    // FileDialogDirections::adjust calls this too, so the property keeps a second call from
    // repeating the work. The filter passes null for an object that is no file dialog.
    if (!dialog || dialog->property(FileDialogValuesProperty).toBool())
        return;
    dialog->setProperty(FileDialogValuesProperty, true);
    // A proxy already set on the dialog is kept; the new one has the dialog as its parent and is
    // deleted with it.
    if (!dialog->proxyModel())
        dialog->setProxyModel(new ShownFileValues(dialog));
}

bool FileDialogValues::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        adjust(qobject_cast<QFileDialog*>(watched));
    return QObject::eventFilter(watched, event);
}

void FileDialogValues::apply(QQmlEngine* engine)
{
    static FileDialogEntries entries; // outlives every engine
    if (engine)
        engine->addUrlInterceptor(&entries);
    // Runs at the first call only, so further engines add no second filter. The application must
    // exist by then, since the result is kept and not tried again.
    static const bool watching = [] {
        if (qApp)
            qApp->installEventFilter(new FileDialogValues(qApp)); // the application owns it
        return qApp != nullptr;
    }();
    Q_UNUSED(watching);
}
