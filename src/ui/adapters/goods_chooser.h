#pragma once

#include "ui/adapters/work_mode_settings.h"
#include "ui/models/goods_choice_list_model.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class GoodsBrowser;
class QQmlEngine;
class QJSEngine;

// The dish chooser of the dishes never merged, under Qt-style names over the goods browser: the source
// tabs, the search, the categories (first "全部"), the dishes shown with their marks, select all, the
// summary and the confirm that hands the choice to a work mode's tab.
class GoodsChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    // True while a search text is typed: the dishes are the search results, without categories.
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    // Whether anything is there to show ("暂无数据" otherwise).
    Q_PROPERTY(bool hasGoods READ hasGoods NOTIFY changed)
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(GoodsChoiceListModel *categories READ categories CONSTANT)
    Q_PROPERTY(GoodsChoiceListModel *dishes READ dishes CONSTANT)

public:
    explicit GoodsChooser(GoodsBrowser *browser, QObject *parent = nullptr);
    static GoodsChooser *create(QQmlEngine *, QJSEngine *);

    QStringList tabLabels() const;
    int tabIndex() const;
    QString searchText() const;
    bool searching() const { return !searchText().isEmpty(); }
    bool hasGoods() const { return m_dishes.count() > 0; }
    int categoryIndex() const;
    bool allSelected() const;
    QString summary() const;
    GoodsChoiceListModel *categories() { return &m_categories; }
    GoodsChoiceListModel *dishes() { return &m_dishes; }

    // Opening for a work mode's tab: its dishes never merged are chosen, the in-store goods load, and
    // the take-away bindings are asked for.
    Q_INVOKABLE void open(WorkModeSettings *tab);
    Q_INVOKABLE void switchTab(int index);
    Q_INVOKABLE void setSearchText(const QString &text);
    // Row 0 is "全部".
    Q_INVOKABLE void chooseCategory(int row);
    Q_INVOKABLE void tapDish(int row);
    Q_INVOKABLE void tapSelectAll();
    // Hands one record per source with chosen dishes (in-store, Meituan, Eleme, JD) to the tab.
    Q_INVOKABLE void confirm(WorkModeSettings *tab);

signals:
    void changed();

private:
    void refresh();
    QList<GoodsChoiceListModel::Row> dishRows() const;

    GoodsBrowser *m_browser;
    GoodsChoiceListModel m_categories;
    GoodsChoiceListModel m_dishes;
};
