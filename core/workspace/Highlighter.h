#pragma once

#include "velmo_lib_export.h"

#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Colours every match of a rule in a document red and bold. The rule is
// split at " OR "; each part is a case-insensitive regular expression (one
// that is not valid matches nothing). A rule change takes effect for the
// blocks highlighted from then on.
class VELMO_LIB_EXPORT Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    struct HighlightingRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    explicit Highlighter(QTextDocument* parent = nullptr);

    void updateRule(const QString& rule);
    const QList<HighlightingRule>& rules() const { return highlightingRules; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QList<HighlightingRule> highlightingRules;
    QTextCharFormat matchFormat;
};
