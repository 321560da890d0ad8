/*
 * Writes small content folders, packs them with Run, and checks the reported problems, the
 * catalogues and, in some tests, what the engine loads from the output. Write fills the content
 * folder under the fixture's temporary path, Pack turns it into the out folder beside it, and
 * AddressesIn reads a catalogue back from there. Tests that load assets first point AppInfo's
 * contentFolder at out. Several tests pack repeatedly into the same folders, so each step starts
 * from what the last one left. The final test packs nothing: it compares names in the game with
 * the text of a build script.
 */
#include "Packer.h"

#include "FileChecks.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TextAssets.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "game/core/assets/ContentPaths.h"
#include "game/extras/glossary/Glosari.h"
#include "game/extras/phone/PhoneInk.h"
#include "game/story/controller/InkNames.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"

namespace pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

// The attributes land in the root tag. The size of 40 by 20 is what the expectations build on: a
// data-resolution of 200 is reported as 8000 x 4000.
std::string Svg(std::string_view attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" {}>
    <rect width="40" height="20"/></svg>)",
                     attributes);
}

/// The headers of a JPEG, up to the start of its pixels.
std::string Jpeg(uint16_t width, uint16_t height) {
  // JPEG stores its numbers with the high byte first: 5000 is 0x1388 and becomes the bytes 13 and
  // 88.
  const auto word = [](uint16_t value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
  // The s suffixes keep the zero bytes; as plain C strings these literals would end at the first
  // one. The frame header takes the height before the width.
  return "\xff\xd8\xff\xc0\x00\x11\x08"s + word(height) + word(width) +
         "\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00"s;
}

// The bases are built before the members, so path is ready when out is derived from it, and out is
// ready when the constructor's body creates a folder in it.
class PackerTest : protected engine::TempFolder, public engine::WorldTest {
 protected:
  PackerTest() {
    // Keeps cached files inside the fixture's folder. The variable outlives the test in the
    // process, so each construction sets it again, and the 1 makes it replace the old value.
    setenv("XDG_CACHE_HOME", path.c_str(), 1);
    // Where generate writes, even when it makes nothing.
    std::filesystem::create_directories(out / "generated");
  }

  void Write(const std::string& file, std::string_view text) {
    engine::WriteFileAtomically(path / "content" / file, text, engine::FileUse::Cache);
  }
  Report Run() { return Pack(path / "content", out); }

  // Returns the addresses in the catalogue's own order, which ElementsAre then checks as well. A
  // catalogue that does not exist makes value() throw, so an expected empty list also proves that
  // the file was written.
  std::vector<std::string> AddressesIn(const std::string& catalogue) {
    std::vector<std::string> addresses;
    for (const auto& entry : engine::Catalogue::Parse(engine::ReadFile(out / catalogue).value()).assets) {
      addresses.push_back(entry.address);
    }
    return addresses;
  }

  std::filesystem::path out = path / "out";
};

TEST_F(PackerTest, TheGameLoadsWhatWasPacked) {
  Write("ui/frame.svg", Svg(R"(data-border="4" data-resolution="0.5" data-address="Frame")"));
  // The address of a base stays with the base: panel.yaml uses this file but is known only as
  // pfPanel. The title given there, Panel, replaces the default x and becomes the root's name.
  Write("ui/_base.yaml", "{address: NotInherited, params: {title: x}, name: $title, Image: {sprite: ui/frame}}");
  Write("ui/panel.yaml", "{address: pfPanel, use: ui/_base, with: {title: Panel}}");
  Write("strings/a.yaml", "Yes: {en: 'Yes', ru: Да}");
  Write("strings/Other/b.yaml", "No: {en: 'No', ru: Нет}");
  Write("strings/c.yaml", "Left: {en: '{n} {n|advert|adverts} left', ru: '{n|Остался|Осталось|Осталось} {n}'}");
  EXPECT_THAT(Run().problems, IsEmpty());

  // Has to come before the first lookup, because the library is to find the packed output and not
  // other content.
  engine::Get<engine::AppInfo>().contentFolder = out;
  EXPECT_EQ(engine::Library().BuiltIn<engine::Template>("pfPanel")->Root().Name(), "Panel");
  EXPECT_FALSE(engine::Library().Knows("NotInherited"));
  const auto frame = engine::Library().BuiltIn<engine::Sprite>("Frame");
  // The resolution of 0.5 changes neither the size nor the border: both stay in the units of the
  // SVG.
  EXPECT_EQ(frame->Size(), engine::Vec2(40, 20));
  EXPECT_EQ(frame->border, engine::Vec4(4));
  // Texts directly in strings go to the ZagruzkaFirst table, those in a subfolder to a table of
  // the subfolder's name. Other therefore holds b.yaml's single entry.
  EXPECT_EQ(engine::StringTable::Find("ZagruzkaFirst", "ru")->entries.at("Yes"), "Да");
  EXPECT_EQ(engine::StringTable::Find("Other", "en")->entries.size(), 1u);
}

TEST_F(PackerTest, WhatIsDecodedAheadIsBuiltAsUsual) {
  Write("ui/frame.svg", Svg(R"(data-resolution="0.5" data-address="Frame")"));
  Write("ui/panel.yaml", "{address: pfPanel, name: Panel, Image: {sprite: ui/frame}}");
  EXPECT_THAT(Run().problems, IsEmpty());

  engine::Get<engine::AppInfo>().contentFolder = out;
  engine::Library().DecodeBuiltInAhead("pfPanel");
  // Asked for right after the decoding ahead, with no wait between; the template and the sprite it
  // uses must come out as they do without that call.
  EXPECT_EQ(engine::Library().BuiltIn<engine::Template>("pfPanel")->Root().Name(), "Panel");
  EXPECT_EQ(engine::Library().BuiltIn<engine::Sprite>("Frame")->Size(), engine::Vec2(40, 20));
}

TEST_F(PackerTest, AnAssetLiesInACatalogueThatAllItsUsersHave) {
  for (const char* name : {"boot", "menu", "shared", "own", "menu/cover"}) {
    Write(fmt::format("stories/1/{}.svg", name), Svg());
  }
  // Each picture of story 1 gets a different kind of user, except the cover, which has none. The
  // users' folders decide which catalogue a picture goes to.
  Write("boot/a.yaml", "Image: {sprite: stories/1/boot}");
  Write("home/a.yaml", "Image: {sprite: stories/1/menu}");
  Write("stories/2/a.yaml", "Image: {sprite: stories/1/shared}");
  Write("stories/3/story.yaml", "title: Announced");
  // A fixture's use does not move a picture: own stays in story 1's catalogue, and only the kit
  // itself is listed among the fixtures.
  Write("ui/fixtures/kit.yaml", "Image: {sprite: stories/1/own}");
  EXPECT_THAT(Run().problems, IsEmpty());

  EXPECT_THAT(AddressesIn("builtin/catalogue.json"), ElementsAre("boot/a", "stories/1/boot"));
  // The picture called shared is here because story 2 uses it, and a catalogue of story 1 alone
  // would not serve that. The cover is listed although nothing in this content refers to it.
  EXPECT_THAT(AddressesIn("host" + game::MenuCataloguePath()),
              ElementsAre("home/a", "stories/1/menu", "stories/1/menu/cover", "stories/1/shared"));
  EXPECT_THAT(AddressesIn("host" + game::StoryCataloguePath(1)), ElementsAre("stories/1/own"));
  // Story 3 has only its story.yaml, which is no asset, yet its catalogue exists.
  EXPECT_THAT(AddressesIn("host" + game::StoryCataloguePath(3)), IsEmpty());
  EXPECT_THAT(AddressesIn(std::string(game::kFixtureCatalogue)), ElementsAre("ui/fixtures/kit"));
}

TEST_F(PackerTest, ReportsEachFaultWithItsPlaceAndPacksTheRest) {
  // One faulty file and the two pieces of text that its single problem must contain: where it is
  // and what is wrong.
  struct Case {
    std::string file, text, place, message;
  };
  const std::string picture = engine::Bitmap({8, 8}).EncodePng();
  // Nine levels of nine aliases each: a few lines that stand for 9^9 values.
  std::string aliases = "a: &a [x, x, x, x, x, x, x, x, x]";
  // Each level repeats the one before it, found as the letter less one: b is a list of nine *a.
  // With a as the first level, i is the ninth and stands for 387,420,489 values.
  for (const char name : std::string_view("bcdefghi"))
    aliases += fmt::format("\n{0}: &{0} [{1}]", name,
                           fmt::join(std::vector(9, fmt::format("*{}", static_cast<char>(name - 1))), ", "));
  // Places count lines from 1, and columns too: in the first text with a wrong encoding, 21
  // characters stand before the byte 0xC4, hence column 22. The sizes in the messages are those
  // after scaling, and 4097 is one more than the largest side allowed.
  const Case cases[] = {
      {"a.yaml", "name: Hero\nImgae: {}", "a.yaml:2", "Imgae"},
      {"a.yaml", "name: Hero\nImage: {sprite: nowhere}", "a.yaml:2", "nowhere"},
      {"a.yaml", "name: Hero\nImage: {sprite: sound}", "a.yaml:2", "Sprite"},
      {"a.yaml", "name: Hero\nText: {key: Unwritten}", "a.yaml:2", "Unwritten"},
      {"a.yaml", "name: Hero\ncatalogue: attic", "a.yaml:2", "attic"},
      {"a.yaml", "address: sound", "sound.txt", "too"},
      {"a.svg", "<svg>\n<g></svg>", "a.svg:2", "mismatch"},
      // A tag left open is told where it was opened, not where the end tag around it stands.
      {"a.svg", "<svg>\n<g opacity=\"0.5\">\n<!-- </g> -->\n<rect/>\n<g><rect/></g>\n</svg>", "a.svg:2",
       "<g> is never closed: the end tag at line 6"},
      {"a.svg", "<svg>\n<rect/>\n</g>\n</svg>", "a.svg:3", "mismatch"},
      {"a.svg", Svg(R"(data-pivot="1 2 3")"), "a.svg:1", "pivot"},
      {"a.psd", "", "a.psd:1", "no asset"},
      {"strings/a.yaml", "\nHello: {en: Hello}", "a.yaml:2", "\"ru\""},
      {"strings/a.yaml", "Hello: {ru: Привет, en: Hello, you}", "a.yaml:1", "quotes"},
      // Places for values that the player would see as written.
      {"strings/a.yaml", "Specials: {en: 'Special stories ({count)', ru: 'Особые истории ({count})'}", "a.yaml:1",
       "Specials: \"{count)\" in \"en\" is never closed"},
      {"strings/a.yaml", "Specials:\n  en: 'Special stories ({count})'\n  ru: 'Особые истории ({cuont})'", "a.yaml:3",
       "\"ru\" fills {cuont} and \"en\" does not, which has {count} instead"},
      {"strings/a.yaml", "Cost:\n  en: '{price} {price|emerald|emeralds}'\n  ru: '{price} {price|изумруд|изумруда}'",
       "a.yaml:3", "the plural \"{price|изумруд|изумруда}\" in \"ru\" has 2 forms where Russian takes 3"},
      // Files that would reach the player broken, or that the game cannot hold.
      {"a.png", picture.substr(0, picture.size() / 2), "a.png:1", "ends early"},
      {"a.png", "", "a.png:1", "bad picture"},
      {"a.jpg", Jpeg(16, 16).append("\x12\x34"), "a.jpg:1", "ends early"},
      {"a.jpg", Jpeg(5000, 16), "a.jpg:1", "5000 x 16 pixels"},
      {"a.png", engine::Bitmap({kLargestPictureSide + 1, 1}).EncodePng(), "a.png:1", "4097 x 1 pixels"},
      {"a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"/>)", "a.svg:1",
       "20000 x 20000"},
      {"a.svg", Svg(R"(data-resolution="200")"), "a.svg:1", "8000 x 4000"},
      {"a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5000 10"/>)", "a.svg:1", "5000 x 10"},
      {"a.txt", std::string(kLargestAssetBytes + 1, ' '), "a.txt:1", "far more than any asset needs"},
      {"a.yaml", aliases, "a.yaml:", "aliases"},
      // Text saved in a Windows code page.
      {"strings/a.yaml", "Yes: {en: 'Yes', ru: \xc4\xe0}", "a.yaml:1", "not UTF-8 (byte 0xC4 in column 22)"},
      {"a.yaml", "name: Hero\nText: {text: \"caf\xe9\"}", "a.yaml:2", "not UTF-8"},
      {"a.txt", "fine\n\xff", "a.txt:2", "not UTF-8"},
      {"a.svg", Svg("aria-label=\"\xe9\""), "a.svg:1", "not UTF-8"},
  };
  // These three stay for all the cases. The first must be packed whatever the fault; sound.txt
  // owns the address that one case claims again and another uses as a sprite; the whole picture
  // shows that the packer accepts the bytes which a case below cuts in half.
  Write("ok.yaml", "name: Fine");
  Write("sound.txt", "");
  Write("picture.png", picture);
  for (const auto& [file, text, place, message] : cases) {
    Write(file, text);
    // Exactly one problem is wanted, so a fault that is told twice, or that causes a second one,
    // fails here. The text is printed because many cases share a file name.
    EXPECT_THAT(Run().problems, ElementsAre(AllOf(HasSubstr(place), HasSubstr(message)))) << text;
    EXPECT_THAT(AddressesIn("host" + game::MenuCataloguePath()), testing::Contains("ok"));
    // The next case may use another file name, and this fault would then be reported beside its
    // own.
    std::filesystem::remove(path / "content" / file);
  }
}

