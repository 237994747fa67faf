/*
 * Gives QML the goods browser as two row lists, categories and dishes, plus a few values read
 * straight from it. The catalogue, group, search text and chosen dishes live in the browser, and
 * nothing of them is stored here but the rows built from them. A command from QML is passed on to
 * the browser; its changed signal leads back to refresh, which rebuilds both lists and then tells
 * QML to read the values again. The row numbers QML sends refer to the lists as last built.
 */
#include "ui/adapters/goods_chooser.h"

#include "app/app_wiring.h"
#include "cloud/goods_browser.h"
#include "ui/adapters/qml_instances.h"
#include "ui/adapters/work_mode_settings.h"

GoodsChooser::GoodsChooser(GoodsBrowser *browser, QObject *parent) : QObject(parent), m_browser(browser) {
    connect(m_browser, &GoodsBrowser::changed, this, &GoodsChooser::refresh);
    refresh();
}

GoodsChooser *GoodsChooser::create(QQmlEngine *, QJSEngine *) {
    static GoodsChooser *chooser = new GoodsChooser(&QmlInstances::wiring().goodsBrowser());
    return QmlInstances::keep(*chooser);
}

QStringList GoodsChooser::tabLabels() const {
    QStringList labels;
    for (GoodsBrowser::Catalogue c : m_browser->visibleCatalogues())
        labels << GoodsBrowser::label(c);
    return labels;
}

// Gives -1 when the browser's catalogue is not among the visible ones, since indexOf finds
// nothing.
int GoodsChooser::tabIndex() const {
    return int(m_browser->visibleCatalogues().indexOf(m_browser->catalogue()));
}

QString GoodsChooser::searchText() const {
    return m_browser->searchText();
}

int GoodsChooser::categoryIndex() const {
    // Row 0 is taken by "全部", so groups sit one row lower: group 2 is row 3. chooseCategory undoes
    // the shift.
    return m_browser->allGroups() ? 0 : m_browser->groupIndex() + 1;
}

bool GoodsChooser::allSelected() const {
    return m_browser->isAllSelected();
}

QString GoodsChooser::summary() const {
    return m_browser->summary();
}

void GoodsChooser::open(WorkModeSettings *tab) {
    // While a search text is set, dishRows shows results instead of the groups' dishes, so opening
    // starts with none.
    m_browser->clearSearch();
    m_browser->open(tab ? std::optional(tab->nonMergeSpuList()) : std::nullopt);
    m_browser->requestBindings();
    refresh();
}

void GoodsChooser::switchTab(int index) {
    const QList<GoodsBrowser::Catalogue> tabs = m_browser->visibleCatalogues();
    // The index counts visible catalogues only. The current tab is turned down too, so tapping it
    // does not switch again.
    if (index < 0 || index >= tabs.size() || tabs.at(index) == m_browser->catalogue()) return;
    m_browser->switchCatalogue(tabs.at(index));
}

void GoodsChooser::setSearchText(const QString &text) {
    if (text != m_browser->searchText()) m_browser->setSearchText(text);
}

void GoodsChooser::chooseCategory(int row) {
    if (row == 0)
        m_browser->chooseAllGroups();
    else if (row > 0 && row < m_categories.count())
        m_browser->chooseGroup(row - 1);
}

void GoodsChooser::tapDish(int row) {
    if (row < 0 || row >= m_dishes.count()) return;
    const QString key = m_dishes.rows().at(row).key;
    // Outside a search this list stays empty, so the first loop finds nothing and the groups below
    // are looked through.
    const QList<GoodsLists> shown = searching() ? m_browser->results() : QList<GoodsLists>();
    // The browser takes the dish record; look it up by its id among the current catalogue's goods.
    for (const GoodsLists &dish : shown)
        if (dish.spuId.value_or(QString()) == key) return m_browser->tapDish(dish);
    // Looks through all groups, not just the chosen one, and stops at the first match, so a dish
    // listed in two groups is tapped once.
    for (const BoothMenuGoodList &group : m_browser->groups().value_or(QList<BoothMenuGoodList>()))
        for (const GoodsLists &dish : group.goodsLists.value_or(QList<GoodsLists>()))
            if (dish.spuId.value_or(QString()) == key) return m_browser->tapDish(dish);
}

void GoodsChooser::tapSelectAll() {
    m_browser->tapSelectAll();
}

void GoodsChooser::confirm(WorkModeSettings *tab) {
    // Without a tab the browser's confirm is not called at all.
    if (tab) tab->setNonMergeSpuList(m_browser->confirm());
}

QList<GoodsChoiceListModel::Row> GoodsChooser::dishRows() const {
    QList<GoodsLists> shown;
    if (searching()) {
        shown = m_browser->results();
    } else {
        const QList<BoothMenuGoodList> groups = m_browser->groups().value_or(QList<BoothMenuGoodList>());
        // Under "全部" the groups' dishes follow one another in group order; a dish that stands in
        // two groups gets two rows.
        for (qsizetype i = 0; i < groups.size(); ++i)
            if (m_browser->allGroups() || i == m_browser->groupIndex())
                shown << groups.at(i).goodsLists.value_or(QList<GoodsLists>());
    }
    QList<GoodsChoiceListModel::Row> rows;
    for (const GoodsLists &dish : shown)
        rows << GoodsChoiceListModel::Row{dish.spuId.value_or(QString()), dish.spuName.value_or(QString()),
                                          m_browser->isSelected(dish)};
    return rows;
}

void GoodsChooser::refresh() {
    QList<GoodsChoiceListModel::Row> categories;
    const QList<BoothMenuGoodList> groups = m_browser->groups().value_or(QList<BoothMenuGoodList>());
    // With no groups even the "全部" row is left out.
    if (!groups.isEmpty()) {
        categories << GoodsChoiceListModel::Row{QStringLiteral("*"), qtTrId("全部"), m_browser->allGroups()};
        for (qsizetype i = 0; i < groups.size(); ++i)
            categories << GoodsChoiceListModel::Row{QStringLiteral("group:%1").arg(i),
                                                    groups.at(i).groupName.value_or(QString()),
                                                    !m_browser->allGroups() && i == m_browser->groupIndex()};
    }
    m_categories.setRows(categories);
    m_dishes.setRows(dishRows());
    // Comes after both lists are set, because hasGoods counts the dish rows.
    emit changed();
}
