#pragma once

#include "cloud/cloud_records.h"
#include "config/non_merge_spu_list.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <array>
#include <optional>

class TakeoutManagerProvider;

// The dish choice behind the exempt-dish dialog of one work mode: four goods catalogues, their groups,
// a search by name or pinyin initials, and one selection of goods ids per catalogue.
class GoodsBrowser : public QObject {
    Q_OBJECT
public:
    enum class Catalogue { inStore, meituan, eleme, jd };
    static constexpr std::array<Catalogue, 4> kCatalogues{Catalogue::inStore, Catalogue::meituan,
                                                          Catalogue::eleme, Catalogue::jd};
    static QString listSource(Catalogue c);   // what listGoodsNew is asked for
    static QString recordSource(Catalogue c); // the exempt-dish record's source code
    static QString label(Catalogue c);

    // The binding cells decide which take-away tabs show; they may be null (tab hidden).
    GoodsBrowser(TakeoutManagerProvider *meituan, TakeoutManagerProvider *eleme, TakeoutManagerProvider *jd,
                 QObject *parent = nullptr);

    // Fills the selections from the work mode's exempt dishes and loads the in-store catalogue.
    void open(const std::optional<NonMergeSpuLists> &current);
    // After the first frame: ask the three bindings.
    void requestBindings();
    QList<Catalogue> visibleCatalogues() const;

    void switchCatalogue(Catalogue c);
    void chooseGroup(int index);
    void chooseAllGroups();
    void setSearchText(const QString &text);
    void clearSearch() { setSearchText(QString()); }
    void tapDish(const GoodsLists &dish);
    bool isAllSelected() const;
    void tapSelectAll();
    QString summary() const;
    // The new exempt-dish list, one record per catalogue with a selection.
    NonMergeSpuLists confirm() const;

    Catalogue catalogue() const { return m_catalogue; }
    const std::optional<QList<BoothMenuGoodList>> &groups() const { return m_groups; }
    int groupIndex() const { return m_groupIndex; }
    bool allGroups() const { return m_allGroups; }
    const QString &searchText() const { return m_search; }
    const QList<GoodsLists> &results() const { return m_results; }
    const QStringList &selection(Catalogue c) const { return m_selected[std::size_t(c)]; }
    bool isSelected(const GoodsLists &dish) const;

    static bool matches(const GoodsLists &dish, const QString &text);

signals:
    void changed();

private:
    void load();
    void search();
    QList<GoodsLists> allDishes() const;
    QList<GoodsLists> currentGroupDishes() const;
    QStringList &currentSelection() { return m_selected[std::size_t(m_catalogue)]; }

    TakeoutManagerProvider *m_bindings[3];
    Catalogue m_catalogue = Catalogue::inStore;
    std::optional<QList<BoothMenuGoodList>> m_groups;
    int m_groupIndex = 0;
    bool m_allGroups = true;
    QString m_search;
    QList<GoodsLists> m_results;
    std::array<QStringList, 4> m_selected;
};
