import QtQuick

// Tells a view's address changes that are navigations from the ones the engine
// makes when a navigation ends without committing (refused, stopped, ignored):
// it puts back the address shown before, which nobody asked for and which
// loads nothing, and then may show its error page under the refused address,
// which was recorded as it was asked for. The view reports its main-frame
// navigation requests, the ends of its loads and each address change.
QtObject {
    // The address shown now and the one before it.
    property string shown: ""
    property string previous: ""
    // The address of the latest main-frame navigation request, while under way.
    property string requested: ""
    property bool underWay: false
    // The refused address whose error page may still come, once the address
    // before it was put back.
    property string refused: ""

    function navigationRequested(address) {
        requested = address
        underWay = true
        refused = ""
    }

    function loadEnded() {
        underWay = false
    }

    // Whether the change to `address` is a navigation, asked for or committed:
    // false for the address put back while a navigation to another is under
    // way, which also ends that navigation, and for the error page of that
    // navigation under its own address.
    function addressChanged(address) {
        const putBack = underWay && address === previous && address !== requested
        const errorPage = !putBack && refused !== "" && address === refused
        previous = shown
        shown = address
        refused = putBack ? requested : ""
        if (putBack)
            underWay = false
        return !putBack && !errorPage
    }
}
