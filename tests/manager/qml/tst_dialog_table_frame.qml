import QtQuick
import QtQuick.Layouts
import QtTest
import "qrc:/" as KalventUi

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: emptyComponent
        KalventUi.DialogTableFrame {}
    }

    // A header and two rows, as the integrity dialog declares them.
    Component {
        id: tableComponent
        KalventUi.DialogTableFrame {
            id: frame
            property alias header: header
            property alias firstRow: firstRow
            property alias secondRow: secondRow
            Rectangle {
                id: header
                Layout.preferredWidth: 200
                Layout.preferredHeight: frame.minimumHeaderHeight
                color: frame.headerColor
            }
            Rectangle {
                id: firstRow
                Layout.preferredWidth: 200
                Layout.preferredHeight: 30
                color: frame.evenRowColor
            }
            Rectangle {
                id: secondRow
                Layout.preferredWidth: 200
                Layout.preferredHeight: 30
                color: frame.oddRowColor
            }
        }
    }

    TestCase {
        name: "DialogTableFrame"
        when: windowShown

        function test_looks_data() {
            return [
                {tag: "table", tableStyle: true, inset: 8, emptySize: 16, spacing: 0, radius: 8, border: 1,
                    fill: "#071426"},
                {tag: "unframed", tableStyle: false, inset: 0, emptySize: 0, spacing: 4, radius: 0, border: 0,
                    fill: "transparent"}
            ]
        }

        function test_looks(data) {
            const empty = createTemporaryObject(emptyComponent, root, {tableStyle: data.tableStyle})
            compare(empty.implicitWidth, data.emptySize)
            compare(empty.implicitHeight, data.emptySize)

            const frame = createTemporaryObject(tableComponent, root, {tableStyle: data.tableStyle})
            compare(frame.contentInset, data.inset)
            compare(frame.radius, data.radius)
            compare(frame.border.width, data.border)
            verify(Qt.colorEqual(frame.color, data.fill))
            if (data.tableStyle)
                verify(Qt.colorEqual(frame.border.color, "#315783"))
            // The children land in the column, inset from the frame and stacked.
            compare(frame.header.parent, frame.contentItem)
            const headerAt = frame.header.mapToItem(frame, 0, 0)
            compare(headerAt.x, data.inset)
            compare(headerAt.y, data.inset)
            compare(frame.firstRow.y - (frame.header.y + frame.header.height), data.spacing)
            compare(frame.implicitWidth, 200 + 2 * data.inset)
            compare(frame.implicitHeight, 36 + 30 + 30 + 2 * data.spacing + 2 * data.inset)
        }

        function test_metrics() {
            const frame = createTemporaryObject(emptyComponent, root)
            compare(frame.cellPadding, 8)
            compare(frame.columnSpacing, 8)
            compare(frame.minimumHeaderHeight, 36)
            verify(Qt.colorEqual(frame.headerColor, "#142A4B"))
            verify(Qt.colorEqual(frame.evenRowColor, "#0B1728"))
            verify(Qt.colorEqual(frame.oddRowColor, "#071426"))
        }
    }
}
