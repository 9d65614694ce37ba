#include "shared/interfacetext/QuickDialogButtons.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QQuickWindow>

#include <QtQuickTemplates2/private/qquickdialogbuttonbox_p.h>
#include <QtQuickTemplates2/private/qquickdialogbuttonbox_p_p.h>

void QuickDialogButtons::arrange(QObject* dialog)
{
    if (!dialog)
        return;
    // Qt 6.4 has no property for it: a box takes the platform theme's layout
    // when it is made and sorts its buttons by it whenever they change.
    for (QQuickDialogButtonBox* box : dialog->findChildren<QQuickDialogButtonBox*>()) {
        QQuickDialogButtonBoxPrivate* details = QQuickDialogButtonBoxPrivate::get(box);
        if (details->buttonLayout == QPlatformDialogHelper::GnomeLayout)
            continue;
        details->buttonLayout = QPlatformDialogHelper::GnomeLayout;
        details->updateLayout();
    }
}

bool QuickDialogButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && qobject_cast<QQuickWindow*>(watched))
        arrange(static_cast<QChildEvent*>(event)->child());
    return QObject::eventFilter(watched, event);
}

void QuickDialogButtons::apply()
{
    QCoreApplication::instance()->installEventFilter(new QuickDialogButtons(QCoreApplication::instance()));
}
