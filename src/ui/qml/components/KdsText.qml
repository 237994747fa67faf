import QtQuick
import Kds

// The text style of the screens: the design font, its size in design units scaled with the width.
Text {
    property real fontSize: 14
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sp(fontSize)
    color: Theme.textPrimary
    elide: Text.ElideRight
}
