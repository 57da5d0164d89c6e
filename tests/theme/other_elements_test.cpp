// The colours and pictures of the description's other elements: listed in
// every place, changed in place, taken back and done again, and saved with
// nothing else of the theme changed.
#include "theme/other_elements.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/messages.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "tests/support/files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/element_pictures.h"
#include "theme/theme_change.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

// Places, in document order, of the elements below.
enum Place {
  // Places number the root's elements in document order but skip Media_text, a media element. The
  // enum names places 0 to 10.
  kStandby = 0,      // a picture of its own
  kDesktop = 1,      // a colour
  kPopupFirst = 2,   // the same element twice
  kPopupSecond = 3,  // ... with digits only
  kTitle = 4,        // a picture shared with kSoftkey
  kSoftkey = 5,      // the shared picture and a colour
  kAnimation = 6,    // a file Velmora cannot decode, also named deeper down
  kMissing = 7,      // names no file
  kPlain = 8,        // no colour, no picture
  kHolder = 9,       // holds an element naming anim.swf
  kMediaLike = 10,   // starts like a media element but is none
};

// Listed as undecodable, which makes anim.swf a file Velmora cannot read.
const char kFlash[] = "FWS\x09 a flash animation";

// Each element covers one case in the Place enum. Holder's inner element and the portrait
// background also name files used above, and that keeps those files alive when one place's picture
// is replaced.
const char kDescription[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Sony_Ericsson_theme version=\"4.7\">"
    "<Standby_background Source=\"standby.png\"/>"
    "<Desktop_background id=\"d\" Color=\"0xFF8800\" extra=\"1\"/>"
    "<Media_text Color=\"0x123456\"/>"
    "<Popup_text Color=\"0xaabbcc\"/>"
    "<popup_TEXT Color=\"0x000000\"/>"
    "<Title_image Source=\"shared.png\"/>"
    "<Softkey_image Source=\"SHARED.png\" Color=\"0x0000ff\"/>"
    "<Standby_animation Source=\"anim.swf\"/>"
    "<Missing_picture Source=\"nothere.png\"/>"
    "<Plain_element Value=\"x\"/>"
    "<Holder><Inner_animation Source=\"anim.swf\"/></Holder>"
    "<Media_extra_icon Color=\"0x010203\"/>"
    "<Description_link Source=\"Theme.xml\"/>"
    "<Media_portrait_background_image Source=\"standby.png\"/>"
    "</Sony_Ericsson_theme>";

// What a save writes: the description, and every entry's name and bytes.
struct Saved {
  // The Theme.xml entry. Every other archive entry goes into files, keyed by its name.
  std::string description;
  std::map<std::string, std::string> files;
  // The defaulted equality compares the description text and the whole map, so one changed byte,
  // or an extra or missing file, fails a comparison.
  bool operator==(const Saved&) const = default;
};

class OtherElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue state and the image file info are global, so each test starts from reset
    // values.
    ResetElementState();
    ResetImageFileInfo();
    // Messages go to the recorder, so tests can read their texts.
    SetMessageSink(&messages);
    // The archive holds the description, two PNGs, the undecodable file and a text file that no
    // element names.
    Load(ArchiveBytes({{"Theme.xml", kDescription},
                       {"standby.png", PngBytes(176, 220, 0xFF112233)},
                       {"shared.png", PngBytes(20, 10, 0xFF445566)},
                       {"anim.swf", kFlash},
                       {"notes.txt", "kept"}}));
  }
  void TearDown() override { SetMessageSink(nullptr); }

  void Load(const std::string& bytes) {
    // The stream reads the bytes in memory. Loading must leave a file loaded, or the test stops
    // here.
    TMemoryStream s(bytes.data(), bytes.size());
    theme.LoadFromStream(s);
    ASSERT_TRUE(theme.HasFile());
    messages.texts.clear();  // the portrait background's wrong size
  }
  Saved Save() {
    TMemoryStream out;
    theme.SaveCopyToStream(out);
    Saved saved;
    // Splits the saved archive into the description and the other entries.
    for (const Member& m : ArchiveMembers(std::string(out.Bytes().begin(), out.Bytes().end()))) {
      if (m.name == "Theme.xml")
        saved.description = m.data;
      else
        saved.files[m.name] = m.data;
    }
    return saved;
  }
  // The raw archive bytes, kept for reloading.
  std::string SaveBytes() {
    TMemoryStream out;
    theme.SaveCopyToStream(out);
    return std::string(out.Bytes().begin(), out.Bytes().end());
  }
  std::optional<TElementChange> Import(int place, const std::string& name, const std::string& data) {
    TMemoryStream s(data.data(), data.size());
    // Every import in these tests targets the picture part of a place.
    return ImportElementPicture(theme, {place, ElementPart::Picture}, s, name);
  }
  std::string Source(int place) {
    // The Source attribute text as the description writes it, which can differ in case from the
    // archive entry's name.
    return ElementAttribute(ElementAtPlace(theme, place), ElementPart::Picture).Value();
  }
  std::string Picture(int place) {
    // The stored bytes of the picture that the element at this place names.
    const std::vector<std::uint8_t> bytes = ElementPictureBytes(theme, {place, ElementPart::Picture});
    return std::string(bytes.begin(), bytes.end());
  }
  // Undo and redo give the states before and after, twice over.
  void CheckSteps(const TElementChange& change, const Saved& before) {
    // A change that did nothing has no steps worth testing.
    ASSERT_TRUE(change.Changed());
    const Saved after = Save();
    for (int round = 0; round < 2; ++round) {
      change.Undo(theme);
      EXPECT_EQ(Save(), before);
      // Redo comes last, so the theme is left in the after state and the test carries on from
      // there.
      change.Redo(theme);
      EXPECT_EQ(Save(), after);
    }
  }

  RecordingMessages messages;
  // Loaded afresh in SetUp for each test.
  TTheme theme;
};