TEST_F(PackerTest, AFaultIsToldOnceAtTheAuthorsLineAndNotAgainByWhatUsesIt) {
  Write("strings/a.yaml", "Yes: {en: 'Yes', ru: Да}\nHello: {en: Hello}");
  // The wrong address stands in the shared template, so it is to be told at this file and not at
  // the files that use it.
  Write("ui/_tap.yaml", "{params: {name: x}, name: $name, Image: {sprite: sound/taap}}");
  Write("ui/panel.yaml", "children: [{use: ui/_tap, with: {name: A}}, {use: ui/_tap, with: {name: B}}]");
  Write("ui/other.yaml", "{use: ui/_tap, with: {name: C}}");
  // Three users of a text that lacks its Russian: none of them may add a problem of its own.
  for (const char* user : {"home/a.yaml", "home/b.yaml", "shop/c.yaml"}) Write(user, "Text: {key: Hello}");
  // The template is used three times, twice in panel.yaml and once in other.yaml. The message
  // names the first node, A, and counts the other two.
  EXPECT_THAT(
      Run().problems,
      ElementsAre(
          "content/strings/a.yaml:2: error: Hello: the text in \"ru\" is missing",
          "content/ui/_tap.yaml:1: error: no asset has the address \"sound/taap\" [in /A (Image) and 2 more nodes]"));
}

