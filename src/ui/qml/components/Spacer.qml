import QtQuick
import Kds

// A fixed gap in design units (width with the window width, height with its height). Positioners skip
// items of zero width or height, so the other side of a one-way gap is one pixel.
Item {
    property real gapWidth: 0
    property real gapHeight: 0
    implicitWidth: gapWidth > 0 ? Theme.w(gapWidth) : (gapHeight > 0 ? 1 : 0)
    implicitHeight: gapHeight > 0 ? Theme.h(gapHeight) : (gapWidth > 0 ? 1 : 0)
    width: implicitWidth
    height: implicitHeight
}
