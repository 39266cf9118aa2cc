#pragma once
// A mode's table of unlock records, keyed by level index and kept in insertion order: loading
// inserts levels 0, 1, 2, ... and every pass (saving, the search for the latest level) walks
// the table in that order.

#include <unordered_map>
#include <vector>

#include "game/levels/InforUnlockLevel.h"

class InforUnlockTable {
  public:
    // The record for level `index`, or null.
    InforUnlockLevel* Find(int index);
    const InforUnlockLevel* Find(int index) const;
    bool Contains(int index) const { return positions_.count(index) != 0; }

    // Stores `record` under its own `index`: a record already there is replaced in place,
    // otherwise the record is appended.
    InforUnlockLevel& Put(const InforUnlockLevel& record);

    void Clear();
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    // Insertion order.
    std::vector<InforUnlockLevel>::iterator begin() { return records_.begin(); }
    std::vector<InforUnlockLevel>::iterator end() { return records_.end(); }
    std::vector<InforUnlockLevel>::const_iterator begin() const { return records_.begin(); }
    std::vector<InforUnlockLevel>::const_iterator end() const { return records_.end(); }

  private:
    std::vector<InforUnlockLevel> records_;
    std::unordered_map<int, size_t> positions_;
};
