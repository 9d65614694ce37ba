#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

// Every copy of a read-only text that shows marks of its own (the isolates
// and joiners that keep its values whole and in their direction) without
// them: the Copy key's and the system's selection, which X11 fills with the
// shown characters as the pointer or the keys select them (a middle click
// pastes it). Both take the text that `copy` gives (a function of no
// arguments); without one, the target's selection without its marks. The
// target is a TextEdit or a TextInput. The QML type "SelectionCopy" of module
// "Quorvex.Display" 1.0.
class SelectionCopy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QJSValue copy READ copy WRITE setCopy NOTIFY copyChanged)

public:
    explicit SelectionCopy(QObject* parent = nullptr);

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    QJSValue copy() const { return m_copy; }
    void setCopy(const QJSValue& copy);

    // What a copy of the target's selection holds; empty without a selection.
    Q_INVOKABLE QString copied() const;

    // The characters that the system's selection holds of a text item's
    // selected text: paragraph and line separators as line feeds, no-break
    // spaces as spaces, as Qt puts them there.
    static QString asSelectionHolds(QString text);

signals:
    void targetChanged();
    void copyChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString selectedText() const;
    // Replaces the system's selection when it holds what the target shows selected.
    void replaceShownSelection();

    QPointer<QQuickItem> m_target;
    QJSValue m_copy;
};
