#pragma once

// Clicks on a rail button of an acquisition window on an X server of its own,
// once the pointer's entry has opened the button's menu: at the button's
// centre and 30 px right of it in turn, so that no two count as a double click.

#include "tests/support/OwnDisplay.h"

#include <QPoint>
#include <QStringList>

#include <functional>

namespace RailClicks {

// Four clicks: the first keeps the menu open, the second closes it, the third
// opens it and the fourth closes it, each seen within 5 s. The step that did
// not hold, empty when each did.
inline QString check(const OwnDisplay& display, const QString& window, QPoint button,
                     const std::function<bool()>& shown)
{
    const QStringList steps{QStringLiteral("open after the first click"), QStringLiteral("closed by the second click"),
                            QStringLiteral("opened by the third click"), QStringLiteral("closed by the fourth click")};
    for (int i = 0; i < steps.size(); ++i) {
        const bool open = i % 2 == 0;
        display.clickAt(window, open ? button : button + QPoint(30, 0));
        if (!QTest::qWaitFor([&] { return shown() == open; }, 5000))
            return steps.at(i);
    }
    return {};
}

} // namespace RailClicks
