import QtQuick
import Kds

// The text style of the screens: the design font, its size in design units scaled with the width.
Text {
    property real fontSize: 14
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sp(fontSize)
    color: Theme.textPrimary
    elide: Text.ElideRight
    // The whole text, also when it is elided on the screen.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
