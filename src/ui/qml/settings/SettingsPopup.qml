import QtQuick
import QtQuick.Controls
import Kds

// The frame of a settings dialog: a white rounded box over a dark barrier, a title and a close icon.
Popup {
    id: popup
    property string title
    property bool closable: true
    default property alias body: content.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: Theme.w(20)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // A popup hears Escape only while it has the focus.
    focus: true
    Overlay.modal: Rectangle { color: Theme.barrier }
    background: Rectangle { color: "white"; radius: Theme.r(10) }

    // The popup's only child, so the popup takes its implicit size.
    Column {
        // Tests and tools find an open dialog by its name.
        objectName: popup.objectName
        width: popup.availableWidth
        spacing: Theme.h(12)
        Accessible.role: Accessible.Dialog
        Accessible.name: popup.title
        Item {
            width: parent.width
            height: Theme.h(32)
            KdsText {
                anchors.verticalCenter: parent.verticalCenter
                text: popup.title
                fontSize: 18
                font.bold: true
            }
            Item {
                objectName: "dialogClose"
                visible: popup.closable
                width: Theme.r(28)
                height: Theme.r(28)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("kds_close_title")
                Accessible.onPressAction: popup.close()
                KdsText { anchors.centerIn: parent; text: "✕"; fontSize: 18; color: Theme.textSecondary; Accessible.ignored: true }
                MouseArea { anchors.fill: parent; onClicked: popup.close() }
            }
        }
        Column {
            id: content
            width: parent.width
            spacing: Theme.h(10)
        }
    }
}
