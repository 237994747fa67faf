pragma ComponentBehavior: Bound
import QtQuick
import Kds

// The account view: title, the two modes, shop id, phone, password or code, remember-password, the
// sign-in button and the version line. Every rule lives in LoginState.form.
Item {
    id: view
    objectName: "loginView"
    readonly property var form: LoginState.form
    readonly property bool bound: form.boundShopId.length > 0

    Component.onCompleted: form.reload()

    LoginLink {
        objectName: "unbindShopLink"
        visible: view.bound
        anchors { top: parent.top; right: parent.right; topMargin: Theme.r(16); rightMargin: Theme.r(20) }
        label: qsTrId("kds_login_unbind_shop_title")
        onTapped: ScreenBridge.showAlert({ "title": "kds_login_tip_title", "content": "kds_unbind_shop_tip_title",
                                           "cancelText": "kds_set_cancel_title",
                                           "confirmText": "kds_nakesure_unbind_shop_title" },
                                         function() { view.form.unbindShop() })
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.r(48); rightMargin: Theme.r(48); topMargin: Theme.r(48) }
        spacing: Theme.r(14)

        KdsText {
            objectName: "loginTitle"
            text: view.bound ? view.form.shopName : qsTrId("kds_app_name_title")
            fontSize: 22
            font.bold: true
        }
        KdsText {
            visible: view.bound
            text: view.form.boundShopId
            color: Theme.textSecondary
        }
        Row {
            spacing: Theme.r(24)
            Repeater {
                model: ["kds_login_account_pwd_title", "kds_login_sms_code_title"]
                delegate: LoginLink {
                    required property int index
                    required property string modelData
                    label: qsTrId(modelData)
                    fontSize: 16
                    labelColor: view.form.mode === index ? Theme.textPrimary : Theme.textHint
                    bold: view.form.mode === index
                    onTapped: view.form.mode = index
                }
            }
        }
        LoginField {
            objectName: "shopIdField"
            visible: !view.bound
            width: parent.width
            hint: qsTrId("kds_login_input_shop_id_title")
            value: view.form.shopIdText
            inputMethodHints: Qt.ImhDigitsOnly
            onEdited: (text) => view.form.shopIdText = text
        }
        Row {
            width: parent.width
            spacing: Theme.r(8)
            LoginLink {
                id: country
                objectName: "countrySelector"
                anchors.verticalCenter: parent.verticalCenter
                label: "+" + view.form.countryCode
                dropArrow: true
                labelColor: Theme.textPrimary
                onTapped: {
                    LoginState.loadCountries()
                    countries.open()
                }
            }
            LoginField {
                objectName: "phoneField"
                width: parent.width - country.width - parent.spacing
                hint: qsTrId("kds_login_input_phone_title")
                value: view.form.phone
                inputMethodHints: Qt.ImhDigitsOnly
                onEdited: (text) => view.form.phone = text
            }
        }
        Row {
            width: parent.width
            spacing: Theme.r(8)
            LoginField {
                id: secretField
                objectName: "secretField"
                width: parent.width - trailing.width - parent.spacing
                hint: view.form.mode === 0 ? qsTrId("kds_login_password_input_title") : qsTrId("kds_login_input_code_title")
                value: view.form.secret
                echoMode: view.form.mode === 0 && !view.form.passwordVisible ? TextInput.Password : TextInput.Normal
                inputMethodHints: view.form.mode === 1 ? Qt.ImhDigitsOnly : Qt.ImhNone
                onEdited: (text) => view.form.secret = text
                // Enter after the password or code signs in, as the button would.
                onAccepted: signInButton.tapped()
            }
            Item {
                id: trailing
                width: view.form.mode === 0 ? Theme.r(28) : Theme.r(96)
                height: secretField.height
                Image {
                    visible: view.form.mode === 0
                    anchors.centerIn: parent
                    width: Theme.r(20); height: Theme.r(20)
                    source: "qrc:/assets/images/" + (view.form.passwordVisible ? "login_display_icon.png" : "login_hide_icon.png")
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: qsTrId("kds_login_show_password_title")
                    Accessible.checkable: true
                    Accessible.checked: view.form.passwordVisible
                    Accessible.onPressAction: view.form.passwordVisible = !view.form.passwordVisible
                    MouseArea { anchors.fill: parent; onClicked: view.form.passwordVisible = !view.form.passwordVisible }
                }
                LoginLink {
                    objectName: "getCodeButton"
                    visible: view.form.mode === 1
                    anchors.centerIn: parent
                    label: view.form.codeButton.counting ? view.form.codeButton.secondsLeft + "s" : qsTrId("kds_login_get_code_title")
                    labelColor: view.form.codeButton.counting ? Theme.textHint : Theme.loginBlue
                    onTapped: view.form.requestCode()
                }
            }
        }
        Row {
            id: rememberRow
            objectName: "rememberPassword"
            spacing: Theme.r(6)
            Accessible.role: Accessible.CheckBox
            Accessible.name: qsTrId("kds_login_remember_password")
            Accessible.checkable: true
            Accessible.checked: view.form.remember
            Accessible.onPressAction: view.form.remember = !view.form.remember
            ImageLoader {
                name: view.form.remember ? "select_selected_icon.png" : "select_normal_icon.png"
                width: Theme.r(16); height: Theme.r(16)
                anchors.verticalCenter: parent.verticalCenter
            }
            KdsText { text: qsTrId("kds_login_remember_password"); color: Theme.textSecondary }
            TapHandler { onTapped: view.form.remember = !view.form.remember }
        }
        LoginButton {
            id: signInButton
            objectName: "signInButton"
            width: parent.width
            height: Theme.r(44)
            label: qsTrId("kds_login_title")
            active: view.form.canSignIn
            onTapped: {
                view.forceActiveFocus()
                view.form.signIn()
            }
        }
    }

    KdsText {
        objectName: "versionLine"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.r(14) }
        text: qsTrId("kds_login_version_title") + LoginState.versionText
        color: Theme.textHint
        fontSize: 12
    }

    AnchoredDropDown {
        id: countries
        anchorItem: country
        objectName: "countryList"
        width: Theme.r(225)
        maxHeight: Theme.r(137)
        itemHeight: Theme.r(34)
        model: LoginState.countryLabels
        details: LoginState.countryDialCodes
        onPicked: (index) => view.form.countryCode = LoginState.countryCode(index)
    }
}
