// AdSettings.cpp: the settings file mapped onto the record by name.
#include "frontend/AdSettings.h"

#include "engine/Assets.h"
#include "engine/Http.h"
#include "engine/Log.h"

// Reads the ad settings asset into a record and builds the switch address from it. Load returns
// either the checked file values or the plain defaults, never a mixture left by a rejected file.
AdSettings AdSettings::Load() {
    AdSettings s;
    const auto text = engine::Assets::LoadText(kAsset);
    if (!text) return s;
    // Parsing fills this copy while s keeps the defaults for the error returns, so a record half
    // filled before a failure is dropped.
    AdSettings read = s;
    if (!engine::Json::ToRecord(*text, {{"host", &read.host},
                                        {"port", &read.port},
                                        {"path", &read.path},
                                        {"unitId", &read.unitId},
                                        {"unitId1", &read.unitId1},
                                        {"testDevice", &read.testDevice},
                                        {"timeoutMs", &read.timeoutMs}})) {
        engine::Log::Error(std::string("AdSettings::Load: ") + kAsset + " is not a settings object; the defaults stand");
        return s;
    }
    if (read.port < 1 || read.port > 65535 || read.timeoutMs < 1) {
        engine::Log::Error(std::string("AdSettings::Load: ") + kAsset + " has a port outside 1..65535 or a timeout "
                           "below 1 ms; the defaults stand");
        return s;
    }
    return read;
}

// Adds the slash a path lacks: port 7000 with path "a.php" ends in ":7000/a.php", and an empty
// path ends in ":7000/". The host is not checked here.
std::string AdSettings::SwitchUrl() const {
    return "https://" + host + ":" + std::to_string(port) + (path.empty() || path[0] != '/' ? "/" : "") + path;
}
