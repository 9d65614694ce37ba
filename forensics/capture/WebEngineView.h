#pragma once

// The Qt Quick web view class. Qt 6.4 declares it only among the private headers
// of Qt WebEngine Quick (Debian: qt6-webengine-private-dev); this is the one place
// that includes them.
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>
