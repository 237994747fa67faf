import QtQuick
import QtQuick.Controls
import Kds

// The search bar: a white rounded field (450 units) with a search icon, the text field and, while it
// holds text, a clear icon; "cancel" at its right closes the search. The field takes the keyboard focus
// once the first frame is drawn.
Item {
    id: bar
    signal searchChanged(string text)
    signal cancelled()
    height: Theme.w(56)

    function focusField() { field.forceActiveFocus() }
    function clear() { field.clear(); bar.searchChanged("") }

    Rectangle {
        id: box
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -cancel.width / 2
        width: Theme.w(450)
        height: Theme.w(36)
        radius: height / 2
        color: "white"
        ImageLoader {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: Theme.w(12)
            anchors.verticalCenter: parent.verticalCenter
            name: "search_icon.png"
            width: Theme.w(18)
            height: Theme.w(18)
        }
        TextField {
            id: field
            objectName: "searchField"
            anchors.left: icon.right
            anchors.leftMargin: Theme.w(6)
            anchors.right: clearIcon.visible ? clearIcon.left : parent.right
            anchors.rightMargin: Theme.w(8)
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: qsTrId("kds_search_hint_text")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.sp(14)
            color: Theme.textPrimary
            background: null
            Accessible.role: Accessible.EditableText
            Accessible.description: qsTrId("kds_search_hint_text")
            onTextChanged: bar.searchChanged(text)
        }
        Item {
            id: clearIcon
            objectName: "searchClear"
            visible: field.text.length > 0
            anchors.right: parent.right
            anchors.rightMargin: Theme.w(10)
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.w(22)
            height: Theme.w(22)
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("kds_num_button_clear_title")
            Accessible.onPressAction: bar.clear()
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.loginGrey
                KdsText {
                    anchors.centerIn: parent
                    text: "✕"
                    color: "white"
                    fontSize: 11
                    Accessible.ignored: true
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: bar.clear()
            }
        }
    }
    DialogButton {
        id: cancel
        objectName: "searchCancel"
        anchors.left: box.right
        anchors.leftMargin: Theme.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.w(60)
        height: parent.height
        label: qsTrId("kds_set_cancel_title")
        labelColor: "white"
        onTapped: bar.cancelled()
    }
}
