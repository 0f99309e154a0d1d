// Dumps the game's own pictures and sounds so a person can look and listen:
//   art_sheet sheet OUT.png NAME...      contact sheet of the pictures, in rows of 8
//   art_sheet heads OUT.png FIRST COUNT  sheet of the portraits FIRST .. FIRST+COUNT-1
//   art_sheet items OUT.png              sheet of the 31 item pictures
//   art_sheet picture OUT.png NAME       one picture
//   art_sheet clips OUT.png NAME...      a row per name: picture NAME, then its frames NAME/0, NAME/1, ...
//   art_sheet sound OUT.wav NAME         one clip as a WAV file
// A first argument --zoom=N enlarges the picture N times; --dark lays the pictures on a dark
// field-coloured ground (for effects of light).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameArt.h"
#include "art/Art.h"
#include "state/CampaignMap.h"

namespace {

struct Ground { std::uint8_t r = 120, g = 112, b = 100; };

// Lays the images out in rows on a plain ground, each cell as big as the largest image.
art::Image Sheet(const std::vector<art::Image>& images, int perRow, Ground ground) {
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

int main(int argc, char** argv) {
    int zoom = 1;
    Ground ground;
    for (bool more = true; more && argc > 1;) {
        const std::string flag = argv[1];
        more = flag.rfind("--zoom=", 0) == 0 || flag == "--dark";
        if (!more) break;
        if (flag == "--dark") ground = {44, 52, 38};
        else zoom = std::atoi(argv[1] + 7);
        --argc;
        ++argv;
    }
    if (argc < 3) return Fail("usage: art_sheet [--zoom=N] [--dark] sheet|clips|heads|items|picture|sound OUT ...");
    const std::string mode = argv[1], out = argv[2];
    std::vector<std::string> names;
    int perRow = 8;
    if (mode == "clips") {
        // Each row: the picture, then its frames, padded with blanks to the longest clip.
        std::vector<std::vector<std::string>> rows;
        std::size_t longest = 1;
        for (int i = 3; i < argc; ++i) {
            std::vector<std::string> row{argv[i]};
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
        auto image = art::DrawPicture(name);
        if (!image) return Fail("no picture '" + name + "'");
        images.push_back(std::move(*image));
    }
    if (images.empty()) return Fail("no pictures named");
    const art::Image result = mode == "picture" ? images.front() : Sheet(images, perRow, ground);
    return art::SavePng(Zoom(result, zoom), out) ? 0 : Fail("cannot write " + out);
}
