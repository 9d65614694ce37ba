#pragma once

#include <QProxyStyle>

// The style of Qt's widget dialogs (the folder and file dialogs, message boxes)
// in a right-to-left language: their buttons without icons (Fusion draws a
// button's icon over the start of its right-to-left text, cutting it), and a
// combo box set left to right (a path, a filter) writes its text so: the
// painter otherwise takes the application's direction.
class WidgetDialogStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Sets the style on the application when its layout direction is right to left.
    static void applyForLayoutDirection();
};
