#pragma once
// The daily find-item quest. Its ladder, counting and records come with the rewards work; the
// root controller already creates, loads, refreshes and saves it.

class OnlineRewardFindItemController {
  public:
    void LoadData() {}
    void LoadDataRemote() {}
    void SaveData() const {}
};
