#pragma once
// The endless event's leaderboard. Its users, points and records come with the endless-event
// work; the root controller already creates, loads and saves it.

class RankController {
  public:
    void Init() {}
    void LoadData() {}
    void SaveData() const {}
};
