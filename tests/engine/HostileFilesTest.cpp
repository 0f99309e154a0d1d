// HostileFilesTest.cpp: files from a player's folder or a download, as the engine reads them:
// the catalogue's reproducers, a clip's frame advance at any rate, malformed UTF-8, size
// limits, and what is said of a directory or an unreadable file where a file should be.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Sprites.h"
#include "engine/Storage.h"
#include "engine/Utf8.h"
#include "engine/Xml.h"
#include "support/EngineFixture.h"
#include "support/Reproducers.h"

using namespace engine;
namespace fs = std::filesystem;

using testsupport::Reproducer;

namespace {

// Gives each test an empty catalogue and puts the shared catalogue and content root back
// afterwards. Both are static state that would otherwise carry over into the next test.
class HostileFiles : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Catalogue::Clear();
        Catalogue::LoadFromText("<Catalogue/>");   // loaded and empty: the shipped file stays out
    }
    void TearDown() override {
        Catalogue::Clear();
        // Undoes the content root that several tests point at a folder of their own, before the
        // base fixture is torn down.
        Assets::SetContentRoot("");
        EngineFixture::TearDown();
    }
    // A folder of its own under the backend's data folder.
    std::string Folder(const std::string& name) {
        const std::string dir = Storage::Join(Storage::DataPath(), name);
        Storage::CreateDirectory(dir);
        return dir;
    }
};

