import QtQuick
import Kds

// "/login": the frame around the account view or the main-cashier link, and the link's dialogs.
RoutePage {
    id: page
    objectName: "LoginScreen"

    LoginBackground {
        anchors.fill: parent
        Loader {
            anchors.fill: parent
            // A new account view each time it comes back, so it reads the preferences again.
            sourceComponent: LoginState.linkViewShown ? linkView : accountView
        }
    }
    Component { id: accountView; LoginView {} }
    Component { id: linkView; LoginIpLinkView {} }

    ConnectMianCashierDialog {}
    SelectWorkStyleDialog {}
}
