#pragma once
// MagicManager.h: the tactic table ("MagicConfig"), read once per process by tactic id.
#include <map>
#include <memory>
#include <string>

#include "state/MagicDataInfo.h"

class MagicManager {
public:
    static MagicManager& Instance();
    static void ResetForTests();     // drops the table; the next Instance() starts unloaded

    std::string xmlName = "MagicConfig";
    std::map<int, MagicDataInfo> dataList;   // rows by tactic id; records keep their addresses

    // Reads the table unless it already holds rows. The whole file is checked first: a fault
    // is logged once and leaves the table empty, and the file is not read again.
    void LoadConfig();

    const MagicDataInfo* GetMagicDataInfo(int index) const;   // nullptr when no such row (-1 included)

private:
    MagicManager() = default;
    bool loadFailed = false;
    static std::unique_ptr<MagicManager> mInstance;
};
