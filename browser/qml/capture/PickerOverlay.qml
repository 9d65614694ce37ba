import QtQuick

// The point picker of the multipage crawls: one click names the clickable
// element under the pointer by its class list and visible text, written into
// the host's crawl timer, which it then starts; nothing usable found marks the
// timer cancelled and says so. The texts are handed over as the page holds
// them: the click script embeds them as JSON string literals. The host's timer
// hides the overlay.
Rectangle {
    id: picker
    objectName: "elementPicker"

    property var crawlTimer: null
    property var webView: null

    // Finds the element at the point (viewport coordinates) or its nearest
    // ancestor that can be clicked; its class text and trimmed visible text.
    function lookupScript(x, y) {
        return "(function () {\n"
                + "  function classText(node) {\n"
                + "    if (!node || !node.className) return '';\n"
                + "    if (typeof node.className === 'string') return node.className;\n"
                + "    return node.className.baseVal ? String(node.className.baseVal) : '';\n"
                + "  }\n"
                + "  var element = document.elementFromPoint(" + x + ", " + y + ");\n"
                + "  if (!element) return null;\n"
                + "  while (element && typeof element.click !== 'function') element = element.parentElement;\n"
                + "  if (!element) return null;\n"
                + "  var name = classText(element);\n"
                + "  var parent = element.parentElement;\n"
                + "  if (name === 'comet-pagination-item-link') name = parent ? classText(parent) : '';\n"
                + "  else if (parent && classText(parent) === 'comet-pagination-item-link')\n"
                + "    name = parent.parentElement ? classText(parent.parentElement) : '';\n"
                + "  var text = typeof element.innerText === 'string' ? element.innerText.trim() : '';\n"
                + "  return { className: name, innerText: text };\n"
                + "})()"
    }

    function notFound() {
        const component = Qt.createComponent("qrc:/Message.qml")
        if (component.status !== Component.Ready)
            return
        const box = component.createObject(window, {message: qsTr("Element not found under the mouse pointer")})
        if (!box)
            return
        box.closed.connect(box.destroy)
        box.open()
    }

    function answered(result) {
        if (!crawlTimer)
            return
        const found = result && typeof result.className === "string" && result.className !== ""
        if (!found) {
            crawlTimer.canceled = true
            notFound()
        } else {
            crawlTimer.className = result.className
            crawlTimer.text = typeof result.innerText === "string" ? result.innerText : ""
            crawlTimer.canceled = false
        }
        crawlTimer.start()
    }

    function pick(x, y) {
        if (!webView) {
            answered(null)
            return
        }
        const point = picker.mapToItem(webView, x, y)
        const pageX = Math.round(point.x)
        const pageY = Math.round(point.y)
        try {
            webView.runJavaScript(lookupScript(pageX, pageY), function (result) {
                picker.answered(result)
            })
        } catch (error) {
            answered(null)
        }
    }

    anchors.fill: parent
    z: 9999
    visible: false
    color: "#33000000"
    border.width: 1
    border.color: "#66ffffff"

    Rectangle {
        objectName: "elementPickerHint"
        x: pointer.mouseX + 14
        y: pointer.mouseY + 14
        width: hintText.implicitWidth + 16
        height: hintText.implicitHeight + 10
        radius: 6
        color: "#dd1f2329"
        border.width: 1
        border.color: "#99ffffff"

        Text {
            id: hintText
            anchors.centerIn: parent
            text: qsTr("Select point")
            color: "white"
            font.pixelSize: 12
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: function (mouse) {
            picker.pick(mouse.x, mouse.y)
        }
    }
}
