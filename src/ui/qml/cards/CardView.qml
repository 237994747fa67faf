pragma ComponentBehavior: Bound
import QtQuick
import Kds

// One dish card: header with the table text (and "details"), the dish name over the tag line, and the
// bottom bar with the elapsed time and the quantity. Every value and colour comes from the card model;
// the three tap areas hand the card to the dish gestures.
Item {
    id: card
    // The card model's roles.
    required property int index
    required property string tableText
    required property string dishName
    required property var tags
    required property string remark
    required property string level
    required property real cardOpacity
    required property string timeKey
    required property var timeArgs
    required property string unit
    required property bool quantityBox
    required property string quantityPrefix
    required property string quantityText
    required property bool detailsForLines
    required property int textLines
    required property color headerColor
    required property color titleColor
    required property color detailsColor
    required property color timeColor
    required property color quantityColor
    required property bool pendingBump

    // The model the card is a row of (the gestures read its lines at the moment of the tap).
    property HomeCardModel cards
    // Runs before every tap action (the search view takes the keyboard focus away).
    signal tapping()

    readonly property real contentWidth: width - Theme.w(10) - Theme.w(36)
    readonly property bool detailsShown: detailsForLines || dishFit.truncated || tagFit.truncated
    readonly property string timeText: {
        let text = qsTrId(timeKey)
        for (const arg of timeArgs) text = text.arg(arg)
        return text
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: tableText + " " + dishName
    // The timeout level that the colours show, for those who cannot see them, and the pending mark.
    readonly property string levelText: level === "1" ? qsTrId("kds_set_time_out_one_tip_title")
                                        : level === "2" ? qsTrId("kds_set_time_out_two_tip_title") : ""
    readonly property string pendingText: pendingBump ? qsTrId("kds_offline_bump_pending") : ""
    Accessible.description: levelText + (levelText !== "" && pendingText !== "" ? "; " : "") + pendingText

    function tagText(key: string): string { return qsTrId(key) }

    Rectangle {
        anchors.fill: parent
        radius: Theme.r(6)
        color: "white"
    }

    // Header: the table text and, when shown, "details" with a chevron.
    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.h(28)
        radius: Theme.r(6)
        color: card.headerColor
        Rectangle { // squares the header's lower corners
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        KdsText {
            objectName: "cardTableText"
            anchors.left: parent.left
            anchors.leftMargin: Theme.w(5)
            anchors.right: details.visible ? details.left : parent.right
            anchors.rightMargin: Theme.w(4)
            anchors.verticalCenter: parent.verticalCenter
            text: card.tableText
            color: card.titleColor
            opacity: card.cardOpacity
            font.bold: true
            fontSize: 13
            maximumLineCount: 1
        }
        Item {
            id: details
            objectName: "cardDetails"
            visible: card.detailsShown
            anchors.right: parent.right
            height: parent.height
            width: detailsRow.width + Theme.w(10)
            Accessible.role: Accessible.Link
            Accessible.name: qsTrId("kds_details_title")
            Accessible.onPressAction: card.tapDetails()
            Row {
                id: detailsRow
                anchors.centerIn: parent
                KdsText {
                    text: qsTrId("kds_details_title")
                    color: card.detailsColor
                    fontSize: 11
                }
                KdsText {
                    text: "›"
                    color: card.detailsColor
                    fontSize: 13
                    Accessible.ignored: true
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: card.tapDetails()
            }
        }
    }

    // Middle area: the dish name over the tag line.
    Item {
        id: middle
        objectName: "cardMiddle"
        anchors.top: header.bottom
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        opacity: card.cardOpacity
        Accessible.role: Accessible.Button
        Accessible.name: card.dishName
        Accessible.onPressAction: card.tapMiddle()

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.w(5)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.h(3)
            KdsText {
                id: dishNameText
                objectName: "cardDishName"
                width: parent.width
                text: card.dishName
                font.bold: true
                fontSize: 16
                lineHeight: 1.1
                wrapMode: Text.Wrap
                maximumLineCount: card.textLines
                color: "#333333"
            }
            Flow {
                id: tagLine
                width: parent.width
                spacing: Theme.w(3)
                height: Math.min(implicitHeight, Theme.h(17 * 1.1 * card.textLines + 3 * (card.textLines - 1)))
                clip: true
                Repeater {
                    model: card.tags
                    delegate: Rectangle {
                        id: tag
                        required property var modelData
                        height: Theme.h(17)
                        width: tagText.implicitWidth + Theme.w(8)
                        radius: Theme.r(3)
                        color: tag.modelData.color
                        KdsText {
                            id: tagText
                            anchors.centerIn: parent
                            text: card.tagText(tag.modelData.key)
                            color: "white"
                            fontSize: 11
                        }
                    }
                }
                KdsText {
                    width: Math.min(implicitWidth, parent.width)
                    visible: card.remark.length > 0
                    text: card.remark
                    color: "#666666"
                    fontSize: 12
                }
            }
        }
        // The tag line counted as plain text decides, with the dish name, whether the texts fit.
        KdsText {
            id: tagFit
            visible: false
            width: card.contentWidth
            fontSize: 12
            lineHeight: 1.1
            wrapMode: Text.Wrap
            maximumLineCount: card.textLines
            text: card.tags.map(t => card.tagText(t.key)).join(" ") + (card.remark.length > 0 ? " " + card.remark : "")
        }
        KdsText {
            id: dishFit
            visible: false
            width: card.contentWidth
            text: card.dishName
            font.bold: true
            fontSize: 16
            lineHeight: 1.1
            wrapMode: Text.Wrap
            maximumLineCount: card.textLines
        }
        MouseArea {
            anchors.fill: parent
            onClicked: card.tapMiddle()
        }
    }

    // Bottom bar: elapsed time (or the pending-call text) and the quantity.
    Rectangle {
        id: bottomBar
        objectName: "cardBottom"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.h(28)
        radius: Theme.r(6)
        color: Theme.cardBottom
        Accessible.role: Accessible.Button
        Accessible.name: card.quantityPrefix + card.quantityText + card.unit
        Accessible.onPressAction: card.tapBottom()
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        KdsText {
            objectName: "cardTime"
            anchors.left: parent.left
            anchors.leftMargin: Theme.w(5)
            anchors.right: quantity.left
            anchors.verticalCenter: parent.verticalCenter
            text: card.timeText
            color: card.timeColor
            opacity: card.cardOpacity
            fontSize: 13
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.sp(12)
        }
        Rectangle {
            id: quantity
            anchors.right: parent.right
            anchors.rightMargin: Theme.w(4)
            anchors.verticalCenter: parent.verticalCenter
            width: card.quantityBox ? Math.max(Theme.w(50), quantityRow.width + Theme.w(8)) : quantityRow.width
            height: Theme.h(23)
            radius: Theme.r(3)
            color: card.quantityBox ? "white" : "transparent"
            border.width: card.quantityBox ? 1 : 0
            border.color: "#D9D9D9"
            Row {
                id: quantityRow
                anchors.centerIn: parent
                spacing: Theme.w(2)
                KdsText {
                    visible: card.quantityPrefix.length > 0
                    text: card.quantityPrefix
                    color: Theme.quantityPrefix
                    fontSize: 13
                }
                KdsText {
                    objectName: "cardQuantity"
                    text: card.quantityText + card.unit
                    color: card.quantityColor
                    fontSize: 13
                    font.bold: card.quantityBox
                }
                KdsText {
                    visible: card.quantityBox
                    text: "▾"
                    color: card.quantityColor
                    fontSize: 12
                    Accessible.ignored: true
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: card.tapBottom()
        }
    }

    PendingBadge {
        objectName: "cardPendingBadge"
        visible: card.pendingBump
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.margins: Theme.w(3)
        z: 2
        onUndoRequested: {
            card.tapping()
            CardGestures.undoPending(card.cards, card.index)
        }
    }

    function tapMiddle() {
        card.tapping()
        CardGestures.tapMiddle(card.cards, card.index)
    }
    function tapBottom() {
        card.tapping()
        CardGestures.tapBottom(card.cards, card.index)
    }
    function tapDetails() {
        card.tapping()
        CardGestures.tapDetails(card.cards, card.index)
    }
}
