#pragma once

#include <QProxyStyle>

// The style of Qt's widget dialogs (the folder and file dialogs, message boxes)
// in a right-to-left language: their buttons without icons. Fusion draws a
// button's icon over the start of its right-to-left text, cutting it.
class WidgetDialogStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // Sets the style on the application when its layout direction is right to left.
    static void applyForLayoutDirection();
};
