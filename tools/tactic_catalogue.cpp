// Writes the tactic effects' block of the sprite and clip catalogue from the art's own table,
// so the catalogue names, sizes and clips are the ones the pictures are drawn at.
//   tactic_catalogue CATALOGUE.xml          rewrite the block (added before </Catalogue> if missing)
//   tactic_catalogue --check CATALOGUE.xml  exit 1 when the block is not what would be written
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "art/TacticArt.h"

namespace {

const std::string kBegin =
    "  <!-- Tactic effects: written by tools/tactic_catalogue from src/art/TacticArt.cpp; do not edit."
    " Clip NAME shows pictures NAME/0, NAME/1, ... at the size of sprite NAME -->\n";
const std::string kEnd = "  <!-- end of the tactic effects -->\n";

int Fail(const std::string& line) {
    std::fprintf(stderr, "tactic_catalogue: %s\n", line.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) return Fail("usage: tactic_catalogue [--check] CATALOGUE.xml");
    const std::string path = argv[argc - 1];
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    const std::string block = kBegin + art::TacticCatalogueLines() + kEnd;
    std::string updated;
    const auto begin = text.find(kBegin);
    const auto end = begin == std::string::npos ? std::string::npos : text.find(kEnd, begin);
    if (begin != std::string::npos && end != std::string::npos) {
        updated = text.substr(0, begin) + block + text.substr(end + kEnd.size());
    } else {
        const auto close = text.rfind("</Catalogue>");
        if (close == std::string::npos) return Fail(path + " has no </Catalogue>");
        updated = text.substr(0, close) + block + text.substr(close);
    }
    if (check) {
        if (updated == text) return 0;
        return Fail(path + " is stale: run tactic_catalogue " + path);
    }
    if (updated == text) return 0;
    std::ofstream out(path, std::ios::binary);
    out << updated;
    return out ? 0 : Fail("cannot write " + path);
}
