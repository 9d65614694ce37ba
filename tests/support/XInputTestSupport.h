#pragma once

// Real input and output of the window system for the tests of controls under an
// X server: the pointer moved and clicked by xdotool, the screen read by
// ImageMagick's import, the clipboard read by xclip as another program does.
// The event loop keeps running while those programs do, so that our window can
// answer them (the clipboard owner is our process).

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QtDebug>

namespace XInput {

constexpr int ToolTimeoutMs = 20000;

// The object of that name below root: its children and, for items, its child
// items (pop-ups are children, their content child items). A child item that is
// also a child was searched with the children: searching it again would double
// the work at every level of the tree.
inline QObject* findNamed(QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QObject* child : root->children()) {
        if (QObject* found = findNamed(child, name))
            return found;
    }
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() == root)
                continue;
            if (QObject* found = findNamed(child, name))
                return found;
        }
    }
    return nullptr;
}

// Loads a QML file whose root is a window and waits until the window is shown
// and active: the window, or null with a warning.
inline QQuickWindow* showWindow(QQmlApplicationEngine& engine, const QString& file)
{
    const qsizetype loaded = engine.rootObjects().size();
    engine.load(QUrl::fromLocalFile(file));
    auto* window = engine.rootObjects().size() == loaded + 1
                       ? qobject_cast<QQuickWindow*>(engine.rootObjects().constLast())
                       : nullptr;
    if (!window || !QTest::qWaitForWindowExposed(window, 30000)) {
        qWarning() << file << "shows no window";
        return nullptr;
    }
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning() << file << "did not become active";
        return nullptr;
    }
    return window;
}

// The item of that name in the window's content (a warning when there is none).
inline QQuickItem* itemNamed(QQuickWindow* window, const QString& name)
{
    auto* found = qobject_cast<QQuickItem*>(findNamed(window->contentItem(), name));
    if (!found)
        qWarning() << "no item" << name;
    return found;
}

// Whether a colour read from the screen is the expected one, per channel within
// the tolerance (blended edges, rounding).
inline bool colourNear(const QColor& actual, const char* expected, int tolerance = 3)
{
    const QColor wanted(QString::fromLatin1(expected));
    return actual.isValid() && qAbs(actual.red() - wanted.red()) <= tolerance &&
           qAbs(actual.green() - wanted.green()) <= tolerance && qAbs(actual.blue() - wanted.blue()) <= tolerance;
}

// Runs the tool to its end with the event loop running; its standard output, or
// a null array when it failed (its standard error is logged).
inline QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, ToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        qWarning().noquote() << program << arguments << "did not finish";
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << "failed:" << process.readAllStandardError();
        return {};
    }
    const QByteArray output = process.readAllStandardOutput();
    return output.isNull() ? QByteArray("") : output;
}

inline bool movePointer(QPoint at)
{
    return !runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())})
                .isNull();
}

// Button 1 left, 2 middle, 3 right.
inline bool click(int button)
{
    return !runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)}).isNull();
}

inline bool pressKey(const QString& key)
{
    return !runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key}).isNull();
}

inline QPoint global(QQuickItem* item, QPointF local)
{
    return item->mapToGlobal(local).toPoint();
}

inline QPoint globalCentre(QQuickItem* item)
{
    return global(item, QPointF(item->width() / 2, item->height() / 2));
}

// Moves there and, once the window had time to see the pointer arrive (motions
// queued together are merged into the last one), clicks.
inline bool clickAt(QPoint at, int button)
{
    if (!movePointer(at))
        return false;
    QTest::qWait(150);
    return click(button);
}

// The whole screen as the X server shows it.
inline QImage screen()
{
    const QByteArray png =
        runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    return png.isEmpty() ? QImage() : QImage::fromData(png, "PNG");
}

inline QColor screenPixel(QQuickItem* item, QPointF local)
{
    const QImage image = screen();
    const QPoint at = global(item, local);
    if (image.isNull() || !image.rect().contains(at))
        return {};
    return image.pixelColor(at);
}

// What another program reads from the clipboard, or from the primary
// selection that a drag over a text sets (what a middle click pastes).
inline QString clipboardFromXclip(const QString& selection = QStringLiteral("clipboard"))
{
    const QByteArray text =
        runTool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), selection});
    return text.isNull() ? QStringLiteral("<xclip failed>") : QString::fromUtf8(text);
}

// A copy through the copy menu of a read-only text: the clipboard set to
// "before", the text's selection set (start equal to end: none), a right click
// at `at`, a click on the menu's Copy entry (objectName "readOnlyCopyAction"),
// until the menu has let go of the selection; then the selection is cleared.
// Gives the text's selection while the menu was open and what xclip read. ok is
// false, with a warning, when a step failed.
struct MenuCopy
{
    bool ok = false;
    QString selectedWhileOpen;
    QString clipboard;
};

inline MenuCopy copyThroughMenu(QQuickItem* text, QObject* menu, int selectionStart, int selectionEnd, QPointF at)
{
    MenuCopy result;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QMetaObject::invokeMethod(text, "select", Q_ARG(int, selectionStart), Q_ARG(int, selectionEnd));
    if (!clickAt(global(text, at), 3))
        return result;
    if (!QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, ToolTimeoutMs)) {
        qWarning() << "the copy menu did not open";
        return result;
    }
    result.selectedWhileOpen = text->property("selectedText").toString();
    auto* copy = qobject_cast<QQuickItem*>(findNamed(menu, QStringLiteral("readOnlyCopyAction")));
    if (!copy || !copy->isEnabled()) {
        qWarning() << "the copy menu offers no enabled Copy";
        return result;
    }
    if (!clickAt(globalCentre(copy), 1))
        return result;
    if (!QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, ToolTimeoutMs)) {
        qWarning() << "the copy menu did not close";
        return result;
    }
    result.clipboard = clipboardFromXclip();
    // The menu holds the selection until a turn after it has closed.
    result.ok = QTest::qWaitFor([&] { return !menu->property("keepSelection").toBool(); }, ToolTimeoutMs);
    if (!result.ok)
        qWarning() << "the copy menu kept holding the selection";
    QMetaObject::invokeMethod(text, "deselect");
    return result;
}

} // namespace XInput
