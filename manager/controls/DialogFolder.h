#pragma once

#include <QObject>
#include <QUrl>

// Where the views' file dialogs start and the folder they leave for the next
// one, as core/process/SaveFolder decides for the controller's dialogs. The QML
// singleton "DialogFolder" of module "Quorvex.Ui" 1.0.
class DialogFolder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The folder URL a dialog starts in.
    Q_INVOKABLE static QUrl start();
    // Remembers the folder of a chosen local file; any other URL changes nothing.
    Q_INVOKABLE static void remember(const QUrl& file);
};
