#include "manager/controls/ControlTypes.h"

#include "manager/controls/ButtonHoverGuard.h"
#include "manager/controls/DialogFolder.h"
#include "manager/controls/PopupWheelRelay.h"
#include "manager/controls/SecondTimer.h"
#include "shared/interfacetext/DisplayValues.h"

#include <QQmlEngine>

void ControlTypes::registerTypes()
{
    qmlRegisterType<ButtonHoverGuard>("Quorvex.Ui", 1, 0, "ButtonHoverGuard");
    qmlRegisterType<PopupWheelRelay>("Quorvex.Ui", 1, 0, "PopupWheelRelay");
    qmlRegisterType<SecondTimer>("Quorvex.Ui", 1, 0, "SecondTimer");
    qmlRegisterSingletonType<DialogFolder>("Quorvex.Ui", 1, 0, "DialogFolder",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new DialogFolder; });
    DisplayValues::registerQmlType();
}
