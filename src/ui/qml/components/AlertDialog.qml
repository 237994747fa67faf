import QtQuick
import QtQuick.Controls
import Kds

// The confirmation dialog: title, content, an optional cancel button at the left and the
// confirm button at the right, over a dark barrier.
Popup {
    id: dialog
    property string titleText
    property string contentText
    property string confirmLabel
    property string cancelLabel
    property bool barrierDismissible: false
    property int answer: -1
    // 1 confirm, 0 cancel, -1 closed by a tap outside.
    signal answered(int answer)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    visible: true
    width: Theme.w(360)
    padding: 0
    closePolicy: barrierDismissible ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose
    Overlay.modal: Rectangle { color: Theme.barrier }
    focus: true

    function finish(value) {
        answer = value
        close()
    }
    onClosed: answered(answer)

    background: Rectangle { color: "white"; radius: Theme.r(10) }

    // The popup's own content (not a replaced contentItem), so the buttons can name each other by id.
    Column {
        width: parent.width
        spacing: 0
        // Escape is the cancel button (or the tap outside where that closes the dialog).
        Keys.onEscapePressed: {
            if (dialog.cancelLabel.length > 0) dialog.finish(0)
            else if (dialog.barrierDismissible) dialog.close()
        }
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.titleText.length > 0 ? dialog.titleText : dialog.contentText
        Accessible.description: dialog.contentText
        Spacer { gapHeight: 24 }
        KdsText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: dialog.titleText
            fontSize: 18
            font.bold: true
            visible: text.length > 0
        }
        Spacer { gapHeight: 12 }
        KdsText {
            x: Theme.w(24)
            width: parent.width - Theme.w(48)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            text: dialog.contentText
            fontSize: 15
            color: Theme.textSecondary
        }
        Spacer { gapHeight: 24 }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            width: parent.width
            height: Theme.h(52)
            DialogButton {
                id: cancelButton
                objectName: "dialogCancel"
                KeyNavigation.right: confirmButton
                KeyNavigation.tab: confirmButton
                visible: dialog.cancelLabel.length > 0
                width: visible ? parent.width / 2 : 0
                height: parent.height
                label: dialog.cancelLabel
                labelColor: Theme.textSecondary
                onTapped: dialog.finish(0)
            }
            Rectangle { width: dialog.cancelLabel.length > 0 ? 1 : 0; height: parent.height; color: Theme.divider }
            DialogButton {
                id: confirmButton
                objectName: "dialogConfirm"
                focus: true
                KeyNavigation.left: cancelButton.visible ? cancelButton : null
                KeyNavigation.tab: cancelButton.visible ? cancelButton : null
                width: parent.width - x
                height: parent.height
                label: dialog.confirmLabel
                labelColor: Theme.primary
                onTapped: dialog.finish(1)
            }
        }
    }
}
