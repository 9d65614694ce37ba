import QtQuick
import QtTest
import "qrc:/"

// The menu building blocks: placement inside the parent, nested menus on either
// side, closing a tree, the scroll bar's thumb and the palette's colours.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: treeComponent
        VelmoSecurityMenu {
            id: top
            property alias firstLevel: firstLevel
            property alias secondLevel: secondLevel
            property alias deepEntry: deepEntry
            property alias plainEntry: plainEntry
            property alias hiddenEntry: hiddenEntry
            property int deepTriggered: 0
            VelmoSecurityMenuItem {
                id: plainEntry
                text: "Plain"
            }
            VelmoSecurityMenuItem {
                id: hiddenEntry
                text: "Hidden"
                visible: false
            }
            VelmoSecurityMenuSeparator {
                visible: false
            }
            VelmoSecuritySubMenuItem {
                id: firstLevel
                label: "First"
                actionCount: 5
                VelmoSecuritySubMenuItem {
                    id: secondLevel
                    label: "Second"
                    VelmoSecurityMenuItem {
                        id: deepEntry
                        text: "An entry with a text much longer than the width of the menu that holds it"
                        onTriggered: top.deepTriggered++
                    }
                }
            }
        }
    }

    Component {
        id: flickComponent
        Flickable {
            width: 100
            height: 200
            contentHeight: 200
            property alias bar: bar
            VelmoSecurityScrollBar {
                id: bar
                parent: flick
                target: flick
                height: 200
            }
            id: flick
        }
    }

    Component {
        id: paletteComponent
        VelmoSecurityDialogPalette {}
    }

    TestDesign {
        id: design
    }

    TestCase {
        name: "SecurityMenuControls"
        when: windowShown

        function near(actual, expected) {
            actual = Qt.color(String(actual))
            expected = Qt.color(String(expected))
            const tolerance = 0.04
            return Math.abs(actual.r - expected.r) < tolerance && Math.abs(actual.g - expected.g) < tolerance
                    && Math.abs(actual.b - expected.b) < tolerance
        }

        function verifyColour(actual, expected, what) {
            verify(near(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        // The whole scene, pop-ups included.
        function grabScene(name) {
            const scene = root.Window.window.contentItem
            waitForRendering(scene)
            const image = grabImage(scene)
            if (testHelper.screenshotPath(name) !== "")
                image.save(testHelper.screenshotPath(name))
            return image
        }

        function test_placementInsideTheParent() {
            const menu = createTemporaryObject(treeComponent, root)
            menu.openAt()
            compare(menu.x, 4)
            compare(menu.y, 4)
            compare(menu.width, 220)
            // Entries that are hidden take no room; the panel is the column plus 12.
            compare(menu.hiddenEntry.height, 0)
            compare(menu.implicitHeight, 30 + 30 + 12)
            menu.close()
            menu.openAt(Qt.point(590, 390))
            compare(menu.x, 600 - 220 - 4)
            compare(menu.y, 400 - menu.implicitHeight - 4)
            // Wider than the parent: it begins at 4.
            menu.close()
            menu.menuWidth = 700
            menu.openAt(Qt.point(100, 10))
            compare(menu.x, 4)
            // A long text is elided; the width follows menuWidth alone.
            menu.close()
            menu.menuWidth = 220
            menu.openAt()
            menu.firstLevel.showSubMenu()
            menu.secondLevel.showSubMenu()
            compare(menu.secondLevel.nestedMenu.width, 250)
            compare(menu.deepEntry.width, 250 - 12)
            verify(menu.deepEntry.contentItem.children[1].truncated)
        }

        function test_submenusOpenBesideTheirEntry() {
            const menu = createTemporaryObject(treeComponent, root)
            menu.openAt(Qt.point(10, 10))
            menu.firstLevel.showSubMenu()
            const sub = menu.firstLevel.nestedMenu
            verify(sub.opened)
            compare(menu.activeSubMenu, sub)
            compare(sub.parentMenu, menu)
            const right = menu.firstLevel.mapToItem(root, menu.firstLevel.width - 2, -6)
            compare(sub.x, right.x)
            compare(sub.y, right.y)
            compare(sub.width, 250)
            // Opening it again keeps it open; a plain entry under the pointer closes it.
            menu.firstLevel.showSubMenu()
            verify(sub.opened)
            mouseMove(menu.plainEntry, 10, 10)
            tryVerify(() => !sub.opened)
            compare(menu.activeSubMenu, null)

            // No room on the right: the submenu opens on the left.
            menu.close()
            menu.openAt(Qt.point(360, 10))
            menu.firstLevel.showSubMenu()
            const left = menu.firstLevel.mapToItem(root, -250 + 2, -6)
            compare(sub.x, Math.max(4, left.x))
            verify(sub.x < menu.x)
            // Room on neither side: 4 pixels inside the left edge.
            menu.close()
            root.width = 400
            menu.openAt(Qt.point(100, 10))
            menu.firstLevel.showSubMenu()
            compare(sub.x, 4)
            root.width = 600
            // A disabled entry opens nothing.
            menu.close()
            menu.firstLevel.enabled = false
            menu.openAt()
            menu.firstLevel.showSubMenu()
            verify(!sub.opened)
        }

        function test_escapeAndClicksCloseTheTree() {
            const menu = createTemporaryObject(treeComponent, root)
            const spy = createTemporaryObject(signalSpyComponent, root, {target: menu, signalName: "actionTriggered"})
            const secondSpy = createTemporaryObject(signalSpyComponent, root,
                                                    {target: menu.secondLevel, signalName: "menuActionTriggered"})
            menu.openAt(Qt.point(10, 10))
            mouseMove(menu.firstLevel, 20, 10)
            const first = menu.firstLevel.nestedMenu
            tryVerify(() => first.opened)
            mouseMove(menu.secondLevel, 20, 10)
            const second = menu.secondLevel.nestedMenu
            tryVerify(() => second.opened)
            // Escape closes the level that has the focus, not its parent.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !second.opened)
            verify(first.opened && menu.opened)

            mouseClick(menu.secondLevel, 20, 10)
            tryVerify(() => second.opened)
            verify(first.opened) // a click inside a submenu keeps its parents open
            mouseClick(menu.deepEntry, 20, 10)
            tryVerify(() => !menu.opened && !first.opened && !second.opened)
            compare(menu.deepTriggered, 1)
            compare(spy.count, 1)
            compare(secondSpy.count, 0)

            // A press outside every menu closes the whole tree, and emits nothing.
            menu.openAt(Qt.point(10, 10))
            menu.firstLevel.showSubMenu()
            menu.secondLevel.showSubMenu()
            verify(second.opened)
            mousePress(root, 590, 390)
            mouseRelease(root, 590, 390)
            tryVerify(() => !menu.opened && !first.opened && !second.opened)
            compare(spy.count, 1)

            // Stand-alone, the nested menu is the top of its own tree.
            menu.secondLevel.openStandaloneAt(root, Qt.point(50, 50))
            verify(second.opened)
            compare(second.parentMenu, null)
            mouseClick(menu.deepEntry, 20, 10)
            tryVerify(() => !second.opened)
            compare(secondSpy.count, 1)
            compare(spy.count, 1)
        }

        function test_scrollBar() {
            const flick = createTemporaryObject(flickComponent, root)
            const bar = flick.bar
            // Hidden while the content exceeds the view by 1 px or less.
            flick.contentHeight = 201
            verify(!bar.visible)
            flick.contentHeight = 400
            verify(bar.visible)
            compare(bar.thumbSize(), 98)
            flick.contentY = 200
            compare(bar.position, 1)
            compare(bar.thumbPosition(), 2 + 98)
            bar.position = 0.5
            compare(flick.contentY, 100)
            flick.contentHeight = 100000
            compare(bar.thumbSize(), 28)
            // A press on the track centres the thumb on the pointer.
            mousePress(bar, 6, 150)
            compare(bar.dragOffset, 14)
            mouseRelease(bar, 6, 150)
            const available = 200 - 4 - 28
            compare(flick.contentY, Math.min(100000 - 200, (150 - 2 - 14) / available * (100000 - 200)))
        }

        function test_paletteFollowsTheDesign() {
            const palette = createTemporaryObject(paletteComponent, root)
            verify(!palette.themed)
            verifyColour(palette.backgroundColor, "#071426", "background")
            compare(palette.overlayColor.a.toFixed(2), (0x4D / 255).toFixed(2))
            verifyColour(palette.secondaryButtonBorder(false, true, false), "#F9C712", "focused disabled border")
            verifyColour(palette.primaryButtonBorder(false, true, true), "#FFFFFF", "focused disabled border")
            verifyColour(palette.primaryButtonFill(true, false, true), "#FFD84D", "hovered fill")
            verifyColour(palette.secondaryButtonText(false), "#63748E", "disabled text")
            palette.design = design
            verify(palette.themed)
            verify(Qt.colorEqual(palette.backgroundColor, design.popupBackground))
            verify(Qt.colorEqual(palette.errorColor, design.statusError))
            verify(Qt.colorEqual(palette.warningColor, design.active))
            verify(Qt.colorEqual(palette.primaryButtonFill(true, true, true), design.active))
            palette.darkTheme = false
            verify(Qt.colorEqual(palette.warningColor, design.normal))
            verify(Qt.colorEqual(palette.primaryButtonFill(true, false, false), design.normal))
            verify(Qt.colorEqual(palette.secondaryButtonFill(false, false, false), design.inputDisabledBackground))
            verify(Qt.colorEqual(palette.secondaryButtonBorder(true, false, true), design.hover))
            verify(Qt.colorEqual(palette.secondaryButtonBorder(false, true, true), design.inputDisabledText))
        }

        // The drawn colours: the panel, a hovered entry with its border, and the
        // design's colours once one is given.
        function test_drawnColours() {
            const menu = createTemporaryObject(treeComponent, root)
            menu.openAt(Qt.point(20, 20))
            mouseMove(menu.plainEntry, 100, 15)
            tryVerify(() => menu.plainEntry.hovered)
            let image = grabScene("menu")
            const entry = menu.plainEntry.mapToItem(root, 0, 0)
            verifyColour(image.pixel(entry.x + 150, entry.y + 8), "#284A79", "hovered entry")
            verifyColour(image.pixel(entry.x + 100, entry.y), "#F9C712", "hovered entry border")
            verifyColour(image.pixel(menu.x + 3, menu.y + 60), "#08172B", "panel")
            verifyColour(image.pixel(menu.x, menu.y + 60), "#315783", "panel border")
            menu.menuDesign = design
            image = grabScene("menu-designed")
            verify(near(image.pixel(menu.x + 3, menu.y + 60), Qt.lighter(design.contextBackground, 1.15)))
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
