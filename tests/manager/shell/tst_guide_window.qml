import QtQuick
import QtTest
import QtQuick.Window

// The guide window of the cloud workspace over the stand-in's pages: the loading
// introduction page gets the fit style, another page of the same origin does
// not, and a new guide address is loaded at once.
Item {
    id: root
    width: 100
    height: 100

    TestCase {
        name: "GuideWindow"
        when: windowShown

        function probed(page, fit) {
            return shellPages.requests().indexOf("/shell-probe?page=" + page + "&fit=" + fit) >= 0
        }

        function test_loadingPageFitsAndOtherPagesStay() {
            verify(shellPages.ready)
            // The query differs from the loading address: origin and path decide.
            controller.loadingIntro = shellPages.url("loading/")
            controller.guideAcqendPage = shellPages.url("loading/?from=session")
            const component = Qt.createComponent("qrc:/WebWindow.qml")
            verify(component.status === Component.Ready, component.errorString())
            const guide = createTemporaryObject(component, null)
            verify(guide.visible)
            compare(guide.visibility, Window.FullScreen)
            tryVerify(function () { return probed("loading", 1) }, 60000, "fit style on the loading page")
            // The loading page opens a second page of the same origin.
            tryVerify(function () { return probed("loading-other", 0) }, 60000, "no fit style elsewhere")
            verify(!probed("loading-other", 1))

            controller.guideAcqendPage = shellPages.url("acqend/?sessionId=s-1")
            tryVerify(function () { return probed("acqend", 0) }, 60000, "guide page loaded")
            verify(!probed("acqend", 1))
        }

        function guideProbes() {
            return shellPages.requests().filter(function (p) { return p.indexOf("/shell-probe?page=acqend&fit=") === 0 })
        }

        function test_emptyLoadingAddressStylesNothing() {
            verify(shellPages.ready)
            const before = guideProbes().length
            controller.loadingIntro = ""
            controller.guideAcqendPage = shellPages.url("acqend/?second=1")
            const guide = createTemporaryObject(Qt.createComponent("qrc:/WebWindow.qml"), null)
            verify(guide)
            tryVerify(function () { return guideProbes().length > before }, 60000)
            compare(guideProbes().slice(before), ["/shell-probe?page=acqend&fit=0"])
        }
    }
}
