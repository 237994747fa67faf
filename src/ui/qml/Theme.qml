pragma Singleton
import QtQuick

// Colours, the font and the design units of the 1080 × 608 design, scaled to the window. Text colours
// hold 4.5:1 against their backgrounds and marks 3:1 (tests/ui/test_theme_contrast).
QtObject {
    readonly property real designWidth: 1080
    readonly property real designHeight: 608
    // Set by the application frame from the window size.
    property real windowWidth: designWidth
    property real windowHeight: designHeight

    readonly property real widthScale: windowWidth / designWidth
    readonly property real heightScale: windowHeight / designHeight
    readonly property real minScale: Math.min(widthScale, heightScale)

    function w(v) { return v * widthScale }
    function h(v) { return v * heightScale }
    function r(v) { return v * minScale }
    // Font sizes scale with the width, but no text is drawn smaller than a cook can read from a step
    // away, also on the narrowest screens.
    readonly property real minTextPx: 12
    function sp(v) { return Math.max(minTextPx, v * widthScale) }

    readonly property string fontFamily: "AlibabaPuHuiTiRegular"

    // The card grid's columns, on the home screen and in the template preview.
    readonly property int cardColumns: 6

    // Dark enough for blue text on white and white text on blue (4.5:1).
    readonly property color primary: "#1E63D6"
    // The lighter blue of marks without text: the spinner's dots, the address fields' underlines.
    readonly property color markBlue: "#387BF6"
    readonly property color primaryPale: "#E7F1FF"
    readonly property color background: "#FFFFFF"
    readonly property color splashBackground: "#0A4FC4"
    readonly property color splashText: "#D0D0D0"
    readonly property color textPrimary: "#1A1A1A"
    readonly property color textSecondary: "#666666"
    readonly property color textHint: "#6B6B6B"
    readonly property color divider: "#E5E5E5"
    readonly property color toastBackground: "#CC000000"
    readonly property color barrier: "#8A000000"
    readonly property color danger: "#D42F2F"
    // A card whose dish changed after it reached the screen: its frame and its change tag.
    readonly property color changeMark: "#6A2BD9"
    // The sign-in screens: the two blue areas and the grey of an inactive button.
    readonly property color loginBlue: "#1677FF"
    readonly property color loginLightBlue: "#4794FF"
    readonly property color loginGrey: "#D0D0D0"

    // The home screen: its bars, the grid behind the cards, the chips and badges.
    readonly property color homeBackground: "#161B24"
    // The keyboard's selected card: amber, far from every card and chip colour.
    readonly property color selectionRing: "#FFC400"
    readonly property color homeBar: "#232B38"
    readonly property color homeTabIdle: "#8A93A3"
    readonly property color chipSelected: "#1466E8"
    readonly property color chipIdle: "#2F3847"
    readonly property color badgeRed: "#D42F2F"
    readonly property color badgeGrey: "#6E6E6E"
    readonly property color cardBottom: "#F5F5F5"
    readonly property color quantityPrefix: "#666666"
    readonly property color dialogBarrier: "#A8000000"

    // The strip under a card grid that holds the page buttons and the undo notice, so that neither ever
    // lies over a card.
    readonly property real gridFooterHeight: w(50)

    readonly property int themeAnimationMs: 200

    // A text key translated, with its arguments put in order.
    function keyText(key: string, args: var): string {
        let text = qsTrId(key)
        for (const arg of args) text = text.arg(arg)
        return text
    }
}
