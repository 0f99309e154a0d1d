// A picture of any scene of the game as a player sees it, drawn offscreen by the window backend:
//   scene_shot [--scenario I] [--king K] [--save FILE] [--camera X,Y] [--first-entry] [--seed S]
//              [--taps "FRAME:X,Y;FRAME:back;..."] [--zoom Z] [--setting KEY=N ...] --scene NAME --frames N
//              --out FILE.png
// The world is scenario I (0..4, default 1) for king K (default 0; -1 for none), or the save FILE,
// loaded through the save reader from a temporary data folder (then --scenario and --king are not
// used). --camera sets the campaign camera, --first-entry makes this the first campaign entry of a
// new game (without it a scenario's is not; a save's stays as saved), --seed seeds the game's
// random source. The scenes are registered as the game registers them. N frames of 1/60 s run:
// frame 1 loads the scene, frame 2 is its first update, and the last frame is written.
// A tap at FRAME presses at design point X,Y (the screen's centre is 0,0, y up) in that frame and
// releases in the next; "back" is the back key. Taps go through the window's own event queue.
// --zoom Z (1..4) draws into a window Z times 640x480, for a close look. Each --setting stores an
// integer setting in the temporary data folder first ("GamePass=1", a slot's summary keys).
// A fault prints one line and exits with 1.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameArt.h"
#include "app/Scenes.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SyntheticEvents.h"
#include "saves/RecordController.h"
#include "state/CampaignMap.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"

namespace fs = std::filesystem;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kDesignWidth = 640, kDesignHeight = 480;

struct Tap {
    bool back = false;
    float x = 0, y = 0;
};

struct Options {
    int scenario = 1;
    int king = 0;
    std::string save;
    std::optional<engine::Vec3> camera;
    bool firstEntry = false;
    std::optional<unsigned> seed;
    std::multimap<int, Tap> taps;   // by frame
    int zoom = 1;
    std::vector<std::pair<std::string, int>> settings;   // stored before the world is made
    std::string scene;
    int frames = 0;
    std::string out;
};

int Fail(const std::string& line) {
    std::fprintf(stderr, "scene_shot: %s\n", line.c_str());
    return 1;
}

bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < -1000000 || v > 1000000) return false;
    out = int(v);
    return true;
}

bool ParsePoint(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    char* end = nullptr;
    const std::string xs = text.substr(0, comma), ys = text.substr(comma + 1);
    x = std::strtof(xs.c_str(), &end);
    if (xs.empty() || *end != '\0') return false;
    y = std::strtof(ys.c_str(), &end);
    return !ys.empty() && *end == '\0';
}

// "FRAME:X,Y;FRAME:back;..."; the error names the piece at fault.
bool ParseTaps(const std::string& text, std::multimap<int, Tap>& taps, std::string& error) {
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ';')) {
        if (piece.empty()) continue;
        const size_t colon = piece.find(':');
        int frame = 0;
        Tap tap;
        const std::string what = colon == std::string::npos ? "" : piece.substr(colon + 1);
        tap.back = what == "back";
        if (colon == std::string::npos || !ParseInt(piece.substr(0, colon), frame) || frame < 1 ||
            (!tap.back && !ParsePoint(what, tap.x, tap.y))) {
            error = "bad tap \"" + piece + "\"; write FRAME:X,Y or FRAME:back, FRAME from 1";
            return false;
        }
        taps.emplace(frame, tap);
    }
    return true;
}

std::optional<Options> Parse(int argc, char** argv, std::string& error) {
    Options o;
    bool scenarioGiven = false, kingGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string v = hasValue ? argv[i + 1] : "";
        auto needs = [&]() {
            if (!hasValue) error = a + " needs a value";
            return hasValue;
        };
        if (a == "--first-entry") {
            o.firstEntry = true;
            continue;
        }
        if (a != "--scenario" && a != "--king" && a != "--save" && a != "--camera" && a != "--seed" && a != "--taps" &&
            a != "--zoom" && a != "--scene" && a != "--frames" && a != "--out" && a != "--setting") {
            error = "unknown argument " + a;
            return std::nullopt;
        }
        if (!needs()) return std::nullopt;
        ++i;
        int n = 0;
        float x = 0, y = 0;
        if (a == "--scenario") {
            scenarioGiven = true;
            if (!ParseInt(v, n) || n < 0 || n > 4) return error = "--scenario takes 0..4, not " + v, std::nullopt;
            o.scenario = n;
        } else if (a == "--king") {
            kingGiven = true;
            if (!ParseInt(v, n) || n < -1) return error = "--king takes a king index or -1, not " + v, std::nullopt;
            o.king = n;
        } else if (a == "--save") {
            o.save = v;
        } else if (a == "--camera") {
            if (!ParsePoint(v, x, y)) return error = "--camera takes X,Y, not " + v, std::nullopt;
            o.camera = engine::Vec3{x, y, 0};
        } else if (a == "--seed") {
            if (!ParseInt(v, n) || n < 0) return error = "--seed takes a whole number from 0, not " + v, std::nullopt;
            o.seed = unsigned(n);
        } else if (a == "--taps") {
            if (!ParseTaps(v, o.taps, error)) return std::nullopt;
        } else if (a == "--zoom") {
            if (!ParseInt(v, n) || n < 1 || n > 4) return error = "--zoom takes 1..4, not " + v, std::nullopt;
            o.zoom = n;
        } else if (a == "--setting") {
            const size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0 || !ParseInt(v.substr(eq + 1), n))
                return error = "--setting takes KEY=N, not " + v, std::nullopt;
            o.settings.emplace_back(v.substr(0, eq), n);
        } else if (a == "--scene") {
            o.scene = v;
        } else if (a == "--frames") {
            if (!ParseInt(v, n) || n < 1) return error = "--frames takes a count from 1, not " + v, std::nullopt;
            o.frames = n;
        } else {
            o.out = v;
        }
    }
    if (o.scene.empty() || o.frames < 1 || o.out.empty()) {
        error = "--scene, --frames and --out are needed";
        return std::nullopt;
    }
    if (!o.save.empty() && (scenarioGiven || kingGiven)) {
        error = "--save brings its own scenario and king; leave out --scenario and --king";
        return std::nullopt;
    }
    return o;
}

