#pragma once
// A long-lived controller the root controller owns and keeps for the whole run: it reads its
// saved state once at start (LoadData) and writes it back when the root saves (SaveData: when a
// level is left, when the app goes to the background and when it quits, all inside one store
// transaction). A controller that keeps nothing between runs leaves SaveData as it is.
//
// The root registers each in load order (GameManager::RegisterControllers); its start-up load
// and its save are loops over that list.

class ISavedController {
  public:
    virtual void LoadData() = 0;
    virtual void SaveData() const {}

  protected:
    ISavedController() = default;
    ISavedController(const ISavedController&) = default;
    ISavedController& operator=(const ISavedController&) = default;
    // Virtual, so that deleting a controller through its own type is sound for any subclass
    // (clang warns otherwise: the web build fails with warnings as errors).
    virtual ~ISavedController() = default;
};
