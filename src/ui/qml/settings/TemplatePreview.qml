pragma ComponentBehavior: Bound
import QtQuick
import Kds

// A small picture of the home screen in one card template: the top bar over the card grid, with the
// grid's own column count and the template's card shape, so that it shows what the kitchen will see.
Item {
    id: preview
    property bool large: false
    readonly property int columns: Theme.cardColumns
    // The screen's shape, as large as the space allows.
    readonly property real screenWidth: Math.min(width, height * Theme.designWidth / Theme.designHeight)
    readonly property real unit: screenWidth / Theme.designWidth
    readonly property real gap: 6 * unit
    readonly property real cardWidth: (screenWidth - 52 * unit) / columns
    readonly property real cardHeight: cardWidth * (large ? 145 : 112) / 172
    readonly property var headerColors: [Theme.markBlue, "#FF9900", "#FF3B3B", Theme.markBlue, "#FE7541", Theme.markBlue]

    Rectangle {
        id: screen
        width: preview.screenWidth
        height: width * Theme.designHeight / Theme.designWidth
        anchors.centerIn: parent
        radius: 8 * preview.unit
        color: "#F3F5F9"
        border.color: "#DDE3EC"
        clip: true
        Rectangle {
            id: topBar
            width: parent.width
            height: 56 * preview.unit
            color: "#232B38"
        }
        Grid {
            id: cardGrid
            objectName: "previewGrid"
            x: (parent.width - preview.columns * preview.cardWidth - (preview.columns - 1) * preview.gap) / 2
            y: topBar.height + 62 * preview.unit
            columns: preview.columns
            spacing: preview.gap
            Repeater {
                model: preview.columns * Math.max(1, Math.ceil((screen.height - cardGrid.y) / (preview.cardHeight + preview.gap)))
                delegate: Rectangle {
                    id: card
                    required property int index
                    objectName: "previewCard"
                    width: preview.cardWidth
                    height: preview.cardHeight
                    radius: 4 * preview.unit
                    color: "white"
                    Rectangle {
                        width: parent.width
                        height: 28 * preview.unit
                        radius: parent.radius
                        color: preview.headerColors[card.index % preview.headerColors.length]
                    }
                    Column {
                        x: 8 * preview.unit
                        y: 36 * preview.unit
                        spacing: 8 * preview.unit
                        Repeater {
                            model: preview.large ? 3 : 2
                            delegate: Rectangle {
                                required property int index
                                width: (card.width - 16 * preview.unit) * (index === 1 ? 0.6 : 1)
                                height: 8 * preview.unit
                                radius: height / 2
                                color: "#DDE3EC"
                            }
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 28 * preview.unit
                        radius: parent.radius
                        color: Theme.cardBottom
                    }
                }
            }
        }
    }
}
