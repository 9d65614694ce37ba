import QtQuick
import QtTest
import "qrc:/" as KalventUi

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: textComponent
        KalventUi.KalventText {}
    }
    Component {
        id: imageComponent
        KalventUi.KalventImage {}
    }

    TestCase {
        name: "Theme"
        when: windowShown

        function test_style_on_linux() {
            compare(KalventUi.Style.isMac, false)
            compare(KalventUi.Style.defaultTextPointSize, 8)
            compare(KalventUi.Style.settingsControlHeight, 25)
            compare(KalventUi.Style.selectionTextPixelSize, 12)
            compare(KalventUi.Style.selectionTextPointSize, -1)
            compare(KalventUi.Style.controlTextPixelSize, 12)
            verify(Qt.colorEqual(KalventUi.Style.slectedTableCellText, "#F9C712"))
            verify(Qt.colorEqual(KalventUi.Style.inputBackgroundColor, "#071426"))
        }

        function test_text_elides_at_the_right() {
            const text = createTemporaryObject(textComponent, root, {text: "A text far too long for its width", width: 60})
            verify(text.truncated)
            compare(text.font.pointSize, 8)
            verify(Qt.colorEqual(text.color, "#D8E5F7"))
        }
    }
}
