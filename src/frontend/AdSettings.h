#pragma once
// AdSettings.h: where the remote ad switch is asked and which ad units are loaded; read from
// content/AdSettings.json each time they are needed. A missing or faulty file gives the defaults.
#include <string>

struct AdSettings {
    static constexpr const char* kAsset = "AdSettings.json";

    std::string host;                    // empty: the switch is not asked
    int port = 7000;
    std::string path = "/veldan.php";
    std::string unitId;                  // the first manager's unit (a new game's ad)
    std::string unitId1;                 // the second's (AdShower)
    std::string testDevice;              // sent with each request only when set
    int timeoutMs = 3000;

    static AdSettings Load();
    std::string SwitchUrl() const;       // "https://host:port/path"
};
