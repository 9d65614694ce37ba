import QtQuick

// One two-line row of the live TLS certificate table. It takes every role of
// the recorder, so that a click or the press action hands the whole observation
// to the details pop-up.
Item {
    id: certificateRow
    objectName: "certificateRow"

    required property var owner
    required property int index
    required property var sequence
    required property string eventType
    required property string profileId
    required property string observedAtUtc
    required property string url
    required property string host
    required property int port
    required property string tlsProtocol
    required property string leafSubject
    required property string leafIssuer
    required property string leafSha256
    required property string validFromUtc
    required property string validToUtc
    required property int chainLength
    required property var certificateStatus
    required property bool certificateHasError
    required property string evidenceRecordJson
    required property string terminalStatus
    // How the load ended and the engine's status, as every view of it shows them.
    required property string statusText

    readonly property ForensicPanelTheme theme: owner.panelTheme

    width: ListView.view ? ListView.view.width : 0
    height: 62
    Accessible.role: Accessible.ListItem
    Accessible.name: host + ", " + observedAtUtc + ", " + statusText
    Accessible.onPressAction: owner.openCertificateDetails(certificateRow)

    Rectangle {
        anchors.fill: parent
        color: pointer.hovered ? certificateRow.theme.rowHoverSurface
                                     : certificateRow.index % 2 === 1 ? certificateRow.theme.alternateRow
                                                                      : certificateRow.theme.surface
    }

    Row {
        y: 7
        // A time shows whole: its column is as wide as the widest time.
        ElidedCell {
            objectName: "certificateObservedCell"
            theme: certificateRow.theme
            width: certificateRow.owner.timeColumnWidth
            text: certificateRow.owner.leftToRight(certificateRow.owner.displayTimestamp(certificateRow.observedAtUtc))
        }
        ElidedCell {
            objectName: "eventCell"
            theme: certificateRow.theme
            width: certificateRow.owner.eventColumnWidth
            text: certificateRow.owner.eventLabel(certificateRow.eventType)
            font.bold: true
        }
        ElidedCell {
            objectName: "profileCell"
            theme: certificateRow.theme
            width: certificateRow.owner.profileColumnWidth
            text: certificateRow.owner.profileLabel(certificateRow.profileId)
            color: certificateRow.theme.mutedTextAlt
            font.bold: true
        }
        ElidedCell {
            objectName: "hostCell"
            theme: certificateRow.theme
            width: certificateRow.owner.hostColumnWidth
            text: certificateRow.owner.leftToRight(certificateRow.host + (certificateRow.port > 0 ? ":" + certificateRow.port : ""))
            color: certificateRow.theme.primaryText
            font.bold: true
        }
        ElidedCell {
            theme: certificateRow.theme
            width: certificateRow.owner.subjectColumnWidth
            text: certificateRow.owner.leftToRight(certificateRow.leafSubject)
        }
        ElidedCell {
            objectName: "statusCell"
            theme: certificateRow.theme
            width: certificateRow.owner.statusColumnWidth
            text: certificateRow.owner.statusLabel(certificateRow.statusText, certificateRow.terminalStatus)
            color: certificateRow.certificateHasError ? certificateRow.theme.certificateErrorText
                                                      : certificateRow.theme.secondaryText
        }
    }

    Row {
        y: 34
        ElidedCell {
            theme: certificateRow.theme
            width: certificateRow.owner.timeColumnWidth
            text: certificateRow.owner.leftToRight("#" + certificateRow.owner.safeText(certificateRow.sequence))
            color: certificateRow.theme.disabledText
            font.pixelSize: 10
        }
        // Each whole while both fit; else the fingerprint keeps at least half
        // of the line, cut in its middle, and the issuer is cut at its end.
        ElidedCell {
            id: detailCell
            objectName: "detailCell"
            readonly property real room: certificateRow.width - certificateRow.owner.timeColumnWidth
            theme: certificateRow.theme
            // No gap on the side where the fingerprint follows: its right, or
            // its left in a mirrored row.
            readonly property bool followed: fingerprintCell.text !== ""
            width: text === "" ? 0 : Math.min(implicitWidth, room - fingerprintCell.width)
            leftPadding: followed && certificateRow.LayoutMirroring.enabled ? 0 : 10
            rightPadding: followed && !certificateRow.LayoutMirroring.enabled ? 0 : 8
            text: certificateRow.owner.detailLine(certificateRow.tlsProtocol, certificateRow.leafIssuer,
                                                 certificateRow.leafSha256)
            color: certificateRow.theme.blueMutedText
            font.pixelSize: 10
            font.family: "Consolas"
        }
        ElidedCell {
            id: fingerprintCell
            objectName: "fingerprintCell"
            readonly property real detailWidth: detailCell.text === "" ? 0 : detailCell.implicitWidth
            theme: certificateRow.theme
            width: detailWidth + implicitWidth <= detailCell.room
                   ? implicitWidth : Math.max(detailCell.room - detailWidth, Math.min(implicitWidth, detailCell.room / 2))
            leftPadding: detailCell.text === "" || certificateRow.LayoutMirroring.enabled ? 10 : 0
            rightPadding: detailCell.text === "" || !certificateRow.LayoutMirroring.enabled ? 8 : 0
            cutInMiddle: true
            alignToStart: true
            text: certificateRow.owner.fingerprintText(certificateRow.leafSha256)
            toolTipText: certificateRow.owner.leftToRight(certificateRow.leafSha256)
            color: certificateRow.theme.blueMutedText
            font.pixelSize: 10
            font.family: "Consolas"
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: certificateRow.theme.divider
    }

    // Handlers, not an area over the cells, so that the cells' tool tips see the pointer too.
    HoverHandler {
        id: pointer
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: certificateRow.owner.openCertificateDetails(certificateRow)
    }
}