TEST_F(OtherElementsTest, ListsEveryColourAndPictureInEachPlace) {
  // One item for each colour or picture an element carries. Softkey_image gives two items, Holder,
  // Plain_element and Missing_picture give none, and media elements are left out.
  const std::vector<OtherElement> items = ListOtherElements(theme);
  std::vector<std::string> rows;
  for (const OtherElement& e : items) {
    // Each row shows the place, the part, the XML name, the display name with underscores as
    // spaces, the group (the text before the first underscore), the occurrence among elements
    // whose names match without regard to case, and the attribute's raw text.
    std::string row = std::to_string(e.ref.place) +
                      (e.ref.part == ElementPart::Color ? " color " : " picture ") + e.xmlName + " | " +
                      e.displayName + " | " + e.group + " | " + std::to_string(e.occurrence) + "/" +
                      std::to_string(e.occurrences) + " | " + e.value;
    // Colours add their hex text. Pictures add the matched entry's name and byte size, and then
    // either the pixel size or the word undecodable.
    if (e.ref.part == ElementPart::Color)
      row += " = " + ColorToColorText(e.color);
    else
      row += " = " + e.picture.fileName + " " + std::to_string(e.picture.size) + " " +
             (e.picture.decodable ? std::to_string(e.picture.width) + "x" + std::to_string(e.picture.height)
                                  : std::string("undecodable"));
    rows.push_back(row);
  }
  // The expected sizes come from generating the same PNGs again.
  const std::string standby = std::to_string(PngBytes(176, 220, 0xFF112233).size());
  const std::string shared = std::to_string(PngBytes(20, 10, 0xFF445566).size());
  // Softkey's SHARED.png resolves to the entry shared.png, so the Source text and the matched file
  // name differ in case.
  const std::vector<std::string> expected = {
      "0 picture Standby_background | Standby background | Standby | 1/1 | standby.png = standby.png " +
          standby + " 176x220",
      "1 color Desktop_background | Desktop background | Desktop | 1/1 | 0xFF8800 = FF8800",
      "2 color Popup_text | Popup text | Popup | 1/2 | 0xaabbcc = AABBCC",
      "3 color popup_TEXT | popup TEXT | popup | 2/2 | 0x000000 = 000000",
      "4 picture Title_image | Title image | Title | 1/1 | shared.png = shared.png " + shared + " 20x10",
      "5 color Softkey_image | Softkey image | Softkey | 1/1 | 0x0000ff = 0000FF",
      "5 picture Softkey_image | Softkey image | Softkey | 1/1 | SHARED.png = shared.png " + shared +
          " 20x10",
      "6 picture Standby_animation | Standby animation | Standby | 1/1 | anim.swf = anim.swf " +
          std::to_string(std::string(kFlash).size()) + " undecodable",
      "10 color Media_extra_icon | Media extra icon | Media | 1/1 | 0x010203 = 010203",
  };
  EXPECT_EQ(rows, expected);

  // Places are found ignoring case, so both Popup_text elements come back.
  EXPECT_EQ(ElementPlaces(theme, "POPUP_text"), (std::vector<int>{kPopupFirst, kPopupSecond}));
  EXPECT_EQ(ElementPlaces(theme, "Plain_element"), std::vector<int>{kPlain});
  // Media_text is a media element, and Inner_animation sits below the root's children, so neither
  // has a place.
  EXPECT_TRUE(ElementPlaces(theme, "Media_text").empty());
  EXPECT_TRUE(ElementPlaces(theme, "Inner_animation").empty());
  EXPECT_TRUE(FindOtherElement(theme, {kSoftkey, ElementPart::Picture}).has_value());
  // Missing_picture names no stored file, so it has no picture item. Plain_element has no colour,
  // and 99 is past the last place.
  EXPECT_FALSE(FindOtherElement(theme, {kMissing, ElementPart::Picture}).has_value());
  EXPECT_FALSE(FindOtherElement(theme, {kPlain, ElementPart::Color}).has_value());
  EXPECT_FALSE(FindOtherElement(theme, {99, ElementPart::Color}).has_value());
}