TEST_F(PackerTest, WithoutWhatGenerateMakesItSaysSoInOneLine) {
  Write("ui/a.yaml", "Image: {sprite: art/made}");
  // Undoes what the fixture's constructor prepared. This fault stops the whole run with an
  // exception instead of becoming an entry in the report.
  std::filesystem::remove(out / "generated");
  EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("run generate first")));
}

TEST_F(PackerTest, ALinkInALoopIsOneFaultAndTheRestIsPacked) {
  Write("ok.yaml", "name: Fine");
  // The link names itself, so following it never ends.
  std::filesystem::create_symlink("loop.yaml", path / "content/loop.yaml");
  // A link to a file that does not exist adds no problem: the list below has room for the loop
  // alone.
  std::filesystem::create_symlink("absent.yaml", path / "content/dangling.yaml");
  EXPECT_THAT(Run().problems, ElementsAre(AllOf(HasSubstr("loop.yaml"), HasSubstr("cannot be followed"))));
  EXPECT_THAT(AddressesIn("host" + game::MenuCataloguePath()), testing::Contains("ok"));
}

TEST_F(PackerTest, RewritesOnlyWhatChanged) {
  Write("pieces/_piece.yaml", "name: Old");
  Write("home/user.yaml", "use: pieces/_piece");
  Write("shop/other.yaml", "name: Other");
  Write("host/config.xml", "<config/>");
  // One bundle has home/user and the other shop/other. The piece gets no bundle for itself, as it
  // only reaches the output through its user.
  EXPECT_EQ(Run().bundlesWritten, 2);
  EXPECT_TRUE(std::filesystem::exists(out / "host/config.xml"));
  EXPECT_TRUE(Run().wasUpToDate);

  // What was removed of the output is made again, though nothing changed in the content.
  const std::filesystem::path catalogue = out / ("host" + game::MenuCataloguePath());
  std::filesystem::path bundleFile;
  // Iteration has no fixed order, so this is whichever bundle comes last; any one will do. The
  // files are removed after the loop, not while the folder is being walked.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out / "host")) {
    if (entry.path().extension() == ".bundle") bundleFile = entry.path();
  }
  for (const std::filesystem::path& file : {catalogue, bundleFile, out / "host/config.xml"}) {
    std::filesystem::remove(file);
  }
  // Unchanged content is not enough to be up to date: the outputs must be there too.
  EXPECT_FALSE(Run().wasUpToDate);
  EXPECT_TRUE(std::filesystem::exists(bundleFile));
  EXPECT_THAT(AddressesIn("host" + game::MenuCataloguePath()), ElementsAre("home/user", "shop/other"));
  EXPECT_TRUE(std::filesystem::exists(out / "host/config.xml"));
  EXPECT_TRUE(Run().wasUpToDate);

  Write("pieces/_piece.yaml", "name: Newer");
  std::filesystem::remove(path / "content/host/config.xml");
  // Only the bundle with home/user depends on the piece, so shop/other's is left alone. The copied
  // config.xml goes from the output along with its source.
  EXPECT_EQ(Run().bundlesWritten, 1);
  EXPECT_FALSE(std::filesystem::exists(out / "host/config.xml"));
}

