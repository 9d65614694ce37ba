#include "shared/uiaudit/UiActionAudit.h"

#include "core/sealing/ActionAudit.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool isCommandKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The deepest item under the position, starting at the window's content item.
QQuickItem* itemUnder(QQuickItem* root, QPointF position)
{
    QQuickItem* item = root;
    for (int depth = 0; item && depth < UiActionAudit::MaximumItemDepth; ++depth) {
        QQuickItem* child = item->childAt(position.x(), position.y());
        if (!child)
            break;
        position = item->mapToItem(child, position);
        item = child;
    }
    return item;
}

} // namespace

UiActionAudit::UiActionAudit(ContextProvider provider, QObject* parent)
    : QObject(parent), m_provider(std::move(provider))
{}

UiActionAudit::~UiActionAudit() = default;

bool UiActionAudit::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window)
        return false;

    QJsonObject fields;
    QQuickItem* control = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        fields.insert(QStringLiteral("action"), event->type() == QEvent::MouseButtonPress
                                                    ? QStringLiteral("mouse_press")
                                                    : QStringLiteral("double_click"));
        fields.insert(QStringLiteral("button"), int(mouse->button()));
        fields.insert(QStringLiteral("x"), mouse->position().x());
        fields.insert(QStringLiteral("y"), mouse->position().y());
        if (QQuickItem* content = window->contentItem())
            control = itemUnder(content, mouse->position());
        break;
    }
    case QEvent::KeyRelease: {
        // The X server stamps the release and press of a key repeat with one
        // time; Qt may miss the pair under load and report both as real.
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!key->isAutoRepeat() && isCommandKey(key->key())) {
            m_releasedKey = key->key();
            m_releasedAt = key->timestamp();
        }
        return false;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->isAutoRepeat() || !isCommandKey(key->key()))
            return false;
        if (key->key() == m_releasedKey && key->timestamp() != 0 && key->timestamp() == m_releasedAt)
            return false;
        fields.insert(QStringLiteral("action"), QStringLiteral("command_key"));
        fields.insert(QStringLiteral("key"), key->key());
        control = window->activeFocusItem();
        break;
    }
    case QEvent::Close:
        fields.insert(QStringLiteral("action"), QStringLiteral("window_close"));
        break;
    default:
        return false;
    }

    if (control) {
        fields.insert(QStringLiteral("controlType"), QString::fromLatin1(control->metaObject()->className()));
        const QQmlContext* context = qmlContext(control);
        const QString component = context ? QFileInfo(context->baseUrl().path()).fileName() : QString();
        if (!component.isEmpty())
            fields.insert(QStringLiteral("component"), component);
    }

    QJsonObject record = m_provider ? m_provider() : QJsonObject();
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        record.insert(it.key(), it.value());
    record.insert(QStringLiteral("origin"), QStringLiteral("user_input"));
    ActionAudit::write(QStringLiteral("ui_action"), record);
    return false;
}
