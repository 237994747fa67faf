/*
 * Holds the state of a dish picker: the groups of the current catalogue, the search results and
 * the selected ids of each catalogue. open seeds the selections from saved records and starts a
 * load, whose answer arrives later and replaces the groups. The tap methods edit the current
 * catalogue's selection, and confirm turns all selections back into records. The changed signal
 * carries no details, so a view has to read the state again.
 */
#include "cloud/goods_browser.h"

#include "cloud/network_repository.h"
#include "cloud/takeout_managers.h"
#include "config/pinyin_util.h"

#include <QPointer>

// These codes differ from those of recordSource: Meituan is "8" when asking for goods but "3" in a
// saved record. The two must not be mixed.
QString GoodsBrowser::listSource(Catalogue c) {
    switch (c) {
    case Catalogue::inStore:
        return QString(QLatin1String(""));
    case Catalogue::meituan:
        return QStringLiteral("8");
    case Catalogue::eleme:
        return QStringLiteral("7");
    case Catalogue::jd:
        return QStringLiteral("9");
    }
    return {};
}

// open matches saved records by these codes and confirm writes them, so changing one would leave
// existing records unmatched.
QString GoodsBrowser::recordSource(Catalogue c) {
    switch (c) {
    case Catalogue::inStore:
        return QStringLiteral("1");
    case Catalogue::meituan:
        return QStringLiteral("3");
    case Catalogue::eleme:
        return QStringLiteral("2");
    case Catalogue::jd:
        return QStringLiteral("4");
    }
    return {};
}

QString GoodsBrowser::label(Catalogue c) {
    switch (c) {
    case Catalogue::inStore:
        return qtTrId("店内");
    case Catalogue::meituan:
        return qtTrId("美团外卖");
    case Catalogue::eleme:
        return qtTrId("饿了么外卖");
    case Catalogue::jd:
        return qtTrId("京东外卖");
    }
    return {};
}

GoodsBrowser::GoodsBrowser(TakeoutManagerProvider *meituan, TakeoutManagerProvider *eleme,
                           TakeoutManagerProvider *jd, QObject *parent)
    : QObject(parent), m_bindings{meituan, eleme, jd} {}

void GoodsBrowser::open(const std::optional<NonMergeSpuLists> &current) {
    // Cleared first, so a catalogue without a record starts empty instead of keeping the choice of
    // an earlier opening.
    for (QStringList &s : m_selected)
        s.clear();
    for (const NonMergeSpuList &record : current.value_or(NonMergeSpuLists())) {
        // A record whose source matches no catalogue is skipped. If two share a source, the later
        // one wins.
        for (Catalogue c : kCatalogues)
            if (record.source() == recordSource(c))
                m_selected[std::size_t(c)] = record.spuIdList().value_or(QStringList());
    }
    m_catalogue = Catalogue::inStore;
    m_groupIndex = 0;
    m_allGroups = true;
    load();
}

void GoodsBrowser::requestBindings() {
    for (TakeoutManagerProvider *binding : m_bindings)
        if (binding)
            binding->request([self = QPointer<GoodsBrowser>(this)] {
                if (self) emit self->changed();
            });
}

QList<GoodsBrowser::Catalogue> GoodsBrowser::visibleCatalogues() const {
    QList<Catalogue> out{Catalogue::inStore};
    // The order must follow m_bindings, as one index serves both. A tab shows only while its
    // binding's state is "1"; in-store needs no binding.
    const Catalogue takeaway[3] = {Catalogue::meituan, Catalogue::eleme, Catalogue::jd};
    for (int i = 0; i < 3; ++i)
        if (m_bindings[i] && m_bindings[i]->state() == QLatin1String("1")) out << takeaway[i];
    return out;
}

void GoodsBrowser::load() {
    const Catalogue asked = m_catalogue;
    QPointer<GoodsBrowser> self(this);
    NetworkRepository::instance().listGoodsNew(
        listSource(asked), [self, asked](std::optional<ListGoodsInfo> answer) {
            // A failure keeps what is shown; an answer for a catalogue left meanwhile is dropped.
            if (!self || !answer || self->m_catalogue != asked) return;
            // An answer without rows becomes an empty list, so m_groups is unset only until the
            // first accepted answer.
            self->m_groups = answer->rows.value_or(QList<BoothMenuGoodList>());
            // The results were found among the old groups and have to be rebuilt from the new
            // ones.
            if (!self->m_search.isEmpty()) self->search();
            emit self->changed();
        });
}

