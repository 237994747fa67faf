pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// A list that opens right under (or over) the item it belongs to; `model` holds the labels and `details`
// (optional) a text per row drawn at its right end. Above `maxHeight` the list scrolls.
Popup {
    id: dropDown
    property Item anchorItem
    property var model: []
    property var details: []
    property real maxHeight: 0
    // The details' column: as wide as the widest of them.
    readonly property real detailWidth: {
        let widest = 0
        for (const d of details)
            widest = Math.max(widest, detailFont.advanceWidth(String(d)))
        return Math.ceil(widest)
    }
    FontMetrics {
        id: detailFont
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(Theme.minTextPx, 14 * Theme.widthScale)
    }
    property int currentIndex: -1
    property bool above: false
    property real itemHeight: Theme.h(40)
    signal picked(int index)

    parent: Overlay.overlay
    padding: 0
    modal: false
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    width: anchorItem ? Math.max(anchorItem.width, Theme.w(100)) : Theme.w(120)
    height: maxHeight > 0 ? Math.min(contentItem.implicitHeight, maxHeight) : contentItem.implicitHeight

    function place() {
        if (!anchorItem) return
        const p = anchorItem.mapToItem(Overlay.overlay, 0, 0)
        x = p.x
        y = above ? p.y - height - Theme.h(4) : p.y + anchorItem.height + Theme.h(4)
    }
    onAboutToShow: place()

    background: Rectangle {
        color: "white"
        radius: Theme.r(6)
        border.color: Theme.divider
    }

    contentItem: ListView {
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: EdgeScrollBar {}
        implicitHeight: contentHeight
        model: dropDown.model
        Accessible.role: Accessible.List
        delegate: Rectangle {
            required property int index
            required property var modelData
            width: ListView.view.width
            height: dropDown.itemHeight
            color: index === dropDown.currentIndex ? Theme.primaryPale : "transparent"
            radius: Theme.r(6)
            Accessible.role: Accessible.ListItem
            Accessible.name: String(modelData)
            Accessible.selectable: true
            Accessible.selected: index === dropDown.currentIndex
            Accessible.onPressAction: {
                dropDown.picked(index)
                dropDown.close()
            }
            // Room at the right end for the check mark of the current entry.
            readonly property real endMargin: index === dropDown.currentIndex ? Theme.w(34) : Theme.w(12)
            readonly property string detail: index < dropDown.details.length ? String(dropDown.details[index]) : ""
            Accessible.description: detail
            KdsText {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: Theme.w(12)
                anchors.right: parent.right
                anchors.rightMargin: parent.endMargin + (dropDown.detailWidth > 0 ? dropDown.detailWidth + Theme.w(8) : 0)
                text: String(parent.modelData)
                color: parent.index === dropDown.currentIndex ? Theme.primary : Theme.textPrimary
            }
            KdsText {
                objectName: "dropDownDetail"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: parent.endMargin
                width: dropDown.detailWidth
                horizontalAlignment: Text.AlignRight
                text: parent.detail
                color: Theme.textSecondary
            }
            // The current entry: blue with a check mark.
            ImageLoader {
                visible: parent.index === dropDown.currentIndex
                anchors.right: parent.right
                anchors.rightMargin: Theme.w(10)
                anchors.verticalCenter: parent.verticalCenter
                name: "select_selected_icon.png"
                width: Theme.w(16)
                height: Theme.w(16)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    dropDown.picked(parent.index)
                    dropDown.close()
                }
            }
        }
    }
}
