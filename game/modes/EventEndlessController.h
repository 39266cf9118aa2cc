#pragma once
// The timed endless event. Its clock and records come with the endless-event work; the root
// controller already creates and loads it.

class EventEndlessController {
  public:
    void LoadData() {}
};