TEST_F(PackerTest, ABundleFileHoldsItsAssetsByFileNameAndNoCatalogueListsThem) {
  // The setting reaches down into the subfolders: the assets of both faces and hair go into this
  // one bundle file.
  Write("looks/_folder.yaml", "bundleFile: Loc/Looks/Android/Looks1");
  Write("looks/faces/pale.svg", Svg());
  Write("looks/hair/braid.yaml", "name: Braid");
  Write("menu/other.svg", Svg());
  EXPECT_THAT(Run().problems, IsEmpty());
  EXPECT_THAT(AddressesIn("host" + game::MenuCataloguePath()), ElementsAre("menu/other"));

  engine::BundleFile file(out / "host/Loc/Looks/Android/Looks1");
  // Inside the bundle file an asset is found by its file name alone, without the folders that its
  // address would have.
  EXPECT_EQ(file.Load<engine::Sprite>("pale")->Size(), engine::Vec2(40, 20));
  EXPECT_EQ(file.Load<engine::Template>("braid")->Root().Name(), "Braid");

  // Another folder but the same file name, which clashes because the folders are not part of the
  // name.
  Write("looks/more/pale.svg", Svg());
  EXPECT_THAT(Run().problems, ElementsAre(HasSubstr("already holds pale.picture")));
  // Each fault is taken back before the next is made, since the expectations allow one problem at
  // a time.
  std::filesystem::remove(path / "content/looks/more/pale.svg");
  // References may not cross the edge of a bundle file in either direction: first an asset inside
  // uses one outside, then one outside uses one inside.
  Write("looks/hair/braid.yaml", "{name: Braid, Image: {sprite: menu/other}}");
  EXPECT_THAT(Run().problems, ElementsAre(HasSubstr("refers to menu/other")));
  Write("looks/hair/braid.yaml", "name: Braid");
  Write("menu/user.yaml", "Image: {sprite: looks/faces/pale}");
  EXPECT_THAT(Run().problems, ElementsAre(HasSubstr("only a bundle file holds looks/faces/pale")));
  std::filesystem::remove(path / "content/menu/user.yaml");
  Write("looks/_folder.yaml", "bundleFile: ../outside");
  // Contains, not ElementsAre: this checks that the bad path is told, whatever else is reported
  // with it.
  EXPECT_THAT(Run().problems, testing::Contains(HasSubstr("no path on the host")));
}

