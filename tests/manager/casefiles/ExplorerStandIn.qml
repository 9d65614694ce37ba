import QtQuick

// Takes the place of the embedded explorer: keeps the address it is given.
Item {
    property url url
}