void GoodsBrowser::switchCatalogue(Catalogue c) {
    m_catalogue = c;
    // The old index counted another catalogue's groups. The all-groups choice and the selections
    // stay as they are.
    m_groupIndex = 0;
    load();
    emit changed();
}

// The index is not checked here; currentGroupDishes gives an empty list for one outside the
// groups.
void GoodsBrowser::chooseGroup(int index) {
    m_groupIndex = index;
    m_allGroups = false;
    emit changed();
}

void GoodsBrowser::chooseAllGroups() {
    m_allGroups = true;
    emit changed();
}

// Empty text matches nothing. The text is upper-cased for the initials, so "gb" and "GB" find the
// same dishes.
bool GoodsBrowser::matches(const GoodsLists &dish, const QString &text) {
    if (text.isEmpty()) return false;
    const QString name = dish.spuName.value_or(QString());
    return name.contains(text) || name.contains(text, Qt::CaseInsensitive) ||
           PinyinUtil::initials(name).contains(text.toUpper());
}

void GoodsBrowser::setSearchText(const QString &text) {
    m_search = text;
    search();
    emit changed();
}

// Looks through all groups of the loaded catalogue, even while a single group is chosen.
void GoodsBrowser::search() {
    m_results.clear();
    if (m_search.isEmpty()) return;
    for (const GoodsLists &dish : allDishes())
        if (matches(dish, m_search)) m_results << dish;
}

QList<GoodsLists> GoodsBrowser::allDishes() const {
    QList<GoodsLists> out;
    for (const BoothMenuGoodList &group : m_groups.value_or(QList<BoothMenuGoodList>()))
        out << group.goodsLists.value_or(QList<GoodsLists>());
    return out;
}

QList<GoodsLists> GoodsBrowser::currentGroupDishes() const {
    if (!m_groups || m_groupIndex < 0 || m_groupIndex >= m_groups->size()) return {};
    return m_groups->at(m_groupIndex).goodsLists.value_or(QList<GoodsLists>());
}

bool GoodsBrowser::isSelected(const GoodsLists &dish) const {
    return selection(m_catalogue).contains(dish.spuId.value_or(QString()));
}

void GoodsBrowser::tapDish(const GoodsLists &dish) {
    const QString id = dish.spuId.value_or(QString());
    QStringList &selected = currentSelection();
    if (selected.contains(id))
        selected.removeAll(id);
    else
        selected << id;
    emit changed();
}

bool GoodsBrowser::isAllSelected() const {
    if (!m_groups || m_groups->isEmpty()) return false;
    const QStringList &selected = selection(m_catalogue);
    if (m_allGroups) return selected.size() == allDishes().size();
    // Checked dish by dish, because the selection spans the whole catalogue and its size says
    // nothing about one group.
    for (const GoodsLists &dish : currentGroupDishes())
        if (!selected.contains(dish.spuId.value_or(QString()))) return false;
    return true;
}

void GoodsBrowser::tapSelectAll() {
    // Asked once before the loop, since the loop changes the very selection the answer depends on.
    const bool all = isAllSelected();
    QStringList &selected = currentSelection();
    if (m_allGroups && all) {
        // Clearing also drops saved ids that the loaded groups no longer list.
        selected.clear();
    } else {
        // In a single group only its own ids change. With the group a, b, c and the selection a,
        // x, one tap gives a, x, b, c and the next leaves x.
        const QList<GoodsLists> dishes = m_allGroups ? allDishes() : currentGroupDishes();
        for (const GoodsLists &dish : dishes) {
            const QString id = dish.spuId.value_or(QString());
            if (all)
                selected.removeAll(id);
            else if (!selected.contains(id))
                selected << id;
        }
    }
    emit changed();
}

// Two in-store dishes and one from Meituan read "已选: 店内(2) 美团外卖(1)" when untranslated; with
// nothing selected the text is empty.
QString GoodsBrowser::summary() const {
    QString pieces;
    for (Catalogue c : kCatalogues) {
        const qsizetype n = selection(c).size();
        if (n > 0) pieces += u' ' + label(c) + u'(' + QString::number(n) + u')';
    }
    return pieces.isEmpty() ? QString() : qtTrId("已选:") + pieces;
}

NonMergeSpuLists GoodsBrowser::confirm() const {
    NonMergeSpuLists out;
    // Goes through all four catalogues, not just the visible ones, so selections behind a hidden
    // tab are kept.
    for (Catalogue c : kCatalogues)
        if (!selection(c).isEmpty()) out << NonMergeSpuList(recordSource(c), selection(c));
    return out;
}
