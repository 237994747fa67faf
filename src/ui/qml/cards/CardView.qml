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
    required property bool changeMarked
    required property var changeTexts
    required property var allergenItems

    // The model the card is a row of (the gestures read its lines at the moment of the tap).
    property HomeCardModel cards
    // Runs before every tap action (the search view takes the keyboard focus away).
    signal tapping()

    // The card's one unit: every height, margin and font of the card follows its width, so that the
    // card keeps its shape on every screen (the design card is (1080 - 52) / 6 units wide).
    readonly property real u: width / ((Theme.designWidth - 52) / 6)
    readonly property real barHeight: 28 * u
    readonly property real textLineHeight: 1.1
    readonly property real tagHeight: 17 * u
    readonly property real tagSpacing: 3 * u
    readonly property real contentWidth: width - 10 * u - 36 * u
    // A changed card always offers its detail, which shows the change before and after.
    readonly property bool detailsShown: detailsForLines || dishFit.truncated || tagFit.truncated || changeMarked
    readonly property string timeText: {
        if (timeKey.length === 0) return "" // a finished dish whose making time is not known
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
    // What changed since the cook last looked, and the allergen words of its options and remark.
    readonly property string changeText: changeTexts.map(d => Theme.keyText(d.key, d.args)).join(" ")
    readonly property string changeTagText: changeMarked ? qsTrId("kds_change_mark") + " " + changeText : ""
    readonly property string allergenText: allergenItems.join(qsTrId("kds_list_separator"))
    Accessible.description: [levelText, pendingText,
                             changeMarked ? qsTrId("kds_change_a11y").arg(changeText) : "",
                             allergenItems.length > 0 ? qsTrId("kds_allergen_a11y").arg(allergenText) : ""]
                            .filter(t => t !== "").join("; ")

    function tagText(key: string): string { return qsTrId(key) }

    Rectangle {
        anchors.fill: parent
        radius: 6 * card.u
        color: "white"
    }
    // A changed card is framed, above everything else, so that it stands out on a full board.
    Rectangle {
        objectName: "cardChangeFrame"
        visible: card.changeMarked
        anchors.fill: parent
        radius: 6 * card.u
        color: "transparent"
        border.width: 3 * card.u
        border.color: Theme.changeMark
        z: 3
    }

    // Header: the table text and, when shown, "details" with a chevron.
    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        objectName: "cardHeader"
        height: card.barHeight
        radius: 6 * card.u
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
            anchors.leftMargin: 5 * card.u
            anchors.right: details.visible ? details.left : parent.right
            anchors.rightMargin: 4 * card.u
            anchors.verticalCenter: parent.verticalCenter
            text: card.tableText
            color: card.titleColor
            opacity: card.cardOpacity
            font.bold: true
            unit: card.u
            fontSize: 13
            maximumLineCount: 1
        }
        Item {
            id: details
            objectName: "cardDetails"
            visible: card.detailsShown
            anchors.right: parent.right
            height: parent.height
            width: detailsRow.width + 10 * card.u
            Accessible.role: Accessible.Link
            Accessible.name: qsTrId("kds_details_title")
            Accessible.onPressAction: card.tapDetails()
            Row {
                id: detailsRow
                anchors.centerIn: parent
                KdsText {
                    text: qsTrId("kds_details_title")
                    color: card.detailsColor
                    unit: card.u
                    fontSize: 11
                }
                KdsText {
                    text: "›"
                    color: card.detailsColor
                    unit: card.u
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
            anchors.margins: 5 * card.u
            anchors.verticalCenter: parent.verticalCenter
            // A little more than between tag rows: the dish name's glyphs reach below its line box.
            spacing: 5 * card.u
            KdsText {
                id: dishNameText
                objectName: "cardDishName"
                width: parent.width
                text: card.dishName
                font.bold: true
                unit: card.u
                fontSize: 16
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * card.textLineHeight
                wrapMode: Text.Wrap
                maximumLineCount: card.textLines
                color: "#333333"
            }
            Flow {
                id: tagLine
                width: parent.width
                spacing: card.tagSpacing
                // Whole rows of tags only: as many as the template allows.
                height: Math.min(implicitHeight, card.tagHeight * card.textLines + card.tagSpacing * (card.textLines - 1))
                clip: true
                Rectangle {
                    objectName: "cardChangeTag"
                    visible: card.changeMarked
                    height: card.tagHeight
                    width: Math.min(Math.ceil(changeTag.implicitWidth) + 1 + 8 * card.u, tagLine.width)
                    radius: 3 * card.u
                    color: Theme.changeMark
                    KdsText {
                        id: changeTag
                        anchors.fill: parent
                        anchors.leftMargin: 4 * card.u
                        anchors.rightMargin: 4 * card.u
                        text: card.changeTagText
                        color: "white"
                        font.bold: true
                        unit: card.u
                        fontSize: 11
                        maximumLineCount: 1
                        lineHeightMode: Text.FixedHeight
                        lineHeight: parent.height
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Repeater {
                    model: card.allergenItems
                    delegate: Rectangle {
                        id: allergenTag
                        objectName: "cardAllergenTag"
                        required property string modelData
                        height: card.tagHeight
                        width: Math.min(Math.ceil(allergenLabel.implicitWidth) + 1 + 8 * card.u, tagLine.width)
                        radius: 3 * card.u
                        color: "white"
                        border.width: Math.max(1, 1.5 * card.u)
                        border.color: Theme.danger
                        KdsText {
                            id: allergenLabel
                            anchors.fill: parent
                            anchors.leftMargin: 4 * card.u
                            anchors.rightMargin: 4 * card.u
                            text: allergenTag.modelData
                            color: Theme.danger
                            font.bold: true
                            unit: card.u
                            fontSize: 11
                            maximumLineCount: 1
                            lineHeightMode: Text.FixedHeight
                            lineHeight: parent.height
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                Repeater {
                    model: card.tags
                    delegate: Rectangle {
                        id: tag
                        required property var modelData
                        height: card.tagHeight
                        width: tagText.implicitWidth + 8 * card.u
                        radius: 3 * card.u
                        color: tag.modelData.color
                        KdsText {
                            id: tagText
                            anchors.centerIn: parent
                            text: card.tagText(tag.modelData.key)
                            color: "white"
                            unit: card.u
                            fontSize: 11
                            lineHeightMode: Text.FixedHeight
                            lineHeight: tag.height
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                KdsText {
                    width: Math.min(implicitWidth, parent.width)
                    visible: card.remark.length > 0
                    text: card.remark
                    color: "#666666"
                    unit: card.u
                    fontSize: 12
                    lineHeightMode: Text.FixedHeight
                    lineHeight: card.tagHeight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        // The tag line counted as plain text decides, with the dish name, whether the texts fit.
        KdsText {
            id: tagFit
            visible: false
            width: card.contentWidth
            unit: card.u
            fontSize: 12
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * card.textLineHeight
            wrapMode: Text.Wrap
            maximumLineCount: card.textLines
            // The change and allergen tags come first in the line; a card without them counts as before.
            text: (card.changeTagText.length > 0 ? card.changeTagText + " " : "")
                  + (card.allergenItems.length > 0 ? card.allergenItems.join(" ") + " " : "")
                  + card.tags.map(t => card.tagText(t.key)).join(" ") + (card.remark.length > 0 ? " " + card.remark : "")
        }
        KdsText {
            id: dishFit
            visible: false
            width: card.contentWidth
            text: card.dishName
            font.bold: true
            unit: card.u
            fontSize: 16
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * card.textLineHeight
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
        height: card.barHeight
        radius: 6 * card.u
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
            anchors.leftMargin: 5 * card.u
            anchors.right: quantity.left
            anchors.rightMargin: 2 * card.u
            anchors.verticalCenter: parent.verticalCenter
            text: card.timeText
            color: card.timeColor
            opacity: card.cardOpacity
            unit: card.u
            fontSize: 13
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.minTextPx
        }
        Rectangle {
            id: quantity
            anchors.right: parent.right
            anchors.rightMargin: 4 * card.u
            anchors.verticalCenter: parent.verticalCenter
            width: card.quantityBox ? Math.max(50 * card.u, quantityRow.width + 8 * card.u) : quantityRow.width
            height: 23 * card.u
            radius: 3 * card.u
            color: card.quantityBox ? "white" : "transparent"
            border.width: card.quantityBox ? 1 : 0
            border.color: "#D9D9D9"
            Row {
                id: quantityRow
                anchors.centerIn: parent
                spacing: 2 * card.u
                KdsText {
                    visible: card.quantityPrefix.length > 0
                    text: card.quantityPrefix
                    color: Theme.quantityPrefix
                    unit: card.u
                    fontSize: 13
                }
                KdsText {
                    objectName: "cardQuantity"
                    text: card.quantityText + card.unit
                    color: card.quantityColor
                    unit: card.u
                    fontSize: 13
                    font.bold: card.quantityBox
                }
                KdsText {
                    visible: card.quantityBox
                    text: "▾"
                    color: card.quantityColor
                    unit: card.u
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
        unit: card.u
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.margins: 3 * card.u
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
