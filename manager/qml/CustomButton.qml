import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.impl
import "DisabledReason.js" as DisabledReason

// Icon button with an optional caption: the panel layout puts the icon above the
// caption, the detail layout (isDetails) left of it.
Item {
    id: item

    property int size: 32
    property real fontPointSize: Style.controlPanelTextSize
    property string buttonText: ""
    property string toolTipText
    // What the tool tip of the disabled button says: why it is disabled. A
    // page around it that takes no command now says why in its place.
    property string disabledToolTipText: ""
    readonly property string shownDisabledReason: enabled ? "" : DisabledReason.inherited(item) || disabledToolTipText
    property string visualImageSource
    property bool isDetails: false
    property bool isActive: false
    property bool containsMouse: false
    property bool isHover: false
    property bool isPressed: false
    // What the button allows of itself: users bind this, not `enabled`, which
    // a disabled page around the button turns false as well.
    property bool available: true
    // Disabled only because a pop-up blocks the whole window, the button keeps
    // the look of what it allows: one unavailable in its own right still looks
    // disabled beside those that are not.
    readonly property bool blockedByPopUp: !enabled && available && typeof kalventWindow !== "undefined"
                                           && !!kalventWindow && kalventWindow.mainFormBlocked === true
    readonly property bool looksEnabled: enabled || blockedByPopUp
    property bool colored: enabled
    property string normalColor: !looksEnabled ? "#6F819D" : isActive ? "#F9C712" : "#D8E5F7"
    property string textColor: !looksEnabled ? "#7B8EA8" : (containsMouse || isActive) ? "#F9C712" : "#D8E5F7"
    property real detailIconSize: buttonText.length === 0
                                  ? Math.min(size, Math.max(18, height - 12), Math.max(18, width - 12))
                                  : Math.min(size, Math.max(18, height - 14), 24)
    property real detailFontPointSize: Math.max(fontPointSize, 8)

    signal clicked(var anObject)
    signal mouseEnter

    enabled: available

    Rectangle {
        id: plate
        objectName: "plate"
        anchors.centerIn: parent
        width: Math.max(0, item.isDetails ? (item.buttonText.length === 0 ? Math.min(item.width, item.height) - 4
                                                                          : item.width - 4)
                                          : item.width - 10)
        height: Math.max(0, item.isDetails ? (item.buttonText.length === 0 ? Math.min(item.width, item.height) - 4
                                                                           : item.height - 4)
                                           : item.height - 10)
        radius: 8
        color: item.containsMouse ? "#284A79" : item.isActive ? "#142A4B" : "transparent"
        border.width: item.containsMouse || item.isActive ? 1 : 0
        border.color: item.containsMouse ? "#F9C712" : "#355D93"
        opacity: item.looksEnabled ? 1.0 : 0.72
    }

    ColumnLayout {
        objectName: "panelLayout"
        anchors.fill: parent
        anchors.margins: 9
        spacing: 3
        visible: !item.isDetails

        ColorImage {
            id: sideImage
            objectName: "sideImage"
            Layout.preferredWidth: item.size
            Layout.preferredHeight: item.size
            Layout.alignment: Qt.AlignHCenter
            sourceSize.width: item.size
            sourceSize.height: item.size
            source: item.visualImageSource + ".svg"
            color: !item.looksEnabled ? "#6F819D"
                                 : (item.isPressed || item.isHover || item.isActive) ? "#F9C712" : item.normalColor
        }

        KalventText {
            objectName: "panelCaption"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: item.buttonText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            // A word longer than the panel is (a longer language's) takes a
            // smaller size instead of running past the panel's edges.
            fontSizeMode: Text.Fit
            minimumPointSize: 6
            font.pointSize: item.fontPointSize
            color: item.textColor
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: item.buttonText.length === 0 ? 6 : 5
        spacing: item.buttonText.length === 0 ? 0 : 7
        visible: item.isDetails

        ColorImage {
            id: detailImage
            objectName: "detailImage"
            Layout.preferredWidth: item.detailIconSize
            Layout.preferredHeight: item.detailIconSize
            Layout.alignment: Qt.AlignCenter
            sourceSize.width: Math.trunc(item.detailIconSize)
            sourceSize.height: Math.trunc(item.detailIconSize)
            source: item.visualImageSource + ".svg"
            color: !item.looksEnabled ? "#6F819D"
                                 : (item.isPressed || item.isHover || item.isActive) ? "#F9C712" : item.normalColor
        }

        KalventText {
            objectName: "detailCaption"
            visible: item.buttonText.length > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: item.buttonText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font.pointSize: item.detailFontPointSize
            color: item.textColor
        }
    }

    RRToolTip {
        id: tip
        text: item.enabled ? item.toolTipText : item.shownDisabledReason
        below: true
        visible: item.enabled ? item.toolTipText.length > 0 && item.containsMouse
                              : item.shownDisabledReason.length > 0 && tip.hoveredWhileDisabled
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: item.enabled

        onContainsMouseChanged: {
            item.containsMouse = containsMouse
            item.isHover = containsMouse
            if (containsMouse) {
                // The tip's own hover watch does not see the pointer over this
                // area: entering the button undoes an earlier dismissal (the
                // window deactivated, the button pressed) here.
                tip.dismissedUntilNextHover = false
                item.mouseEnter()
            }
        }
        onPressedChanged: item.isPressed = pressed
        onClicked: {
            item.isHover = false
            item.containsMouse = false
            item.clicked(item)
        }
        // A double click emits one clicked, from its first click.
        onDoubleClicked: {}
    }
}
