/*
 * Shows the highlight settings to QML and writes the user's changes back to them. No value is
 * cached: getters read the settings, setters change them, and the settings' own signals come back
 * as one changed signal that refreshes all the properties.
 */
#include "ui/adapters/card_highlight_state.h"

#include "app/app_wiring.h"
#include "kitchen/allergen_words.h"
#include "kitchen/card_highlight_settings.h"
#include "ui/adapters/qml_instances.h"

CardHighlightState::CardHighlightState(CardHighlightSettings *settings, QObject *parent)
    : QObject(parent), m_settings(settings) {
    connect(settings, &CardHighlightSettings::changeMarksChanged, this, &CardHighlightState::changed);
    connect(settings, &CardHighlightSettings::allergenChanged, this, &CardHighlightState::changed);
}

CardHighlightState *CardHighlightState::create(QQmlEngine *, QJSEngine *) {
    static CardHighlightState *state = new CardHighlightState(&QmlInstances::wiring().cardHighlights());
    return QmlInstances::keep(*state);
}

bool CardHighlightState::changeMarks() const {
    return m_settings->changeMarks();
}

bool CardHighlightState::allergenHighlight() const {
    return m_settings->allergenHighlight();
}

// For reading only: words "a" and "b" show as "a、b", while wordsEditText gives "a, b" for the
// editor. Trimming affects the shown copy, not the stored words.
QString CardHighlightState::wordsText() const {
    QStringList shown;
    for (const QString &word : m_settings->allergenWords())
        shown << word.trimmed();
    return shown.join(QStringLiteral("、"));
}

QString CardHighlightState::wordsEditText() const {
    QStringList shown;
    for (const QString &word : m_settings->allergenWords())
        shown << word.trimmed();
    return shown.join(QStringLiteral(", "));
}

void CardHighlightState::toggleChangeMarks() {
    // No signal is sent here; QML hears of the change through the settings' signal connected in
    // the constructor.
    m_settings->setChangeMarks(!m_settings->changeMarks());
}

void CardHighlightState::toggleAllergenHighlight() {
    m_settings->setAllergenHighlight(!m_settings->allergenHighlight());
}

void CardHighlightState::setWords(const QString &text) {
    const QStringList words = AllergenWords::parse(text);
    // When parsing finds no word, the defaults return instead of an empty list being stored.
    if (words.isEmpty())
        m_settings->resetAllergenWords();
    else
        m_settings->setAllergenWords(words);
}
