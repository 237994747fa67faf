import QtQuick
import QtQuick.Controls
import Kds

// Shows the route stack of the C++ navigator: one page per route, sliding or fading in.
StackView {
    id: stack

    property bool slide: false

    readonly property var pages: ({
        "/": "screens/SplashScreen.qml",
        "/login": "screens/LoginScreen.qml",
        "/home": "screens/HomeScreen.qml",
        "/setUpMainView": "screens/SetUpMainView.qml",
        "/goodsShowTemplate": "screens/GoodsShowTemplate.qml"
    })

    function pageUrl(name) { return Qt.resolvedUrl(pages[name]) }

    Connections {
        target: Navigator
        function onPushed(name, extra, slide) {
            stack.slide = slide
            stack.push(stack.pageUrl(name), { "routeName": name, "routeExtra": extra })
        }
        function onReplaced(name, extra, slide) {
            stack.slide = slide
            stack.replace(stack.pageUrl(name), { "routeName": name, "routeExtra": extra })
        }
        function onPopped(name, result) {
            stack.slide = Navigator.currentRoute !== "/" && Navigator.currentRoute !== "/login"
            stack.pop()
        }
    }

    pushEnter: Transition {
        NumberAnimation { property: stack.slide ? "x" : "opacity"; from: stack.slide ? stack.width : 0; to: stack.slide ? 0 : 1; duration: 250; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: stack.slide ? 1 : 0; duration: 250 }
    }
    popEnter: Transition {
        NumberAnimation { property: "opacity"; from: stack.slide ? 1 : 0; to: 1; duration: 250 }
    }
    popExit: Transition {
        NumberAnimation { property: stack.slide ? "x" : "opacity"; from: stack.slide ? 0 : 1; to: stack.slide ? stack.width : 0; duration: 250; easing.type: Easing.InCubic }
    }
    replaceEnter: pushEnter
    replaceExit: pushExit
}
