#pragma once
// The names the game's scenes are registered and loaded under (the start-up scene's builder
// registers them; the root controller moves between them; the ad screens follow them).

namespace scenes {
inline constexpr const char* kGamePlay = "GamePlay";
inline constexpr const char* kGamePlayDIY = "GamePlay DIY";
inline constexpr const char* kLobby = "Lobby";
inline constexpr const char* kLoading = "LoadingScene";
}  // namespace scenes
