// Dumps the game's own pictures and sounds so a person can look and listen:
//   art_sheet sheet OUT.png NAME...      contact sheet of the pictures, in rows of 8; "A+B" lays B over A
//   art_sheet heads OUT.png FIRST COUNT  sheet of the portraits FIRST .. FIRST+COUNT-1
//   art_sheet items OUT.png              sheet of the 31 item pictures
//   art_sheet picture OUT.png NAME       one picture
//   art_sheet clips OUT.png NAME...      a row per name: picture NAME, then its frames NAME/0, NAME/1, ...
//                                        (a blank first cell where NAME alone is no picture)
//   art_sheet place OUT.png BASE X,Y,W,H NAME@X,Y[,flip]...
//                                        the pictures laid over the part X,Y,W,H of picture BASE,
//                                        each at a point of BASE (pixels, y down) by its
//                                        catalogued anchor, mirrored when asked: a scene's look
//   art_sheet template OUT.png TEMPLATE...
//                                        every clip of each template in content/Catalogue.xml, a row a clip
//   art_sheet stack OUT.png NAME...      the pictures laid over each other (a general's layers)
//   art_sheet field OUT.png RED GREEN    a 640x360 stretch of field at one pixel a unit: red troop type
//                                        RED (1..11) facing right against green type GREEN, in blocks of
//                                        foot and riders as the formations space them, both generals,
//                                        men fighting, falling and dead
//   art_sheet general OUT.png HEAD BODY HORSE
//                                        a general's clips with his three layers stacked, the horse
//                                        playing what the battle plays with each (none in the fall)
//   art_sheet sound OUT.wav NAME         one clip as a WAV file
// A first argument --zoom=N enlarges the picture N times; --row=N puts N pictures in a sheet's row;
// --dark lays the pictures on a dark field-coloured ground (for effects of light).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/GameArt.h"
#include "art/Art.h"
#include "engine/Assets.h"
#include "engine/Sprites.h"
#include "state/CampaignMap.h"

