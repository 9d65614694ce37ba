import QtQuick

// Stand-in for the blockchain explorer viewer.
Item {
    property string url
}
