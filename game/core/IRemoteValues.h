#pragma once
// What the game core reads from the remote-configuration service: a text, an integer and a bool
// per key, each with a default. The service layer implements this and installs it at start-up;
// until something is installed every read gives its default.
//
// Contract for implementations: return `defaultValue` while the service is not usable yet, when
// it has no value for the key, and (for GetIntConfig) when the value is not a decimal integer.

#include <string>

class IRemoteValues {
  public:
    virtual ~IRemoteValues() = default;
    virtual std::string GetStringConfig(const std::string& key, const std::string& defaultValue) = 0;
    virtual int GetIntConfig(const std::string& key, int defaultValue) = 0;
    virtual bool GetBoolConfig(const std::string& key, bool defaultValue) = 0;

    // The installed source (not owned), or null. Install(nullptr) removes it; the owner must do
    // so before it is destroyed.
    static IRemoteValues* Current();
    static void Install(IRemoteValues* source);
};