namespace {

struct Ground { std::uint8_t r = 120, g = 112, b = 100; };

// Lays the images out in rows on a plain ground, each cell as big as the largest image.
art::Image Sheet(const std::vector<art::Image>& images, int perRow, Ground ground = {}) {
    int cellW = 1, cellH = 1;
    for (const auto& im : images) {
        cellW = std::max(cellW, im.width);
        cellH = std::max(cellH, im.height);
    }
    const int gap = 6;
    const int cols = std::min<int>(perRow, std::max<int>(1, int(images.size())));
    const int rows = (int(images.size()) + cols - 1) / cols;
    art::Image sheet;
    sheet.width = gap + cols * (cellW + gap);
    sheet.height = gap + std::max(1, rows) * (cellH + gap);
    sheet.rgba.assign(std::size_t(sheet.width) * sheet.height * 4, 0);
    for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = ground.r;
        sheet.rgba[i + 1] = ground.g;
        sheet.rgba[i + 2] = ground.b;
        sheet.rgba[i + 3] = 255;
    }
    for (std::size_t n = 0; n < images.size(); ++n) {
        const auto& im = images[n];
        const int ox = gap + int(n % cols) * (cellW + gap), oy = gap + int(n / cols) * (cellH + gap);
        for (int y = 0; y < im.height; ++y)
            for (int x = 0; x < im.width; ++x) {
                const std::uint8_t* s = im.Pixel(x, y);
                std::uint8_t* d = &sheet.rgba[(std::size_t(oy + y) * sheet.width + ox + x) * 4];
                for (int c = 0; c < 3; ++c) d[c] = std::uint8_t((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
            }
    }
    return sheet;
}

// Clips of the catalogue whose names start with "TEMPLATE/": (prefix, frames) in file order.
std::vector<std::pair<std::string, int>> ClipsOf(const std::string& catalogue, const std::string& stem) {
    std::vector<std::pair<std::string, int>> clips;
    static const std::regex clip(R"re(<Clip name="([^"]+)" prefix="([^"]+)" frames="(\d+)")re");
    for (auto it = std::sregex_iterator(catalogue.begin(), catalogue.end(), clip); it != std::sregex_iterator(); ++it)
        if ((*it)[1].str().rfind(stem + "/", 0) == 0) clips.emplace_back((*it)[2].str(), std::stoi((*it)[3].str()));
    return clips;
}

// Rows of images, each row left-aligned, cells as big as the largest image.
art::Image Rows(const std::vector<std::vector<art::Image>>& rows, Ground ground) {
    std::vector<art::Image> flat;
    std::size_t perRow = 1;
    for (const auto& r : rows) perRow = std::max(perRow, r.size());
    int w = 1, h = 1;
    for (const auto& r : rows)
        for (const auto& im : r) {
            w = std::max(w, im.width);
            h = std::max(h, im.height);
        }
    for (const auto& r : rows) {
        for (const auto& im : r) flat.push_back(im);
        for (std::size_t i = r.size(); i < perRow; ++i) {
            art::Image blank;
            blank.width = w;
            blank.height = h;
            blank.rgba.assign(std::size_t(w) * h * 4, 0);
            flat.push_back(std::move(blank));
        }
    }
    return Sheet(flat, int(perRow), ground);
}

// b laid over a, their bottom middles together (the anchor of every figure layer).
void Over(art::Image& a, const art::Image& b) {
    art::Image out;
    out.width = std::max(a.width, b.width);
    out.height = std::max(a.height, b.height);
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
    for (const art::Image* layer : {static_cast<const art::Image*>(&a), &b}) {
        const int ox = (out.width - layer->width) / 2, oy = out.height - layer->height;
        for (int y = 0; y < layer->height; ++y)
            for (int x = 0; x < layer->width; ++x) {
                const std::uint8_t* s = layer->Pixel(x, y);
                std::uint8_t* d = &out.rgba[(std::size_t(oy + y) * out.width + ox + x) * 4];
                const int sa = s[3], da = d[3], oa = sa + da * (255 - sa) / 255;
                if (oa == 0) continue;
                for (int c = 0; c < 3; ++c) d[c] = std::uint8_t((s[c] * sa + d[c] * da * (255 - sa) / 255) / oa);
                d[3] = std::uint8_t(oa);
            }
    }
    a = std::move(out);
}

// Lays `im` on `field` with its anchor (bottom middle, or top middle) at (x, y).
void Place(art::Image& field, const art::Image& im, int x, int y, bool topAnchor) {
    const int ox = x - im.width / 2, oy = topAnchor ? y : y - im.height;
    for (int r = 0; r < im.height; ++r)
        for (int c = 0; c < im.width; ++c) {
            const int fx = ox + c, fy = oy + r;
            if (fx < 0 || fy < 0 || fx >= field.width || fy >= field.height) continue;
            const std::uint8_t* s = im.Pixel(c, r);
            std::uint8_t* d = &field.rgba[(std::size_t(fy) * field.width + fx) * 4];
            for (int k = 0; k < 3; ++k) d[k] = std::uint8_t((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
        }
}

// The horse's frame that goes with frame k of a rider's clip.
std::string HorseFrame(const std::string& horse, const std::string& clip, int k) {
    if (clip == "Dead") return "";
    if (clip == "Idle" || clip == "Run") return horse + "/" + clip + "/" + std::to_string(k);
    if (clip.rfind("Attack", 0) == 0) return horse + "/Fight/" + std::to_string(k % 4);
    return horse + "/Idle/0";
}

int Fail(const std::string& line) {
    std::fprintf(stderr, "art_sheet: %s\n", line.c_str());
    return 1;
}

}  // namespace

// Nearest-neighbour enlargement, to look at single pixels.
art::Image Zoom(const art::Image& im, int k) {
    if (k <= 1) return im;
    art::Image out;
    out.width = im.width * k;
    out.height = im.height * k;
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            std::copy_n(im.Pixel(x / k, y / k), 4, &out.rgba[(std::size_t(y) * out.width + x) * 4]);
    return out;
}

// Two armies meeting: formation spacing (48 across, 32 deep), the far rows drawn first.
int Field(const std::string& out, int red, int green, int zoom) {
    art::Image field;
    field.width = 640;
    field.height = 360;
    field.rgba.resize(std::size_t(field.width) * field.height * 4);
    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x) {
            std::uint8_t* p = &field.rgba[(std::size_t(y) * field.width + x) * 4];
            const int n = (x * 7 + y * 13) % 9;
            p[0] = std::uint8_t(118 + n), p[1] = std::uint8_t(128 + n), p[2] = std::uint8_t(78 + n / 2), p[3] = 255;
        }
    struct Figure { std::string name; int x, y; bool top; };
    std::vector<Figure> figures;
    char name[96];
    const char* foot[] = {"Idle/0", "Idle/2", "Run/1", "Attack/2", "Idle/1", "Parry/0", "Run/3", "Attack/0"};
    for (int side = 0; side < 2; ++side) {
        const char* army = side == 0 ? "Red" : "Green";
        const int type = side == 0 ? red : green;
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 7; ++row) {
                const bool knight = col >= 2;
                const int x = side == 0 ? 40 + col * 48 : 600 - col * 48;
                const int y = 70 + row * 32;
                std::snprintf(name, sizeof name, "Soliders/%s/%s%03d/%s", army, knight ? "Knight" : "Solider", type,
                              foot[(row * 3 + col + side) % 8]);
                figures.push_back({name, x, y, false});
            }
        std::snprintf(name, sizeof name, "Soliders/%s/Solider%03d/Dead/%d", army, type, side + 1);
        figures.push_back({name, side == 0 ? 250 : 390, 300 - 50 - (side ? 37 : 33), true});
        figures.push_back({std::string("Soliders/") + army + "/Horse/Run/2", side == 0 ? 180 : 460, 330, false});
        figures.push_back({std::string("Generals/Horse") + army + "/Horse00" + (side ? "3" : "2") + "/Fight/1", side == 0 ? 290 : 350, 200, false});
        figures.push_back({std::string("Generals/Body") + army + "/Body0" + (side ? "1" : "7") + "/AttackFront1/2", side == 0 ? 290 : 350, 200, false});
        figures.push_back({std::string("Generals/Head") + army + "/Head0" + (side ? "4" : "6") + "/AttackFront1/2", side == 0 ? 290 : 350, 200, false});
    }
    figures.push_back({"Soliders/Other/Arrow", 230, 150, false});
    figures.push_back({"Soliders/Other/SoliderFire/Burn/1", 420, 262, false});
    std::stable_sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) {
        return (a.top ? a.y + 50 : a.y) < (b.top ? b.y + 50 : b.y);
    });
    for (const auto& f : figures) {
        auto image = art::DrawPicture(f.name);
        if (!image) return Fail("no picture '" + f.name + "'");
        Place(field, *image, f.x, f.y, f.top);
    }
    return art::SavePng(Zoom(field, zoom), out) ? 0 : Fail("cannot write " + out);
}