TEST_F(OtherElementsTest, AColourIsWrittenInTheFormTheFileUses) {
  const struct {
    const char* found;
    bool upperElsewhere;
    const char* written;
  } cases[] = {
      {"0xFF8800", false, "0x12AB3C"}, {"0xff8800", true, "0x12ab3c"},  {"0XFF8800", false, "0X12AB3C"},
      {"0x000000", true, "0x12AB3C"},  {"0x000000", false, "0x12ab3c"}, {"FF8800", false, "12AB3C"},
      {"#ff8800", false, "#12ab3c"},   {"red", true, "0x12AB3C"},       {"", false, "0x12ab3c"},
  };
  // Worked: 0x3CAB12 gives the text 12AB3C. A found 0x, 0X, bare or # form keeps its prefix and
  // its letter case. A form with digits alone, or an unknown form, takes its case from
  // upperElsewhere, and an unknown form is written with 0x.
  for (const auto& c : cases)
    EXPECT_EQ(ColorTextInFormOf(c.found, 0x3CAB12, c.upperElsewhere), c.written) << c.found;

  const Saved before = Save();
  // Desktop's 0xFF8800 is upper case with a 0x prefix, so the new text is 0x12AB3C.
  std::optional<TElementChange> change = ChangeElementColor(theme, {kDesktop, ElementPart::Color}, 0x3CAB12);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->Before(), "0xFF8800");
  EXPECT_EQ(change->After(), "0x12AB3C");
  // In place: the attributes keep their order, nothing else moves.
  Saved expected = before;
  // The attribute is 16 characters long in both forms, so one replace in the loaded description
  // gives the expected text.
  const std::size_t at = expected.description.find("Color=\"0xFF8800\"");
  expected.description.replace(at, 16, "Color=\"0x12AB3C\"");
  EXPECT_EQ(Save(), expected);
  CheckSteps(*change, before);

  // Digits alone take the letter case of the description's other colours:
  // the first of them with a letter is upper case now.
  change = ChangeElementColor(theme, {kPopupSecond, ElementPart::Color}, 0xEFCDAB);
  ASSERT_TRUE(change);
  // Worked: 0xEFCDAB is red AB, green CD and blue EF, written upper case after the prefix.
  EXPECT_EQ(change->After(), "0xABCDEF");
  // Only the element at the given place changes, not the other element with the same name.
  EXPECT_EQ(FindOtherElement(theme, {kPopupFirst, ElementPart::Color})->value, "0xaabbcc");

  // No change is made for a place without a colour, for a picture part, or for an element with no
  // Color attribute.
  EXPECT_FALSE(ChangeElementColor(theme, {kStandby, ElementPart::Color}, 0));
  EXPECT_FALSE(ChangeElementColor(theme, {kSoftkey, ElementPart::Picture}, 0));
  EXPECT_FALSE(ChangeElementColor(theme, {kPlain, ElementPart::Color}, 0));
  // Softkey already holds 0x0000ff, the same colour as 0xFF0000, so the change exists but does
  // nothing.
  const std::optional<TElementChange> same =
      ChangeElementColor(theme, {kSoftkey, ElementPart::Color}, 0xFF0000);
  ASSERT_TRUE(same);
  EXPECT_FALSE(same->Changed());
}

