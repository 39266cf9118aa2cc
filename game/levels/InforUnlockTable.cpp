/*
 * Pairs a vector, which gives the walking order, with a map from level index to vector position,
 * which gives the lookup.
 */
#include "game/levels/InforUnlockTable.h"

InforUnlockLevel* InforUnlockTable::Find(int index) {
    auto it = positions_.find(index);
    return it == positions_.end() ? nullptr : &records_[it->second];
}

const InforUnlockLevel* InforUnlockTable::Find(int index) const {
    auto it = positions_.find(index);
    return it == positions_.end() ? nullptr : &records_[it->second];
}

InforUnlockLevel& InforUnlockTable::Put(const InforUnlockLevel& record) {
    auto it = positions_.find(record.index);
    if (it != positions_.end()) return records_[it->second] = record;
    // Positions stay right when the vector grows, whereas pointers and references handed out
    // earlier may dangle after an append.
    positions_[record.index] = records_.size();
    records_.push_back(record);
    return records_.back();
}

void InforUnlockTable::Clear() {
    records_.clear();
    positions_.clear();
}
