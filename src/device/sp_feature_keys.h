#pragma once

#include <QLatin1String>

// Local settings (preferences keys) of the guests' board and the service-speed page.
namespace SpKeys {
inline constexpr QLatin1String guestBoard{"kds_guest_board"};
inline constexpr QLatin1String guestBoardMinutes{"kds_guest_board_minutes"};
inline constexpr QLatin1String guestBoardKey{"kds_guest_board_key"};
inline constexpr QLatin1String guestBoardScreen{"kds_guest_board_screen"};
inline constexpr QLatin1String guestBoardChime{"kds_guest_board_chime"};
inline constexpr QLatin1String serviceSpeed{"kds_service_speed"};
} // namespace SpKeys
