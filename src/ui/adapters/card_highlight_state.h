#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class CardHighlightSettings;

// The basic settings' rows of what stands out on the cards: the change marks, the allergen highlight and
// its words. Each change is the device's own and takes effect at once (no save, no cloud).
class CardHighlightState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool changeMarks READ changeMarks NOTIFY changed)
    Q_PROPERTY(bool allergenHighlight READ allergenHighlight NOTIFY changed)
    // The words as the row shows them ("过敏、忌口、..."; "" for none) and as the editor takes them.
    Q_PROPERTY(QString wordsText READ wordsText NOTIFY changed)
    Q_PROPERTY(QString wordsEditText READ wordsEditText NOTIFY changed)

public:
    explicit CardHighlightState(CardHighlightSettings *settings, QObject *parent = nullptr);
    static CardHighlightState *create(QQmlEngine *, QJSEngine *);

    bool changeMarks() const;
    bool allergenHighlight() const;
    QString wordsText() const;
    QString wordsEditText() const;

    Q_INVOKABLE void toggleChangeMarks();
    Q_INVOKABLE void toggleAllergenHighlight();
    // Takes the edited words (separated by commas); an empty text brings back the default words.
    Q_INVOKABLE void setWords(const QString &text);

signals:
    void changed();

private:
    CardHighlightSettings *m_settings;
};
