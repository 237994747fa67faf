import QtQuick
import QtQuick.Controls
import Kds

// A text with its hint, a clear icon, cancel and save; save hands a non-empty text on and closes.
SettingsDialog {
    id: dialog
    property string hint
    // The receiver takes the text and closes the dialog, or leaves it open with its toast.
    signal submitted(string text)
    closeShown: false
    function openWith(value) {
        field.text = value
        open()
        field.forceActiveFocus()
    }
    Item {
        width: Theme.w(380)
        height: Theme.h(44)
        TextField {
            id: field
            objectName: "inputDialogField"
            anchors.fill: parent
            rightPadding: Theme.w(36)
            placeholderText: dialog.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.sp(14)
            Accessible.name: field.text
            Accessible.description: dialog.hint
            onAccepted: dialog.submitted(field.text)
        }
        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.w(32); height: parent.height
            visible: field.text.length > 0
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("kds_set_clear_title")
            Accessible.onPressAction: field.clear()
            KdsText { anchors.centerIn: parent; text: "⊗"; color: Theme.textHint; fontSize: 16; Accessible.ignored: true }
            MouseArea { anchors.fill: parent; onClicked: field.clear() }
        }
    }
    Row {
        spacing: Theme.w(20)
        anchors.horizontalCenter: parent.horizontalCenter
        DialogActionButton { primary: false; label: qsTrId("kds_set_cancel_title"); onTapped: dialog.close() }
        DialogActionButton {
            objectName: "inputDialogSave"
            label: qsTrId("kds_set_save_title")
            onTapped: dialog.submitted(field.text)
        }
    }
}
