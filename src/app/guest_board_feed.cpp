#include "app/guest_board_feed.h"

#include "device/sp_feature_keys.h"
#include "device/sp_util.h"
#include "device/voice_play_handle.h"
#include "state/home_card_data_providers.h"
#include "state/provider_container.h"

namespace {

constexpr int kGatherMs = 150;
constexpr int kTickMs = 10'000;
// Hidden, the tick only stamps when orders turned ready for those whose lines carry no finish time; on a
// large board each tick walks every line, so it comes less often.
constexpr int kHiddenTickMs = 60'000;

bool flag(const SpUtil &sp, const QString &key, bool defValue) {
    return sp.containsKey(key) ? sp.getInt(key, defValue ? 1 : 0) != 0 : defValue;
}

} // namespace

GuestBoardSettings GuestBoardSettings::fromPreferences(const SpUtil &sp) {
    GuestBoardSettings s;
    s.enabled = flag(sp, SpKeys::guestBoard, s.enabled);
    if (const qint64 m = sp.getInt(SpKeys::guestBoardMinutes, 0); m > 0 && m <= 24 * 60)
        s.stayMinutes = int(m);
    if (const QString k = sp.getString(SpKeys::guestBoardKey).trimmed(); !k.isEmpty()) s.key = k;
    s.screen = sp.getString(SpKeys::guestBoardScreen).trimmed();
    s.chime = flag(sp, SpKeys::guestBoardChime, s.chime);
    return s;
}

GuestBoardFeed::GuestBoardFeed(ProviderContainer *providers, GuestBoardSettings settings, QObject *parent)
    : QObject(parent), m_providers(providers), m_settings(std::move(settings)) {
    m_soon.setSingleShot(true);
    m_soon.setInterval(kGatherMs);
    connect(&m_soon, &QTimer::timeout, this, &GuestBoardFeed::update);
    m_tick.setInterval(kHiddenTickMs);
    connect(&m_tick, &QTimer::timeout, this, &GuestBoardFeed::update);
    if (!m_settings.enabled) return;
    // A hidden board follows the store at the tick only: on a large board a recount walks every line,
    // and after every push that would cost more than the push itself.
    auto soon = [this] {
        if (m_shown && !m_soon.isActive()) m_soon.start();
    };
    connect(providers, &ProviderContainer::homeCardSourceDataProviderChanged, this, soon);
    connect(providers, &ProviderContainer::kdsWorkModeProviderChanged, this, soon);
    m_tick.start();
    update();
}

void GuestBoardFeed::setShown(bool shown) {
    shown = shown && m_settings.enabled;
    if (shown == m_shown) return;
    // Caught up before it shows, silently: what turned ready while it was hidden does not chime now.
    if (shown) update();
    m_shown = shown;
    m_tick.setInterval(shown ? kTickMs : kHiddenTickMs);
    emit shownChanged();
}

void GuestBoardFeed::update() {
    const CardSourceState state = m_providers->homeCardSourceDataProvider();
    const QList<ItemList> lines = state ? state->lines() : QList<ItemList>{};
    // An empty store is a sign-out or a new start: what is ready on the next board was finished before.
    if (lines.isEmpty()) m_board.reset();
    const bool delivers = m_providers->kdsWorkModeProvider().contains(KdsWorkModeType::foodDelivery);
    m_view = m_board.update(lines, delivers, m_providers->homeCardData()->now(),
                            qint64(m_settings.stayMinutes) * 60'000);
    if (!m_view.newlyReady.isEmpty() && m_shown && m_settings.chime)
        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::orderReady);
    emit changed();
}
