import QtQuick
import Kds

// The basic settings' rows of what stands out on the cards: the change marks, the allergen highlight and
// the allergen words. They are this screen's own settings and apply at once, without the save button.
Column {
    id: rows
    width: parent ? parent.width : 0

    InputDialog {
        id: wordsDialog
        objectName: "allergenWordsDialog"
        title: qsTrId("kds_allergen_words_title")
        hint: qsTrId("kds_allergen_words_hint")
        onSubmitted: (text) => {
            CardHighlightState.setWords(text)
            wordsDialog.close()
        }
    }
    BaseSetView {
        objectName: "changeMarksRow"
        label: qsTrId("kds_change_marks_title")
        description: qsTrId("kds_change_marks_desc_title")
        isSwitch: true
        checked: CardHighlightState.changeMarks
        onTapped: CardHighlightState.toggleChangeMarks()
    }
    BaseSetView {
        objectName: "allergenHighlightRow"
        label: qsTrId("kds_allergen_highlight_title")
        description: qsTrId("kds_allergen_highlight_desc_title")
        isSwitch: true
        checked: CardHighlightState.allergenHighlight
        onTapped: CardHighlightState.toggleAllergenHighlight()
    }
    BaseSetView {
        objectName: "allergenWordsRow"
        visible: CardHighlightState.allergenHighlight
        label: qsTrId("kds_allergen_words_title")
        value: CardHighlightState.wordsText.length > 0 ? CardHighlightState.wordsText
                                                       : qsTrId("kds_allergen_words_none")
        onTapped: wordsDialog.openWith(CardHighlightState.wordsEditText)
    }
}
