import QtQuick
import Kds

// A timeout's "-" key, its value in minutes (a tap opens the keypad) and its "+" key.
Row {
    id: option
    property int value
    property string name
    signal minus()
    signal plus()
    signal valueTapped()
    spacing: Theme.w(8)

    component StepKey: Rectangle {
        id: key
        property string sign
        property bool active
        property string accessibleName
        signal tapped()
        width: Theme.w(32); height: Theme.w(32); radius: Theme.r(4)
        color: active ? Theme.primaryPale : "#F2F2F2"
        Accessible.role: Accessible.Button
        Accessible.name: key.accessibleName
        Accessible.onPressAction: key.tapped()
        KdsText { anchors.centerIn: parent; text: key.sign; fontSize: 18; color: key.active ? Theme.primary : Theme.textHint; Accessible.ignored: true }
        MouseArea { anchors.fill: parent; onClicked: key.tapped() }
    }

    StepKey {
        objectName: "minusKey"
        sign: "-"
        active: option.value > 0
        accessibleName: option.name + " -"
        onTapped: option.minus()
    }
    Rectangle {
        objectName: "timeoutValue"
        width: Theme.w(90); height: Theme.w(32); radius: Theme.r(4)
        border.color: Theme.divider
        Accessible.role: Accessible.Button
        Accessible.name: option.name
        Accessible.description: valueText.text
        Accessible.onPressAction: option.valueTapped()
        KdsText {
            id: valueText
            anchors.centerIn: parent
            text: option.value + qsTrId("kds_set_minute_title")
            Accessible.ignored: true
        }
        MouseArea { anchors.fill: parent; onClicked: option.valueTapped() }
    }
    StepKey {
        objectName: "plusKey"
        sign: "+"
        active: option.value < 181
        accessibleName: option.name + " +"
        onTapped: option.plus()
    }
}
