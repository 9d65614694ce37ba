import QtQuick
import QtTest
import "qrc:/"

// The "Security" entry of a host's context menu with the real facade: counts
// and notices for the selection, the limits and the clipboard policy, the
// CyberChef loopback rule, the requests for the dialogs, and every copy action
// ending with the facade's result on the clipboard, as xclip reads it.
Item {
    id: root
    width: 1000
    height: 760

    property string selection: ""

    Component {
        id: hostMenuComponent
        VelmoSecurityMenu {
            property alias security: security
            menuWidth: 240
            VelmoSecurityMenuItem {
                text: "Copy link"
            }
            VelmoSecurityContextMenuItem {
                id: security
                securityTools: facade
                selectedText: root.selection
                localeName: "en_US"
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "SecurityContextMenu"
        when: windowShown

        property var host: null
        property var security: null

        function init() {
            facade.reset()
            root.selection = ""
            host = createTemporaryObject(hostMenuComponent, root)
            security = host.security
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, {target: target, signalName: signalName})
        }

        // An entry of a menu by its text, or a group by its label.
        function entry(menu, text) {
            const items = menu.menuItems
            for (let i = 0; i < items.length; ++i) {
                if (items[i].text === text || items[i].label === text)
                    return items[i]
            }
            fail("no entry " + text)
        }

        function group(label) {
            return entry(security.nestedMenu, label).nestedMenu
        }

        // Entries show only while their menu is open.
        function openSecurity() {
            if (!security.nestedMenu.opened)
                security.openStandaloneAt(root, Qt.point(10, 10))
        }

        function openGroup(label) {
            openSecurity()
            entry(security.nestedMenu, label).showSubMenu()
            return group(label)
        }

        function clipboard() {
            testHelper.readClipboard()
            tryVerify(() => testHelper.clipboardRead, 10000, "xclip did not read the clipboard")
            return testHelper.clipboardText
        }

        function test_nothingSelected() {
            compare(security.text, "Security (9)  >")
            openSecurity()
            const notice = entry(security.nestedMenu, "No text selected - 43 disabled")
            verify(notice.visible && !notice.enabled)
            verify(Qt.colorEqual(notice.textColor, "#B77A83"))
            compare(entry(security.nestedMenu, "Convert Time").text, "Convert Time (9)  >")
            compare(entry(group("Convert Time"), "Copy Current Time").text, "Copy Current Time (9)  >")
            for (const label of ["Clipboard & Text", "Decode / Encode", "Hash", "Investigate", "Analyze"])
                compare(entry(security.nestedMenu, label).actionCount, 0, label)
            verify(!entry(openGroup("Convert Time"), "Unrecognized date/time format").visible)
            verify(!entry(security.nestedMenu, "Some actions are disabled by the selected-text size limit").visible)

            facade.canCopy = false
            compare(security.text, "Security (0)  >")
            verify(!entry(entry(group("Convert Time"), "Copy Current Time").nestedMenu, "Unix Seconds").enabled)
        }

        // Over the transform limit but within the other two.
        function test_selectionOverTheTransformLimit() {
            facade.configureStartupLimits({"security.limit.transformHashBytes": 8})
            root.selection = "https://example.com/x"
            openSecurity()
            verify(entry(security.nestedMenu, "Some actions are disabled by the selected-text size limit").visible)
            for (const label of ["Clipboard & Text", "Decode / Encode", "Hash"]) {
                compare(entry(security.nestedMenu, label).actionCount, 0, label)
                const items = group(label).menuItems
                for (let i = 0; i < items.length; ++i) {
                    if (items[i].text !== undefined)
                        verify(!items[i].enabled, label + ": " + items[i].text)
                }
            }
            compare(entry(group("Convert Time"), "Unix Seconds -> UTC").enabled, false)
            compare(entry(group("Convert Time"), "Advanced...").enabled, false)
            compare(security.convertTimeActionCount, 9)
            verify(!entry(group("Investigate"), "DNS Lookup").enabled)
            verify(!entry(group("Investigate"), "Reverse DNS").enabled)
            verify(entry(group("Investigate"), "Search VirusTotal").enabled)
            verify(entry(group("Investigate"), "Open in Browserling").enabled)
            verify(entry(group("Analyze"), "Extract Indicators").enabled)
            compare(entry(security.nestedMenu, "Analyze").actionCount, 4)

            // Within every byte limit, but too long a name for the look-up.
            facade.configureStartupLimits({"security.limit.dnsHostnameCharacters": 5})
            root.selection = "example.com"
            verify(entry(security.nestedMenu, "Some actions are disabled by the selected-text size limit").visible)
            verify(!entry(group("Investigate"), "DNS Lookup").enabled)
            verify(entry(group("Hash"), "Copy MD5").enabled)
        }

        function test_copyingDisallowed() {
            facade.canCopy = false
            root.selection = "8.8.8.8"
            for (const label of ["Clipboard & Text", "Decode / Encode", "Convert Time", "Hash", "Analyze"]) {
                compare(entry(security.nestedMenu, label).actionCount, 0, label)
                verify(!entry(group(label), "Advanced...").enabled, label)
            }
            // Every service but Browserling and the forward look-up takes an address.
            compare(entry(security.nestedMenu, "Investigate").text, "Investigate (10)  >")
            verify(!entry(group("Investigate"), "Open in Browserling").enabled)
            verify(!entry(group("Investigate"), "DNS Lookup").enabled)
            verify(entry(group("Investigate"), "Reverse DNS").enabled)
            verify(entry(group("Investigate"), "Advanced...").enabled)
            compare(security.text, "Security (10)  >")

            const presets = spy(security, "investigatePresetRequested")
            entry(group("Investigate"), "Search GreyNoise").triggered()
            compare(presets.count, 1)
            compare(presets.signalArguments[0][0], "8.8.8.8")
            compare(presets.signalArguments[0][1], 6)

            const errors = spy(security, "actionErrorRequested")
            security.copyResult("anything")
            compare(errors.signalArguments[0][0], "Clipboard access is disabled by policy.")
            security.copyHash(0)
            compare(errors.signalArguments[1][0], "Clipboard access is disabled by policy.")

            // No selection, no provider: "Investigate" shows 0 and its Advanced is off.
            facade.canCopy = true
            root.selection = "  "
            compare(entry(security.nestedMenu, "Investigate").actionCount, 0)
            verify(!entry(group("Investigate"), "Advanced...").enabled)
        }

        function test_cyberChefLoopbackRule_data() {
            return [
                {tag: "loopback", url: "http://127.0.0.1", accepted: true},
                {tag: "localhost with port", url: "http://localhost:8000", accepted: true},
                {tag: "ipv6 with port and path", url: "http://[::1]:4000/cyberchef/", accepted: true},
                {tag: "capitals and fragment", url: "HTTP://LOCALHOST/CyberChef.html#recipe=x", accepted: true},
                {tag: "long port", url: "http://127.0.0.1:123456789/", accepted: true},
                {tag: "https", url: "https://127.0.0.1", accepted: false},
                {tag: "other loopback", url: "http://127.0.0.2", accepted: false},
                {tag: "short form", url: "http://127.1", accepted: false},
                {tag: "colon without digits", url: "http://localhost:", accepted: false},
                {tag: "localhost with labels", url: "http://localhost.evil.example", accepted: false},
                {tag: "localhost with letters", url: "http://localhostx/", accepted: false},
                {tag: "user information", url: "http://user@localhost/", accepted: false},
                {tag: "query after host", url: "http://localhost?x=1", accepted: false},
                {tag: "unbracketed ipv6", url: "http://::1/", accepted: false},
                {tag: "any address", url: "http://0.0.0.0:8000/", accepted: false},
                {tag: "leading blank", url: " http://localhost", accepted: false}
            ]
        }

        function test_cyberChefLoopbackRule(data) {
            compare(security.isLoopbackCyberChefUrl(data.url), data.accepted)
            root.selection = "aGVsbG8="
            facade.cyberChefUrl = data.url
            // The facade stores the address trimmed.
            const offered = security.isLoopbackCyberChefUrl(data.url.trim())
            compare(entry(group("Analyze"), "Open in CyberChef").enabled, offered)
            compare(entry(security.nestedMenu, "Analyze").actionCount, offered ? 5 : 4)
            if (!offered)
                return
            const requests = spy(security, "cyberChefRequested")
            entry(group("Analyze"), "Open in CyberChef").triggered()
            compare(requests.signalArguments[0][0], "aGVsbG8=")
        }

        // Each request carries the selection (and the locale for the time dialog).
        function test_requestsForTheDialogs() {
            root.selection = "1700000000"
            const expected = [
                ["Clipboard & Text", "Advanced...", "copyAdvancedRequested", ["1700000000"]],
                ["Decode / Encode", "Advanced...", "decodeAdvancedRequested", ["1700000000"]],
                ["Convert Time", "Advanced...", "timeAdvancedRequested", ["1700000000", "en_US"]],
                ["Hash", "Advanced...", "hashAdvancedRequested", ["1700000000"]],
                ["Investigate", "Advanced...", "investigateAdvancedRequested", ["1700000000"]],
                ["Analyze", "Advanced...", "analyzeAdvancedRequested", ["1700000000"]],
                ["Analyze", "Decode JWT", "analyzePresetRequested", ["1700000000", 2]],
                ["Investigate", "Reverse DNS", "investigatePresetRequested", null]
            ]
            for (const [label, text, signalName, args] of expected) {
                const requests = spy(security, signalName)
                const item = entry(group(label), text)
                if (args === null) {
                    verify(!item.enabled) // a number is no address
                    continue
                }
                verify(item.enabled, label + " " + text)
                item.triggered()
                compare(requests.count, 1, signalName)
                compare(requests.signalArguments[0].length, args.length)
                for (let i = 0; i < args.length; ++i)
                    compare(requests.signalArguments[0][i], args[i], signalName)
            }
            const current = spy(security, "currentTimeAdvancedRequested")
            entry(entry(group("Convert Time"), "Copy Current Time").nestedMenu, "Advanced...").triggered()
            compare(current.count, 1)
        }

        // After every copy action the clipboard holds exactly the facade's result;
        // a refused action reports the facade's error and leaves it alone.
        function test_copyActionsPutTheResultOnTheClipboard() {
            const actions = [
                ["Clipboard & Text", ["Copy Defanged", "Copy Refanged", "Copy Normalized", "Copy Without Spaces"],
                 (text, i) => facade.securityTextTransformResult(text, i)],
                ["Decode / Encode", ["Decode Base64", "Encode Base64", "URL Decode", "URL Encode", "Decode Hex",
                                     "Encode Hex"], (text, i) => facade.securityDecodeEncodeTransform(text, i)],
                ["Hash", ["Copy MD5", "Copy SHA-1", "Copy SHA-256", "Copy SHA-512"],
                 (text, i) => facade.securityHashTransform(text, i)]
            ]
            const copies = spy(security, "copySucceeded")
            const errors = spy(security, "actionErrorRequested")
            for (const text of ["Visit hxxps://evil[.]example/a  b\tc", "aGVsbG8gd29ybGQ=", "68656c6c6f"]) {
                root.selection = text
                for (const [label, entries, operation] of actions) {
                    for (let i = 0; i < entries.length; ++i) {
                        const marker = "before " + label + " " + i
                        testHelper.setClipboard(marker)
                        const expected = operation(text, i)
                        const copied = copies.count
                        const failed = errors.count
                        entry(group(label), entries[i]).triggered()
                        if (expected.valid) {
                            compare(copies.count, copied + 1, entries[i])
                            compare(clipboard(), expected.result, entries[i] + " of " + text)
                        } else {
                            compare(errors.count, failed + 1, entries[i])
                            compare(errors.signalArguments[failed][0], expected.error)
                            compare(clipboard(), marker)
                        }
                    }
                }
            }

            // The conversions copy the result computed for the selection.
            root.selection = "1700000000"
            const conversions = ["Unix Seconds -> Local Time", "Unix Seconds -> UTC", "Unix Milliseconds -> Local Time",
                                 "Unix Milliseconds -> UTC", "Date/Time -> Unix Seconds",
                                 "Date/Time -> Unix Milliseconds", "Convert to UTC", "Convert to Local Time"]
            let valid = 0
            for (let i = 0; i < conversions.length; ++i) {
                const expected = facade.securityTimeTransform("1700000000", i, "en_US", 0)
                const item = entry(group("Convert Time"), conversions[i])
                compare(item.enabled, expected.valid === true, conversions[i])
                if (!item.enabled)
                    continue
                ++valid
                item.triggered()
                compare(clipboard(), expected.result, conversions[i])
            }
            verify(valid >= 2)
            compare(security.validTimeConversionActionCount, valid)
            compare(entry(security.nestedMenu, "Convert Time").actionCount, valid + 1 + 9)

            const now = Math.floor(Date.now() / 1000)
            entry(entry(group("Convert Time"), "Copy Current Time").nestedMenu, "Unix Seconds").triggered()
            verify(Math.abs(Number(clipboard()) - now) < 60)

            // A text no conversion accepts: the notice, the conversions off.
            root.selection = "no time here"
            verify(entry(openGroup("Convert Time"), "Unrecognized date/time format").visible)
            compare(entry(security.nestedMenu, "Convert Time").actionCount, 1 + 9)
            verify(entry(group("Convert Time"), "Advanced...").enabled)
        }

        function test_failedCopies() {
            root.selection = "x"
            const errors = spy(security, "actionErrorRequested")
            security.copyValidResult({valid: true}, "fallback")
            compare(errors.signalArguments[0][0], "The Security action did not return a result.")
            security.copyValidResult({valid: false, error: ""}, "fallback")
            compare(errors.signalArguments[1][0], "fallback")
            security.copyTime({valid: false})
            compare(errors.signalArguments[2][0], "Unable to convert the selected time.")
            security.copyTime(security.blockedBySizeResult)
            compare(errors.signalArguments[3][0], "Selected text exceeds the configured size limit.")
        }

        // As a person uses it: open the host menu, point at "Security" and
        // "Hash", click "Copy SHA-256".
        function test_pointerThroughTheMenus() {
            root.selection = "evidence"
            const copies = spy(security, "copySucceeded")
            const closed = spy(host, "actionTriggered")
            host.openAt(Qt.point(40, 40))
            mouseMove(security, 40, 15)
            tryVerify(() => security.nestedMenu.opened)
            const hash = entry(security.nestedMenu, "Hash")
            mouseMove(hash, 40, 15)
            tryVerify(() => hash.nestedMenu.opened)
            const sha256 = entry(hash.nestedMenu, "Copy SHA-256")
            mouseMove(sha256, 60, 15)
            tryVerify(() => sha256.hovered)
            const scene = root.Window.window.contentItem
            waitForRendering(scene)
            if (testHelper.screenshotPath("security-menu") !== "")
                grabImage(scene).save(testHelper.screenshotPath("security-menu"))
            mouseClick(sha256, 60, 15)
            tryVerify(() => !host.opened && !security.nestedMenu.opened && !hash.nestedMenu.opened)
            compare(copies.count, 1)
            compare(closed.count, 1)
            compare(clipboard(), facade.securityHashTransform("evidence", 2).result)

            // Stand-alone, the security menu reports its own closing.
            const standalone = spy(security, "menuActionTriggered")
            security.openStandaloneAt(root, Qt.point(300, 100))
            verify(security.nestedMenu.opened)
            entry(security.nestedMenu, "Hash").showSubMenu()
            verify(group("Hash").opened)
            entry(group("Hash"), "Copy MD5").triggered()
            tryVerify(() => !security.nestedMenu.opened)
            compare(standalone.count, 1)
            compare(clipboard(), facade.securityHashTransform("evidence", 0).result)
        }
    }
}
