import QtQuick
import Kds

// One row of a settings tab: title and description at the left; at the right a value with a chevron
// (tappable rows) or a switch. A blue link may follow the description.
Rectangle {
    id: row
    property string title
    property string description
    property string value
    property string link
    property bool hasSwitch: false
    property bool switchOn: false
    property bool chevron: !hasSwitch
    signal tapped()
    signal switchTapped()
    signal linkTapped()

    width: parent ? parent.width : 0
    height: Math.max(Theme.h(56), texts.implicitHeight + Theme.h(20))
    color: "white"
    radius: Theme.r(6)

    // The row as a whole is the control when it opens something.
    Accessible.role: row.hasSwitch ? Accessible.Grouping : Accessible.Button
    Accessible.name: row.title
    Accessible.description: row.value
    Accessible.onPressAction: if (!row.hasSwitch) row.tapped()

    MouseArea {
        anchors.fill: parent
        enabled: !row.hasSwitch
        onClicked: row.tapped()
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: Theme.w(16)
        anchors.right: right.left
        anchors.rightMargin: Theme.w(12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.h(4)
        KdsText { width: parent.width; text: row.title; fontSize: 15 }
        Row {
            width: parent.width
            visible: row.description.length > 0 || row.link.length > 0
            spacing: Theme.w(6)
            KdsText {
                id: desc
                width: Math.min(implicitWidth, parent.width - (linkText.visible ? linkText.width + Theme.w(6) : 0))
                text: row.description
                fontSize: 12
                color: Theme.textHint
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
            KdsText {
                id: linkText
                objectName: "rowLink"
                visible: row.link.length > 0
                text: row.link
                fontSize: 12
                color: Theme.primary
                Accessible.role: Accessible.Link
                Accessible.name: row.link
                Accessible.onPressAction: row.linkTapped()
                MouseArea { anchors.fill: parent; onClicked: row.linkTapped() }
            }
        }
    }
    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: Theme.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.w(6)
        KdsText {
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.hasSwitch && row.value.length > 0
            width: Math.min(implicitWidth, row.width * 0.4)
            text: row.value
            color: Theme.textSecondary
        }
        ImageLoader {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.chevron && status === Image.Ready
            name: "choice_icon.png"
            width: Theme.r(16)
            height: Theme.r(16)
        }
        SettingSwitch {
            objectName: "rowSwitch"
            visible: row.hasSwitch
            anchors.verticalCenter: parent.verticalCenter
            name: row.title
            checked: row.switchOn
            onToggled: row.switchTapped()
        }
    }
}
