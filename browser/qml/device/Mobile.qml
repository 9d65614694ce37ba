import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MirrorItem

// The live mirror of the attached device: one MirrorItem, created once a
// device is listed and handed to the manager to connect; shown while the
// device is connected. The item forwards the input on it to the device.
Item {
    id: mobileRoot
    objectName: "mobile"

    property bool pendingConnect: false

    function connectWhenDeviceAvailable() {
        if (MirrorManager.currentlyConnecting)
            return
        if (mirrorLoader.item && mirrorLoader.item.visible)
            return
        if (MirrorManager.devicesList.length === 0)
            return
        pendingConnect = true
        mirrorLoader.active = true
        if (mirrorLoader.item)
            connectLoadedDevice()
    }

    function connectLoadedDevice() {
        if (!pendingConnect || !mirrorLoader.item || MirrorManager.currentlyConnecting)
            return
        pendingConnect = false
        MirrorManager.connectToDevice(mirrorLoader.item)
    }

    Loader {
        id: mirrorLoader
        objectName: "mirrorLoader"
        anchors.fill: parent
        active: false
        asynchronous: false
        sourceComponent: MirrorItem {
            objectName: "mirrorItem"
            visible: false
            onFrameSizeChanged: {}
        }
        onLoaded: mobileRoot.connectLoadedDevice()
    }

    Connections {
        target: MirrorManager
        function onDevicesListChanged() {
            mobileRoot.connectWhenDeviceAvailable()
        }
        function onDeviceConnected(serial) {
            if (!mirrorLoader.item)
                return
            mirrorLoader.item.visible = true
            mirrorLoader.item.focus = true
        }
        function onDeviceDisconnected(serial) {
            if (!mirrorLoader.item)
                return
            mirrorLoader.item.visible = false
            mirrorLoader.item.focus = false
        }
    }

    Component.onCompleted: MirrorManager.listDevices()
}
