import QtQuick
import Kds

// The cashier link at a glance in the top bar: a quiet green dot while linked, an amber pill while
// (re)connecting, a red pill with the time of the drop while offline. A cook must never mistake a silent
// outage for a quiet kitchen. A board check that corrected lines shows its count for a few seconds.
Item {
    id: pill
    readonly property string text: {
        let t = qsTrId(LinkState.textKey)
        for (const arg of LinkState.textArgs) t = t.arg(arg)
        return t
    }
    readonly property color tone: LinkState.linked ? "#3CC36B" : LinkState.offline ? "#E5484D" : "#F5A524"
    readonly property bool quiet: LinkState.linked && !LinkState.notice

    implicitWidth: pill.quiet ? Theme.w(24) : label.implicitWidth + Theme.w(34)
    implicitHeight: Theme.w(56)
    Accessible.role: Accessible.StaticText
    Accessible.name: pill.text

    Rectangle {
        anchors.centerIn: parent
        width: parent.implicitWidth - Theme.w(6)
        height: Theme.w(28)
        radius: height / 2
        color: pill.quiet ? "transparent" : pill.tone
        Row {
            anchors.centerIn: parent
            spacing: Theme.w(6)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.w(10)
                height: width
                radius: width / 2
                color: pill.quiet ? pill.tone : "white"
            }
            KdsText {
                id: label
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
                visible: !pill.quiet
                text: pill.text
                fontSize: 14
                font.bold: true
                color: "white"
            }
        }
    }
}
