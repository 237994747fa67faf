import QtQuick
import Kds

// The text style of the screens: the design font, its size in design units scaled with the width (or with
// the unit of the item it belongs to, such as a card), never below the smallest readable size.
Text {
    property real fontSize: 14
    property real unit: Theme.widthScale
    font.family: Theme.fontFamily
    font.pixelSize: Math.max(Theme.minTextPx, fontSize * unit)
    color: Theme.textPrimary
    elide: Text.ElideRight
    // The whole text, also when it is elided on the screen.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
