#pragma once

#include <QObject>
#include <QString>

// The web domains of the two social platforms whose post dialogs the views
// probe, for the views' script library, which sees no context properties.
class SocialDomains : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString facebook READ facebook CONSTANT)
    Q_PROPERTY(QString instagram READ instagram CONSTANT)

public:
    using QObject::QObject;

    QString facebook() const;
    QString instagram() const;
};

namespace BrowserQmlTypes {

// The QML names of the views' own types: "ForensicsVideo" (module
// "Velmo.Forensics.Video" 1.0), the singletons "SocialDomains" (module
// "Quorvex.Browser.Social" 1.0) and "PlainTextPieces" (module
// "Quorvex.Browser.Text" 1.0). Runs when the application object is created
// (and again does nothing), so that every user of the library has them before
// its first engine.
void registerTypes();

} // namespace BrowserQmlTypes
