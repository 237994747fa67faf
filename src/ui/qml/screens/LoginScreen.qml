import QtQuick
import QtQuick.Controls
import Kds

// "/login": the frame around the account view or the main-cashier link, and the link's dialogs.
RoutePage {
    id: page
    objectName: "LoginScreen"

    // The sub-view follows the state once the current change is done: a link that hands over to another
    // screen sets the account view first, and that screen slides in over the link view, not over a
    // flash of the account form.
    property bool linkShown: LoginState.linkViewShown
    Component.onCompleted: linkShown = LoginState.linkViewShown // from here on only follow() sets it
    function follow() {
        if (page.StackView.status !== StackView.Deactivating) page.linkShown = LoginState.linkViewShown
    }
    Timer {
        id: followLater
        interval: 0
        onTriggered: page.follow()
    }
    Connections {
        target: LoginState
        function onViewChanged() { followLater.restart() }
    }

    LoginBackground {
        anchors.fill: parent
        Loader {
            anchors.fill: parent
            // While the next screen slides in, the card stays but its view is gone (nothing to read or tap).
            visible: page.StackView.status !== StackView.Deactivating
            // A new account view each time it comes back, so it reads the preferences again.
            sourceComponent: page.linkShown ? linkView : accountView
        }
    }
    Component { id: accountView; LoginView {} }
    Component { id: linkView; LoginIpLinkView {} }

    ConnectMianCashierDialog {}
    SelectWorkStyleDialog {}
}
