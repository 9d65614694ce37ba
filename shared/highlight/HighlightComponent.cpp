/*
 * Keeps a rule for its parent item's text document and hands it to a Highlighter that exists only
 * once onCompleted has found that document; a parent without a textDocument leaves the component
 * without highlighting.
 */
#include "shared/highlight/HighlightComponent.h"

#include "core/workspace/Highlighter.h"

#include <QQuickTextDocument>
#include <QtQml/qqml.h>

HighlightComponent::HighlightComponent(QObject* parent) : QObject(parent) {}

void HighlightComponent::registerQmlType()
{
    qmlRegisterType<HighlightComponent>("Velmo.HighlightComponent", 1, 0, "HighlightComponent");
}

void HighlightComponent::setText(const QString& text)
{
    // An equal value emits nothing, which ends a QML binding's round trip.
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void HighlightComponent::setRule(const QString& rule)
{
    if (m_rule == rule)
        return;
    m_rule = rule;
    // Null until onCompleted: a rule set earlier is only stored, and onCompleted passes it on.
    if (m_highlighter) {
        m_highlighter->updateRule(m_rule);
        m_highlighter->rehighlight();
    }
    emit ruleChanged();
}

void HighlightComponent::onCompleted()
{
    QObject* item = parent();
    if (!item)
        return;
    auto* document = item->property("textDocument").value<QQuickTextDocument*>();
    if (!document || !document->textDocument())
        return;
    m_highlighter = new Highlighter(document->textDocument());
    m_highlighter->updateRule(m_rule);
    // Text already shown is highlighted too.
    m_highlighter->rehighlight();
}
