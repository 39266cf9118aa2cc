#pragma once
// The hint inventory (magnifying glasses and compasses). Its counts, bundles and saved record
// come with the inventory work; the root controller already creates, loads and saves it.

class HintItemController {
public:
    void LoadData() {}
    void SaveData() const {}
};