TEST_F(HostileFiles, CatalogueReproducersAreRefusedInOneLineOrPlayBounded) {
    // Each row names a file, whether it loads, and a piece of the message expected. The fault must
    // quote the attribute as written, so "2147483648true" may not be read as a number with its
    // tail dropped.
    const struct { const char* file; bool loads; const char* says; } cases[] = {
        {"fps-2147483648true.xml", false, "fps=\"2147483648true\""},
        {"fps-1e9.xml", false, "fps=\"1e9\" is not a number in (0, 1000]"},
        {"fps-1e20.xml", false, "fps=\"1e20\""},
        {"fps-1e38.xml", false, "fps=\"1e38\""},
        {"fps-1e-30.xml", true, ""},
        {"width-nan.xml", false, "width=\"nan\""},
        {"height-inf.xml", false, "height=\"inf\""},
        {"length-nan.xml", false, "length=\"nan\""},
        {"frames-1e308.xml", false, "frames=\"1e308\" is not a whole number in 1..1000"},
        {"frames-99999999999999999999.xml", false, "frames=\"99999999999999999999\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied for each row, so that an entry "T" left by a file that loaded cannot pass for
        // one from a refused file. The capture starts afterwards and counts the errors of the load
        // under test alone.
        Catalogue::Clear();
        Catalogue::LoadFromText("<Catalogue/>");
        LogCapture log;
        EXPECT_EQ(Catalogue::LoadFromText(Reproducer(std::string("catalogue/") + c.file)), c.loads);
        EXPECT_EQ(log.ErrorCount(), c.loads ? 0 : 1) << log.Text();
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
        // The entry may be a clip, a sprite or a sound, so all three lookups are tried. After a
        // refusal none of them may find "T".
        EXPECT_EQ(Catalogue::Clip("T") != nullptr || Catalogue::Sprite("T") || Catalogue::Sound("T"), c.loads);
    }
}

// The reader refuses a whole catalogue for one bad entry, so the shipped one must have none.
TEST_F(HostileFiles, ShippedCatalogueLoadsWithoutAFault) {
    const std::optional<std::string> text = Assets::LoadText("Catalogue");
    ASSERT_TRUE(text);
    LogCapture log;
    EXPECT_TRUE(Catalogue::LoadFromText(*text)) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(HostileFiles, CatalogueRefusesWhatIsNoEntryAndTakesWhatIs) {
    // The refused rows sit just past a limit, as 4097 for a width or 1001 for frames, and the last
    // row sits on the limits that are allowed: 4096, 1000 and 3600. Keep that row last, since the
    // checks after the loop read the entries it leaves.
    const struct { const char* xml; bool loads; const char* says; } cases[] = {
        {"<Catalog/>", false, "not <Catalogue>"},
        {"<Catalogue><Sprit name=\"A\"/></Catalogue>", false, "<Sprit> is no kind of entry"},
        {"<Catalogue><Sprite width=\"4\"/></Catalogue>", false, "without a name"},
        {"<Catalogue>text</Catalogue>", false, "only entries and comments"},
        {"<Catalogue><Sprite name=\"A\" width=\"4097\"/></Catalogue>", false, "[0, 4096]"},
        {"<Catalogue><Sprite name=\"A\" width=\"-1\"/></Catalogue>", false, "width"},
        {"<Catalogue><Sprite name=\"A\" pivot=\"Middle\"/></Catalogue>", false, "pivot"},
        {"<Catalogue><Clip name=\"A\" frames=\"1001\"/></Catalogue>", false, "1..1000"},
        {"<Catalogue><Clip name=\"A\" frames=\"0\"/></Catalogue>", false, "frames"},
        {"<Catalogue><Clip name=\"A\" fps=\"0\"/></Catalogue>", false, "(0, 1000]"},
        {"<Catalogue><Clip name=\"A\" loop=\"yes\"/></Catalogue>", false, "true or false"},
        {"<Catalogue><Sound name=\"A\" length=\"3601\"/></Catalogue>", false, "(0, 3600]"},
        {"<Catalogue><Clip name=\"A\" width=\"inf\"/></Catalogue>", false, "width"},
        {"<Catalogue><Clip name=\"A\" pivot=\"Below\"/></Catalogue>", false, "pivot"},
        {"<Catalogue><!-- c --><Clip name=\"A\" frames=\" 12 \" fps=\"1000\" loop=\"False\" width=\"32\" height=\"48\" pivot=\"Bottom\"/>"
         "<Sprite name=\"A\" width=\"4096\" height=\"0\" pivot=\"Bottom\"/><Sound name=\"A\" length=\"3600\"/></Catalogue>",
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        LogCapture log;
        EXPECT_EQ(Catalogue::LoadFromText(c.xml), c.loads);
        EXPECT_EQ(log.ErrorCount(), c.loads ? 0 : 1) << log.Text();
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
    }
    // One name serves a clip, a sprite and a sound side by side. The blanks in " 12 " are dropped,
    // "False" is taken as false, and the frame prefix falls back to the entry's name when none is
    // given.
    const ClipInfo* clip = Catalogue::Clip("A");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames, 12);
    EXPECT_EQ(clip->framePrefix, "A");
    EXPECT_FALSE(clip->loop);
    EXPECT_EQ(clip->height, 48);
    EXPECT_EQ(clip->pivot, Pivot::Bottom);
    EXPECT_EQ(Catalogue::Sprite("A")->pivot, Pivot::Bottom);
}

// 61 updates of 1/60 s at each rate: the frame reached, and how many frames were shown. The
// advance is counted, never looped period by period; a loop shows at most two rounds an
// update, keeping its place.
TEST_F(HostileFiles, FrameAdvanceIsBoundedAtEveryRate) {
    // At 60 fps, 61 steps from frame 0 round a loop of 60 end on 61 % 60 = 1, with 62 frames shown
    // counting the one from Play(). At 1000 fps, 61/60 s is 1016.67 frames, so 1016 are due and a
    // loop of 7 ends on 1016 % 7 = 1. A shownAfter of -1 asks for an upper bound instead of an
    // exact count.
    const struct { float fps; int frames; bool loop; int frameAfter; int shownAfter; } cases[] = {
        {1e-30f, 60, true, 0, 1},            // a frame every 3e22 years: the first stays
        {1, 60, true, 1, 2},                 // one step in a second
        {60, 60, true, 1, 62},               // one a frame: round once, and one on
        {60, 100, false, 61, 62},
        {1000, 7, true, 1016 % 7, -1},       // 16.9 due an update: at most two rounds shown
        {1000, 60, false, 59, 60},           // ends on its last frame
    };
    dt = 1.0f / 60.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "fps " << c.fps << " frames " << c.frames << " loop " << c.loop);
        Catalogue::AddClip({"Test/Rate", "Rate_", c.frames, c.fps, c.loop});
        auto* o = GameObject::Create("fx");
        o->AddComponent<Sprite>();
        auto* anim = o->AddComponent<SpriteAnimation>();
        int shown = 0;
        // Set before Play(), which shows frame 0 at once; that is why even the slowest clip counts
        // one frame.
        anim->onFrame = [&](const std::string&, int) { ++shown; };
        anim->Play("Test/Rate");
        Step(61);
        EXPECT_EQ(anim->CurrentFrame(), c.frameAfter);
        // The bound is the first frame plus two rounds for each of the 61 updates: 1 + 61 * 2 * 7
        // = 855 for the loop of 7.
        if (c.shownAfter >= 0) EXPECT_EQ(shown, c.shownAfter);
        else EXPECT_LE(shown, 1 + 61 * 2 * c.frames);
        // Two rows do not loop, but the one at 60 fps has 100 frames and has reached just frame
        // 61. The one at 1000 fps passes its 60 frames within four updates.
        EXPECT_EQ(anim->HasEnded(), !c.loop && c.fps == 1000);
        // The hook refers to this round's `shown`, so the animation must not run on into the next
        // row.
        Destroy(o);
    }
    LogCapture log;
    // A clip added from code meets the same rate limit as one from a file: 1e9 is over 1000, so it
    // is logged once and not stored.
    Catalogue::AddClip({"Test/TooFast", "Fast_", 60, 1e9f, true});
    EXPECT_EQ(Catalogue::Clip("Test/TooFast"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(Utf8Reproducers, OverlongSurrogateAndPastTheRangeDecodeAsReplacements) {
    const struct { const char* file; int bytes; } cases[] = {
        {"c0-80.bin", 2}, {"e0-80-af.bin", 3}, {"ed-a0-80.bin", 3}, {"f4-90-80-80.bin", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = Reproducer(std::string("utf8/") + c.file);
        ASSERT_EQ(int(bytes.size()), c.bytes);
        // Every byte of a bad sequence becomes one U+FFFD, so three bad bytes give three
        // characters and Length() equals the byte count.
        EXPECT_EQ(utf8::Decode(bytes), std::vector<char32_t>(size_t(c.bytes), 0xFFFD));
        EXPECT_EQ(utf8::Length(bytes), c.bytes);
        // The decoder must not swallow the good character that follows a bad sequence.
        EXPECT_EQ(utf8::Decode("a" + bytes + "b").back(), U'b');
    }
    // The edges that are characters still decode.
    EXPECT_EQ(utf8::Decode("\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"),
              (std::vector<char32_t>{0x80, 0x800, 0xD7FF, 0xE000, 0x10FFFF}));
    // Encoding keeps the same rule: a surrogate and a value past 0x10FFFF both come out as the
    // three bytes of U+FFFD.
    EXPECT_EQ(utf8::Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::Encode(0x110000), "\xEF\xBF\xBD");
}

TEST_F(HostileFiles, EveryFileTheGameReadsHasASizeLimit) {
    const std::string root = Folder("content");
    Assets::SetContentRoot(root);
    {
        // The blanks alone fill the limit of 2097152 bytes, and the seven bytes of the two tags
        // carry it over, hence 2097159 in the message.
        std::ofstream(root + "/Big.xml") << "<r>" << std::string(Assets::kMaxTextBytes, ' ') << "</r>";
        LogCapture log;
        EXPECT_FALSE(Assets::LoadText("Big"));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("Big.xml is 2097159 bytes, more than the 2097152 allowed")) << log.Text();
    }
    {
        // One byte over the limit is enough, and text set by an override is held to the same limit
        // as a file.
        Assets::Override("Huge", std::string(Assets::kMaxTextBytes + 1, 'x'));
        LogCapture log;
        EXPECT_FALSE(Assets::LoadText("Huge"));
        EXPECT_EQ(log.ErrorCount(), 1);
        Assets::ClearOverrides();
    }
    {
        // The setting comes first and is well formed, so finding no key shows that the whole file
        // was dropped and not read up to the limit.
        std::ofstream(Settings::FilePath()) << "musicVolume=1\n" << std::string(Settings::kMaxFileBytes, '\n');
        LogCapture log;
        Settings::Reload();
        EXPECT_FALSE(Settings::HasKey("musicVolume"));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("more than the 262144 allowed; using defaults")) << log.Text();
        // The oversized file is removed and the settings read again, so that neither outlasts this
        // block.
        fs::remove(Settings::FilePath());
        Settings::Reload();
    }
    int n = 1;
    // In the refused texts "n" comes before the fault, so a mapping that stopped halfway would
    // leave n at 2 instead of 1. With the outer object, 63 brackets make 64 levels, which pass,
    // and 65 make 66, which do not. Brackets inside a string do not count as depth.
    const struct { std::string text; bool maps; } json[] = {
        {"{\"n\": 2, \"pad\": \"" + std::string(Json::kMaxTextBytes, ' ') + "\"}", false},
        {"{\"n\": 2, \"deep\": " + std::string(65, '[') + std::string(65, ']') + "}", false},
        {"{\"n\": 2, \"deep\": " + std::string(63, '[') + std::string(63, ']') + ", \"s\": \"[[[\"}", true},
    };
    for (const auto& c : json) {
        LogCapture log;
        n = 1;
        EXPECT_EQ(Json::ToRecord(c.text, {{"n", &n}}), c.maps);
        EXPECT_EQ(n, c.maps ? 2 : 1);
        EXPECT_EQ(log.ErrorCount(), c.maps ? 0 : 1) << log.Text();
    }
    // Entities may not blow a small text up.
    std::string laughs = "<!DOCTYPE r [<!ENTITY a \"" + std::string(64, 'a') + "\">";
    // Each entity from b to h names the one before it ten times. Seven such levels over 64
    // characters would make &h; 64 * 10^7 = 640 million characters out of a few hundred bytes.
    for (char c = 'b'; c <= 'h'; ++c) {
        std::string refs;
        for (int i = 0; i < 10; ++i) refs += std::string("&") + char(c - 1) + ";";
        laughs += std::string("<!ENTITY ") + c + " \"" + refs + "\">";
    }
    laughs += "]><r>&h;</r>";
    pugi::xml_document doc;
    // Parse() returns the fault as text and an empty string on success, so a text that is not
    // empty means a refusal.
    EXPECT_FALSE(Xml::Parse(laughs, doc).empty());
}

TEST_F(HostileFiles, ADirectoryOrAnUnreadableFileIsNamedAsSuch) {
    const std::string root = Folder("content");
    Assets::SetContentRoot(root);
    Storage::CreateDirectory(root + "/MOD03.xml");
    // Opening a pipe to read normally blocks until somebody writes to it. The loader therefore has
    // to look at the kind of file first, or this test would hang.
    ASSERT_EQ(mkfifo((root + "/MOD04.xml").c_str(), 0600), 0);
    const struct { const char* asset; const char* says; } cases[] = {
        {"MOD03", "MOD03.xml is a directory"},
        {"MOD04", "MOD04.xml is not a plain file"},
        {"MOD05", "MOD05: no such text asset in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        LogCapture log;
        EXPECT_FALSE(Assets::LoadText(c.asset));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
    }
}

TEST_F(HostileFiles, AFileThePlayerMayNotReadSaysSo) {
    // The superuser passes permission checks, so the refusal expected below would not come.
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions";
    const std::string root = Folder("content");
    Assets::SetContentRoot(root);
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the permissions are taken away.
    std::ofstream(root + "/MOD02.xml") << "<X/>";
    ASSERT_EQ(chmod((root + "/MOD02.xml").c_str(), 0), 0);
    LogCapture log;
    EXPECT_FALSE(Assets::LoadText("MOD02"));
    EXPECT_TRUE(log.Contains("MOD02.xml cannot read (permission denied)")) << log.Text();
}

TEST_F(HostileFiles, XmlIsReadAsXmlDefinesIt) {
    const struct { const char* xml; const char* says; } refused[] = {
        {"<r a=\"&bogus;\"/>", "undefined entity"},
        {"<r a=\"x & y\"/>", "not well-formed"},
        {"<r a=\"<\"/>", "not well-formed"},
        {"<!-- a -- b --><r/>", "not well-formed"},
        {"<r>\x01</r>", "not well-formed"},
        {"<r>&#1;</r>", "reference to invalid character number"},
        {"<r>\xC0\x80</r>", "not well-formed"},
        {"<!-- c --><?xml version=\"1.0\"?><r/>", "XML or text declaration not at start of entity"},
        {"<r>]]></r>", "not well-formed"},
        {"<t:r/>", "unbound prefix"},
        {"<!DOCTYPE r SYSTEM \"r.dtd\"><r>&ext;</r>", "&ext; is not declared in the file"},
        {"<!DOCTYPE r [<!ENTITY e SYSTEM \"/etc/hostname\">]><r>&e;</r>", "external entity"},
        {"", "no element found"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document doc;
        const std::string fault = Xml::Parse(c.xml, doc);
        EXPECT_NE(fault.find(c.says), std::string::npos) << fault;
        // A refused text leaves no nodes behind, not even those read before the fault.
        EXPECT_FALSE(doc.first_child());
    }
    pugi::xml_document doc;
    // One well-formed text covers what must get through: an entity declared inside the file, a
    // namespace prefix, a comment, escaped text, CDATA and a processing instruction.
    ASSERT_EQ(Xml::Parse("<!DOCTYPE r [<!ENTITY n \"134\">]><r xmlns:t=\"u\" a=\"&n;\" t:b=\"&lt;\">"
                         "<!-- c --> <t:s>x&amp;y<![CDATA[<z>]]></t:s><?pi data?></r>", doc), "");
    const pugi::xml_node r = doc.document_element();
    EXPECT_STREQ(r.attribute("a").value(), "134");
    // Names are looked up with their prefix as written, "t:b", and not by the namespace it stands
    // for.
    EXPECT_STREQ(r.attribute("t:b").value(), "<");
    EXPECT_EQ(r.first_child().type(), pugi::node_comment);   // the blank after it is no node
    const pugi::xml_node s = r.child("t:s");
    // The text around &amp; arrives as one node, while the CDATA after it stays a node of its own
    // with its markup characters untouched.
    EXPECT_STREQ(s.first_child().value(), "x&y");
    EXPECT_EQ(s.last_child().type(), pugi::node_cdata);
    EXPECT_STREQ(s.last_child().value(), "<z>");
    EXPECT_EQ(r.last_child().type(), pugi::node_pi);
}

}  // namespace
