#pragma once

// The tool tips of a window's icon buttons, checked the way a person meets
// them: every icon button that the window shows without a caption is hovered
// in turn, enabled or disabled, and must open its tool tip with a text drawn
// in it, also when hovered again after the engine collected its garbage.
//
// An icon button is found by what it shows, whatever its component: an item
// with an icon (visualImageSource, or iconSource or symbol), or a Qt Quick
// Controls button whose face is its own content (a drawn cross, a glyph),
// that shows no word in it. Tabs, check boxes, radio buttons, switches,
// delegates and menu items carry their own labels and are left out.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace IconButtonTips {

// The icon buttons under the root that a person sees in its window now:
// visible, with their centre inside the window and inside every clipping
// item above them.
QList<QQuickItem*> shownIconButtons(QQuickItem* root);

// A name of the button for messages: its object name, else its component
// and icon, with the object names of the items around it.
QString describe(QQuickItem* button);

struct Check
{
    // The items searched: the window's content when null.
    QQuickItem* root = nullptr;
    // A place of the window where no button is, where the pointer rests
    // between two buttons.
    QPoint restingPoint = QPoint(5, 5);
    // Object names of buttons that show what they stand for in another way
    // (a marker whose hover opens its table).
    QStringList exempt;
};

// Hovers each shown icon button in turn and returns one line per fault: no
// tool tip, an empty text, a tip that did not open or opened without its text
// or plate, or outside the window. The names of the buttons checked go to
// checked. The tips open without their delay during the check.
QStringList faults(QQuickWindow* window, const Check& check = {}, QStringList* checked = nullptr);

// The check for Qt Quick Test cases, given to them as a context property.
class IconButtonTipsProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // The faults of the icon buttons under the item, hovered in its window
    // from the resting point (in the window); the names checked in checked().
    Q_INVOKABLE QStringList faults(QQuickItem* root, const QStringList& exempt = {},
                                   QPoint restingPoint = QPoint(5, 5));
    Q_INVOKABLE QStringList checked() const { return m_checked; }

private:
    QStringList m_checked;
};

} // namespace IconButtonTips
