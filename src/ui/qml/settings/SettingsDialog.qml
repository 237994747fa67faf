import QtQuick
import QtQuick.Controls
import Kds

// A centred white dialog of the settings with its title and an optional close control at the top.
Popup {
    id: dialog
    property string title
    property bool closeShown: true
    default property alias body: bodyColumn.data
    parent: Overlay.overlay
    focus: true
    anchors.centerIn: parent
    modal: true
    padding: Theme.w(20)
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.barrier }
    background: Rectangle { color: "white"; radius: Theme.r(10) }
    // The frame is a child of the popup's own content item: a replaced content item is built deferred,
    // which the ids inside it would defeat.
    implicitWidth: frame.implicitWidth + leftPadding + rightPadding
    implicitHeight: frame.implicitHeight + topPadding + bottomPadding
    contentData: Column {
        id: frame
        spacing: Theme.h(12)
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title
        Item {
            width: bodyColumn.width
            height: Theme.h(28)
            KdsText { anchors.verticalCenter: parent.verticalCenter; text: dialog.title; fontSize: 18; font.bold: true }
            Item {
                objectName: "dialogClose"
                visible: dialog.closeShown
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.w(28); height: Theme.w(28)
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("close")
                Accessible.onPressAction: dialog.close()
                KdsText { anchors.centerIn: parent; text: "×"; fontSize: 22; color: Theme.textSecondary; Accessible.ignored: true }
                MouseArea { anchors.fill: parent; onClicked: dialog.close() }
            }
        }
        Column {
            id: bodyColumn
            spacing: Theme.h(12)
        }
    }
}
