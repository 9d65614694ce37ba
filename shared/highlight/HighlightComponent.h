#pragma once

#include <QObject>
#include <QString>

class Highlighter;

// Placed inside a QML text item, colours every match of `rule` in the item's
// document red and bold (call onCompleted once the item is complete). A rule
// change applies to the text highlighted from then on and highlights the
// shown text again.
class HighlightComponent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString rule READ rule WRITE setRule NOTIFY ruleChanged)

public:
    explicit HighlightComponent(QObject* parent = nullptr);

    // "Velmo.HighlightComponent" 1.0, element "HighlightComponent".
    static void registerQmlType();

    QString getText() const { return m_text; }
    void setText(const QString& text);
    QString rule() const { return m_rule; }
    void setRule(const QString& rule);

    Q_INVOKABLE void onCompleted();

signals:
    void textChanged();
    void ruleChanged();

private:
    QString m_text;
    QString m_rule;
    Highlighter* m_highlighter = nullptr;
};
