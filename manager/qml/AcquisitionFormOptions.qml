import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "." as KalventUi

// The option sections of the web acquisition form: each option mirrors its value
// in the form's record, some only while available.
Pane {
    id: options
    objectName: "acquisitionOptions"

    // The form whose layout values and route state the options follow.
    required property var form
    required property var acquisition
    property bool torChecked: false
    readonly property alias passwordField: passwordField
    readonly property alias secureDownloadBox: secureDownloadBox
    readonly property alias automaticTestsBox: automaticTestsBox
    readonly property alias onlineReportsBox: onlineReportsBox
    readonly property alias waylandCell: waylandCell

    signal waylandInfoRequested

    // The frame begins below the title's upper half, so that the list that
    // holds the options, which clips, shows the whole title; the paddings count
    // from the frame.
    topInset: 6
    topPadding: topInset + 20
    leftPadding: 12
    rightPadding: 12
    bottomPadding: 12
    background: Rectangle {
        radius: 8
        color: "#071426"
        border.width: 1
        border.color: "#315783"
        Rectangle {
            objectName: "acquisitionOptionsTitle"
            // The title stands at the frame's start: its left, right to left its right.
            x: LayoutMirroring.enabled ? parent.width - width - 12 : 12
            y: -6
            height: 20
            width: optionsTitle.implicitWidth + 12
            radius: 4
            color: "#071426"
            KalventUi.KalventText {
                id: optionsTitle
                anchors.centerIn: parent
                text: qsTr("Acquisition options:")
                font.bold: true
                color: "#EAF2FF"
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Core options:")
                font.pixelSize: 12
                font.bold: true
                color: "#F9C712"
            }
            RowLayout {
                Layout.preferredHeight: form.optionRowHeight
                KalventUi.CheckBox {
                    id: videoBox
                    objectName: "acquisitionVideoCheck"
                    text: qsTr("Video Recording")
                    enabled: form.videoRecordingAvailable
                    checked: options.acquisition.doVideoRecording
                    onCheckedChanged: options.acquisition.doVideoRecording = checked
                    HoverHandler {
                        id: videoHover
                    }
                    KalventUi.RRToolTip {
                        below: true
                        visible: videoHover.hovered
                        text: qsTr("Records the full on-screen session as video to document user actions and visual evidence.")
                    }
                }
                Rectangle {
                    id: waylandCell
                    objectName: "acquisitionWaylandInfo"
                    visible: !form.videoRecordingAvailable && !Style.isMac
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    Layout.leftMargin: 3
                    radius: 4
                    color: waylandArea.containsMouse ? "#284A79" : "transparent"
                    border.width: waylandArea.containsMouse ? 1 : 0
                    border.color: "#F9C712"
                    ColorImage {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        sourceSize.width: 18
                        sourceSize.height: 18
                        source: "qrc:/svg/info.svg"
                        color: waylandArea.containsMouse ? "#F9C712" : "#EAF2FF"
                    }
                    MouseArea {
                        id: waylandArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: options.waylandInfoRequested()
                    }
                    KalventUi.RRToolTip {
                        below: true
                        visible: waylandArea.containsMouse
                        text: qsTr("Information")
                    }
                }
            }
            Item {
                id: trafficHolder
                Layout.preferredHeight: Math.max(form.optionRowHeight, trafficBox.implicitHeight)
                Layout.fillWidth: true
                KalventUi.CheckBox {
                    id: trafficBox
                    objectName: "acquisitionNetworkTrafficCheck"
                    // Across the holder, as the other options stand: its box at the start.
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("System Network Traffic Dump (PCAP)")
                    enabled: controller.wiresharkExist
                    checked: options.acquisition.doNetworkTraffic
                    onCheckedChanged: options.acquisition.doNetworkTraffic = checked
                }
                // On the holder: the tip shows also while the option is unavailable.
                HoverHandler {
                    id: trafficHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: trafficHover.hovered
                    text: controller.wiresharkExist
                          ? qsTr("Captures all network communications generated during the session for forensic analysis.")
                          : qsTr("Network traffic capture disable due to Wireshark not installed.")
                }
            }
            KalventUi.CheckBox {
                id: harBox
                objectName: "acquisitionHarCheck"
                Layout.fillWidth: true
                // A long name goes on to a next line, whole.
                Layout.preferredHeight: Math.max(form.optionRowHeight, implicitHeight)
                wrapMode: Text.WordWrap
                text: qsTr("Application Network Traffic Dump (HAR)")
                checked: options.acquisition.doApplicationNetworkHar
                onCheckedChanged: options.acquisition.doApplicationNetworkHar = checked
                HoverHandler {
                    id: harHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: harHover.hovered
                    text: qsTr("Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.\n\nBodies are stored progressively in the acquisition database without a configured size limit.\n\nNetwork, storage, or system failures are reported explicitly as incomplete capture.\n\nThis is application-layer capture, not full packet capture.")
                }
            }
            KalventUi.CheckBox {
                objectName: "acquisitionNetLogCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(form.optionRowHeight, implicitHeight)
                wrapMode: Text.WordWrap
                text: qsTr("Chromium Network Audit (NetLog)")
                checked: options.acquisition.doChromiumNetLog
                onCheckedChanged: options.acquisition.doChromiumNetLog = checked
                HoverHandler {
                    id: netLogHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: netLogHover.hovered
                    text: qsTr("Includes sensitive network data, cookies and authentication information.")
                }
            }
        }

        ColumnLayout {
            objectName: "acquisitionEvidenceOptions"
            // As wide as the frame's inside: the fields fill it, whatever their
            // texts would ask for in a longer language.
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Evidence options:")
                font.pixelSize: 12
                font.bold: true
                color: "#F9C712"
            }
            KalventUi.CheckBox {
                objectName: "acquisitionRealtimeTimestampCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(form.optionRowHeight, implicitHeight)
                wrapMode: Text.WordWrap
                text: qsTr("Realtime Evidence Timestamp")
                checked: options.acquisition.doRealtimeEvidenceTimestamp
                onCheckedChanged: options.acquisition.doRealtimeEvidenceTimestamp = checked
                HoverHandler {
                    id: timestampHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: timestampHover.hovered
                    text: qsTr("Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.")
                }
            }
            KalventUi.CheckBox {
                id: onlineReportsBox
                objectName: "acquisitionOnlineReportsCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(form.optionRowHeight, implicitHeight)
                wrapMode: Text.WordWrap
                text: qsTr("Save each Evidence Report Online")
                onCheckedChanged: options.acquisition.doOnlineReports = checked
                HoverHandler {
                    id: onlineHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: onlineHover.hovered
                    text: qsTr("When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.\nThe Evidence Report includes the Evidence Owner As selected in your online user profile.\nThis option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.\nOnce the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence")
                }
            }
            KalventUi.CheckBox {
                id: secureDownloadBox
                objectName: "acquisitionSecureDownloadCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                visible: !form.isBatch
                text: qsTr("Secure download")
                checked: options.acquisition.secureDownload
                onClicked: options.acquisition.secureDownload = checked
                HoverHandler {
                    id: secureHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: secureHover.hovered
                    text: qsTr("Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.")
                }
            }
            KalventUi.KalventTextField {
                id: passwordField
                objectName: "acquisitionSecureDownloadPassword"

                property bool passwordVisible: false

                Layout.fillWidth: true
                Layout.preferredHeight: form.fieldHeight
                visible: !form.isBatch
                enabled: secureDownloadBox.checked
                placeholderText: qsTr("Secure download password")
                echoMode: passwordVisible ? TextInput.Normal : TextInput.Password
                // The dots keep clear of the eye, which stands at the field's end.
                leftPadding: LayoutMirroring.enabled ? visibilityButton.width + 8 : 12
                rightPadding: LayoutMirroring.enabled ? 12 : visibilityButton.width + 8
                text: options.acquisition.secureDownloadPassword
                onTextEdited: options.acquisition.secureDownloadPassword = text
                onEnabledChanged: {
                    if (!enabled)
                        passwordVisible = false
                }
                onVisibleChanged: {
                    if (!visible)
                        passwordVisible = false
                }

                ChromeIconButton {
                    id: visibilityButton
                    objectName: "acquisitionSecureDownloadPasswordVisibility"
                    width: 24
                    height: 24
                    iconSize: 18
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    iconSource: passwordField.passwordVisible ? "qrc:/svg/eye-off.svg" : "qrc:/svg/eye.svg"
                    toolTipText: passwordField.passwordVisible ? qsTr("Hide password") : qsTr("Show password")
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: toolTipText
                    Accessible.onPressAction: clicked()
                    Keys.onSpacePressed: clicked()
                    Keys.onReturnPressed: clicked()
                    onClicked: passwordField.passwordVisible = !passwordField.passwordVisible
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Domain & System Artifacts collection:")
                font.pixelSize: 12
                font.bold: true
                color: "#F9C712"
            }
            KalventUi.CheckBox {
                id: automaticTestsBox
                objectName: "acquisitionAutomaticTestsCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                text: qsTr("Automatic Tests")
                enabled: !form.isBatch && !options.torChecked && !form.i2pSelected
                onCheckedChanged: options.acquisition.doAutomaticTests = checked
                HoverHandler {
                    id: testsHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: testsHover.hovered
                    text: qsTr("Runs predefined time and geo related tests automatically before the acquisition.")
                }
            }
            KalventUi.CheckBox {
                id: whoisBox
                objectName: "acquisitionWhoisCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                text: qsTr("Fetch WHOIS Data")
                enabled: !form.i2pSelected
                checked: enabled ? options.acquisition.doWhois : false
                onCheckedChanged: options.acquisition.doWhois = checked
                HoverHandler {
                    id: whoisHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: whoisHover.hovered
                    text: qsTr("Collects WHOIS registration information for domains involved in the evidence.")
                }
            }
            KalventUi.CheckBox {
                objectName: "acquisitionSysInfoCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                text: qsTr("Save System Info")
                checked: enabled ? options.acquisition.doSysInfo : false
                onCheckedChanged: options.acquisition.doSysInfo = checked
                HoverHandler {
                    id: sysInfoHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: sysInfoHover.hovered
                    text: qsTr("Records system details such as OS, browser, hardware, and environment configuration.")
                }
            }
            KalventUi.CheckBox {
                objectName: "acquisitionCertificatesCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                text: qsTr("Save Certificates")
                checked: enabled ? options.acquisition.doCertificates : false
                onCheckedChanged: options.acquisition.doCertificates = checked
                HoverHandler {
                    id: certificatesHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: certificatesHover.hovered
                    text: qsTr("Captures SSL/TLS certificates used by visited websites to support authenticity verification.")
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Browser & Web Artifacts:")
                font.pixelSize: 12
                font.bold: true
                color: "#F9C712"
            }
            KalventUi.CheckBox {
                objectName: "acquisitionResourcesCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                text: qsTr("Advanced Resources Collection")
                checked: options.acquisition.doRR
                onCheckedChanged: options.acquisition.doRR = checked
                HoverHandler {
                    id: resourcesHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: resourcesHover.hovered
                    text: qsTr("Performs an extended capture, including embedded resources, scripts, and linked content.")
                }
            }
            KalventUi.CheckBox {
                objectName: "acquisitionCookiesCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                text: qsTr("Advanced Cookies Collection")
                checked: options.acquisition.doDeepCookiesCollection
                onCheckedChanged: options.acquisition.doDeepCookiesCollection = checked
                HoverHandler {
                    id: cookiesHover
                }
                KalventUi.RRToolTip {
                    below: true
                    visible: cookiesHover.hovered
                    text: qsTr("Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.")
                }
            }
            KalventUi.CheckBox {
                id: consentBox
                objectName: "acquisitionCookieConsentCheck"
                Layout.fillWidth: true
                Layout.preferredHeight: form.optionRowHeight
                visible: form.automaticCookieConsentAvailable
                enabled: form.automaticCookieConsentAvailable
                text: qsTr("Automatic Cookie Consent")
                checked: options.acquisition.cookieConsentAction !== 0
                onClicked: options.acquisition.cookieConsentAction = !checked ? 0
                                                                      : consentActionBox.currentIndex === 1 ? 1 : 2
            }
            KalventUi.ComboBox {
                id: consentActionBox
                objectName: "acquisitionCookieConsentAction"
                Layout.fillWidth: true
                Layout.preferredHeight: form.fieldHeight
                visible: form.automaticCookieConsentAvailable
                enabled: consentBox.checked
                model: [qsTr("Reject all"), qsTr("Accept all")]
                currentIndex: options.acquisition.cookieConsentAction === 1 ? 1 : 0
                onActivated: function (index) {
                    if (consentBox.checked)
                        options.acquisition.cookieConsentAction = index === 1 ? 1 : 2
                }
            }
        }
    }
}
