#include "tests/support/IconButtonTips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int TipWaitMs = 3000;

QString stringProperty(const QObject* object, const char* name)
{
    const QVariant value = object->property(name);
    return value.canConvert<QString>() ? value.toString() : QString();
}

bool hasProperty(const QObject* object, const char* name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Whether the item shows a word: a visible text with a letter in it (a cross
// or an arrow drawn as a character is a face, no caption).
bool showsCaption(const QQuickItem* item)
{
    if (!item->isVisible())
        return false;
    if (item->inherits("QQuickText") && hasLetter(stringProperty(item, "text")))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), showsCaption);
}

bool isIconButton(const QQuickItem* item)
{
    // The icon buttons of both programs, the chrome button with its icon or
    // symbol, and Qt Quick Controls buttons whose face is their own content;
    // tabs, check boxes, radio buttons, switches, delegates and menu items
    // carry labels.
    bool button = false;
    if (hasProperty(item, "visualImageSource"))
        button = !stringProperty(item, "visualImageSource").isEmpty();
    else if (hasProperty(item, "iconSource") && hasProperty(item, "symbol"))
        button = !stringProperty(item, "iconSource").isEmpty() || !stringProperty(item, "symbol").isEmpty();
    else if (item->inherits("QQuickAbstractButton")) {
        button = !hasLetter(stringProperty(item, "text"));
        for (const char* labelled : {"QQuickTabButton", "QQuickCheckBox", "QQuickRadioButton", "QQuickSwitch",
                                     "QQuickItemDelegate", "QQuickMenuItem"})
            button = button && !item->inherits(labelled);
    }
    return button && !showsCaption(item);
}

// Whether a person sees the item: shown, not transparent, its centre inside
// the window and inside every item above it that clips.
bool seen(QQuickItem* item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0 || !item->window())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(0, 0), QSizeF(item->window()->size())).contains(centre))
        return false;
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0)
            return false;
        if (up != item && up->clip() && !up->contains(up->mapFromScene(centre)))
            return false;
    }
    return true;
}

void collect(QQuickItem* item, QList<QQuickItem*>* found)
{
    if (!item->isVisible())
        return;
    if (isIconButton(item)) {
        if (seen(item))
            found->append(item);
        // A button's own children are its face, no further buttons.
        return;
    }
    for (QQuickItem* child : item->childItems())
        collect(child, found);
}

// The tool tip of the button: a tip among its own objects, or one near it
// whose anchor it is.
QObject* toolTipOf(QQuickItem* button)
{
    const auto anchoredHere = [button](QObject* object) {
        if (!object->inherits("QQuickToolTip"))
            return false;
        const QVariant anchor = object->property("anchorItem");
        return anchor.isValid() ? anchor.value<QQuickItem*>() == button : object->parent() == button;
    };
    QObject* around = button;
    for (int level = 0; around && level < 4; ++level, around = around->parent())
        for (QObject* child : around->children())
            if (anchoredHere(child))
                return child;
    return nullptr;
}

QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// What is wrong with the open tip, or nothing.
QString shownFault(QQuickWindow* window, QObject* tip)
{
    const QString text = stringProperty(tip, "text");
    if (text.trimmed().isEmpty())
        return QStringLiteral("opened with an empty text");
    auto* content = qvariant_cast<QQuickItem*>(tip->property("contentItem"));
    if (!content || stringProperty(content, "text") != text)
        return QStringLiteral("opened without its text \"%1\"").arg(text);
    if (!qvariant_cast<QQuickItem*>(tip->property("background")))
        return QStringLiteral("opened without its plate");
    if (!content->isVisible() || content->width() <= 0 || content->height() <= 0)
        return QStringLiteral("opened with its text \"%1\" not drawn").arg(text);
    const QRectF drawn = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
    if (!QRectF(QPointF(0, 0), QSizeF(window->size())).adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn))
        return QStringLiteral("opened outside the window");
    return QString();
}

// The pointer moved to the point, told to the window as Qt Quick Test's own
// moves are: the window system's cursor stays where it was, so that the test
// cases after the check find it as they left it.
void movePointer(QQuickWindow* window, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, window->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
}

// The pointer moved to the resting point: whether the tip closed.
bool leave(QQuickWindow* window, const QPointer<QObject>& tip, QPoint restingPoint)
{
    movePointer(window, restingPoint);
    return QTest::qWaitFor([&tip] { return !tip || !tip->property("visible").toBool(); }, TipWaitMs);
}

