import QtQuick
import Kds

// Takes the home screen's keys (a keyboard or a bump bar) while no dialog has the focus, shows the
// selected card's ring in the grid and hands paging to the grid's own rules.
Item {
    id: handler
    required property CardGrid grid
    signal searchRequested()

    focus: true
    Accessible.ignored: true // the selected card tells itself (Accessible.selected)

    Keys.onPressed: (event) => { event.accepted = HomeKeys.press(event.key, event.modifiers, event.isAutoRepeat) }

    Binding { target: handler.grid; property: "selectedRow"; value: HomeKeys.cardKeys.selectedRow }
    Binding { target: HomeKeys.cardKeys; property: "pageRows"; value: handler.grid.pageRows }

    Connections {
        target: HomeKeys.cardKeys
        function onPageRequested(direction: int) {
            if (direction > 0) handler.grid.pageDown()
            else handler.grid.pageUp()
        }
    }
    Connections {
        target: HomeKeys
        function onSearchRequested() { handler.searchRequested() }
        // Back from the undo panel's buttons.
        function onCardsRequested() { if (handler.visible) handler.forceActiveFocus() }
    }
    // The keys come here whenever the focus is with nobody or with a container of the screen (the router
    // when the screen shows, the window when a dialog closed); a dialog or a text field keeps it.
    function takeFocusIfFree() {
        const w = handler.Window.window
        if (!w || !handler.visible) return
        const item = w.activeFocusItem
        let free = !item || item === w.contentItem
        for (let p = handler.parent; p && !free; p = p.parent) free = p === item
        if (free) handler.forceActiveFocus()
    }
    Connections {
        target: handler.Window.window
        function onActiveFocusItemChanged() { handler.takeFocusIfFree() }
    }
    // Once the first frame has settled the focus, take it if nothing else wants it.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: handler.takeFocusIfFree()
    }
    Component.onCompleted: {
        HomeKeys.reset()
        focusLater.start()
    }
}
