import QtQuick

// A row of cells that share the row's width by their weights (`flex`, one per cell; 1 when absent).
Item {
    id: row
    property var flex: []
    property real spacing: 0
    default property alias cells: holder.data
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        onChildrenChanged: row.relayout()
    }

    function weight(i) { return i < flex.length ? flex[i] : 1 }

    function relayout() {
        const items = holder.children
        let total = 0
        for (let i = 0; i < items.length; ++i) total += weight(i)
        if (total <= 0) return
        const free = Math.max(0, width - spacing * Math.max(0, items.length - 1))
        let x = 0
        for (let i = 0; i < items.length; ++i) {
            items[i].x = x
            items[i].width = free * weight(i) / total
            x += items[i].width + spacing
        }
    }

    onWidthChanged: relayout()
    onFlexChanged: relayout()
    onSpacingChanged: relayout()
    Component.onCompleted: relayout()
}
