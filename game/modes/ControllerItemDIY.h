#pragma once
// The DIY collection and the current DIY map. Its catalogue and records come with the DIY work;
// the root controller already creates, loads and saves it.

class ControllerItemDIY {
  public:
    void LoadData() {}
    void SaveData() const {}
    void SaveDataMap() const {}
};
