#pragma once

#include "kitchen/kds_enums.h"
#include "ui/models/home_card_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ProviderContainer;
class QQmlEngine;
class QJSEngine;

// The home screen's state under Qt-style names: a thin view of the state container's cells and derived
// values (which keep their own names in C++). Writes go to the container's cells. Counts that may be
// absent are -1 when absent.
class HomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(HomeCardModel *cards READ cards CONSTANT)
    Q_PROPERTY(KitchenEnums::KdsWorkModeType currentWorkMode READ currentWorkMode WRITE setCurrentWorkMode
                   NOTIFY currentWorkModeChanged)
    Q_PROPERTY(KitchenEnums::KdsWorkModeSideIngredientsType sideIngredientsView READ sideIngredientsView WRITE
                   setSideIngredientsView NOTIFY sideIngredientsViewChanged)
    Q_PROPERTY(KitchenEnums::KdsWorkModeCookingType cookingView READ cookingView WRITE setCookingView NOTIFY
                   cookingViewChanged)
    Q_PROPERTY(KitchenEnums::KdsGoodsSourceType goodsSource READ goodsSource WRITE setGoodsSource NOTIFY
                   goodsSourceChanged)
    Q_PROPERTY(KitchenEnums::KdsGoodsStatusType goodsStatus READ goodsStatus WRITE setGoodsStatus NOTIFY
                   goodsStatusChanged)
    Q_PROPERTY(bool topBarShown READ topBarShown WRITE setTopBarShown NOTIFY topBarShownChanged)
    Q_PROPERTY(bool sideIngredientsDropDownOpen READ sideIngredientsDropDownOpen WRITE
                   setSideIngredientsDropDownOpen NOTIFY sideIngredientsDropDownOpenChanged)
    Q_PROPERTY(bool cookingDropDownOpen READ cookingDropDownOpen WRITE setCookingDropDownOpen NOTIFY
                   cookingDropDownOpenChanged)
    Q_PROPERTY(bool sideIngredientsShown READ sideIngredientsShown NOTIFY sideIngredientsShownChanged)
    Q_PROPERTY(bool cookingShown READ cookingShown NOTIFY cookingShownChanged)
    Q_PROPERTY(bool foodDeliveryShown READ foodDeliveryShown NOTIFY foodDeliveryShownChanged)
    Q_PROPERTY(bool sideIngredientsHasFinished READ sideIngredientsHasFinished NOTIFY
                   sideIngredientsHasFinishedChanged)
    Q_PROPERTY(bool cookingHasFinished READ cookingHasFinished NOTIFY cookingHasFinishedChanged)
    Q_PROPERTY(bool finishedView READ finishedView NOTIFY finishedViewChanged)
    Q_PROPERTY(
        KitchenEnums::KdsCardDisplayTemplateType cardTemplate READ cardTemplate NOTIFY cardTemplateChanged)
    Q_PROPERTY(int sideIngredientsBadge READ sideIngredientsBadge NOTIFY sideIngredientsBadgeChanged)
    Q_PROPERTY(int cookingBadge READ cookingBadge NOTIFY cookingBadgeChanged)
    Q_PROPERTY(int foodDeliveryBadge READ foodDeliveryBadge NOTIFY foodDeliveryBadgeChanged)
    // The five status chips' counts in chip order; empty in the done mode.
    Q_PROPERTY(QList<int> statusChipCounts READ statusChipCounts NOTIFY statusChipCountsChanged)
    // The tabs' badge texts ("" hides the badge): side ingredients and cooking only in their unfinished
    // sub-views.
    Q_PROPERTY(
        QString sideIngredientsBadgeText READ sideIngredientsBadgeText NOTIFY sideIngredientsBadgeChanged)
    Q_PROPERTY(QString cookingBadgeText READ cookingBadgeText NOTIFY cookingBadgeChanged)
    Q_PROPERTY(QString foodDeliveryBadgeText READ foodDeliveryBadgeText NOTIFY foodDeliveryBadgeChanged)
    // The status chips' badge texts in chip order ("" hides a badge).
    Q_PROPERTY(QStringList statusChipBadgeTexts READ statusChipBadgeTexts NOTIFY statusChipCountsChanged)
    Q_PROPERTY(bool refundNotice READ refundNotice NOTIFY refundNoticeChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    // Text keys of the chips, in chip order.
    Q_PROPERTY(QStringList goodsSourceTitles READ goodsSourceTitles CONSTANT)
    Q_PROPERTY(QStringList goodsStatusTitles READ goodsStatusTitles CONSTANT)
    // Text keys of the sub-views (unFinish, finished) of side ingredients and of cooking.
    Q_PROPERTY(QStringList sideIngredientsViewTitles READ sideIngredientsViewTitles CONSTANT)
    Q_PROPERTY(QStringList cookingViewTitles READ cookingViewTitles CONSTANT)

public:
    explicit HomeState(ProviderContainer *container, QObject *parent = nullptr);
    static HomeState *create(QQmlEngine *, QJSEngine *);
    // Lets a card model show the change marks and allergen words of the composition root's sources.
    static void watchHighlights(HomeCardModel *cards);

    HomeCardModel *cards() const { return m_cards; }
    KdsWorkModeType currentWorkMode() const;
    void setCurrentWorkMode(KdsWorkModeType mode);
    KdsWorkModeSideIngredientsType sideIngredientsView() const;
    void setSideIngredientsView(KdsWorkModeSideIngredientsType view);
    KdsWorkModeCookingType cookingView() const;
    void setCookingView(KdsWorkModeCookingType view);
    KdsGoodsSourceType goodsSource() const;
    void setGoodsSource(KdsGoodsSourceType source);
    KdsGoodsStatusType goodsStatus() const;
    void setGoodsStatus(KdsGoodsStatusType status);
    bool topBarShown() const;
    void setTopBarShown(bool shown);
    bool sideIngredientsDropDownOpen() const;
    void setSideIngredientsDropDownOpen(bool open);
    bool cookingDropDownOpen() const;
    void setCookingDropDownOpen(bool open);
    bool sideIngredientsShown() const;
    bool cookingShown() const;
    bool foodDeliveryShown() const;
    bool sideIngredientsHasFinished() const;
    bool cookingHasFinished() const;
    bool finishedView() const;
    KdsCardDisplayTemplateType cardTemplate() const;
    int sideIngredientsBadge() const;
    int cookingBadge() const;
    int foodDeliveryBadge() const;
    QList<int> statusChipCounts() const;
    QString sideIngredientsBadgeText() const;
    QString cookingBadgeText() const;
    QString foodDeliveryBadgeText() const;
    QStringList statusChipBadgeTexts() const;
    bool refundNotice() const;
    QString deviceName() const;
    QString deviceId() const;
    static QStringList goodsSourceTitles();
    static QStringList goodsStatusTitles();
    static QStringList sideIngredientsViewTitles();
    static QStringList cookingViewTitles();

    // The drawer's device row (see HomeTexts::deviceNameText).
    Q_INVOKABLE static QString deviceNameText(const QString &name, const QString &id);

    // The home screen built from scratch: its cells start again from their initial values.
    Q_INVOKABLE void resetScreenState();

signals:
    void currentWorkModeChanged();
    void sideIngredientsViewChanged();
    void cookingViewChanged();
    void goodsSourceChanged();
    void goodsStatusChanged();
    void topBarShownChanged();
    void sideIngredientsDropDownOpenChanged();
    void cookingDropDownOpenChanged();
    void sideIngredientsShownChanged();
    void cookingShownChanged();
    void foodDeliveryShownChanged();
    void sideIngredientsHasFinishedChanged();
    void cookingHasFinishedChanged();
    void finishedViewChanged();
    void cardTemplateChanged();
    void sideIngredientsBadgeChanged();
    void cookingBadgeChanged();
    void foodDeliveryBadgeChanged();
    void statusChipCountsChanged();
    void refundNoticeChanged();
    void deviceNameChanged();
    void deviceIdChanged();

private:
    void forwardSignals();

    ProviderContainer *m_c;
    HomeCardModel *m_cards;
};
