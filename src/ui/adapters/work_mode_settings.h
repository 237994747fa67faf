#pragma once

#include "cloud/set_up_targets.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <array>

class SpecialSetUpSync;

// One work mode's settings tab under Qt-style names: the row texts and values over the mode's edited
// model, and the edits its rows and dialogs make (through the editing rules, which toast a refusal).
// QML creates one per tab and sets workMode (a Kitchen.KdsWorkModeType value) or, on the card template
// page, templateType.
class WorkModeSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int workMode READ workMode WRITE setWorkMode NOTIFY workModeChanged)
    Q_PROPERTY(QString templateType READ templateType WRITE setTemplateType NOTIFY workModeChanged)
    // The row keys of the mode (see WorkModeTexts::TabTexts), under the field names.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY workModeChanged)
    Q_PROPERTY(bool hasPrintSlip READ hasPrintSlip NOTIFY workModeChanged)
    Q_PROPERTY(bool mergeSameInOrder READ mergeSameInOrder NOTIFY modelChanged)
    Q_PROPERTY(bool mergeSameAcrossOrders READ mergeSameAcrossOrders NOTIFY modelChanged)
    Q_PROPERTY(bool mergeComboItems READ mergeComboItems NOTIFY modelChanged)
    // "1" when absent.
    Q_PROPERTY(QString batchCheckOff READ batchCheckOff NOTIFY modelChanged)
    Q_PROPERTY(QString batchCheckOffText READ batchCheckOffText NOTIFY modelChanged)
    Q_PROPERTY(QString nonMergeText READ nonMergeText NOTIFY modelChanged)
    Q_PROPERTY(bool printOrderSlip READ printOrderSlip NOTIFY modelChanged)
    // "1" when absent.
    Q_PROPERTY(QString dishDisplayTemplate READ dishDisplayTemplate NOTIFY modelChanged)
    Q_PROPERTY(QString templateValue READ templateValue NOTIFY modelChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    // Over the composition root's configuration.
    explicit WorkModeSettings(QObject *parent = nullptr);
    // Over given cells and editors (side ingredients, cooking, food delivery).
    WorkModeSettings(SetUpTargets targets, std::array<SpecialSetUpSync *, 3> syncs,
                     QObject *parent = nullptr);

    int workMode() const { return int(m_mode); }
    void setWorkMode(int mode);
    KdsWorkModeType mode() const { return m_mode; }
    QString templateType() const;
    void setTemplateType(const QString &type);

    QVariantMap texts() const;
    bool hasPrintSlip() const;
    bool mergeSameInOrder() const { return on(field(&Fields::mergeSameInOrder)); }
    bool mergeSameAcrossOrders() const { return on(field(&Fields::mergeSameAcrossOrders)); }
    bool mergeComboItems() const { return on(field(&Fields::mergeComboItems)); }
    QString batchCheckOff() const;
    QString batchCheckOffText() const;
    QString nonMergeText() const;
    bool printOrderSlip() const { return on(field(&Fields::printOrderSlip)); }
    QString dishDisplayTemplate() const;
    QString templateValue() const;
    bool saving() const { return m_saving; }
    NonMergeSpuLists nonMergeSpuList() const;

    // The merge dialog's switches; each gives the refusal's toast key or "".
    Q_INVOKABLE QString setMergeSameInOrder(bool on);
    Q_INVOKABLE QString setMergeSameAcrossOrders(bool on);
    Q_INVOKABLE QString setMergeComboItems(bool on);
    // The batch check-off dialog's confirmed choice.
    Q_INVOKABLE QString setBatchCheckOff(const QString &code);
    Q_INVOKABLE void togglePrintOrderSlip();
    Q_INVOKABLE void setDishDisplayTemplate(const QString &code);
    void setNonMergeSpuList(const NonMergeSpuLists &lists);
    // The template row: pushes the card template page for this mode.
    Q_INVOKABLE void openTemplatePage();
    // The tab's save button: sends the edited model to the cloud service.
    Q_INVOKABLE void save();
    Q_INVOKABLE QVariantMap templatePage(const QString &code) const;

signals:
    void workModeChanged();
    void modelChanged();
    void savingChanged();
    void saved(bool ok);

private:
    struct Fields {
        QString mergeSameInOrder, mergeSameAcrossOrders, mergeComboItems, batchCheckOff, printOrderSlip,
            dishDisplayTemplate;
        std::optional<NonMergeSpuLists> nonMergeSpuList;
    };
    Fields fields() const;
    QString field(QString Fields::*f) const { return fields().*f; }
    static bool on(const QString &code) { return code == QLatin1String("1"); }
    SpecialSetUpSync *sync() const;
    void follow();

    SetUpTargets m_targets;
    std::array<SpecialSetUpSync *, 3> m_syncs{};
    KdsWorkModeType m_mode = KdsWorkModeType::sideIngredients;
    QMetaObject::Connection m_follow;
    bool m_saving = false;
};