TEST_F(OtherElementsTest, APictureNamedElsewhereStaysAndTheReplacedOneGoes) {
  const Saved loaded = Save();
  const std::string title = PngBytes(20, 10, 0xFF00FF00);
  // The path's folders are dropped, and the space in the name is encoded.
  std::optional<TElementChange> change = Import(kTitle, "/pictures/my title.png", title);
  ASSERT_TRUE(change);
  // Softkey_image still names shared.png: it stays, and the new picture is
  // stored under its own name in UTF-7 form.
  Saved expected = loaded;
  expected.files["my+ACA-title.png"] = title;
  // The attribute is 19 characters long. The first match is Title_image, since Softkey writes
  // SHARED.png.
  const std::size_t at = expected.description.find("Source=\"shared.png\"");
  expected.description.replace(at, 19, "Source=\"my+ACA-title.png\"");
  EXPECT_EQ(Save(), expected);
  // Softkey still resolves to the old bytes.
  EXPECT_EQ(Picture(kSoftkey), PngBytes(20, 10, 0xFF445566));
  CheckSteps(*change, loaded);

  // The only element that named standby.png lets it go... but not while the
  // portrait background names it too.
  const Saved withTitle = Save();
  const std::string standby = PngBytes(176, 220, 0xFF998877);
  // A name held by a file that another element still names is not reused, so the new file takes a
  // derived name.
  change = Import(kStandby, "standby.png", standby);
  ASSERT_TRUE(change);
  EXPECT_EQ(Source(kStandby), "standby+AF8-2.png");
  EXPECT_EQ(Save().files.count("standby.png"), 1u);
  CheckSteps(*change, withTitle);
}

