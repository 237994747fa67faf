pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The service-speed page over the home screen: per hour of the display range, how long orders took to
// the end of each stage (median and 90th percentile), the five slowest dishes, and the CSV export.
Popup {
    id: page
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : Theme.designWidth
    height: parent ? parent.height : Theme.designHeight
    modal: true
    focus: true
    padding: Theme.w(20)
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: ServiceSpeedState.refresh()
    background: Rectangle { color: Theme.background }

    Item {
        objectName: "serviceSpeedPage"
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("kds_speed_title")

        Item {
            id: header
            width: parent.width
            height: Theme.w(40)
            KdsText {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("kds_speed_title")
                fontSize: 20
                font.bold: true
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.w(10)
                OutlinedButton {
                    objectName: "speedExport"
                    filled: true
                    fillColor: Theme.primary
                    label: qsTrId("kds_speed_export")
                    onTapped: ServiceSpeedState.exportCsv()
                }
                OutlinedButton {
                    objectName: "speedClose"
                    filled: true
                    fillColor: Theme.textSecondary
                    label: qsTrId("close")
                    onTapped: page.close()
                }
            }
        }

        SpeedChart {
            id: chart
            anchors.top: header.bottom
            anchors.topMargin: Theme.w(12)
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: parent.width * 0.62
        }

        Column {
            id: slowestColumn
            objectName: "slowestDishes"
            anchors.top: header.bottom
            anchors.topMargin: Theme.w(12)
            anchors.left: chart.right
            anchors.leftMargin: Theme.w(24)
            anchors.right: parent.right
            spacing: Theme.w(8)
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("kds_speed_slowest")
            KdsText {
                text: qsTrId("kds_speed_slowest")
                fontSize: 16
                font.bold: true
            }
            KdsText {
                text: qsTrId("kds_speed_slowest_note")
                color: Theme.textSecondary
            }
            Repeater {
                model: ServiceSpeedState.slowest
                KdsText {
                    required property var modelData
                    required property int index
                    width: parent.width
                    text: qsTrId("kds_speed_dish_row").arg(index + 1).arg(modelData.dish)
                          .arg(modelData.medianText).arg(modelData.p90Text).arg(modelData.counted)
                }
            }
            KdsText {
                visible: ServiceSpeedState.slowest.length === 0
                text: qsTrId("kds_set_no_data_title")
                color: Theme.textSecondary
            }
        }

        // Beside the chart, where the undo notice at the bottom left never covers it.
        KdsText {
            id: exportNote
            objectName: "speedExportNote"
            anchors.top: slowestColumn.bottom
            anchors.topMargin: Theme.w(16)
            anchors.left: slowestColumn.left
            anchors.right: parent.right
            wrapMode: Text.WrapAnywhere
            color: ServiceSpeedState.exportError !== "" ? Theme.danger : Theme.textSecondary
            text: ServiceSpeedState.exportError !== ""
                  ? qsTrId("kds_speed_export_failed").arg(ServiceSpeedState.exportError)
                  : ServiceSpeedState.exportPath !== ""
                    ? qsTrId("kds_speed_exported").arg(ServiceSpeedState.exportPath)
                    : qsTrId("kds_speed_export_hint").arg(ServiceSpeedState.dishCount)
        }
    }
}
