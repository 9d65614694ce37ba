/*
 * Puts text without its display marks on the clipboard and into the system's selection, by two
 * paths that meet in copied(). The Copy key is caught before the target handles it, while a
 * changed selection is rewritten afterwards, from the event loop. An empty result leaves what the
 * target itself does untouched.
 */
#include "shared/interfacetext/SelectionCopy.h"

#include "core/util/DisplayText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

SelectionCopy::SelectionCopy(QObject* parent) : QObject(parent)
{
    // Queued: the text item sets the selection and then goes on with the event
    // that made it; the copy replaces it once that is done.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::selectionChanged, this, &SelectionCopy::replaceShownSelection,
                Qt::QueuedConnection);
}

void SelectionCopy::setTarget(QQuickItem* target)
{
    if (target == m_target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    emit targetChanged();
}

void SelectionCopy::setCopy(const QJSValue& copy)
{
    m_copy = copy;
    emit copyChanged();
}

QString SelectionCopy::selectedText() const
{
    return m_target ? m_target->property("selectedText").toString() : QString();
}

// A callable `copy` decides first, and even its empty string stands. An error, undefined or null
// falls back to the selected text without its isolates.
QString SelectionCopy::copied() const
{
    if (selectedText().isEmpty())
        return QString();
    if (m_copy.isCallable()) {
        const QJSValue result = QJSValue(m_copy).call();
        if (!result.isError() && !result.isUndefined() && !result.isNull())
            return result.toString();
    }
    return DisplayText::withoutIsolates(asSelectionHolds(selectedText()));
}

// For example, "a", U+2029, "b", U+00A0, "c" becomes "a", a line feed, "b c"; without this, the
// comparison in replaceShownSelection() would fail on such texts.
QString SelectionCopy::asSelectionHolds(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

bool SelectionCopy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target || event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return QObject::eventFilter(watched, event);
    const QString text = copied();
    if (text.isEmpty())
        return QObject::eventFilter(watched, event);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
    // Returning true keeps the key from the target, whose own copy would overwrite this text with
    // the marked one.
    event->accept();
    return true;
}

void SelectionCopy::replaceShownSelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!m_target || !clipboard || !clipboard->supportsSelection() || !clipboard->ownsSelection())
        return;
    const QString shown = selectedText();
    // Only what this text put there: another text may keep a selection of its own.
    if (shown.isEmpty() || clipboard->text(QClipboard::Selection) != asSelectionHolds(shown))
        return;
    // Setting the selection signals selectionChanged again. The second run ends because the
    // selection no longer matches the shown text, or already equals the copy.
    const QString text = copied();
    if (!text.isEmpty() && text != clipboard->text(QClipboard::Selection))
        clipboard->setText(text, QClipboard::Selection);
}