// Hovered from the resting point: what is wrong with the tip, nothing when it
// showed, and nothing either when the button went meanwhile.
QString hoverFault(QQuickWindow* window, const QPointer<QQuickItem>& button, const QPointer<QObject>& tip,
                   QPoint restingPoint)
{
    if (!leave(window, tip, restingPoint))
        return QStringLiteral("stayed open with the pointer away");
    if (!button || !tip)
        return QString();
    movePointer(window, centreOf(button));
    if (!QTest::qWaitFor([&tip] { return !tip || tip->property("opened").toBool(); }, TipWaitMs))
        return QStringLiteral("did not open within %1 ms of the pointer entering").arg(TipWaitMs);
    return tip ? shownFault(window, tip) : QString();
}

// Hovered, then hovered again once the engine collected its garbage: what the
// tip made at its first showing must still be there.
QString buttonFault(QQuickWindow* window, const QPointer<QQuickItem>& button, QQmlEngine* engine, QPoint restingPoint)
{
    const QPointer<QObject> tip = toolTipOf(button);
    if (!tip)
        return QStringLiteral("no tool tip");
    const QVariant delay = tip->property("delay");
    tip->setProperty("delay", 0);
    QString fault = hoverFault(window, button, tip, restingPoint);
    if (fault.isEmpty() && engine) {
        if (!leave(window, tip, restingPoint))
            fault = QStringLiteral("stayed open with the pointer away");
        engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (fault.isEmpty()) {
            fault = hoverFault(window, button, tip, restingPoint);
            if (!fault.isEmpty())
                fault += QStringLiteral(" when hovered again");
        }
    }
    if (!leave(window, tip, restingPoint) && fault.isEmpty())
        fault = QStringLiteral("stayed open with the pointer away");
    if (tip)
        tip->setProperty("delay", delay);
    return fault;
}

} // namespace

namespace IconButtonTips {

QList<QQuickItem*> shownIconButtons(QQuickItem* root)
{
    QList<QQuickItem*> found;
    if (root)
        collect(root, &found);
    return found;
}

QString describe(QQuickItem* button)
{
    QString name = button->objectName();
    if (name.isEmpty()) {
        QString face = stringProperty(button, "visualImageSource");
        if (face.isEmpty())
            face = stringProperty(button, "iconSource");
        if (face.isEmpty())
            face = stringProperty(button, "symbol");
        name = QStringLiteral("%1 %2").arg(QString::fromLatin1(button->metaObject()->className()),
                                           QUrl(face).fileName().isEmpty() ? face : QUrl(face).fileName());
    }
    QStringList around;
    for (QQuickItem* up = button->parentItem(); up && around.size() < 3; up = up->parentItem())
        if (!up->objectName().isEmpty())
            around.prepend(up->objectName());
    return around.isEmpty() ? name : QStringLiteral("%1 (in %2)").arg(name, around.join(QLatin1Char('/')));
}

QStringList faults(QQuickWindow* window, const Check& check, QStringList* checked)
{
    QStringList found;
    if (!window)
        return {QStringLiteral("no window")};
    QQuickItem* root = check.root ? check.root : window->contentItem();
    const QPoint restingPoint = check.restingPoint;
    QQmlEngine* engine = qmlEngine(root);
    if (!engine && !root->childItems().isEmpty())
        engine = qmlEngine(root->childItems().constFirst());
    // Hovering one can remake others (a view's delegates): those are left out.
    QList<QPointer<QQuickItem>> buttons;
    for (QQuickItem* button : shownIconButtons(root))
        buttons.append(button);
    for (const QPointer<QQuickItem>& button : buttons) {
        if (!button || check.exempt.contains(button->objectName()))
            continue;
        const QString name = describe(button);
        if (checked)
            checked->append(name);
        const QString state = button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
        const QString fault = buttonFault(window, button, engine, restingPoint);
        if (!fault.isEmpty())
            found.append(QStringLiteral("%1, %2: %3").arg(name, state, fault));
    }
    return found;
}

QStringList IconButtonTipsProbe::faults(QQuickItem* root, const QStringList& exempt, QPoint restingPoint)
{
    m_checked.clear();
    if (!root)
        return {QStringLiteral("no item")};
    Check check;
    check.root = root;
    check.exempt = exempt;
    check.restingPoint = restingPoint;
    return IconButtonTips::faults(root->window(), check, &m_checked);
}

} // namespace IconButtonTips
