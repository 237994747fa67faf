import QtQuick
import QtQuick.Controls

// A vertical scroll bar that stays in sight while its list holds more than it shows, so that a person
// sees there is more below (the style's own bar shows only while the list moves).
ScrollBar {
    policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
