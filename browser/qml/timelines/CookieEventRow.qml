import QtQuick

// One two-line row of the live cookie table. It takes every role of the
// recorder, so that a click hands the whole event to the details pop-up (rows
// are reused, the pop-up copies the values at once). A value that the event's
// record does not hold, or names unavailable, comes undefined, as the review
// reads it from the record.
Item {
    id: cookieRow
    objectName: "cookieRow"

    required property var owner
    required property int index
    required property var sequence
    required property string eventType
    required property string profileId
    required property string observedAtUtc
    required property string name
    required property string value
    required property string domain
    required property string path
    required property string expiresUtc
    required property bool sessionCookie
    required property bool secure
    required property bool httpOnly
    required property var sameSite
    required property var previousValue
    required property var details
    required property var changeCause
    required property var priority
    required property var sourceScheme
    required property var sourcePort
    required property var sourceType
    required property bool partitioned
    required property var partitionKey
    required property var partitionKeyOpaque
    required property var partitionKeyCrossSiteAncestor
    required property var partitionKeyNonce
    required property var partitionKeyFromScript
    required property var creationUtc
    required property var lastAccessUtc
    required property var lastUpdateUtc
    required property var equivalenceKey
    required property var strictUniqueKey
    required property var effectiveSecure
    required property bool persistent
    required property bool domainCookie
    required property bool hostCookie
    required property var creationTimeMicroseconds
    required property var expirationTimeMicroseconds
    required property var lastAccessTimeMicroseconds
    required property var lastUpdateTimeMicroseconds
    required property var partitionKeyTopLevelSite
    required property var partitionKeySiteDebugString
    required property var partitionKeyHasNonce
    required property var partitionKeySerializable
    required property var partitionKeyForbidsUnpartitionedAccess
    required property string metadataFidelity
    required property var pathBase64
    required property string evidenceRecordJson

    readonly property ForensicPanelTheme theme: owner.panelTheme

    width: ListView.view ? ListView.view.width : 0
    height: 62

    Rectangle {
        anchors.fill: parent
        color: pointer.hovered ? cookieRow.theme.timelineRowHoverSurface
                                     : cookieRow.index % 2 === 1 ? cookieRow.theme.alternateRow : cookieRow.theme.surface
    }

    Row {
        y: 7
        // A time shows whole: its column is as wide as the widest time.
        ElidedCell {
            objectName: "cookieObservedCell"
            theme: cookieRow.theme
            width: cookieRow.owner.timeColumnWidth
            text: cookieRow.owner.leftToRight(cookieRow.owner.displayTimestamp(cookieRow.observedAtUtc))
        }
        Item {
            id: badgeCell
            width: cookieRow.owner.eventColumnWidth
            height: 25
            Rectangle {
                objectName: "eventBadge"
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(badgeCell.width - 18, badgeLabel.implicitWidth + 16)
                height: 22
                radius: 11
                border.width: 1
                border.color: cookieRow.owner.eventColor(cookieRow.eventType)
                color: cookieRow.owner.screenshotMode ? "transparent"
                                                      : "#1A" + String(cookieRow.owner.eventColor(cookieRow.eventType)).substring(1)
                Text {
                    id: badgeLabel
                    objectName: "eventBadgeLabel"
                    anchors.centerIn: parent
                    text: cookieRow.owner.eventLabel(cookieRow.eventType)
                    color: cookieRow.owner.eventTextColor(cookieRow.eventType)
                    font.pixelSize: 9
                    font.bold: true
                }
            }
        }
        ElidedCell {
            objectName: "profileCell"
            theme: cookieRow.theme
            width: cookieRow.owner.profileColumnWidth
            text: cookieRow.owner.profileLabel(cookieRow.profileId)
            color: cookieRow.theme.mutedTextAlt
            font.bold: true
        }
        ElidedCell {
            theme: cookieRow.theme
            width: cookieRow.owner.domainColumnWidth
            text: cookieRow.owner.leftToRight(cookieRow.domain)
        }
        ElidedCell {
            theme: cookieRow.theme
            width: cookieRow.owner.nameColumnWidth
            text: cookieRow.owner.leftToRight(cookieRow.name)
            color: cookieRow.theme.primaryText
            font.bold: true
        }
        ElidedCell {
            objectName: "valueCell"
            theme: cookieRow.theme
            width: cookieRow.owner.valueColumnWidth
            text: cookieRow.owner.leftToRight(cookieRow.owner.displayedValue(cookieRow.value, cookieRow.previousValue,
                                                                                 cookieRow.eventType))
            color: cookieRow.theme.valueText
            font.family: "Consolas"
        }
    }

    Row {
        y: 34
        ElidedCell {
            theme: cookieRow.theme
            width: cookieRow.owner.timeColumnWidth
            text: cookieRow.owner.leftToRight("#" + cookieRow.owner.safeText(cookieRow.sequence))
            color: cookieRow.theme.disabledText
            font.pixelSize: 10
        }
        ElidedCell {
            objectName: "attributeCell"
            theme: cookieRow.theme
            width: cookieRow.width - cookieRow.owner.timeColumnWidth
            text: cookieRow.owner.leftToRight(cookieRow.domain + cookieRow.path) + "    "
                  + cookieRow.owner.cookieFlags(cookieRow.sessionCookie, cookieRow.secure, cookieRow.effectiveSecure,
                                                cookieRow.httpOnly, cookieRow.sameSite, cookieRow.expiresUtc,
                                                cookieRow.priority, cookieRow.partitioned, cookieRow.sourceScheme,
                                                cookieRow.sourcePort)
            color: cookieRow.theme.blueMutedText
            font.pixelSize: 10
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: cookieRow.theme.divider
    }

    // Handlers, not an area over the cells, so that the cells' tool tips see the pointer too.
    HoverHandler {
        id: pointer
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: cookieRow.owner.openCookieDetails(cookieRow)
    }
}
