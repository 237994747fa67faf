#pragma once

#include <QObject>
#include <QStringList>

// The device's own settings of what stands out on the cards, kept in the preferences file (not in the
// cloud configuration: each screen of a kitchen may want its own): the change marks, and the allergen
// words with their switch. Read at construction; every change is written at once.
class CardHighlightSettings : public QObject {
    Q_OBJECT
public:
    explicit CardHighlightSettings(QObject *parent = nullptr);

    bool changeMarks() const { return m_changeMarks; }
    bool allergenHighlight() const { return m_allergenHighlight; }
    QStringList allergenWords() const { return m_words; }
    // The words in force: none while the highlight is off.
    QStringList activeWords() const { return m_allergenHighlight ? m_words : QStringList(); }

    void setChangeMarks(bool on);
    void setAllergenHighlight(bool on);
    // An empty list is kept as such (nothing stands out); reset() brings back the defaults.
    void setAllergenWords(const QStringList &words);
    void resetAllergenWords();

signals:
    void changeMarksChanged();
    void allergenChanged();

private:
    bool m_changeMarks = true;
    bool m_allergenHighlight = true;
    QStringList m_words;
};