TEST_F(OtherElementsTest, AFileNoElementNamesIsDroppedAndTheNameReused) {
  theme.RemoveBackground(0, true);  // only Standby_background names standby.png now
  const Saved before = Save();
  const std::string standby = PngBytes(176, 220, 0xFF998877);
  // No other element names the old file, so it is dropped and its name reused. The Source text
  // stays the same and only the bytes differ.
  const std::optional<TElementChange> change = Import(kStandby, "standby.png", standby);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->Before(), "standby.png");
  EXPECT_EQ(change->After(), "standby.png");
  Saved expected = before;
  expected.files["standby.png"] = standby;
  EXPECT_EQ(Save(), expected);
  CheckSteps(*change, before);

  // Two files answer to no name alike: another picture named shared.png
  // becomes shared_2.png; the same bytes as shared.png are shared instead.
  const std::optional<TElementChange> renamed = Import(kStandby, "shared.png", PngBytes(176, 220));
  ASSERT_TRUE(renamed);
  EXPECT_EQ(Source(kStandby), "shared+AF8-2.png");
  // Standby_background was the only element naming standby.png, so that file is gone.
  EXPECT_EQ(Save().files.count("standby.png"), 0u);
  // These are the same bytes as the stored shared.png, under its name in another case. Title
  // already names that file, so nothing changes.
  const std::optional<TElementChange> sharing = Import(kTitle, "SHARED.PNG", PngBytes(20, 10, 0xFF445566));
  ASSERT_TRUE(sharing);
  EXPECT_FALSE(sharing->Changed());
  EXPECT_EQ(Source(kTitle), "shared.png");

  // Both elements of shared.png given one new picture in turn: they share
  // its one file, and shared.png goes with the second.
  const std::string both = PngBytes(20, 10, 0xFF0A0B0C);
  // The first import leaves shared.png alive for Softkey. The second finds both.png holding the
  // same bytes and shares it instead of storing a second copy.
  ASSERT_TRUE(Import(kTitle, "both.png", both));
  ASSERT_TRUE(Import(kSoftkey, "both.png", both));
  EXPECT_EQ(Source(kSoftkey), "both.png");
  const Saved now = Save();
  EXPECT_EQ(now.files.count("shared.png"), 0u);
  EXPECT_EQ(now.files.count("both+AF8-2.png"), 0u);
  EXPECT_EQ(now.files.at("both.png"), both);
}

TEST_F(OtherElementsTest, AFileVelmoraCannotReadIsReplacedByOneOfItsKind) {
  const Saved before = Save();
  // Not by a picture, however right its size.
  EXPECT_FALSE(Import(kAnimation, "new.png", PngBytes(20, 10)));
  // Exactly one message, the refusal.
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(
      messages.texts[0],
      "ERROR. Velmora cannot read anim.swf, so it can only be replaced by a file with the same extension\r"
      "new.png");
  EXPECT_EQ(Save(), before);

  // The same extension in another letter case is accepted, with bytes that are no known picture.
  const std::optional<TElementChange> change = Import(kAnimation, "Other.SWF", "CWS anything");
  ASSERT_TRUE(change);
  // The element inside Holder still names anim.swf, so it stays.
  Saved expected = before;
  expected.files["Other.SWF"] = "CWS anything";
  // The opening tag name and its Source attribute together are 36 characters long.
  const std::size_t at = expected.description.find("<Standby_animation Source=\"anim.swf\"");
  expected.description.replace(at, 36, "<Standby_animation Source=\"Other.SWF\"");
  EXPECT_EQ(Save(), expected);
  CheckSteps(*change, before);
}