// The "place" mode: pictures over a part of a base picture, each by its catalogued anchor.
int PlaceOver(int argc, char** argv, const std::string& out, int zoom) {
    if (argc < 5) return Fail("place needs a base picture and a part X,Y,W,H");
    auto base = art::DrawPicture(argv[3]);
    if (!base) return Fail(std::string("no picture '") + argv[3] + "'");
    int px = 0, py = 0, pw = 0, ph = 0;
    if (std::sscanf(argv[4], "%d,%d,%d,%d", &px, &py, &pw, &ph) != 4 || pw < 1 || ph < 1)
        return Fail(std::string("bad part '") + argv[4] + "'");
    for (int i = 5; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t at = arg.rfind('@');
        float x = 0, y = 0;
        if (at == std::string::npos || std::sscanf(arg.c_str() + at + 1, "%f,%f", &x, &y) != 2)
            return Fail("bad placing '" + arg + "'; write NAME@X,Y or NAME@X,Y,flip");
        const std::string name = arg.substr(0, at);
        auto image = art::DrawPicture(name);
        if (!image) return Fail("no picture '" + name + "'");
        if (arg.find(",flip", at) != std::string::npos)   // mirrored in place, as a sprite's flip
            for (int r = 0; r < image->height; ++r)
                for (int c = 0; c < image->width / 2; ++c)
                    for (int k = 0; k < 4; ++k)
                        std::swap(image->rgba[(std::size_t(r) * image->width + c) * 4 + k],
                                  image->rgba[(std::size_t(r) * image->width + image->width - 1 - c) * 4 + k]);
        const engine::SpriteInfo* info = engine::Catalogue::Sprite(name);
        const engine::Pivot pivot = info ? info->pivot : engine::Pivot::Center;
        const int col = int(pivot) % 3, row = int(pivot) / 3;   // as the engine's anchors
        // Ties rounded one way, so tiles placed edge to edge meet.
        const float left = x - image->width * (col / 2.0f), top = y - image->height * (row / 2.0f);
        Place(*base, *image, int(std::floor(left + 0.5f)) + image->width / 2, int(std::floor(top + 0.5f)), true);
    }
    art::Image part;
    part.width = pw;
    part.height = ph;
    part.rgba.assign(std::size_t(pw) * ph * 4, 0);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            if (px + x >= 0 && py + y >= 0 && px + x < base->width && py + y < base->height)
                std::copy_n(base->Pixel(px + x, py + y), 4, &part.rgba[(std::size_t(y) * pw + x) * 4]);
    return art::SavePng(Zoom(part, zoom), out) ? 0 : Fail("cannot write " + out);
}

