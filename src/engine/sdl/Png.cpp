// A small PNG writer for screenshots: stored (uncompressed) deflate blocks,
// so it needs no compression library. Screenshots are for tests and looking,
// not for shipping, so their size does not matter.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engine/Log.h"
#include "engine/sdl/Image.h"

namespace engine::sdl {

namespace {

// Built at compile time: entry n is the CRC remainder of the single byte n, so Crc can take a
// whole byte per step instead of eight bits.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

// The value is inverted on the way in and again on the way out, so an earlier result can be passed
// as `crc` to carry on over more data.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = kCrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(std::uint8_t(v >> s));
}

// The length counts the data alone, but the checksum covers type and data, so `start` is taken
// after the length is written.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutU32(out, std::uint32_t(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc(&out[start], out.size() - start));
}

// zlib stream of stored blocks (at most 65535 bytes each) with its Adler-32.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    // The body runs at least once, so empty input still gets its final block. 70000 bytes make two
    // blocks, of 65535 and 4465.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        // Stored blocks give their length low byte first, then its complement, unlike the
        // big-endian numbers of PutU32.
        z.push_back(std::uint8_t(n & 0xFF));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n & 0xFF));
        z.push_back(std::uint8_t((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Reducing at each byte keeps both sums below 65521, so each fits its 16-bit half of the
    // checksum.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);
    return z;
}

}  // namespace

bool WritePng(const RgbaImage& image, const std::string& path) {
    // The size must match exactly because the loop below copies width * 4 bytes for every row
    // without further checks.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        Log::Error("WritePng: empty or inconsistent image for " + path);
        return false;
    }
    std::vector<std::uint8_t> raw;
    const std::size_t row = std::size_t(image.width) * 4;
    // One extra byte per row holds the filter type: a 2x2 image takes (8 + 1) * 2 = 18 bytes.
    raw.reserve((row + 1) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);   // filter: none
        const std::uint8_t* p = image.Pixel(0, y);
        raw.insert(raw.end(), p, p + row);
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, std::uint32_t(image.width));
    PutU32(header, std::uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f || std::fwrite(png.data(), 1, png.size(), f.get()) != png.size()) {
        Log::Error("WritePng: cannot write " + path);
        return false;
    }
    // release() keeps the deleter from closing the file a second time. The result matters because
    // buffered bytes may reach the disk only here.
    return std::fclose(f.release()) == 0;
}

}  // namespace engine::sdl
