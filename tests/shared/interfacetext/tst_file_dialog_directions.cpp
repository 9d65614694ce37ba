// Qt's widget file dialogs right to left: the path, file name and filter fields
// run left to right and their combo boxes write their texts so, the lists show
// sizes and dates isolated and types in their own direction ("7-zip archive",
// never "zip archive-7"), and what the dialog returns is the plain path. In
// either direction the widget and the Qt Quick dialogs show sizes and times as
// the windows do (binary units in the language's numbers, the display time
// zone, no month names). A message box puts what leaves first and its action
// after it, as every dialog of the programs does.

#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"
#include "shared/interfacetext/DisplayValues.h"
#include "shared/interfacetext/FileDialogDirections.h"
#include "shared/interfacetext/FileDialogValues.h"
#include "shared/interfacetext/QuickDialogButtons.h"
#include "shared/interfacetext/WidgetDialogStyle.h"
#include "tests/support/DrawnText.h"

#include <QApplication>
#include <QComboBox>
#include <QCommonStyle>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTreeView>

#include <utility>

namespace {

// A base style that keeps the painter's direction of the last combo box label.
class LabelDirectionProbe : public QCommonStyle
{
public:
    mutable Qt::LayoutDirection seen = Qt::LayoutDirectionAuto;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ComboBoxLabel)
            seen = painter->layoutDirection();
        QCommonStyle::drawControl(element, option, painter, widget);
    }
};