int main(int argc, char** argv) {
    int zoom = 1, perRow = 8;
    Ground ground;
    for (; argc > 1 && std::string(argv[1]).rfind("--", 0) == 0; --argc, ++argv) {
        const std::string flag = argv[1];
        if (flag.rfind("--zoom=", 0) == 0) zoom = std::atoi(argv[1] + 7);
        else if (flag.rfind("--row=", 0) == 0) perRow = std::max(1, std::atoi(argv[1] + 6));
        else if (flag == "--dark") ground = {44, 52, 38};
        else return Fail("unknown flag " + flag);
    }
    if (argc < 3) return Fail("usage: art_sheet [--zoom=N] [--row=N] [--dark] sheet|clips|place|template|general|stack|field|heads|items|picture|sound OUT ...");
    const std::string mode = argv[1], out = argv[2];
    std::vector<std::string> names;
    if (mode == "clips") {
        // Each row: the picture, then its frames, padded with blanks to the longest clip.
        std::vector<std::vector<std::string>> rows;
        std::size_t longest = 1;
        for (int i = 3; i < argc; ++i) {
            // A clip's own name is often no picture: its first cell is left blank.
            std::vector<std::string> row{art::DrawPicture(argv[i]) ? std::string(argv[i]) : std::string()};
            for (int k = 0; k < 100 && art::DrawPicture(std::string(argv[i]) + "/" + std::to_string(k)); ++k)
                row.push_back(std::string(argv[i]) + "/" + std::to_string(k));
            longest = std::max(longest, row.size());
            rows.push_back(std::move(row));
        }
        for (auto& row : rows) {
            row.resize(longest);
            for (auto& n : row) names.push_back(n);
        }
        perRow = int(longest);
    } else if (mode == "place") {
        return PlaceOver(argc, argv, out, zoom);
    } else if (mode == "sheet" || mode == "picture") {
        for (int i = 3; i < argc; ++i) names.push_back(argv[i]);
    } else if (mode == "heads") {
        const int first = argc > 3 ? std::atoi(argv[3]) : 1, count = argc > 4 ? std::atoi(argv[4]) : 32;
        for (int i = first; i < first + count && i <= 255; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Head/Head%03d", i);
            names.push_back(name);
        }
    } else if (mode == "items") {
        for (int i = 1; i <= 31; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Item/Item%02d", i);
            names.push_back(name);
        }
    } else if (mode == "template") {
        const auto catalogue = engine::Assets::LoadText("Catalogue");
        if (!catalogue) return Fail("no content/Catalogue.xml");
        std::vector<std::vector<art::Image>> rows;
        for (int i = 3; i < argc; ++i)
            for (const auto& [prefix, frames] : ClipsOf(*catalogue, argv[i])) {
                rows.emplace_back();
                for (int k = 0; k < frames; ++k) {
                    auto image = art::DrawPicture(prefix + std::to_string(k));
                    if (!image) return Fail("no picture '" + prefix + std::to_string(k) + "'");
                    rows.back().push_back(std::move(*image));
                }
            }
        if (rows.empty()) return Fail("no clips of those templates in the catalogue");
        return art::SavePng(Zoom(Rows(rows, ground), zoom), out) ? 0 : Fail("cannot write " + out);
    } else if (mode == "field") {
        if (argc < 5) return Fail("field needs two troop types, 1 to 11");
        const int red = std::atoi(argv[3]), green = std::atoi(argv[4]);
        if (red < 1 || red > 11 || green < 1 || green > 11) return Fail("troop types run from 1 to 11");
        return Field(out, red, green, zoom);
    } else if (mode == "stack") {
        std::optional<art::Image> frame;
        for (int i = 3; i < argc; ++i) {
            auto image = art::DrawPicture(argv[i]);
            if (!image) return Fail(std::string("no picture '") + argv[i] + "'");
            if (!frame) frame = std::move(image);
            else Over(*frame, *image);
        }
        if (!frame) return Fail("no pictures named");
        return art::SavePng(Zoom(*frame, zoom), out) ? 0 : Fail("cannot write " + out);
    } else if (mode == "general") {
        const auto catalogue = engine::Assets::LoadText("Catalogue");
        if (!catalogue || argc < 6) return Fail("general needs HEAD BODY HORSE and content/Catalogue.xml");
        const std::string head = argv[3], body = argv[4], horse = argv[5];
        std::vector<std::vector<art::Image>> rows;
        for (const auto& [prefix, frames] : ClipsOf(*catalogue, body)) {
            const std::string clip = prefix.substr(body.size() + 1, prefix.size() - body.size() - 2);
            rows.emplace_back();
            for (int k = 0; k < frames; ++k) {
                const std::string layers[3] = {HorseFrame(horse, clip, k), prefix + std::to_string(k),
                                               head + "/" + clip + "/" + std::to_string(k)};
                std::optional<art::Image> frame;
                for (const auto& layer : layers) {
                    if (layer.empty()) continue;
                    auto image = art::DrawPicture(layer);
                    if (!image) return Fail("no picture '" + layer + "'");
                    if (!frame) frame = std::move(image);
                    else Over(*frame, *image);
                }
                rows.back().push_back(std::move(*frame));
            }
        }
        if (rows.empty()) return Fail("no clips of " + body + " in the catalogue");
        return art::SavePng(Zoom(Rows(rows, ground), zoom), out) ? 0 : Fail("cannot write " + out);
    } else if (mode == "sound") {
        if (argc < 4) return Fail("sound needs a name");
        auto sound = art::MakeSound(argv[3]);
        if (!sound) return Fail(std::string("no sound '") + argv[3] + "'");
        auto bytes = art::EncodeWav(*sound);
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file ? 0 : Fail("cannot write " + out);
    } else {
        return Fail("unknown mode " + mode);
    }
    game_art::RegisterCampaignMap(CampaignMap::Instance());   // as the game does, for "Map/Campaign"
    std::vector<art::Image> images;
    for (const auto& name : names) {
        if (name.empty()) {   // a blank cell of the clips sheet
            images.push_back(art::Image{1, 1, std::vector<std::uint8_t>(4, 0)});
            continue;
        }
        std::optional<art::Image> stacked;
        for (std::size_t from = 0; from <= name.size();) {
            const std::size_t plus = std::min(name.find('+', from), name.size());
            const std::string part = name.substr(from, plus - from);
            auto image = art::DrawPicture(part);
            if (!image) return Fail("no picture '" + part + "'");
            if (!stacked) stacked = std::move(image);
            else Over(*stacked, *image);
            from = plus + 1;
        }
        images.push_back(std::move(*stacked));
    }
    if (images.empty()) return Fail("no pictures named");
    const art::Image result = mode == "picture" ? images.front() : Sheet(images, perRow, ground);
    return art::SavePng(Zoom(result, zoom), out) ? 0 : Fail("cannot write " + out);
}
