pragma ComponentBehavior: Bound
import QtQuick
import Kds

// Manual entry: four segment fields without a system keyboard and the keypad; the rules are the model's.
Item {
    id: view
    objectName: "inputIpView"
    readonly property var model: LoginState.inputIp

    // Centred in the card, as wide as the keypad; the texts start at its left edge.
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.r(24) }
        spacing: Theme.r(12)

        KdsText { text: qsTrId("kds_login_main_ip_input_title"); fontSize: 16; font.bold: true }

        Row {
            spacing: Theme.r(6)
            Repeater {
                model: 4
                delegate: Row {
                    id: segment
                    required property int index
                    readonly property string text: view.model.segments[index]
                    readonly property bool focused: view.model.focusIndex === index
                    spacing: Theme.r(6)
                    // The model's focus is also the keyboard's, so a physical keyboard types here.
                    onFocusedChanged: if (focused) box.forceActiveFocus()
                    Component.onCompleted: if (focused) box.forceActiveFocus()
                    Item {
                        id: box
                        objectName: "ipSegment" + segment.index
                        width: Theme.r(56); height: Theme.r(44)
                        focus: segment.focused
                        Accessible.role: Accessible.EditableText
                        Accessible.name: segment.text
                        Accessible.description: "IP " + (segment.index + 1)
                        Accessible.focusable: true
                        Accessible.focused: segment.focused
                        KdsText {
                            anchors.centerIn: parent
                            text: segment.text
                            fontSize: 22
                            font.bold: true
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width; height: Theme.r(2)
                            color: segment.focused || segment.text.length > 0 ? Theme.markBlue : Theme.primaryPale
                        }
                        TapHandler {
                            onTapped: {
                                view.model.focusIndex = segment.index
                                box.forceActiveFocus()
                            }
                        }
                        Keys.onPressed: (event) => {
                            if (event.key === Qt.Key_Backspace) view.model.backspace()
                            else if (event.key === Qt.Key_Period) view.model.pressKey(".")
                            else if (event.text.length === 1 && event.text >= "0" && event.text <= "9") view.model.pressKey(event.text)
                            else return
                            event.accepted = true
                        }
                    }
                    Rectangle {
                        visible: segment.index < 3
                        anchors.bottom: parent.bottom
                        width: Theme.r(5); height: Theme.r(5); radius: width / 2
                        color: segment.text.length > 0 ? Theme.markBlue : Theme.primaryPale
                    }
                }
            }
        }

        KdsText {
            objectName: "ownIpLine"
            text: qsTrId("kds_login_connect_concent_title") + LoginState.ownIp
            color: Theme.textSecondary
            fontSize: 12
        }

        Row {
            spacing: Theme.r(8)
            Grid {
                columns: 3
                spacing: Theme.r(8)
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "00"]
                    delegate: LoginButton {
                        required property string modelData
                        width: Theme.r(64); height: Theme.r(38)
                        outlined: true
                        fill: Theme.textPrimary
                        label: modelData
                        onTapped: view.model.pressKey(modelData)
                    }
                }
            }
            Column {
                spacing: Theme.r(8)
                LoginButton {
                    objectName: "ipBackspace"
                    width: Theme.r(80); height: Theme.r(38)
                    outlined: true
                    fill: Theme.textPrimary
                    label: "⌫"
                    Accessible.name: qsTrId("kds_num_button_delete_title")
                    onTapped: view.model.backspace()
                }
                LoginButton {
                    objectName: "ipConnect"
                    width: Theme.r(80); height: Theme.r(38) * 3 + Theme.r(16)
                    fill: Theme.primary
                    color: view.model.valid ? Theme.primary : Theme.primaryPale
                    // Readable while inactive: white on the pale fill would vanish.
                    labelColor: view.model.valid ? "white" : Theme.textHint
                    active: view.model.valid
                    label: qsTrId("kds_login_connect_title")
                    onTapped: LoginState.connectTyped()
                }
            }
        }
    }
}
