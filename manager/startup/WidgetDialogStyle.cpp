#include "manager/startup/WidgetDialogStyle.h"

#include <QApplication>

int WidgetDialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void WidgetDialogStyle::applyForLayoutDirection()
{
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        QApplication::setStyle(new WidgetDialogStyle); // the application owns it
}
