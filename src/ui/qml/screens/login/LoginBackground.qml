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
        id: card
        objectName: "loginCard"
        // One scale for both directions (the card and its views keep the design's shape on an upright
        // or very wide screen). Whole pixels: a fractional edge leaves a hairline under the picture.
        x: Math.round((parent.width - width) / 2)
        // Centred, but never under the pill with the language selector.
        y: Math.round(Math.max((parent.height - height) / 2, pill.y + pill.height + Theme.r(12)))
        width: Math.round(Theme.r(788))
        height: Math.round(Theme.r(506))
        radius: Theme.r(10)
        color: "white"
        clip: true
        ImageLoader {
            id: picture
            name: "login_bg_icon.png"
            width: Math.round(parent.width * 0.45)
            height: parent.height
            fillMode: Image.PreserveAspectCrop
        }
        Item {
            id: slot
            anchors { left: picture.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        }
    }

    // Clipping is rectangular, so the picture would square off the card's left corners: a ring in the
    // background's colour, as wide as the radius, rounds them again (its inner corners are the card's).
    Item {
        x: card.x - card.radius
        y: card.y - card.radius
        width: picture.width + card.radius
        height: card.height + 2 * card.radius
        clip: true
        Rectangle {
            width: card.width + 2 * card.radius
            height: parent.height
            radius: 2 * card.radius
            color: "transparent"
            border.width: card.radius
            border.color: Theme.loginBlue
        }
    }

    Rectangle {
        id: pill
        objectName: "languagePill"
        anchors { top: parent.top; right: parent.right; topMargin: Theme.r(16); rightMargin: Theme.r(16) }
        height: Theme.r(42)
        width: pillRow.width + Theme.r(32)
        radius: height / 2
        color: "white"
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: Theme.r(12)
            LoginLink {
                id: languageSelector
                objectName: "languageSelector"
                label: LoginState.localeName(Language.currentLanguage)
                dropArrow: true
                labelColor: Theme.textPrimary
                onTapped: languages.open()
            }
            Rectangle { width: 1; height: Theme.r(16); color: Theme.divider; anchors.verticalCenter: parent.verticalCenter }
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
