import QtQuick
import QtQuick.Controls.Basic

// The framed event table of a live timeline panel: a header strip of column
// titles over a vertically scrolling list of fixed-height rows, and an empty
// state in place of the rows while the list has none. The panel hands in the
// columns, the filtered model, the row delegate and the empty-state texts.
Rectangle {
    id: frame

    required property ForensicPanelTheme theme
    // [{title, width}], left to right.
    property var columns: []
    property alias model: list.model
    property alias delegate: list.delegate
    property string emptyTitle: ""
    property string emptyHint: ""
    property int emptyMaximumWidth: 520
    // The cookie table hides its bar while 0.999 or more of the rows show.
    property bool nearlyFullHidesScrollBar: true
    property string listAccessibleName: ""
    readonly property alias list: list

    // The width at which a column shows its whole title (a HeaderCell's font
    // and paddings).
    function titleWidth(title) {
        return Math.ceil(titleFont.advanceWidth(title)) + 10 + 8
    }

    // The width at which a bold cell (an ElidedCell's font and paddings), or an
    // event badge in its cell, shows each of the words whole.
    function wordsWidth(words) {
        return widest(cellFont, words) + 10 + 8
    }
    function badgeWidth(words) {
        return widest(badgeFont, words) + 16 + 18
    }
    // The width at which a time cell shows the widest time whole, its date and
    // zone included.
    readonly property real timeWidth: Math.ceil(timeMetrics.advanceWidth) + 22
    // A laid-out text is up to a pixel wider than its advance.
    function widest(metrics, words) {
        let width = 0
        for (let i = 0; i < words.length; ++i)
            width = Math.max(width, Math.ceil(metrics.advanceWidth(words[i])) + 1)
        return width
    }

    FontMetrics {
        id: titleFont
        font.pixelSize: 10
        font.bold: true
    }
    FontMetrics {
        id: cellFont
        font.pixelSize: 11
        font.bold: true
    }
    FontMetrics {
        id: badgeFont
        font.pixelSize: 9
        font.bold: true
    }
    // The widest time a cell shows, in the cells' font.
    TextMetrics {
        id: timeMetrics
        font.pixelSize: 11
        text: "0000-00-00 00:00:00.000 UTC"
    }

    radius: 9
    color: theme.surface
    border.width: 1
    border.color: theme.softBorder
    clip: true

    Column {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Rectangle {
            id: header
            width: parent.width
            height: 34
            color: frame.theme.raisedSurface
            radius: 8

            // Square bottom corners.
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }

            Row {
                anchors.fill: parent
                Repeater {
                    model: frame.columns
                    HeaderCell {
                        required property var modelData
                        theme: frame.theme
                        width: modelData.width
                        text: modelData.title
                    }
                }
            }
        }

        ListView {
            id: list
            width: parent.width
            height: parent.height - header.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            cacheBuffer: 400
            Accessible.role: frame.listAccessibleName !== "" ? Accessible.List : Accessible.NoRole
            Accessible.name: frame.listAccessibleName

            ScrollBar.vertical: ScrollBar {
                id: scrollBar
                objectName: "tableScrollBar"
                width: 12
                padding: 2
                policy: ScrollBar.AsNeeded
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size > 0
                         && size < (frame.nearlyFullHidesScrollBar ? 0.999 : 1))
                contentItem: Rectangle {
                    implicitWidth: 6
                    implicitHeight: 40
                    radius: 3
                    color: scrollBar.pressed ? frame.theme.accent : scrollBar.hovered ? frame.theme.scrollThumbHover
                                                                                       : frame.theme.scrollThumb
                }
                background: Rectangle {
                    color: frame.theme.surface
                    border.width: 1
                    border.color: frame.theme.divider
                }
            }
        }
    }

    Column {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(frame.width - 60, frame.emptyMaximumWidth)
        spacing: 7
        visible: list.count === 0

        Text {
            objectName: "emptyTitle"
            width: parent.width
            text: frame.emptyTitle
            color: frame.theme.faintText
            font.pixelSize: 15
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "emptyHint"
            width: parent.width
            text: frame.emptyHint
            color: frame.theme.disabledText
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }
}
