import QtQuick
import QtTest
import QtQuick.Window
import "qrc:/" as KalventUi

// The guide window of the cloud workspace over the stand-in's pages: the loading
// introduction page gets the fit style, another page of the same origin does
// not, and a new guide address is loaded at once.
Item {
    id: root
    width: 100
    height: 100

    Component {
        id: webPopupComponent
        ConfirmationWebHolder {}
    }

    component ConfirmationWebHolder: Item {
        width: 800
        height: 600
        property alias popup: popup
        KalventUi.ConfirmationWeb {
            id: popup
        }
    }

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

        function test_webPopupMarginAndClose_data() {
            return [
                {tag: "521 x 361", width: 521, height: 361, margin: 18},
                {tag: "520 x 361", width: 520, height: 361, margin: 0},
                {tag: "521 x 360", width: 521, height: 360, margin: 0}
            ]
        }

        function test_webPopupMarginAndClose(data) {
            const holder = createTemporaryObject(webPopupComponent, root)
            const popup = holder.popup
            verify(!popup.visible)
            popup.width = data.width
            popup.height = data.height
            compare(popup.panelMargin, data.margin)
            compare(popup.x, Math.round((800 - data.width) / 2))
            popup.url = shellPages.url("acqend/?popup=1")
            popup.visible = true
            findChild(popup, "confirmationWebClose").clicked()
            verify(!popup.visible)
            compare(popup.url.toString(), shellPages.url("acqend/?popup=1"))
        }
    }
}
