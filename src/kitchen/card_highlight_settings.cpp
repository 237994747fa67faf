/*
 * Loads the highlight settings from the preferences once, then serves them from memory. Each
 * setter skips an unchanged value, otherwise updates the member, stores it and only then emits, so
 * a listener finds both already new.
 */
#include "kitchen/card_highlight_settings.h"

#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "kitchen/allergen_words.h"

namespace {

bool switchOf(const QString &key) {
    const SpUtil &sp = SpUtil::instance();
    return !sp.containsKey(key) || sp.getBool(key); // on until a kitchen turns it off
}

} // namespace

CardHighlightSettings::CardHighlightSettings(QObject *parent) : QObject(parent) {
    const SpUtil &sp = SpUtil::instance();
    m_changeMarks = switchOf(SpKeys::cardChangeMarks);
    m_allergenHighlight = switchOf(SpKeys::allergenHighlight);
    // The key's presence decides, not its content, so a list saved as empty is not replaced by the
    // defaults.
    m_words = sp.containsKey(SpKeys::allergenWords)
                  ? AllergenWords::parse(sp.getString(SpKeys::allergenWords))
                  : AllergenWords::defaults();
}

void CardHighlightSettings::setChangeMarks(bool on) {
    if (on == m_changeMarks) return;
    m_changeMarks = on;
    SpUtil::instance().putBool(SpKeys::cardChangeMarks, on);
    emit changeMarksChanged();
}

void CardHighlightSettings::setAllergenHighlight(bool on) {
    if (on == m_allergenHighlight) return;
    m_allergenHighlight = on;
    SpUtil::instance().putBool(SpKeys::allergenHighlight, on);
    // The switch and the words share this signal because activeWords() depends on both.
    emit allergenChanged();
}

void CardHighlightSettings::setAllergenWords(const QStringList &words) {
    if (words == m_words) return;
    m_words = words;
    // One word a line, as AllergenWords::parse reads it back.
    SpUtil::instance().putString(SpKeys::allergenWords, words.join(QLatin1Char('\n')));
    emit allergenChanged();
}

void CardHighlightSettings::resetAllergenWords() {
    // Removed even when the words already equal the defaults, so that the next start takes
    // defaults() and not a stored copy.
    SpUtil::instance().remove(SpKeys::allergenWords);
    if (m_words == AllergenWords::defaults()) return;
    m_words = AllergenWords::defaults();
    emit allergenChanged();
}
