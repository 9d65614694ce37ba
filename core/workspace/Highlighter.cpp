#include "core/workspace/Highlighter.h"

#include <QTextDocument>

Highlighter::Highlighter(QTextDocument* parent) : QSyntaxHighlighter(parent) {}

void Highlighter::updateRule(const QString& rule)
{
    highlightingRules.clear();
    matchFormat = QTextCharFormat();
    matchFormat.setForeground(QBrush(Qt::red, Qt::SolidPattern));
    matchFormat.setFontWeight(700);
    for (const QString& part : rule.split(QStringLiteral(" OR "), Qt::KeepEmptyParts))
        highlightingRules.append({QRegularExpression(part, QRegularExpression::CaseInsensitiveOption), matchFormat});
}

void Highlighter::highlightBlock(const QString& text)
{
    for (const HighlightingRule& rule : std::as_const(highlightingRules)) {
        if (!rule.pattern.isValid())
            continue;
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            if (match.capturedLength() > 0)
                setFormat(int(match.capturedStart()), int(match.capturedLength()), rule.format);
        }
    }
}
