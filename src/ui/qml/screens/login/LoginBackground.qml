import QtQuick
import Kds

// The sign-in frame: two blue areas, the white card with the picture and the sub-view, and the pill with
// the language selector, minimize and close.
Item {
    id: frame
    default property alias content: slot.data

    Row {
        anchors.fill: parent
        Rectangle { width: parent.width * 765 / 1080; height: parent.height; color: Theme.loginBlue }
        Rectangle { width: parent.width * 315 / 1080; height: parent.height; color: Theme.loginLightBlue }
    }

    Rectangle {
        objectName: "loginCard"
        anchors.centerIn: parent
        width: Theme.w(788)
        height: Theme.h(506)
        radius: Theme.r(10)
        color: "white"
        clip: true
        ImageLoader {
            id: picture
            name: "login_bg_icon.png"
            width: parent.width * 0.45
            height: parent.height
            fillMode: Image.PreserveAspectCrop
        }
        Item {
            id: slot
            anchors { left: picture.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        }
    }

    Rectangle {
        id: pill
        anchors { top: parent.top; right: parent.right; topMargin: Theme.h(16); rightMargin: Theme.w(16) }
        height: Theme.h(42)
        width: pillRow.width + Theme.w(32)
        radius: height / 2
        color: "white"
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: Theme.w(12)
            LoginLink {
                id: languageSelector
                objectName: "languageSelector"
                label: LoginState.localeName(Language.currentLanguage) + " ▾"
                labelColor: Theme.textPrimary
                onTapped: languages.open()
            }
            Rectangle { width: 1; height: Theme.h(16); color: Theme.divider; anchors.verticalCenter: parent.verticalCenter }
            LoginLink {
                objectName: "minimizeButton"
                label: qsTrId("minimize")
                labelColor: Theme.textPrimary
                onTapped: WindowControl.minimize()
            }
            LoginLink {
                objectName: "closeButton"
                label: qsTrId("close")
                labelColor: Theme.textPrimary
                onTapped: WindowControl.exitApp()
            }
        }
    }

    AnchoredDropDown {
        id: languages
        anchorItem: pill
        model: LoginState.languageNames
        currentIndex: LoginState.languageIndex(Language.currentLanguage)
        onPicked: (index) => Language.changeLanguage(LoginState.languageCodes[index])
    }
}
