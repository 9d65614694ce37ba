#pragma once

#include <QProxyStyle>

// The style of Qt's widget dialogs (the folder and file dialogs, message boxes).
// Their buttons stand as in every dialog of the programs: what leaves or stops
// (Cancel, Close, No) first, the action (OK, Save, Retry, Yes) after it, at the
// far end, whatever order the desktop's platform theme would give. In a
// right-to-left language their buttons have no icons (Fusion draws a button's
// icon over the start of its right-to-left text, cutting it), and a combo box
// set left to right (a path, a filter) writes its text so, closed and in its
// open list: the painter otherwise takes the application's direction. A menu's
// item is written in its menu's direction. A button is as tall for a label in
// a script that its font lacks (Arabic in a Latin font, drawn in a fallback
// font) as for one in its font's own, and holds the label's marks.
class WidgetDialogStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;

    // Sets the style on the application, once its layout direction is set.
    static void apply();
};
