import QtQuick
import QtTest
import "qrc:/" as KalventUi

// An empty detail value shows the placeholder, which its Copy menu never offers
// (the long values are tested in the case manager page).
Item {
    id: root
    width: 600
    height: 300

    readonly property string hash: "6b154b15d6767f8a8ecf5f5933f996011b83e49f47f48792f7e0892647e55902"

    Component {
        id: valueComponent
        Item {
            property alias value: value
            x: 100
            y: 100
            width: 160
            height: 20
            KalventUi.DetailValue {
                id: value
                anchors.fill: parent
                elide: Text.ElideMiddle
                text: root.hash
            }
        }
    }

    TestCase {
        name: "DetailValue"
        when: windowShown

        function test_emptyValueShowsThePlaceholder() {
            const holder = createTemporaryObject(valueComponent, root)
            const value = holder.value
            value.text = ""
            compare(findChild(value, "detailValueText").text, "<empty>")
            verify(!value.truncated)
            mousePress(value, 10, 10, Qt.RightButton)
            mouseRelease(value, 10, 10, Qt.RightButton)
            verify(!findChild(value, "readOnlyCopyMenu").opened)
        }
    }
}