// Fusion, keeping the direction of the painter and of the layout of each item
// of a combo box's open list that it writes.
class ItemDirectionProbe : public QProxyStyle
{
public:
    ItemDirectionProbe() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    mutable QHash<QString, std::pair<Qt::LayoutDirection, Qt::LayoutDirection>> items;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
                items.insert(item->text, {painter->layoutDirection(), item->direction});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

class TestFileDialogDirections : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    static inline const QString SevenZipName = QStringLiteral("A-20261229-165741097UTC.7z");

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("E-20261229-165741097UTC.zip")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(2048, 'z')) == 2048);
        // A type whose name begins with a digit (the system's "7-zip archive").
        QFile archive(m_folder.filePath(SevenZipName));
        QVERIFY(archive.open(QIODevice::WriteOnly));
        QVERIFY(archive.write(QByteArray::fromHex("377abcaf271c0004") + QByteArray(24, '\0')) == 32);
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("Downloads")));
        // Beyond what 32 bits count (sparse: nothing is written).
        QFile big(m_folder.filePath(QStringLiteral("big.img")));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(3) << 30));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        FileDialogDirections::applyForLayoutDirection();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        FileDialogValues::apply(nullptr);
        DisplayValues::registerQmlType();
        // German numbers and a zone without summer time, 5 h 30 ahead of UTC.
        DisplayText::setNumberLocale(QLocale(QLocale::German));
        TimeStamp::SetDisplayTimeZone(QStringLiteral("Asia/Kolkata"));
    }

    void cleanupTestCase() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // A window of the engine with a Qt Quick file dialog of the properties,
    // opened; null when the window did not show or hold it.
    static QObject* openPicker(QQmlApplicationEngine& engine, const QString& window, const QString& dialog)
    {
        engine.loadData(QStringLiteral("import QtQuick\nimport QtQuick.Dialogs\n"
                                       "Window { width: 900; height: 700; visible: true; %1\n"
                                       "  FileDialog { objectName: \"picker\"; %2 } }")
                            .arg(window, dialog)
                            .toUtf8());
        auto* shown = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (!shown || !QTest::qWaitForWindowExposed(shown))
            return nullptr;
        QObject* picker = shown->findChild<QObject*>(QStringLiteral("picker"));
        return picker && QMetaObject::invokeMethod(picker, "open") ? picker : nullptr;
    }

    // The zip file's time as the windows show it.
    QString shownTime() const
    {
        const QDateTime modified = QFileInfo(m_folder.filePath(QStringLiteral("E-20261229-165741097UTC.zip")))
                                       .lastModified()
                                       .toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Kolkata")));
        return modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" Asia/Kolkata");
    }

    // The painter takes the application's direction; a combo box's label is
    // written in the box's own.
    void comboLabelsRunInTheirBoxDirection_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("left-to-right box") << int(Qt::LeftToRight);
        QTest::newRow("right-to-left box") << int(Qt::RightToLeft);
    }

    void comboLabelsRunInTheirBoxDirection()
    {
        QFETCH(int, box);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        auto* probe = new LabelDirectionProbe;
        WidgetDialogStyle style(probe); // owns the probe
        QImage image(200, 30, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setLayoutDirection(Qt::RightToLeft);
        QStyleOptionComboBox option;
        option.rect = image.rect();
        option.direction = Qt::LayoutDirection(box);
        option.currentText = QStringLiteral("/tmp/Downloads");
        style.drawControl(QStyle::CE_ComboBoxLabel, &option, &painter);
        QCOMPARE(probe->seen, Qt::LayoutDirection(box));
        QCOMPARE(painter.layoutDirection(), Qt::RightToLeft);
    }

    // The file type list reads alike closed and open: the items of its open
    // list are written left to right, as its label is ("(*.zip)", never
    // "(zip.*)").
    void typeListReadsAlikeOpenAndClosed()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        auto* probe = new ItemDirectionProbe;
        QApplication::setStyle(new WidgetDialogStyle(probe)); // the application owns it, the style the probe
        const QString filter = QStringLiteral("Case archive (*.zip)");
        QFileDialog dialog(nullptr, QStringLiteral("Import"), m_folder.path(), filter + QStringLiteral(";;Any (*)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QCOMPARE(types->layoutDirection(), Qt::LeftToRight);
        types->showPopup();
        QTRY_VERIFY(probe->items.contains(filter));
        QCOMPARE(probe->items.value(filter).first, Qt::LeftToRight);
        QCOMPARE(probe->items.value(filter).second, Qt::LeftToRight);
        types->hidePopup();
        QCOMPARE(dialog.selectedNameFilter(), filter);
        dialog.close();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void valuesRunLeftToRight_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("right to left") << int(Qt::RightToLeft);
        QTest::newRow("left to right") << int(Qt::LeftToRight);
    }

    void valuesRunLeftToRight()
    {
        QFETCH(int, direction);
        const bool mirrored = direction == Qt::RightToLeft;
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        QFileDialog dialog(nullptr, QStringLiteral("Download"), m_folder.path(),
                           QStringLiteral("Packages (*.zip *.7z)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        for (const char* name : {"lookInCombo", "fileNameEdit", "fileTypeCombo"}) {
            auto* field = dialog.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(field, name);
            QCOMPARE(field->layoutDirection(), Qt::LeftToRight);
        }

        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        const QString name = QStringLiteral("E-20261229-165741097UTC.zip");
        QModelIndex row;
        QTRY_VERIFY([&] {
            QAbstractItemModel* model = view->model();
            const QModelIndex root = view->rootIndex();
            for (int i = 0; i < model->rowCount(root); ++i)
                if (model->index(i, 0, root).data().toString() == name) {
                    row = model->index(i, 0, root);
                    return !model->index(i, 3, root).data().toString().isEmpty();
                }
            return false;
        }());
        const auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files);
        // Qt's own words were "2.00 KiB" and a month's name in the system's zone.
        const QList<std::pair<int, QString>> values{{1, QStringLiteral("2,00 KiB")}, {3, shownTime()}};
        for (const auto& [column, plain] : values) {
            const QString shown = row.siblingAtColumn(column).data().toString();
            QCOMPARE(shown, mirrored ? QChar(0x2066) + plain + QChar(0x2069) : plain);
        }
        // A type is a name in its own direction: right to left, the system's
        // "7-zip archive" reads so, not "zip archive-7".
        QModelIndex archive;
        QTRY_VERIFY([&] {
            const QModelIndex root = view->rootIndex();
            for (int i = 0; i < view->model()->rowCount(root); ++i)
                if (view->model()->index(i, 0, root).data().toString() == SevenZipName)
                    archive = view->model()->index(i, 2, root);
            return archive.isValid();
        }());
        const QString type = files->index(m_folder.filePath(SevenZipName)).siblingAtColumn(2).data().toString();
        QVERIFY2(type.at(0).isDigit(), qPrintable(type));
        const QString shownType = archive.data().toString();
        QCOMPARE(shownType, mirrored ? QChar(0x2068) + type + QChar(0x2069) : type);
        if (mirrored) {
            const QChar rightToLeftMark(0x200F);
            QVERIFY2(DrawnText::leftToRight(rightToLeftMark + shownType).contains(type), qPrintable(shownType));
            QVERIFY2(!DrawnText::leftToRight(rightToLeftMark + type).contains(type),
                     "the type without its isolate read in its order: the case shows nothing");
        }
        // Names are shown and returned as they are.
        QCOMPARE(row.data().toString(), name);
        view->setCurrentIndex(row);
        view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTRY_COMPARE(dialog.selectedFiles(), QStringList{m_folder.filePath(name)});
        dialog.close();
    }

    // Last: it sets the programs' style on the application. Whatever the
    // platform theme's order (Windows' puts Retry left of Close), Close comes
    // first: right to left, at the right.
    void messageBoxesPutWhatLeavesFirst_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("leave");
        for (const auto& [name, direction] :
             {std::pair{"left to right", Qt::LeftToRight}, std::pair{"right to left", Qt::RightToLeft}}) {
            QTest::addRow("Retry, Close, %s", name)
                << int(direction) << int(QMessageBox::Retry) << int(QMessageBox::Close);
            QTest::addRow("Save, Cancel, %s", name)
                << int(direction) << int(QMessageBox::Save) << int(QMessageBox::Cancel);
            QTest::addRow("Yes, No, %s", name) << int(direction) << int(QMessageBox::Yes) << int(QMessageBox::No);
        }
    }

    void messageBoxesPutWhatLeavesFirst()
    {
        QFETCH(int, direction);
        QFETCH(int, action);
        QFETCH(int, leave);
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        WidgetDialogStyle::apply();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Unable to start acquisition"),
                        QStringLiteral("Quorvex services are unavailable."),
                        QMessageBox::StandardButton(action) | QMessageBox::StandardButton(leave));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto centre = [&box](int button) {
            const QAbstractButton* shown = box.button(QMessageBox::StandardButton(button));
            return shown ? shown->mapTo(&box, shown->rect().center()).x() : -1;
        };
        QVERIFY(centre(action) >= 0 && centre(leave) >= 0);
        QVERIFY2(direction == Qt::RightToLeft ? centre(leave) > centre(action) : centre(leave) < centre(action),
                 qPrintable(QStringLiteral("leave at %1, action at %2").arg(centre(leave)).arg(centre(action))));
    }

    // Qt measures a label in a fallback font (Arabic in a Latin font) by that
    // font's shorter line: the file dialog's Arabic Cancel ("أل&غِ") stood on
    // a shorter button than a Latin one, its marks on the frame.
    void buttonsAsTallForEveryScript()
    {
        WidgetDialogStyle::apply();
        const QPushButton latin(QStringLiteral("&Cancel"));
        const QPushButton arabic(QString::fromUtf8("\u0623\u0644&\u063A\u0650"));
        QVERIFY2(
            arabic.sizeHint().height() >= latin.sizeHint().height(),
            qPrintable(
                QStringLiteral("Arabic %1, Latin %2").arg(arabic.sizeHint().height()).arg(latin.sizeHint().height())));
    }

    // The list of Qt Quick's own file dialog (where the desktop gives none)
    // shows a file's size and time as the windows do, also a size that Qt
    // hands over cut to 32 bits; a folder has no size.
    void quickFileDialogShowsValuesAsTheWindows()
    {
        QQmlApplicationEngine engine;
        FileDialogValues::apply(&engine);
        QObject* picker =
            openPicker(engine, QString(),
                       QStringLiteral("currentFolder: \"%1\"").arg(QUrl::fromLocalFile(m_folder.path()).toString()));
        QVERIFY(picker);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        // The dialog's list entries, through the item tree from the window's root.
        const auto entry = [window](const QString& name) -> QQuickItem* {
            QQuickItem* root = window->contentItem();
            while (root->parentItem())
                root = root->parentItem();
            QList<QQuickItem*> pending{root};
            while (!pending.isEmpty()) {
                QQuickItem* next = pending.takeFirst();
                if (next->inherits("QQuickFileDialogDelegate") && next->property("fileName").toString() == name)
                    return next;
                pending.append(next->childItems());
            }
            return nullptr;
        };
        const auto label = [](QQuickItem* delegate, const char* name) {
            QList<QQuickItem*> pending{delegate};
            while (!pending.isEmpty()) {
                QQuickItem* next = pending.takeFirst();
                if (next->objectName() == QLatin1String(name))
                    return next->property("text").toString();
                pending.append(next->childItems());
            }
            return QStringLiteral("<no %1>").arg(QLatin1String(name));
        };
        QQuickItem* zip = nullptr;
        QTRY_VERIFY((zip = entry(QStringLiteral("E-20261229-165741097UTC.zip"))));
        QCOMPARE(label(zip, "fileDialogEntrySize"), QChar(0x2068) + QStringLiteral("2,00 KiB") + QChar(0x2069));
        QCOMPARE(label(zip, "fileDialogEntryTime"), QChar(0x2066) + shownTime() + QChar(0x2069));
        QQuickItem* big = nullptr;
        QTRY_VERIFY((big = entry(QStringLiteral("big.img"))));
        QCOMPARE(label(big, "fileDialogEntrySize"), QChar(0x2068) + QStringLiteral("3,00 GiB") + QChar(0x2069));
        QQuickItem* folder = nullptr;
        QTRY_VERIFY((folder = entry(QStringLiteral("Downloads"))));
        QCOMPARE(label(folder, "fileDialogEntrySize"), QString());
        QMetaObject::invokeMethod(picker, "reject");
    }

    // Qt Quick's own file dialogs (where the desktop gives none) take the
    // platform theme's order, Open left of Cancel here: Cancel comes first,
    // at the right in a mirrored window.
    void quickFileDialogsPutCancelFirst_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QString>("mode");
        for (const bool mirrored : {false, true})
            for (const char* mode : {"OpenFile", "OpenFiles", "SaveFile"})
                QTest::addRow("%s, %s", mode, mirrored ? "right to left" : "left to right")
                    << mirrored << QString::fromLatin1(mode);
    }

    void quickFileDialogsPutCancelFirst()
    {
        QFETCH(bool, mirrored);
        QFETCH(QString, mode);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        static const bool applied = [] {
            QuickDialogButtons::apply();
            return true;
        }();
        QVERIFY(applied);
        QQmlApplicationEngine engine;
        QObject* picker =
            openPicker(engine,
                       QStringLiteral("LayoutMirroring.enabled: %1; LayoutMirroring.childrenInherit: true")
                           .arg(mirrored ? QStringLiteral("true") : QStringLiteral("false")),
                       QStringLiteral("fileMode: FileDialog.%1").arg(mode));
        QVERIFY(picker);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QTRY_VERIFY(picker->property("visible").toBool());
        QQuickItem* leave = nullptr;
        QQuickItem* action = nullptr;
        for (QObject* box : window->findChildren<QObject*>())
            if (box->inherits("QQuickDialogButtonBox"))
                for (QQuickItem* button : box->findChildren<QQuickItem*>())
                    if (button->inherits("QQuickAbstractButton") && button->isVisible())
                        (button->property("text").toString() == QLatin1String("Cancel") ? leave : action) = button;
        QVERIFY(leave && action);
        const auto centre = [](QQuickItem* button) { return button->mapToScene(button->boundingRect().center()).x(); };
        QTRY_VERIFY2(mirrored ? centre(leave) > centre(action) : centre(leave) < centre(action),
                     qPrintable(QStringLiteral("%1 at %2, Cancel at %3")
                                    .arg(action->property("text").toString())
                                    .arg(centre(action))
                                    .arg(centre(leave))));
        QMetaObject::invokeMethod(picker, "reject");
    }
};

QTEST_MAIN(TestFileDialogDirections)
#include "tst_file_dialog_directions.moc"
