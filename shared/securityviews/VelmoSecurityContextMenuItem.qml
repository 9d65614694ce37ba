import QtQuick

// The "Security" entry for selected text: 43 selection actions in six groups
// and nine current-time actions. An action copies a result of the facade to
// the clipboard or asks the host, by a signal, for a dialog or CyberChef.
// Every flag, count and result follows from the selection, the locale, the
// limits and the facade's policy, computed again whenever they change.
VelmoSecuritySubMenuItem {
    id: security

    required property var securityTools
    property string selectedText: ""
    property string localeName: Qt.locale().name

    readonly property int selectionActionCount: 43

    readonly property var facadeLimits: securityTools.textLimits
    readonly property bool hasSelectedText: selectedText.length > 0
    readonly property bool canCopySelectedText: hasSelectedText && securityTools.canCopy
    readonly property var selectedTextLimitStatus: {
        facadeLimits // computed again when the limits change
        return securityTools.securitySelectedTextLimitStatus(selectedText)
    }
    readonly property bool canTransformSelectedText: canCopySelectedText
                                                     && selectedTextLimitStatus.transformHashAllowed === true
    readonly property bool canAnalyzeSelectedText: canCopySelectedText && selectedTextLimitStatus.analyzeAllowed === true
    readonly property string cyberChefUrl: securityTools.cyberChefUrl ? String(securityTools.cyberChefUrl) : ""
    readonly property bool cyberChefIsLoopback: isLoopbackCyberChefUrl(cyberChefUrl)
    readonly property bool canOpenCyberChef: canAnalyzeSelectedText && securityTools.cyberChefAvailable === true
                                             && cyberChefIsLoopback
    readonly property bool selectedTextSizeLimited: hasSelectedText
        && (selectedTextLimitStatus.transformHashAllowed !== true || selectedTextLimitStatus.analyzeAllowed !== true
            || selectedTextLimitStatus.externalSearchAllowed !== true
            || dnsPreview.errorCode === "selection_too_large" || reverseDnsPreview.errorCode === "selection_too_large")
    readonly property var blockedBySizeResult: ({
            "valid": false,
            "result": "",
            "error": qsTr("Selected text exceeds the configured size limit."),
            "errorCode": "selection_too_large"
        })

    readonly property var secondsLocalResult: timeResult(0)
    readonly property var secondsUtcResult: timeResult(1)
    readonly property var millisecondsLocalResult: timeResult(2)
    readonly property var millisecondsUtcResult: timeResult(3)
    readonly property var dateSecondsResult: timeResult(4)
    readonly property var dateMillisecondsResult: timeResult(5)
    readonly property var dateUtcResult: timeResult(6)
    readonly property var dateLocalResult: timeResult(7)
    readonly property var timeResults: [secondsLocalResult, secondsUtcResult, millisecondsLocalResult,
        millisecondsUtcResult, dateSecondsResult, dateMillisecondsResult, dateUtcResult, dateLocalResult]
    readonly property bool hasValidTimeSelection: hasSelectedText && timeResults.some(result => result.valid === true)
    readonly property bool hasInvalidTimeSelection: canTransformSelectedText && !hasValidTimeSelection

    readonly property var virusTotalPreview: preview(0, "externalSearchAllowed")
    readonly property var googlePreview: preview(1, "externalSearchAllowed")
    readonly property var dnsPreview: preview(2, "transformHashAllowed")
    readonly property var reverseDnsPreview: preview(3, "transformHashAllowed")
    readonly property var abuseIpDbPreview: preview(4, "externalSearchAllowed")
    readonly property var urlScanPreview: preview(5, "externalSearchAllowed")
    readonly property var greyNoisePreview: preview(6, "externalSearchAllowed")
    readonly property var shodanPreview: preview(7, "externalSearchAllowed")
    readonly property var alienVaultOtxPreview: preview(8, "externalSearchAllowed")
    readonly property var hybridAnalysisPreview: preview(9, "externalSearchAllowed")
    readonly property var browserlingPreview: preview(10, "externalSearchAllowed")

    readonly property bool canSearchVirusTotal: available(virusTotalPreview)
    readonly property bool canSearchGoogle: available(googlePreview)
    readonly property bool canLookupDns: available(dnsPreview)
    readonly property bool canLookupReverseDns: available(reverseDnsPreview)
    readonly property bool canSearchAbuseIpDb: available(abuseIpDbPreview)
    readonly property bool canSearchUrlScan: available(urlScanPreview)
    readonly property bool canSearchGreyNoise: available(greyNoisePreview)
    readonly property bool canSearchShodan: available(shodanPreview)
    readonly property bool canSearchAlienVaultOtx: available(alienVaultOtxPreview)
    readonly property bool canSearchHybridAnalysis: available(hybridAnalysisPreview)
    readonly property bool canOpenBrowserling: available(browserlingPreview)
    readonly property var availabilityFlags: [canSearchVirusTotal, canSearchGoogle, canLookupDns, canLookupReverseDns,
        canSearchAbuseIpDb, canSearchUrlScan, canSearchGreyNoise, canSearchShodan, canSearchAlienVaultOtx,
        canSearchHybridAnalysis, canOpenBrowserling]
    readonly property int availableInvestigationCount: availabilityFlags.filter(flag => flag).length
    readonly property bool canInvestigateSelectedText: availableInvestigationCount > 0

    readonly property int clipboardActionCount: canTransformSelectedText ? 5 : 0
    readonly property int decodeActionCount: canTransformSelectedText ? 7 : 0
    readonly property int validTimeConversionActionCount: canTransformSelectedText
        ? timeResults.filter(result => result.valid === true).length : 0
    readonly property int selectedTimeActionCount: validTimeConversionActionCount + (canTransformSelectedText ? 1 : 0)
    readonly property int currentTimeActionCount: securityTools.canCopy ? 9 : 0
    readonly property int convertTimeActionCount: selectedTimeActionCount + currentTimeActionCount
    readonly property int hashActionCount: canTransformSelectedText ? 5 : 0
    readonly property int investigateActionCount: availableInvestigationCount + (canInvestigateSelectedText ? 1 : 0)
    readonly property int analyzeActionCount: (canAnalyzeSelectedText ? 4 : 0) + (canOpenCyberChef ? 1 : 0)
    readonly property int enabledSelectionActionCount: clipboardActionCount + decodeActionCount
                                                       + selectedTimeActionCount + hashActionCount
                                                       + investigateActionCount + analyzeActionCount
    readonly property int totalActionCount: enabledSelectionActionCount + currentTimeActionCount

    signal copyAdvancedRequested(string selectedText)
    signal decodeAdvancedRequested(string selectedText)
    signal timeAdvancedRequested(string selectedText, string localeName)
    signal currentTimeAdvancedRequested
    signal hashAdvancedRequested(string selectedText)
    signal investigateAdvancedRequested(string selectedText)
    signal investigatePresetRequested(string selectedText, int option)
    signal analyzeAdvancedRequested(string selectedText)
    signal analyzePresetRequested(string selectedText, int option)
    signal cyberChefRequested(string selectedText)
    signal copySucceeded
    signal actionErrorRequested(string message)

    label: qsTr("Security")
    iconSource: "qrc:/img/security-shield.svg"
    actionCount: totalActionCount
    subMenuWidth: 250

    // http, then 127.0.0.1, localhost or [::1], an optional port of digits,
    // then the end or a path.
    function isLoopbackCyberChefUrl(url) {
        return /^http:\/\/(?:127\.0\.0\.1|localhost|\[::1\])(?::[0-9]+)?(?:\/[\s\S]*)?$/i.test(url)
    }

    function timeResult(operation) {
        return canTransformSelectedText
                ? securityTools.securityTimeTransform(selectedText, operation, localeName, 0) : blockedBySizeResult
    }

    function preview(operation, allowedKey) {
        if (selectedTextLimitStatus[allowedKey] !== true)
            return blockedBySizeResult
        return securityTools.securityInvestigationPreview(selectedText, operation)
    }

    function available(previewResult) {
        return hasSelectedText && previewResult.valid === true
    }

    function reportError(message, fallbackMessage) {
        const blank = message === undefined || message === null || String(message) === ""
        actionErrorRequested(blank ? fallbackMessage : String(message))
    }

    function copyResult(result) {
        const policyMessage = qsTr("Clipboard access is disabled by policy.")
        if (!securityTools.canCopy) {
            reportError(policyMessage, policyMessage)
            return
        }
        if (result === undefined || result === null) {
            const missing = qsTr("The Security action did not return a result.")
            reportError(missing, missing)
            return
        }
        if (securityTools.setClipboardText(String(result)))
            copySucceeded()
        else
            reportError(qsTr("Unable to copy the result to the clipboard."), "")
    }

    function copyValidResult(conversion, fallbackMessage) {
        if (!canCopySelectedText) {
            const policyMessage = qsTr("Clipboard access is disabled by policy.")
            reportError(policyMessage, policyMessage)
            return
        }
        if (!conversion || conversion.valid !== true) {
            reportError(conversion ? conversion.error : "", fallbackMessage)
            return
        }
        copyResult(conversion.result)
    }

    function copyText(operation) {
        copyValidResult(securityTools.securityTextTransformResult(selectedText, operation),
                        qsTr("Unable to transform the selected text."))
    }

    function copyDecodeEncode(operation) {
        copyValidResult(securityTools.securityDecodeEncodeTransform(selectedText, operation),
                        qsTr("Unable to decode or encode the selected text."))
    }

    function copyHash(operation) {
        copyValidResult(securityTools.securityHashTransform(selectedText, operation),
                        qsTr("Unable to calculate the selected hash."))
    }

    function copyTime(conversion) {
        if (!conversion || conversion.valid !== true) {
            reportError(conversion ? conversion.error : "", qsTr("Unable to convert the selected time."))
            return
        }
        copyResult(conversion.result)
    }

    function copyCurrentTime(format) {
        copyResult(securityTools.securityCurrentTime(format))
    }

    // Notices: disabled entries that neither trigger nor close anything.
    component Notice: VelmoSecurityMenuItem {
        enabled: false
        closeMenuOnClick: false
        textColor: "#B77A83"
    }

    component Advanced: VelmoSecurityMenuItem {
        text: qsTr("Advanced...")
        iconSource: "qrc:/img/security-advanced.svg"
    }

    component Group: VelmoSecuritySubMenuItem {
        subMenuWidth: 250
    }

    // A public service or a look-up; the entry asks for the investigation dialog.
    component Provider: VelmoSecurityMenuItem {
        property int option: 0
        iconSource: "qrc:/img/security-external.svg"
    }

    Notice {
        objectName: "noSelectionNotice"
        text: qsTr("No text selected - %1 disabled").arg(security.selectionActionCount)
        iconSource: "qrc:/img/security-info.svg"
        visible: !security.hasSelectedText
    }
    VelmoSecurityMenuSeparator {
        visible: !security.hasSelectedText
    }
    Notice {
        objectName: "sizeLimitNotice"
        text: qsTr("Some actions are disabled by the selected-text size limit")
        iconSource: "qrc:/img/security-warning.svg"
        visible: security.selectedTextSizeLimited
    }
    VelmoSecurityMenuSeparator {
        visible: security.selectedTextSizeLimited
    }

    Group {
        objectName: "clipboardGroup"
        label: qsTr("Clipboard & Text")
        iconSource: "qrc:/img/security-copy.svg"
        actionCount: security.clipboardActionCount

        VelmoSecurityMenuItem {
            text: qsTr("Copy Defanged")
            iconSource: "qrc:/img/security-copy.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyText(0)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Copy Refanged")
            iconSource: "qrc:/img/security-copy.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyText(1)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Copy Normalized")
            iconSource: "qrc:/img/security-copy.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyText(2)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Copy Without Spaces")
            iconSource: "qrc:/img/security-copy.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyText(3)
        }
        VelmoSecurityMenuSeparator {}
        Advanced {
            enabled: security.canTransformSelectedText
            onTriggered: security.copyAdvancedRequested(security.selectedText)
        }
    }

    Group {
        objectName: "decodeGroup"
        label: qsTr("Decode / Encode")
        iconSource: "qrc:/img/security-code.svg"
        actionCount: security.decodeActionCount

        VelmoSecurityMenuItem {
            text: qsTr("Decode Base64")
            iconSource: "qrc:/img/security-code.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyDecodeEncode(0)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Encode Base64")
            iconSource: "qrc:/img/security-code.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyDecodeEncode(1)
        }
        VelmoSecurityMenuItem {
            text: qsTr("URL Decode")
            iconSource: "qrc:/img/security-code.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyDecodeEncode(2)
        }
        VelmoSecurityMenuItem {
            text: qsTr("URL Encode")
            iconSource: "qrc:/img/security-code.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyDecodeEncode(3)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Decode Hex")
            iconSource: "qrc:/img/security-code.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyDecodeEncode(4)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Encode Hex")
            iconSource: "qrc:/img/security-code.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyDecodeEncode(5)
        }
        VelmoSecurityMenuSeparator {}
        Advanced {
            enabled: security.canTransformSelectedText
            onTriggered: security.decodeAdvancedRequested(security.selectedText)
        }
    }

    Group {
        objectName: "timeGroup"
        label: qsTr("Convert Time")
        iconSource: "qrc:/img/security-time.svg"
        actionCount: security.convertTimeActionCount

        Notice {
            objectName: "timeNotice"
            text: qsTr("Unrecognized date/time format")
            iconSource: "qrc:/img/security-warning.svg"
            visible: security.hasInvalidTimeSelection
        }
        VelmoSecurityMenuSeparator {
            visible: security.hasInvalidTimeSelection
        }
        VelmoSecurityMenuItem {
            text: qsTr("Unix Seconds -> Local Time")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.secondsLocalResult.valid === true
            onTriggered: security.copyTime(security.secondsLocalResult)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Unix Seconds -> UTC")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.secondsUtcResult.valid === true
            onTriggered: security.copyTime(security.secondsUtcResult)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Unix Milliseconds -> Local Time")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.millisecondsLocalResult.valid === true
            onTriggered: security.copyTime(security.millisecondsLocalResult)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Unix Milliseconds -> UTC")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.millisecondsUtcResult.valid === true
            onTriggered: security.copyTime(security.millisecondsUtcResult)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Date/Time -> Unix Seconds")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.dateSecondsResult.valid === true
            onTriggered: security.copyTime(security.dateSecondsResult)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Date/Time -> Unix Milliseconds")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.dateMillisecondsResult.valid === true
            onTriggered: security.copyTime(security.dateMillisecondsResult)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Convert to UTC")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.dateUtcResult.valid === true
            onTriggered: security.copyTime(security.dateUtcResult)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Convert to Local Time")
            iconSource: "qrc:/img/security-time.svg"
            enabled: security.canTransformSelectedText && security.dateLocalResult.valid === true
            onTriggered: security.copyTime(security.dateLocalResult)
        }
        VelmoSecurityMenuSeparator {}
        Advanced {
            enabled: security.canTransformSelectedText
            onTriggered: security.timeAdvancedRequested(security.selectedText, security.localeName)
        }
        VelmoSecurityMenuSeparator {}
        Group {
            objectName: "currentTimeGroup"
            label: qsTr("Copy Current Time")
            iconSource: "qrc:/img/security-time.svg"
            actionCount: security.currentTimeActionCount

            VelmoSecurityMenuItem {
                text: qsTr("Local Date/Time")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(5)
            }
            VelmoSecurityMenuItem {
                text: qsTr("Local Date/Time with Milliseconds")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(0)
            }
            VelmoSecurityMenuItem {
                text: qsTr("UTC Date/Time")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(6)
            }
            VelmoSecurityMenuItem {
                text: qsTr("UTC Date/Time with Milliseconds")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(1)
            }
            VelmoSecurityMenuItem {
                text: qsTr("ISO 8601 UTC")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(2)
            }
            VelmoSecurityMenuItem {
                text: qsTr("ISO 8601 Local")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(7)
            }
            VelmoSecurityMenuItem {
                text: qsTr("Unix Seconds")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(3)
            }
            VelmoSecurityMenuItem {
                text: qsTr("Unix Milliseconds")
                iconSource: "qrc:/img/security-time.svg"
                enabled: security.securityTools.canCopy
                onTriggered: security.copyCurrentTime(4)
            }
            VelmoSecurityMenuSeparator {}
            Advanced {
                enabled: security.securityTools.canCopy
                onTriggered: security.currentTimeAdvancedRequested()
            }
        }
    }

    Group {
        objectName: "hashGroup"
        label: qsTr("Hash")
        iconSource: "qrc:/img/security-hash.svg"
        actionCount: security.hashActionCount

        VelmoSecurityMenuItem {
            text: qsTr("Copy MD5")
            iconSource: "qrc:/img/security-hash.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyHash(0)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Copy SHA-1")
            iconSource: "qrc:/img/security-hash.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyHash(1)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Copy SHA-256")
            iconSource: "qrc:/img/security-hash.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyHash(2)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Copy SHA-512")
            iconSource: "qrc:/img/security-hash.svg"
            enabled: security.canTransformSelectedText
            onTriggered: security.copyHash(3)
        }
        VelmoSecurityMenuSeparator {}
        Advanced {
            enabled: security.canTransformSelectedText
            onTriggered: security.hashAdvancedRequested(security.selectedText)
        }
    }

    VelmoSecurityMenuSeparator {}

    Group {
        objectName: "investigateGroup"
        label: qsTr("Investigate")
        iconSource: "qrc:/img/security-investigate.svg"
        actionCount: security.investigateActionCount

        Provider {
            text: qsTr("Search VirusTotal")
            option: 0
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchVirusTotal
        }
        Provider {
            text: qsTr("Search AbuseIPDB")
            option: 4
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchAbuseIpDb
        }
        Provider {
            text: qsTr("Search URLScan")
            option: 5
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchUrlScan
        }
        Provider {
            text: qsTr("Open in Browserling")
            option: 10
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canOpenBrowserling
        }
        Provider {
            text: qsTr("Search GreyNoise")
            option: 6
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchGreyNoise
        }
        Provider {
            text: qsTr("Search Shodan")
            option: 7
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchShodan
        }
        Provider {
            text: qsTr("Search AlienVault OTX")
            option: 8
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchAlienVaultOtx
        }
        Provider {
            text: qsTr("Search Hybrid Analysis")
            option: 9
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchHybridAnalysis
        }
        Provider {
            text: qsTr("Search Google")
            option: 1
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            enabled: security.canSearchGoogle
        }
        Provider {
            text: qsTr("DNS Lookup")
            option: 2
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            iconSource: "qrc:/img/security-dns.svg"
            enabled: security.canLookupDns
        }
        Provider {
            text: qsTr("Reverse DNS")
            option: 3
            onTriggered: security.investigatePresetRequested(security.selectedText, option)
            iconSource: "qrc:/img/security-dns.svg"
            enabled: security.canLookupReverseDns
        }
        VelmoSecurityMenuSeparator {}
        Advanced {
            enabled: security.canInvestigateSelectedText
            onTriggered: security.investigateAdvancedRequested(security.selectedText)
        }
    }

    Group {
        objectName: "analyzeGroup"
        label: qsTr("Analyze")
        iconSource: "qrc:/img/security-analyze.svg"
        actionCount: security.analyzeActionCount

        VelmoSecurityMenuItem {
            text: qsTr("Extract Indicators")
            iconSource: "qrc:/img/security-analyze.svg"
            enabled: security.canAnalyzeSelectedText
            onTriggered: security.analyzePresetRequested(security.selectedText, 0)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Identify Text Type")
            iconSource: "qrc:/img/security-analyze.svg"
            enabled: security.canAnalyzeSelectedText
            onTriggered: security.analyzePresetRequested(security.selectedText, 1)
        }
        VelmoSecurityMenuItem {
            text: qsTr("Decode JWT")
            iconSource: "qrc:/img/security-code.svg"
            enabled: security.canAnalyzeSelectedText
            onTriggered: security.analyzePresetRequested(security.selectedText, 2)
        }
        VelmoSecurityMenuItem {
            objectName: "cyberChefEntry"
            text: qsTr("Open in CyberChef")
            iconSource: "qrc:/img/security-cyberchef.svg"
            enabled: security.canOpenCyberChef
            onTriggered: security.cyberChefRequested(security.selectedText)
        }
        VelmoSecurityMenuSeparator {}
        Advanced {
            enabled: security.canAnalyzeSelectedText
            onTriggered: security.analyzeAdvancedRequested(security.selectedText)
        }
    }
}
