#pragma once

#include "ui/models/home_card_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ProviderContainer;
class QQmlEngine;
class QJSEngine;

// The search view's results, for QML: while it is open, the current view's cards filtered by the search
// text, rebuilt on every change of either; an open merge detail follows its card there as in the home grid.
class HomeSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(HomeCardModel *cards READ cards CONSTANT)
public:
    explicit HomeSearch(ProviderContainer *container, QObject *parent = nullptr);
    static HomeSearch *create(QQmlEngine *, QJSEngine *);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool opened() const { return m_opened; }
    HomeCardModel *cards() const { return m_cards; }

    // The search view opens with an empty search (nothing found) and lets go of its cards when it closes.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

signals:
    void textChanged();
    void openedChanged();

private:
    void rebuild();

    ProviderContainer *m_c;
    HomeCardModel *m_cards;
    QString m_text;
    bool m_opened = false;
};
