#include "shared/interfacetext/WidgetDialogStyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

int WidgetDialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonLayout)
        return QDialogButtonBox::GnomeLayout;
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons && QGuiApplication::layoutDirection() == Qt::RightToLeft)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void WidgetDialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if ((element != CE_ComboBoxLabel && element != CE_MenuItem) || !option || !painter) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto written = [&](const QStyleOption* shown) {
        painter->save();
        painter->setLayoutDirection(shown->direction);
        QProxyStyle::drawControl(element, shown, painter, widget);
        painter->restore();
    };
    // An item of a combo box's open list comes in the application's direction:
    // it takes its list's, which is the box's.
    if (element == CE_MenuItem && widget && widget->layoutDirection() != option->direction) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem own(*item);
            own.direction = widget->layoutDirection();
            written(&own);
            return;
        }
    }
    written(option);
}

QSize WidgetDialogStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                          const QWidget* widget) const
{
    QSize contents = contentsSize;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type == CT_PushButton && button && !button->text.isEmpty()) {
        // Qt measures a label in a fallback font (Arabic in a Latin font) by
        // that font's line, shorter than the font's own: its marks then lie on
        // the frame. The label takes at least the font's line and its glyphs,
        // with the mnemonic's underline below them.
        const QFontMetrics& metrics = button->fontMetrics;
        QString label = button->text;
        label.remove(QLatin1Char('&'));
        const int glyphs = metrics.tightBoundingRect(label).height() + 2;
        contents.setHeight(std::max({contents.height(), metrics.height(), glyphs}));
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void WidgetDialogStyle::apply()
{
    QApplication::setStyle(new WidgetDialogStyle); // the application owns it
}
