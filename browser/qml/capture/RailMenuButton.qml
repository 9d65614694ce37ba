import QtQuick

// A rail button that opens a rail menu (a RailMenu): the pointer's entry opens
// it, a click opens it or holds it open and the next click closes it. The
// button shows lit while its menu is open.
CustomButton {
    id: button

    // The menu the button opens.
    property Item menu: null

    isChecked: menu ? menu.visible : false
    onMouseEnter: {
        if (menu)
            menu.openFrom(button)
    }
    onClicked: {
        if (menu)
            menu.clickFrom(button)
    }
}