// A temporary data folder of its own, so the player's saves and settings are never touched.
class DataFolder {
public:
    DataFolder() : path(fs::temp_directory_path() / ("zhulu-scene-shot-" + std::to_string(::getpid()))) {
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::create_directories(path, ec);
        engine::Storage::SetDataPath(path.string());
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    fs::path path;
};

// The world the shot starts from; the error says what failed.
bool PrepareWorld(const Options& o, std::string& error) {
    for (const auto& [key, value] : o.settings) engine::Settings::SetInt(key, value);
    Informations::Reset();
    if (!o.save.empty()) {
        std::error_code ec;
        engine::Storage::CreateDirectory(RecordController::RecordFolder());
        fs::copy_file(o.save, RecordController::RecordPath(0), fs::copy_options::overwrite_existing, ec);
        if (ec) return error = "cannot read the save " + o.save + ": " + ec.message(), false;
        if (!RecordController::Instance().LoadRecord(0, {})) return error = o.save + " is not a save the game can load", false;
        if (o.firstEntry) StrategyStatics::isFirstEnter = true;
    } else {
        if (!MODLoadController::Instance().LoadMOD(o.scenario)) return error = "scenario " + std::to_string(o.scenario) + " did not load", false;
        if (o.king >= Informations::Instance().kingNum) return error = "scenario " + std::to_string(o.scenario) + " has no king " + std::to_string(o.king), false;
        Controller::kingIndex = o.king;
        StrategyStatics::isFirstEnter = o.firstEntry;
    }
    if (o.camera) StrategyStatics::strategyCamPos = *o.camera;
    if (o.seed) engine::Random::Seed(*o.seed);
    return true;
}

// Queues the frame's taps as the window would deliver them: a press in its frame, the release in the next.
void QueueInput(const Options& o, int frame) {
    using namespace engine::sdl::synthetic;
    auto window = [&o](const Tap& t) {
        return std::pair<int, int>{int((t.x + kDesignWidth / 2) * float(o.zoom)), int((kDesignHeight / 2 - t.y) * float(o.zoom))};
    };
    auto [begin, end] = o.taps.equal_range(frame - 1);
    for (auto it = begin; it != end; ++it) {
        if (it->second.back) {
            BackKey(false);
        } else {
            auto [wx, wy] = window(it->second);
            MouseButton(Button::Left, false, wx, wy);
        }
    }
    std::tie(begin, end) = o.taps.equal_range(frame);
    for (auto it = begin; it != end; ++it) {
        if (it->second.back) {
            BackKey(true);
        } else {
            auto [wx, wy] = window(it->second);
            MouseMove(wx, wy);
            MouseButton(Button::Left, true, wx, wy);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options = Parse(argc, argv, error);
    if (!options) return Fail(error + " (usage: scene_shot [--scenario I] [--king K] [--save FILE] [--camera X,Y] "
                                      "[--first-entry] [--seed S] [--taps \"FRAME:X,Y;...\"] [--zoom Z] --scene NAME --frames N --out FILE.png)");
    const Options& o = *options;
    engine::Assets::SetExecutablePath(argv[0]);
    DataFolder data;

    RegisterGameScenes();
    if (!engine::Scenes::Exists(o.scene)) return Fail("no scene named \"" + o.scene + "\"");
    if (!PrepareWorld(o, error)) return Fail(error);

    game_art::RegisterCampaignMap(CampaignMap::Instance());
    engine::sdl::WindowOptions window;
    window.offscreen = true;
    window.width = kDesignWidth * o.zoom;
    window.height = kDesignHeight * o.zoom;
    window.pictures = game_art::Pictures();
    engine::sdl::SdlBackend backend(window);
    if (!backend.IsOpen()) return Fail(backend.Error());
    engine::World::Get().SetBackend(&backend);
    engine::Scenes::Load(o.scene);

    for (int frame = 1; frame <= o.frames; ++frame) {
        QueueInput(o, frame);
        if (frame == o.frames) backend.CaptureNextFrame();
        engine::World::Get().Step(kStep);
    }
    const std::optional<engine::Image> image = backend.TakeCapture();
    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    if (!image || !game_art::SavePng(*image, o.out)) return Fail("could not write " + o.out);
    std::printf("%s\n", o.out.c_str());
    return 0;
}