TEST_F(OtherElementsTest, RefusedPicturesChangeNothing) {
  const Saved before = Save();
  const std::string png = PngBytes(176, 220);
  const struct {
    const char* name;
    std::string data;
    const char* message;  // its start
  } cases[] = {
      {"small.png", PngBytes(50, 50),
       "ERROR! Image dimensions must be 176x220 pixels.\rChoose the correct file"},
      {"notes.png", "plain text", "ERROR. The file format is not supported\rnotes.png"},
      {"picture.xml", png, "ERROR. A picture cannot be stored under a name ending in .xml\rpicture.xml"},
      {"", png, "ERROR. The file name is too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    messages.texts.clear();
    // An empty name in the table stands for 120 n characters plus .png, which gives the too-long
    // message.
    const std::string name = *c.name ? std::string(c.name) : std::string(120, 'n') + ".png";
    EXPECT_FALSE(Import(kStandby, name, c.data));
    ASSERT_EQ(messages.texts.size(), 1u);
    // rfind at position 0 checks that the message starts with the expected text.
    EXPECT_EQ(messages.texts[0].rfind(c.message, 0), 0u) << messages.texts[0];
    // A refusal leaves the saved theme as it was, byte for byte.
    EXPECT_EQ(Save(), before);
  }
  // A damaged picture of the right size throws before anything changes.
  EXPECT_THROW(Import(kStandby, "cut.png", png.substr(0, png.size() - 30)), ImageError);
  EXPECT_EQ(Save(), before);
  // Nothing to replace: no message either.
  messages.texts.clear();
  // Missing_picture names no stored file and Desktop_background has no Source, so neither has a
  // picture to replace.
  EXPECT_FALSE(Import(kMissing, "a.png", png));
  EXPECT_FALSE(Import(kDesktop, "a.png", png));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(OtherElementsTest, AFittedPictureTakesTheSizeOfTheOneItReplaces) {
  TempDir dir("velmora_other_elements_");
  // A 400x300 picture, not the 176x220 of the standby picture.
  WriteFile(dir.Path("photo.gif.png"), PngBytes(400, 300, 0xFF0000FF));
  // These values are set so the test can see that fitting an element picture leaves ImageFileInfo
  // alone.
  ImageFileInfo.JPEGQuality = 33;
  ImageFileInfo.Width = 7;
  std::string note = "old";
  // Fits the file to the size of the picture it replaces, 176x220, and clears note.
  const std::optional<TElementChange> change = ImportFittedElementPictureFile(
      theme, {kStandby, ElementPart::Picture}, dir.Path("photo.gif.png"), 0x000000, note);
  ASSERT_TRUE(change);
  EXPECT_EQ(note, "");
  const std::optional<OtherElement> now = FindOtherElement(theme, {kStandby, ElementPart::Picture});
  ASSERT_TRUE(now);
  // The stored picture keeps the file's own name even though its pixels were refitted.
  EXPECT_EQ(now->picture.fileName, "photo.gif.png");
  EXPECT_EQ(now->picture.width, 176);
  EXPECT_EQ(now->picture.height, 220);
  Bitmap32 shown;
  ASSERT_TRUE(DecodeElementPicture(theme, {kStandby, ElementPart::Picture}, shown));
  EXPECT_EQ(shown.Width(), 176);
  // The centre pixel of the fitted picture keeps the source colour in its low 24 bits.
  EXPECT_EQ(shown.Pixel(88, 110) & 0xFFFFFFu, 0x0000FFu);
  // The background's picture facts are not an element's.
  EXPECT_EQ(ImageFileInfo.JPEGQuality, 33);
  EXPECT_EQ(ImageFileInfo.Width, 7);
  // anim.swf cannot be decoded, so there is nothing to show.
  EXPECT_FALSE(DecodeElementPicture(theme, {kAnimation, ElementPart::Picture}, shown));

  // A file Velmora cannot read has no size to fit to: it goes by its kind.
  WriteFile(dir.Path("next.swf"), "FWS next");
  // The undecodable kind's replacement is stored byte for byte.
  ASSERT_TRUE(ImportFittedElementPictureFile(theme, {kAnimation, ElementPart::Picture}, dir.Path("next.swf"),
                                             0, note));
  EXPECT_EQ(Picture(kAnimation), "FWS next");
}

TEST_F(OtherElementsTest, RevertBringsBackThePictureAsLoaded) {
  // Records each element's pictures as they are now, before any change.
  const TLoadedPictures loaded(theme);
  // Frees standby.png from the portrait background, so only Standby_background names it.
  theme.RemoveBackground(0, true);
  const Saved before = Save();
  const ElementRef standby{kStandby, ElementPart::Picture};
  EXPECT_TRUE(loaded.Has(standby));
  EXPECT_FALSE(loaded.Has({kDesktop, ElementPart::Picture}));
  EXPECT_TRUE(loaded.IsAsLoaded(theme, standby));
  // Reverting a picture that is still as loaded gives a change that did nothing.
  const std::optional<TElementChange> unchanged = RevertElementPicture(theme, loaded, standby);
  ASSERT_TRUE(unchanged);
  EXPECT_FALSE(unchanged->Changed());

  // Replaced twice, standby.png is gone from the theme; a picture of another
  // element has taken its name since.
  ASSERT_TRUE(Import(kStandby, "first.png", PngBytes(176, 220, 0xFF010101)));
  ASSERT_TRUE(Import(kStandby, "second.png", PngBytes(176, 220, 0xFF020202)));
  ASSERT_TRUE(Import(kTitle, "standby.png", PngBytes(20, 10, 0xFF030303)));
  EXPECT_FALSE(loaded.IsAsLoaded(theme, standby));
  const Saved changed = Save();
  // Only one of first.png and second.png is stored: the second replaced the first, which no other
  // element named.
  EXPECT_EQ(changed.files.count("first.png") + changed.files.count("second.png"), 1u);

  std::optional<TElementChange> revert = RevertElementPicture(theme, loaded, standby);
  ASSERT_TRUE(revert);
  // Title now holds standby.png, so the loaded bytes come back under a derived name. second.png is
  // no longer named and goes.
  EXPECT_EQ(Source(kStandby), "standby+AF8-2.png");
  EXPECT_EQ(Picture(kStandby), PngBytes(176, 220, 0xFF112233));
  EXPECT_EQ(Save().files.count("second.png"), 0u);
  CheckSteps(*revert, changed);

  // With its name free again, it comes back as it was, Source text and all.
  revert->Undo(theme);
  // Title moves to other.png, which leaves standby.png named by no element.
  ASSERT_TRUE(Import(kTitle, "other.png", PngBytes(20, 10, 0xFF040404)));
  revert = RevertElementPicture(theme, loaded, standby);
  ASSERT_TRUE(revert);
  EXPECT_TRUE(loaded.IsAsLoaded(theme, standby));
  // The save after the background's removal, with only Title's picture changed.
  Saved expected = before;
  expected.files["other.png"] = PngBytes(20, 10, 0xFF040404);
  // Again 19 characters, and the first match is Title_image.
  const std::size_t at = expected.description.find("Source=\"shared.png\"");
  expected.description.replace(at, 19, "Source=\"other.png\"");
  EXPECT_EQ(Save(), expected);
}

TEST_F(OtherElementsTest, StepsSurviveABackgroundChangeBetweenThem) {
  const Saved loaded = Save();
  // Three kinds of step are made in turn: a colour change, a picture import and a background
  // change.
  const std::optional<TElementChange> color =
      ChangeElementColor(theme, {kPopupFirst, ElementPart::Color}, 0x1);
  ASSERT_TRUE(color);
  const std::optional<TElementChange> picture = Import(kTitle, "t.png", PngBytes(20, 10, 0xFF0F0F0F));
  ASSERT_TRUE(picture);
  // The background step copies the root and puts copies back on undo.
  TThemeChange background(theme);
  const std::string portrait = PngBytes(240, 320);
  TMemoryStream bytes(portrait.data(), portrait.size());
  std::string info;
  Bitmap32 image;
  ASSERT_TRUE(theme.ImportBackground(0, bytes, "bg.png", info, image));
  // Finish records the theme after the import, which completes the background step.
  background.Finish(theme);
  const Saved all = Save();

  // Undone in reverse order and redone in order, the theme returns exactly to each end state.
  background.Undo(theme);
  picture->Undo(theme);
  color->Undo(theme);
  EXPECT_EQ(Save(), loaded);
  color->Redo(theme);
  picture->Redo(theme);
  background.Redo(theme);
  EXPECT_EQ(Save(), all);
}

TEST_F(OtherElementsTest, EditsSurviveSaveAndReloadWithEverythingElseAsItWas) {
  ASSERT_TRUE(ChangeElementColor(theme, {kPopupSecond, ElementPart::Color}, 0xFFFFFF));
  ASSERT_TRUE(Import(kTitle, "title.png", PngBytes(20, 10, 0xFF0F0F0F)));
  const std::string saved = SaveBytes();
  const std::vector<OtherElement> before = ListOtherElements(theme);

  TTheme reloaded;
  TMemoryStream s(saved.data(), saved.size());
  reloaded.LoadFromStream(s);
  ASSERT_TRUE(reloaded.HasFile());
  const std::vector<OtherElement> after = ListOtherElements(reloaded);
  ASSERT_EQ(after.size(), before.size());
  // The items come back in the same order, with the same raw values and file names.
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].value, before[i].value);
    EXPECT_EQ(after[i].picture.fileName, before[i].picture.fileName);
  }
  // Written as upper case after 0x: the form of the element's 0x000000, with the case of Desktop's
  // 0xFF8800.
  EXPECT_EQ(FindOtherElement(reloaded, {kPopupSecond, ElementPart::Color})->value, "0xFFFFFF");
  // Saving again writes the same description and files.
  TMemoryStream again;
  reloaded.SaveCopyToStream(again);
  // Keeps the entry order as well as the names and bytes.
  const auto members = [](const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Member& m : ArchiveMembers(bytes)) out.emplace_back(m.name, m.data);
    return out;
  };
  // Saving the reloaded theme gives the same entries, in the same order, as the first save.
  EXPECT_EQ(members(std::string(again.Bytes().begin(), again.Bytes().end())), members(saved));
}

