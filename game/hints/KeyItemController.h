#pragma once
// Keys and gems. The counts and their saved records come with the inventory work; the root
// controller already creates, loads and saves it.

class KeyItemController {
public:
    void LoadData() {}
    void SaveData() const {}
};
