import QtQuick
import QtQuick.Layouts

// The window of a mobile acquisition: the shared frame around the area of the
// device view.
DeviceAcquisitionWindow {
    id: window
    objectName: "containerMobile"

    welcomeText: qsTr("Welcome\n%1\n%2").arg(session.userName).arg(session.userSurname)
    captureOptions: captureOptions
    regionTarget: mobileRegion
    captureArea: RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 0
        spacing: 0

        Item {
            id: mobileRegion
            objectName: "mobileRegion"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Mobile {
                id: mobile
                anchors.fill: parent
                enabled: !kalvent.isBusy
            }
        }
    }

    CaptureOptionsMobile {
        id: captureOptions
        objectName: "captureOptions"
        z: 20
        centerY: 0
        centerX: window.container.widthMargin + window.sideActionWidth
        onScreenshot: {
            kalvent.userAction("User pressed Screenshot", null, null)
            kalvent.screenshotMobile(window.grid)
        }
        onManualScreenshot: window.manualRegion("User pressed Manual Screenshot")
    }
}