TEST_F(OtherElementsTest, FiveThousandElementsLoadAndList) {
  // Builds 5000 elements in 40 groups. Every fifth element names one of 100 PNGs, and the rest
  // carry a colour equal to their index.
  std::string xml = "<Sony_Ericsson_theme version=\"4.6\">";
  std::vector<Member> members = {{"Theme.xml", ""}};
  for (int i = 0; i < 100; ++i) members.push_back({"p" + std::to_string(i) + ".png", PngBytes(4, 4)});
  for (int i = 0; i < 5000; ++i) {
    // For example, i = 4999 gives Group39_item_4999, a colour element since 4999 is not a multiple
    // of 5.
    const std::string name = "Group" + std::to_string(i % 40) + "_item_" + std::to_string(i);
    if (i % 5 == 0)
      xml += "<" + name + " Source=\"p" + std::to_string(i % 100) + ".png\"/>";
    else
      xml += "<" + name + " Color=\"0x" + ColorToColorText(static_cast<TColor>(i)) + "\"/>";
  }
  xml += "</Sony_Ericsson_theme>";
  // The description entry is filled in only after the loop has built it.
  members[0].data = xml;
  Load(ArchiveBytes(members));

  const std::vector<OtherElement> items = ListOtherElements(theme);
  // Each element has either a colour or a picture whose file exists, so each gives one item, in
  // place order.
  ASSERT_EQ(items.size(), 5000u);
  EXPECT_EQ(items[4999].xmlName, "Group39_item_4999");
  EXPECT_EQ(items[4999].group, "Group39");
  // The colour was written as 0x plus ColorToColorText(4999) and reads back as 4999.
  EXPECT_EQ(items[4999].color, 4999u);
  // 4995 is a multiple of 5, so it names p(4995 mod 100), which is p95.png.
  EXPECT_EQ(items[4995].picture.fileName, "p95.png");
  EXPECT_EQ(items[4995].picture.width, 4);

  // Many elements share each file: a new picture for one leaves the rest.
  ASSERT_TRUE(Import(4995, "new.png", PngBytes(4, 4, 0xFF00FF00)));
  // 4895 also names p95.png, and it keeps that file.
  EXPECT_EQ(Source(4895), "p95.png");
  EXPECT_EQ(Source(4995), "new.png");
}

}  // namespace
}  // namespace velmora
