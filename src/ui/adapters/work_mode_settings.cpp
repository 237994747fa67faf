/*
 * Presents the settings of one work mode at a time and sends its edits to that mode's editor.
 * m_mode selects both the model that fields() reads and the editor that sync() returns, so reads
 * and writes concern the same mode. follow() ties modelChanged to the selected model and must run
 * again whenever the mode changes. Edits return no new values; the model's own stateChanged makes
 * QML read them again.
 */
#include "ui/adapters/work_mode_settings.h"

#include "app/app_wiring.h"
#include "cloud/set_up_edit_rules.h"
#include "cloud/special_set_up_sync.h"
#include "config/setup_util.h"
#include "device/ui_seams.h"
#include "ui/adapters/qml_instances.h"
#include "ui/adapters/work_mode_texts.h"

namespace {
// sync() uses the mode's integer value as the index into this array, so the order here must match
// the enum's.
std::array<SpecialSetUpSync *, 3> wiredSyncs() {
    AppWiring &w = QmlInstances::wiring();
    return {&w.specialSetUpSync(KdsWorkModeType::sideIngredients),
            &w.specialSetUpSync(KdsWorkModeType::cooking),
            &w.specialSetUpSync(KdsWorkModeType::foodDelivery)};
}
} // namespace

WorkModeSettings::WorkModeSettings(QObject *parent)
    : WorkModeSettings(QmlInstances::wiring().setupTargets(), wiredSyncs(), parent) {}

// Follows the default mode straight away, because setWorkMode() returns early when asked for the
// mode already set. The editors are borrowed and must outlive this object.
WorkModeSettings::WorkModeSettings(SetUpTargets targets, std::array<SpecialSetUpSync *, 3> syncs,
                                   QObject *parent)
    : QObject(parent), m_targets(std::move(targets)), m_syncs(syncs) {
    follow();
}

void WorkModeSettings::setWorkMode(int mode) {
    // The done mode has no settings of its own; anything unknown shows food delivery.
    const KdsWorkModeType next = mode == int(KdsWorkModeType::sideIngredients)
                                     ? KdsWorkModeType::sideIngredients
                                 : mode == int(KdsWorkModeType::cooking) ? KdsWorkModeType::cooking
                                                                         : KdsWorkModeType::foodDelivery;
    if (next == m_mode) return;
    // The mode must be stored before follow(), which picks the model by m_mode, and both come
    // before the signals so that handlers already read the new mode.
    m_mode = next;
    follow();
    emit workModeChanged();
    // Both signals are needed: the texts listen to workModeChanged, but the switches and values
    // listen to modelChanged and would otherwise keep showing the previous mode.
    emit modelChanged();
}

QString WorkModeSettings::templateType() const {
    return WorkModeTexts::showTemplateType(m_mode);
}

// Goes through setWorkMode(), so the early return and the signals are the same whichever property
// QML sets.
void WorkModeSettings::setTemplateType(const QString &type) {
    setWorkMode(int(WorkModeTexts::modeOfShowTemplateType(type)));
}

void WorkModeSettings::follow() {
    // Drops the link to the previous mode's model, whose edits would otherwise still raise
    // modelChanged here. On the first call m_follow is empty and this does nothing.
    disconnect(m_follow);
    m_targets.visit(m_mode, [this](SpecialSetUp &setUp) {
        m_follow = connect(&setUp, &SpecialSetUp::stateChanged, this, &WorkModeSettings::modelChanged);
    });
}

SpecialSetUpSync *WorkModeSettings::sync() const {
    return m_syncs[std::size_t(m_mode)];
}

// Copies the selected model into plain strings so that the getters need not know its concrete
// type. An absent switch becomes an empty string, which on() reads as off, while batchCheckOff and
// dishDisplayTemplate fall back to "1".
WorkModeSettings::Fields WorkModeSettings::fields() const {
    Fields f;
    m_targets.visit(m_mode, [&f](auto &setUp) {
        const auto m = setUp.state();
        const QString none;
        f.mergeSameInOrder = m.mergeSameInOrder.value_or(none);
        f.mergeSameAcrossOrders = m.mergeSameAcrossOrders.value_or(none);
        f.mergeComboItems = m.mergeComboItems.value_or(none);
        f.batchCheckOff = m.batchCheckOff.value_or(QStringLiteral("1"));
        f.dishDisplayTemplate = m.dishDisplayTemplate.value_or(QStringLiteral("1"));
        // Decided at compile time for each model type, so a model without printOrderSlip still
        // compiles. Its field stays empty and printOrderSlip() gives false.
        if constexpr (std::decay_t<decltype(m)>::hasPrintOrderSlip)
            f.printOrderSlip = m.printOrderSlip.value_or(none);
        // Stays optional, so nonMergeText() can pass an absent list on as absent, while
        // nonMergeSpuList() turns it into an empty one.
        f.nonMergeSpuList = m.nonMergeSpuList;
    });
    return f;
}

