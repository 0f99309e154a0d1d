#pragma once
// RecordController.h: the eight save slots; a file per slot in the data folder,
// a short summary of each in the stored settings.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

// A slot's summary, for the slot labels of the save and load screens.
struct RecordHeadInfo {
    int generalIdx = -1;    // the player's monarch at save time
    int cityNum = -1;       // his king's cities
    int generalNum = -1;    // his king's generals who are not prisoners
    int HistoryTime = -1;   // the year
};

class RecordController {
public:
    using RecordCallback = std::function<void()>;
    static constexpr int kSlotCount = 8;
    static constexpr std::uintmax_t kMaxFileSize = 1u << 20;   // larger files are not saves of ours

    static RecordController& Instance();

    // Writes the slot's file (to a temporary name, then renamed over the old
    // one) and its summary. Calls back and returns true when the slot's file
    // holds the new game; when it could not be written, the old file stays,
    // nothing is called and the caller gets false. Either way the summary
    // describes the file in the slot: when the settings could not store it,
    // the slot's label is read from the file itself.
    bool SaveRecord(int index, const RecordCallback& callback);

    // Reads and checks the whole file first; only a valid file replaces the
    // world model and the scenario, player, year and campaign statics, and then
    // calls back. A missing, corrupt, unreadable or oversized file, or a
    // directory in its place, changes nothing, logs one line (a missing one
    // logs nothing) and returns false.
    bool LoadRecord(int index, const RecordCallback& callback);

    // One entry per slot; nullopt for a slot that has never been saved. From
    // the stored summaries, or from the slot's file when a save was under way
    // as the settings were last stored.
    std::array<std::optional<RecordHeadInfo>, kSlotCount> GetHeadInfo() const;

    // "(x, y, z)" -> vector; nullopt when the text is not one.
    static std::optional<engine::Vec3> StringToVector3(std::string_view text);

    static std::string RecordFolder();            // <data folder>/SAVES/
    static std::string RecordPath(int index);     // RecordFolder() + "KORVA0<n>.SAV.xml", n = index + 1; "" outside the slots

private:
    RecordController() = default;
};
