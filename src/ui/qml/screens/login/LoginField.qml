import QtQuick
import QtQuick.Controls
import Kds

// A sign-in text field that shows the controller's value: a typed text goes to the controller, and a
// text the controller refused is put back.
TextField {
    id: field
    property string value
    property string hint
    signal edited(string text)

    placeholderText: field.hint
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sp(14)
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.description: field.hint
    onValueChanged: if (text !== value) text = value
    Component.onCompleted: text = value
    onTextEdited: {
        field.edited(text)
        if (text !== value) text = value
    }
    background: Rectangle {
        radius: Theme.r(4)
        border.color: field.activeFocus ? Theme.primary : Theme.divider
        color: "white"
    }
}