// The keys are the names QML looks up, so renaming one here breaks the rows that use it. All
// entries depend on the mode alone, not on the edited values.
QVariantMap WorkModeSettings::texts() const {
    const WorkModeTexts::TabTexts t = WorkModeTexts::tab(m_mode);
    return {{QStringLiteral("tabTitle"), t.tabTitle},
            {QStringLiteral("mergeTitle"), t.mergeSameDishes.title},
            {QStringLiteral("mergeDescription"), t.mergeSameDishes.description},
            {QStringLiteral("nonMergeTitle"), t.dishesNeverMerged},
            {QStringLiteral("batchTitle"), t.batchCheckOff.title},
            {QStringLiteral("batchDescription"), t.batchCheckOff.description},
            {QStringLiteral("printTitle"), t.printSlip.title},
            {QStringLiteral("printDescription"), t.printSlip.description},
            {QStringLiteral("printLink"), t.printSlipLink},
            {QStringLiteral("interfaceTitle"), t.interfaceSection},
            {QStringLiteral("templateTitle"), t.displayTemplate.title},
            {QStringLiteral("templateDescription"), t.displayTemplate.description},
            {QStringLiteral("save"), t.save},
            {QStringLiteral("batchDialogTitle"), WorkModeTexts::batchCheckOffTitle(m_mode)}};
}

bool WorkModeSettings::hasPrintSlip() const {
    return WorkModeTexts::hasPrintSlip(m_mode);
}

// field() builds the whole snapshot and picks one member through a pointer, so the defaults are
// set in fields() alone.
QString WorkModeSettings::batchCheckOff() const {
    return field(&Fields::batchCheckOff);
}

QString WorkModeSettings::batchCheckOffText() const {
    return SetupUtil::batchCheckOffString(batchCheckOff());
}

QString WorkModeSettings::nonMergeText() const {
    return SetupUtil::getnonMergeSpuListStr(fields().nonMergeSpuList);
}

NonMergeSpuLists WorkModeSettings::nonMergeSpuList() const {
    return fields().nonMergeSpuList.value_or(NonMergeSpuLists());
}

QString WorkModeSettings::dishDisplayTemplate() const {
    return field(&Fields::dishDisplayTemplate);
}

QString WorkModeSettings::templateValue() const {
    return WorkModeTexts::templateValue(dishDisplayTemplate());
}

// Depends on the given code only, so a page can ask about a template that is not the selected one.
QVariantMap WorkModeSettings::templatePage(const QString &code) const {
    return WorkModeTexts::templatePage(code);
}

// sync() is looked up at the moment of the call, so the edit goes to the mode shown now. The same
// holds for the setters below.
QString WorkModeSettings::setMergeSameInOrder(bool on) {
    return SetUpEditRules::setMergeSameInOrder(*sync(), on);
}

QString WorkModeSettings::setMergeSameAcrossOrders(bool on) {
    return SetUpEditRules::setMergeSameAcrossOrders(*sync(), on);
}

QString WorkModeSettings::setMergeComboItems(bool on) {
    return SetUpEditRules::setMergeComboItems(*sync(), on);
}

QString WorkModeSettings::setBatchCheckOff(const QString &code) {
    return SetUpEditRules::setBatchCheckOff(*sync(), code);
}

void WorkModeSettings::togglePrintOrderSlip() {
    // A mode without the print row has nothing to toggle, so its editor is not called.
    if (!hasPrintSlip()) return;
    // An absent value reads as off, so the first toggle writes "1" and the next one "0".
    sync()->changePrintOrderSlip(printOrderSlip() ? QStringLiteral("0") : QStringLiteral("1"));
}

// Goes straight to the editor without SetUpEditRules, so unlike the setters above there is no
// refusal to report.
void WorkModeSettings::setDishDisplayTemplate(const QString &code) {
    sync()->changedishDisplayTemplate(code);
}

void WorkModeSettings::setNonMergeSpuList(const NonMergeSpuLists &lists) {
    sync()->changNonMergeSpuList(lists);
}

// Sends the mode along as its template type, from which a page can select the same mode again
// through setTemplateType().
void WorkModeSettings::openTemplatePage() {
    RouterHelper::pushNamed(QStringLiteral("/goodsShowTemplate"),
                            QVariantMap{{QStringLiteral("type"), templateType()},
                                        {QStringLiteral("dishDisplayTemplate"), dishDisplayTemplate()}});
}

void WorkModeSettings::save() {
    // One request at a time: a second tap while the first is out would send the same model twice.
    if (m_saving) return;
    // Set before the request goes out, so that even a callback that ran at once would leave the
    // flag cleared. The flag belongs to this object, not to a mode: changing the mode during a
    // request does not allow a second save.
    m_saving = true;
    emit savingChanged();
    // The tab may be destroyed before the answer arrives. QPointer then turns null and the
    // callback returns without touching the object.
    QPointer<WorkModeSettings> self(this);
    sync()->setKdsSpecialConfig([self](bool ok) {
        if (!self) return;
        // Cleared before the signals, so a handler of saved() can start another save.
        self->m_saving = false;
        emit self->savingChanged();
        emit self->saved(ok);
    });
}
