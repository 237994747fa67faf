pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kds

// The hours' figures as lines: one colour per stage, the median solid and the 90th percentile dashed,
// over minute gridlines; an hour where nothing finished a stage leaves that stage's point out.
Item {
    id: chart
    readonly property var colors: ["#E07B00", "#1E63D6", "#17803D"]
    readonly property int hours: ServiceSpeedState.hourLabels.length
    readonly property real axisWidth: Theme.w(44)
    readonly property real legendHeight: Theme.w(28)
    readonly property real labelHeight: Theme.w(22)
    readonly property real plotWidth: width - axisWidth
    readonly property real plotTop: legendHeight + Theme.w(12)
    readonly property real plotHeight: height - plotTop - labelHeight

    Accessible.role: Accessible.Chart
    Accessible.name: qsTrId("kds_speed_chart")

    function xAt(i: int): real {
        return axisWidth + (hours > 1 ? i * plotWidth / (hours - 1) : plotWidth / 2)
    }
    function yAt(minutes: real): real {
        return plotTop + plotHeight * (1 - minutes / ServiceSpeedState.scaleMinutes)
    }
    function points(values: var): var {
        const out = []
        for (let i = 0; i < values.length; ++i)
            if (values[i] >= 0) out.push(Qt.point(xAt(i), yAt(values[i])))
        return out
    }

    // The legend: one swatch per stage, then what the two line styles mean.
    Row {
        spacing: Theme.w(14)
        height: chart.legendHeight
        Repeater {
            model: ServiceSpeedState.series
            Row {
                id: legendEntry
                required property var modelData
                required property int index
                spacing: Theme.w(4)
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    width: Theme.w(14); height: Theme.w(4)
                    anchors.verticalCenter: parent.verticalCenter
                    color: chart.colors[legendEntry.index]
                }
                KdsText { text: qsTrId(legendEntry.modelData.stageKey); fontSize: 12 }
            }
        }
        KdsText { text: qsTrId("kds_speed_legend"); fontSize: 12; color: Theme.textSecondary }
    }

    // Gridlines every quarter of the scale, with their minutes.
    Repeater {
        model: 5
        Item {
            id: grid
            required property int index
            readonly property real minutes: ServiceSpeedState.scaleMinutes * index / 4
            width: chart.width
            y: chart.yAt(minutes)
            Rectangle { x: chart.axisWidth; width: chart.plotWidth; height: 1; color: Theme.divider }
            KdsText {
                width: chart.axisWidth - Theme.w(6)
                y: -height / 2
                horizontalAlignment: Text.AlignRight
                text: qsTrId("kds_speed_minutes_axis").arg(Math.round(grid.minutes))
                fontSize: 11
                color: Theme.textSecondary
            }
        }
    }

    Repeater {
        model: ServiceSpeedState.hourLabels
        KdsText {
            required property string modelData
            required property int index
            x: chart.xAt(index) - width / 2
            y: chart.plotTop + chart.plotHeight + Theme.w(4)
            text: modelData
            fontSize: 11
            color: Theme.textSecondary
        }
    }

    Repeater {
        model: ServiceSpeedState.series
        Shape {
            id: stageLines
            required property var modelData
            required property int index
            anchors.fill: parent
            ShapePath {
                strokeColor: chart.colors[stageLines.index]
                strokeWidth: Theme.w(3)
                fillColor: "transparent"
                PathPolyline { path: chart.points(stageLines.modelData.median) }
            }
            ShapePath {
                strokeColor: chart.colors[stageLines.index]
                strokeWidth: Theme.w(2)
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 2]
                fillColor: "transparent"
                PathPolyline { path: chart.points(stageLines.modelData.p90) }
            }
            // A dot per hour on the median, so that a single hour shows too.
            Repeater {
                model: chart.points(stageLines.modelData.median)
                Rectangle {
                    required property point modelData
                    x: modelData.x - width / 2
                    y: modelData.y - height / 2
                    width: Theme.w(8)
                    height: width
                    radius: width / 2
                    color: chart.colors[stageLines.index]
                }
            }
        }
    }
}
