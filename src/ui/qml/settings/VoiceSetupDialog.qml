import QtQuick
import Kds

// The voice switches: the master switch, new-order and timeout reminders with their test buttons, and
// the Windows 7 playback switch where it applies.
SettingsDialog {
    id: dialog
    objectName: "voiceSetupDialog"
    title: qsTrId("kds_set_voice_setup_title")

    component VoiceRow: Item {
        id: voiceRow
        property string label
        property string description
        property bool checked
        property bool testable: false
        property bool speakerOn: false
        signal toggled()
        signal test()
        width: Theme.w(460)
        height: Theme.h(56)
        Column {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.h(3)
            KdsText { text: voiceRow.label; fontSize: 15 }
            KdsText { visible: voiceRow.description.length > 0; text: voiceRow.description; color: Theme.textHint; fontSize: 11 }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.w(12)
            Row {
                visible: voiceRow.testable
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.w(4)
                Accessible.role: Accessible.Button
                Accessible.name: voiceRow.label + " " + qsTrId("kds_set_test_title")
                Accessible.onPressAction: voiceRow.test()
                ImageLoader {
                    anchors.verticalCenter: parent.verticalCenter
                    name: voiceRow.speakerOn ? "voice_active_icon.png" : "voice_nromal_icon.png"
                    width: Theme.w(18); height: Theme.w(18)
                }
                KdsText {
                    text: qsTrId("kds_set_test_title")
                    color: voiceRow.speakerOn ? Theme.primary : Theme.textHint
                    Accessible.ignored: true
                    MouseArea { anchors.fill: parent; anchors.margins: -Theme.w(6); onClicked: voiceRow.test() }
                }
            }
            SettingsSwitch {
                anchors.verticalCenter: parent.verticalCenter
                name: voiceRow.label
                checked: voiceRow.checked
                onToggled: voiceRow.toggled()
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    VoiceRow {
        id: voiceSwitch
        label: qsTrId("kds_set_voice_title")
        checked: SettingsState.voiceReminders
        onToggled: SettingsState.setVoiceReminders(!voiceSwitch.checked)
    }
    VoiceRow {
        id: newOrderSwitch
        label: qsTrId("kds_set_new_order_title")
        description: qsTrId("kds_set_voice_content_title")
        testable: true
        speakerOn: SettingsState.newOrderReminders
        checked: SettingsState.newOrderReminders
        onToggled: SettingsState.setNewOrderReminders(!newOrderSwitch.checked)
        onTest: SettingsState.testNewOrderVoice()
    }
    VoiceRow {
        id: timeoutSwitch
        label: qsTrId("kds_set_timeout_title")
        description: qsTrId("kds_set_timeout_content_title")
        testable: true
        speakerOn: SettingsState.timeoutReminders
        checked: SettingsState.timeoutReminders
        onToggled: SettingsState.setTimeoutReminders(!timeoutSwitch.checked)
        onTest: SettingsState.testTimeoutVoice()
    }
    VoiceRow {
        id: win7Switch
        objectName: "win7VoiceRow"
        visible: SettingsState.win7RowShown
        label: qsTrId("win7语音播报")
        description: qsTrId("若当前播报出现异常时，可打开此开关")
        checked: SettingsState.win7VoicePlay
        onToggled: SettingsState.setWin7VoicePlay(!win7Switch.checked)
    }
}
