/*
 * Publishes two values as Qt properties with change signals and as bindables, so screens and C++
 * bindings can both follow them. Each value lives in a bindable member tied to its signal, so the
 * signal fires whether the write comes through a method or through the bindable. The language has
 * no plain setter here: outside code changes it through changeLanguage or the writable bindable.
 */
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>

// The language cells: the current language (`currentLanguageProvider` reads it) and whether the
// sign-in screen's language list is open (`languageDropDownExpandProvider`).
class CurrentLanguageNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged BINDABLE
                   bindableCurrentLanguage)
    Q_PROPERTY(bool languageDropDownExpand READ languageDropDownExpand WRITE setLanguageDropDownExpand NOTIFY
                   languageDropDownExpandChanged BINDABLE bindableLanguageDropDownExpand)
public:
    explicit CurrentLanguageNotifier(QObject *parent = nullptr);
    static CurrentLanguageNotifier &instance();

    QString currentLanguage() const { return m_language; }
    QBindable<QString> bindableCurrentLanguage() { return &m_language; }
    bool languageDropDownExpand() const { return m_expand; }
    // Assigning an equal value emits nothing; assigning any value drops a binding set on the cell
    // earlier.
    void setLanguageDropDownExpand(bool expand) { m_expand = expand; }
    QBindable<bool> bindableLanguageDropDownExpand() { return &m_expand; }

    // The sign-in screen's language switch ("zh_CN", "zh_HK", "en_US").
    Q_INVOKABLE void changeLanguage(const QString &locale);

signals:
    void currentLanguageChanged();
    void languageDropDownExpandChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(CurrentLanguageNotifier, QString, m_language,
                               &CurrentLanguageNotifier::currentLanguageChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CurrentLanguageNotifier, bool, m_expand, false,
                                         &CurrentLanguageNotifier::languageDropDownExpandChanged)
};
