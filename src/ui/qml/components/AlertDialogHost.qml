import QtQuick
import QtQuick.Controls
import Kds

// Shows the shared confirmation dialogs that C++ and the screens ask for (DialogUtils).
Item {
    id: host

    ListModel { id: dialogs }

    Connections {
        target: ScreenBridge
        function onDialogRequested(id, title, content, confirmText, cancelText, dismissible) {
            dialogs.append({ "dialogId": id, "title": title, "content": content, "confirmText": confirmText,
                             "cancelText": cancelText, "dismissible": dismissible })
        }
        function onDialogClosed(id) {
            for (let i = 0; i < dialogs.count; ++i) {
                if (dialogs.get(i).dialogId === id) {
                    dialogs.remove(i)
                    break
                }
            }
        }
    }

    function finish(id, answer) {
        for (let i = 0; i < dialogs.count; ++i) {
            if (dialogs.get(i).dialogId === id) {
                dialogs.remove(i)
                break
            }
        }
        ScreenBridge.answerDialog(id, answer)
    }

    Repeater {
        model: dialogs
        delegate: Item {
            id: entry
            required property int dialogId
            required property string title
            required property string content
            required property string confirmText
            required property string cancelText
            required property bool dismissible
            AlertDialog {
                titleText: entry.title
                contentText: entry.content
                confirmLabel: entry.confirmText
                cancelLabel: entry.cancelText
                barrierDismissible: entry.dismissible
                onAnswered: (answer) => host.finish(entry.dialogId, answer)
            }
        }
    }
}
