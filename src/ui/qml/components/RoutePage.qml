import QtQuick

// A page of the router: knows its route name and the extra value it was opened with.
Item {
    property string routeName
    property var routeExtra
}