// The story checks of the content build list the variables that the game reads; a name changed in the game must change
// there too.
TEST(StoryChecks, KnowTheVariablesThatThePhoneAndTheGlossaryRead) {
  using game::PhoneVar;
  const std::string checks = engine::ReadFile("tools/pack/generate/story/ScriptChecks.mjs").value();
  for (const std::string_view name :
       {game::InkVar::kPhoneButton, game::InkVar::kPhoneCall, game::InkVar::kPhoneMessage, PhoneVar::kCallResult,
        PhoneVar::kHeroCalls, PhoneVar::kRingtone, PhoneVar::kMessageTone, PhoneVar::kWallpaper, PhoneVar::kOtherParty,
        PhoneVar::kConversation, PhoneVar::kClock, PhoneVar::kContacts, PhoneVar::kCallLog}) {
    // The quotes are part of the search, so a name does not pass merely as a piece of a longer
    // one.
    EXPECT_THAT(checks, HasSubstr(fmt::format("'{}'", name)));
  }
  // Doubled braces are fmt's escape for single ones: the text looked for is the prefix followed by
  // ${index + 1}, in backquotes.
  EXPECT_THAT(checks, HasSubstr(fmt::format("`{}${{index + 1}}`", game::Glosari::kListPrefix)));
  EXPECT_THAT(checks, HasSubstr(fmt::format("GLOSSARY_CATEGORIES = {};", game::Glosari::kCategories)));
}

}  // namespace
}  // namespace pack
