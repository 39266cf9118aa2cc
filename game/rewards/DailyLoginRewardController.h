#pragma once
// The seven-day login calendar. Its records and the new-day test come with the rewards work;
// the root controller already creates, loads and saves it.

class DailyLoginRewardController {
  public:
    void LoadData() {}
    void SaveData() const {}
};
