import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/" as KalventUi

// The frameless window chrome over a stand-in window that records the calls,
// and the hit test of the support options menu.
Item {
    id: root
    width: 600
    height: 400

    // Stands for a Qt Quick window: its visibility and the calls made on it.
    component FakeWindow: QtObject {
        property int visibility: Window.Windowed
        property var calls: []
        function record(name, value) {
            calls = calls.concat([[name, value]])
        }
        function startSystemResize(edges) {
            record("startSystemResize", edges)
            return true
        }
        function showMinimized() { record("showMinimized") }
        function showMaximized() { record("showMaximized") }
        function showNormal() { record("showNormal") }
        function close() { record("close") }
    }

    Component {
        id: fakeWindowComponent
        FakeWindow {}
    }
    Component {
        id: resizeAreaComponent
        Item {
            anchors.fill: parent
            property alias area: area
            property int contentPresses: 0
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onPressed: parent.contentPresses += 1
            }
            KalventUi.FramelessResizeArea {
                id: area
                z: 10
            }
        }
    }
    Component {
        id: controlsComponent
        KalventUi.WindowControls {}
    }
    Component {
        id: menuComponent
        KalventUi.SupportOptions {
            anchors.fill: parent
            centerX: 100
            centerY: 200
        }
    }

    TestCase {
        name: "WindowChrome"
        when: windowShown

        function test_resizeZones_data() {
            return [
                {tag: "top-left corner", x: 3, y: 3, edges: Qt.TopEdge | Qt.LeftEdge},
                {tag: "left strip below the corner", x: 3, y: 7, edges: Qt.LeftEdge},
                {tag: "top strip", x: 100, y: 3, edges: Qt.TopEdge},
                {tag: "bottom-right corner", x: 597, y: 397, edges: Qt.BottomEdge | Qt.RightEdge},
                {tag: "top-right corner", x: 596, y: 2, edges: Qt.TopEdge | Qt.RightEdge},
                {tag: "bottom-left corner", x: 2, y: 396, edges: Qt.BottomEdge | Qt.LeftEdge},
                {tag: "right strip", x: 596, y: 200, edges: Qt.RightEdge},
                {tag: "bottom strip", x: 300, y: 396, edges: Qt.BottomEdge},
                {tag: "interior", x: 300, y: 200, edges: -1}
            ]
        }

        function test_resizeZones(data) {
            const holder = createTemporaryObject(resizeAreaComponent, root)
            const target = createTemporaryObject(fakeWindowComponent, root)
            holder.area.targetWindow = target
            verify(holder.area.canResize)
            mousePress(holder, data.x, data.y, Qt.LeftButton)
            mouseRelease(holder, data.x, data.y, Qt.LeftButton)
            if (data.edges < 0) {
                compare(target.calls.length, 0)
                compare(holder.contentPresses, 1)
            } else {
                compare(target.calls, [["startSystemResize", data.edges]])
                compare(holder.contentPresses, 0)
            }
        }

        function test_resizeAreaPassesOtherButtonsAndFollowsTheState() {
            const holder = createTemporaryObject(resizeAreaComponent, root)
            // No window: hidden, presses reach the content.
            verify(!holder.area.visible)
            mousePress(holder, 3, 100, Qt.LeftButton)
            mouseRelease(holder, 3, 100, Qt.LeftButton)
            compare(holder.contentPresses, 1)

            const target = createTemporaryObject(fakeWindowComponent, root)
            holder.area.targetWindow = target
            mousePress(holder, 3, 100, Qt.RightButton)
            mouseRelease(holder, 3, 100, Qt.RightButton)
            compare(target.calls.length, 0)
            compare(holder.contentPresses, 2)

            const states = [[Window.Maximized, false], [Window.FullScreen, false], [Window.Minimized, true],
                            [Window.Hidden, true], [Window.Windowed, true]]
            for (const state of states) {
                target.visibility = state[0]
                compare(holder.area.visible, state[1], "visibility " + state[0])
            }
            holder.area.edgeSize = 12
            mousePress(holder, 10, 10, Qt.LeftButton)
            mouseRelease(holder, 10, 10, Qt.LeftButton)
            compare(target.calls, [["startSystemResize", Qt.TopEdge | Qt.LeftEdge]])
        }

        function test_windowControls() {
            const controls = createTemporaryObject(controlsComponent, root)
            compare(controls.implicitWidth, 92)
            compare(controls.implicitHeight, 28)
            const maximize = findChild(controls, "windowMaximizeButton")
            // No window: nothing happens, the square icon shows.
            verify(!controls.isMaximized())
            compare(maximize.toolTipText, "Maximize window")
            verify(maximize.iconSource.indexOf("window-square.svg") >= 0)
            maximize.clicked()
            findChild(controls, "windowCloseButton").clicked()

            const target = createTemporaryObject(fakeWindowComponent, root)
            controls.targetWindow = target
            maximize.clicked()
            target.visibility = Window.Maximized
            compare(maximize.toolTipText, "Restore window")
            verify(maximize.iconSource.indexOf("window-restore.svg") >= 0)
            maximize.clicked()
            target.visibility = Window.FullScreen
            verify(!controls.isMaximized())
            maximize.clicked()
            findChild(controls, "windowMinimizeButton").clicked()
            findChild(controls, "windowCloseButton").clicked()
            compare(target.calls, [["showMaximized", undefined], ["showNormal", undefined],
                                   ["showMaximized", undefined], ["showMinimized", undefined], ["close", undefined]])
            compare(findChild(controls, "windowCloseButton").toolTipText, "Close window")
        }

        // Centre (100, 200), radius 150, corridor 30.
        function test_supportOptionsHitTest_data() {
            return [
                {tag: "on the radius", x: 250, y: 200, visible: false, selected: ""},
                {tag: "just inside", x: 249, y: 200, visible: true, selected: "middle"},
                {tag: "minus 45 degrees", x: 150, y: 150, visible: true, selected: "top"},
                {tag: "plus 45 degrees", x: 150, y: 250, visible: true, selected: "bottom"},
                {tag: "zero degrees", x: 120, y: 200, visible: true, selected: "middle"},
                {tag: "corridor edge", x: 90, y: 230, visible: true, selected: ""},
                {tag: "past the corridor", x: 90, y: 231, visible: false, selected: ""}
            ]
        }

        function test_supportOptionsHitTest(data) {
            const menu = createTemporaryObject(menuComponent, root)
            menu.visible = true
            mouseMove(menu, 150, 200)
            compare(menu.sectorState("middle").selected, true)
            mouseMove(menu, data.x, data.y)
            compare(menu.visible, data.visible)
            for (const name of ["top", "middle", "bottom"])
                compare(menu.sectorState(name).selected, name === data.selected, name)
        }

        function test_supportOptionsStraightUpKeepsTheSelection() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.visible = true
            mouseMove(menu, 150, 150)
            verify(menu.sectorState("top").selected)
            menu.hitTest(100, 100)
            verify(menu.sectorState("top").selected)
        }

        function test_supportOptionsClick() {
            const menu = createTemporaryObject(menuComponent, root)
            const chosen = signalSpy.createObject(menu, {target: menu, signalName: "ok"})
            menu.visible = true
            mouseMove(menu, 150, 250)
            mousePress(menu, 150, 250)
            verify(menu.sectorState("bottom").pressed)
            mouseRelease(menu, 150, 250)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "Report Bug")
            verify(!menu.visible)

            // In the corridor nothing is chosen, the menu hides.
            menu.visible = true
            mouseMove(menu, 95, 205)
            mouseClick(menu, 95, 205)
            compare(chosen.count, 1)
            verify(!menu.visible)
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
