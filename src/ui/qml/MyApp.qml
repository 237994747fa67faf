import QtQuick
import QtQuick.Controls
import Kds

// The application frame: scaling, the routes, toasts, the shared dialog and the global spinner.
Item {
    id: app

    Binding { target: Theme; property: "windowWidth"; value: app.width > 0 ? app.width : Theme.designWidth }
    Binding { target: Theme; property: "windowHeight"; value: app.height > 0 ? app.height : Theme.designHeight }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        Behavior on color { ColorAnimation { duration: Theme.themeAnimationMs } }
    }

    Router {
        id: router
        objectName: "router"
        anchors.fill: parent
    }

    AlertDialogHost {
        objectName: "alertDialogHost"
        anchors.fill: parent
    }

    RequestLoading {
        objectName: "requestLoading"
        anchors.fill: parent
    }

    ToastHost {
        objectName: "toastHost"
        anchors.fill: parent
    }
}
