import QtQuick
import QtQuick.Controls
import "ReviewWindowLogic.js" as Logic

// The file tree of the SUMMARY tab over the root-context model allFiles. The
// model holds the file system from "/" down: the chain of folders down to the
// acquisition folder opens by itself and indents nothing, and every row outside
// the acquisition folder is shrunk away. Mirrored in a right-to-left language:
// the rows start at the right, where the view starts. It previews and saves
// nothing itself.
Item {
    id: root

    signal fileActivated(string filePath)
    signal folderSelected(string filePath)
    signal downloadRequested(string filePath)

    function refreshView() {
        Qt.callLater(treeView.refreshNow)
    }

    implicitWidth: 300
    implicitHeight: 400

    onVisibleChanged: if (visible)
                          refreshView()
    onWidthChanged: refreshView()
    onHeightChanged: refreshView()

    TreeView {
        id: treeView
        objectName: "summaryTree"

        property int selRow: -1
        property var compactedPaths: ({})
        readonly property real viewportWidth: Math.max(0, width - (verticalBar.visible ? verticalBar.width + 2 : 0))
        readonly property bool mirrored: LayoutMirroring.enabled
        // Where the rows start: the left end, or the right end when mirrored.
        readonly property real startX: mirrored ? originX + Math.max(0, contentWidth - width) : originX

        function normalizePath(path) {
            if (path === undefined || path === null)
                return ""
            return String(path).replace(/\\/g, "/").replace(/\/+$/, "")
        }

        function isDescendantPath(childPath, parentPath) {
            const child = normalizePath(childPath)
            const parent = normalizePath(parentPath)
            if (child === "" || parent === "")
                return false
            return child.length > parent.length && child.startsWith(parent + "/")
        }

        function registerCompactedPath(path) {
            const normalized = normalizePath(path)
            if (normalized === "" || compactedPaths[normalized] === true)
                return
            const copy = {}
            for (const key in compactedPaths)
                copy[key] = compactedPaths[key]
            copy[normalized] = true
            compactedPaths = copy
        }

        function compactDepthFor(path) {
            let count = 0
            for (const key in compactedPaths) {
                if (isDescendantPath(path, key))
                    ++count
            }
            return count
        }

        function normalizeScroll() {
            const minX = originX
            const minY = originY
            const maxX = minX + Math.max(0, contentWidth - width)
            const maxY = minY + Math.max(0, contentHeight - height)
            contentX = Math.max(minX, Math.min(maxX, contentX))
            contentY = Math.max(minY, Math.min(maxY, contentY))
            returnToBounds()
        }

        function refreshNow() {
            forceLayout()
            contentX = startX
            contentY = Math.max(originY, contentY)
            normalizeScroll()
        }

        anchors.fill: parent
        anchors.rightMargin: verticalBar.visible ? verticalBar.width + 2 : 0
        anchors.bottomMargin: horizontalBar.visible ? horizontalBar.height + 2 : 0
        model: allFiles
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalAndVerticalFlick
        reuseItems: false
        columnWidthProvider: column => column === 0 ? Math.max(viewportWidth, implicitColumnWidth(0)) : 0

        onModelChanged: {
            compactedPaths = {}
            selRow = -1
            Qt.callLater(() => {
                             contentX = startX
                             contentY = originY
                             normalizeScroll()
                         })
        }
        onWidthChanged: Qt.callLater(normalizeScroll)
        // Mirrored, the view keeps its distance from the rows' start, at their
        // right end, while they widen or narrow.
        property real offsetFromStart: 0
        property bool keepingOffset: false
        onContentXChanged: if (mirrored && !keepingOffset)
                               offsetFromStart = originX + Math.max(0, contentWidth - width) - contentX
        onContentWidthChanged: {
            if (mirrored) {
                keepingOffset = true
                contentX = originX + Math.max(0, contentWidth - width) - offsetFromStart
                keepingOffset = false
            }
            Qt.callLater(normalizeScroll)
        }
        onContentHeightChanged: Qt.callLater(normalizeScroll)
        onViewportWidthChanged: root.refreshView()

        delegate: Item {
            id: rowItem

            // The row places its parts itself, from treeView.mirrored.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            required property TreeView treeView
            required property bool isTreeNode
            required property bool expanded
            required property bool hasChildren
            required property int depth
            required property int row
            required property int column
            required property string filePath
            required property string fileName

            readonly property int indent: 20
            readonly property int padding: 10
            readonly property int compactDepth: {
                treeView.compactedPaths
                return treeView.compactDepthFor(filePath)
            }
            readonly property bool shown: column === 0 && kalvent.isTreeNodeVisible(filePath)
            readonly property bool folder: isTreeNode && hasChildren
            readonly property bool selected: treeView.selRow === row
            // The part of the row in view, from its left end.
            readonly property real shownStart: Math.max(0, treeView.contentX - treeView.originX)
            readonly property real shownEnd: Math.min(width, treeView.contentX - treeView.originX
                                                      + treeView.viewportWidth)
            // How far the arrow and the name stand from the row's start.
            readonly property real arrowAt: Math.max(padding, padding + depth * indent - compactDepth * indent)
            readonly property real labelAt: Math.max(padding, padding + (depth + 1) * indent - compactDepth * indent)

            // The left end of an item of that width at that distance from the start.
            function placed(at, itemWidth) {
                return treeView.mirrored ? width - at - itemWidth : at
            }

            implicitWidth: shown ? padding + labelAt + label.implicitWidth + padding : 0.01
            implicitHeight: shown ? Math.max(24, 1.5 * label.implicitHeight) : 0.01

            Component.onCompleted: {
                if (isTreeNode && hasChildren && kalvent.needExpandTree(filePath)) {
                    treeView.registerCompactedPath(filePath)
                    treeView.expand(row)
                }
            }

            Rectangle {
                visible: rowItem.shown && rowItem.selected
                x: rowItem.shownStart + 6
                y: 1
                width: Math.max(0, treeView.width - 12)
                height: Math.max(0, rowItem.height - 2)
                radius: 6
                color: "#284A79"
            }

            Text {
                id: arrow
                visible: rowItem.shown && rowItem.folder
                x: rowItem.placed(rowItem.arrowAt, width)
                anchors.verticalCenter: parent.verticalCenter
                text: "\u25B8"
                color: "#D8E5F7"
                rotation: rowItem.expanded ? 90 : treeView.mirrored ? 180 : 0
            }

            // Spans the rest of its column as far as the view shows it, elided in
            // the middle, so that names that differ only at their ends stay
            // apart; scrolling sideways shows more of it, the tool tip all of it.
            Text {
                id: label
                objectName: "summaryFileLabel"
                visible: rowItem.shown
                x: treeView.mirrored ? rowItem.shownStart + rowItem.padding : rowItem.labelAt
                width: Math.max(0, treeView.mirrored ? rowItem.width - rowItem.labelAt - x
                                                     : rowItem.shownEnd - x - rowItem.padding)
                height: rowItem.height
                clip: true
                elide: Text.ElideMiddle
                horizontalAlignment: treeView.mirrored ? Text.AlignRight : Text.AlignLeft
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                text: Logic.fileNameWithOriginal(rowItem.fileName, kalvent.reviewFileOriginalName(rowItem.filePath))
                font.bold: rowItem.selected
                color: rowItem.selected ? "#F9C712" : "#D8E5F7"

                HoverHandler {
                    id: labelHover
                }
                RRToolTip {
                    objectName: "summaryFileToolTip"
                    text: label.text
                    textFormat: Text.PlainText
                    maxTextWidth: 480
                    visible: labelHover.hovered && label.truncated
                }
            }

            TapHandler {
                enabled: rowItem.shown
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onTapped: (eventPoint, button) => {
                              treeView.selRow = rowItem.row
                              if (rowItem.folder) {
                                  if (button === Qt.LeftButton)
                                      treeView.toggleExpanded(rowItem.row)
                                  root.folderSelected(rowItem.filePath)
                                  Qt.callLater(treeView.normalizeScroll)
                                  return
                              }
                              root.fileActivated(rowItem.filePath)
                              if (button === Qt.RightButton) {
                                  treeMenu.path = rowItem.filePath
                                  const at = rowItem.mapToItem(root, eventPoint.position.x, eventPoint.position.y)
                                  treeMenu.popup(root, at.x, at.y)
                              }
                              Qt.callLater(treeView.normalizeScroll)
                          }
            }
        }
    }

    ReviewFlickScrollBar {
        id: verticalBar
        target: treeView
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: horizontalBar.visible ? horizontalBar.height + 2 : 0
    }

    ReviewFlickScrollBar {
        id: horizontalBar
        target: treeView
        orientation: Qt.Horizontal
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: verticalBar.visible ? verticalBar.width + 2 : 0
    }

    ZOLTMenu {
        id: treeMenu
        objectName: "summaryTreeMenu"
        property string path: ""

        ZOLTMenuItem {
            objectName: "summaryTreeDownload"
            text: qsTr("Download")
            onTriggered: {
                const path = treeMenu.path
                treeMenu.afterClosing(() => root.downloadRequested(path))
            }
        }
    }
}
