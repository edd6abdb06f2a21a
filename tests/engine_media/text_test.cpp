#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/ui/localization.h"
#include "engine/render/text_render.h"
#include "media_test_support.h"

using namespace tisa::engine;

namespace {

// Built on first use and then shared by the tests that draw with the game's fonts.
FontLibrary& Fonts() {
  static FontLibrary fonts(std::filesystem::path(TISA_RESOURCE_DIR) / "fonts");
  return fonts;
}

// A wrap of 0 means no width limit, so lines end just at line breaks.
TextStyle Style(const char* language, int size = 32, int wrap = 0) {
  TextStyle style;
  style.language = language;
  style.pixelSize = size;
  style.wrapWidth = wrap;
  return style;
}

// Columns of the surface holding any visible pixel: first and last, or -1.
std::pair<int, int> InkColumns(SDL_Surface* s) {
  int first = -1, last = -1;
  for (int x = 0; x < s->w; ++x)
    for (int y = 0; y < s->h; ++y) {
      // The pitch is in bytes, so dividing by 4 gives the offset in 32-bit pixels, including any
      // padding at the row's end.
      Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
      // The top byte of an ARGB8888 pixel is its alpha; the threshold passes over faint smoothed
      // edges.
      if ((p >> 24) > 64) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  return {first, last};
}

std::string Utf8(std::u32string_view s) { return EncodeUtf8(s); }

}  // namespace

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  // Covers sequences of one, two, three and four bytes.
  EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80"), U"Aé한😀");
  // The literal is split because a hex escape would otherwise take in the following b as another
  // digit.
  EXPECT_EQ(DecodeUtf8("a\xFF" "b"), U"a\uFFFDb");
  // Each byte that cannot be decoded gives its own replacement character, so two bytes give two.
  EXPECT_EQ(DecodeUtf8("\xE4\xB8"), U"\uFFFD\uFFFD");        // cut short at the end
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");        // overlong form
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
  EXPECT_EQ(EncodeUtf8(U"Aé한😀"), "A\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80");
}

// One line of our own in each interface language.
const std::pair<const char*, const char*> kSamples[] = {
    {"Korean", "티사는 방을 밀어 길을 엽니다."},
    {"English", "Tisa slides the rooms to open a path."},
    {"Spanish", "¡Tisa desliza las habitaciones y abre el camino!"},
    {"Deutsch", "Tisa schiebt die Räume – öffne den Weg, Füchslein!"},
    {"Russian", "Тиса сдвигает комнаты и открывает путь."},
    {"Japanese", "ティサは部屋を動かして道を開きます。"},
    {"ChineseS", "蒂莎推动房间，打开道路。"},
    {"ChineseT", "蒂莎推動房間，打開道路。"},
    {"French", "Tisa fait glisser les pièces : ouvre-toi, chemin !"},
    {"Vietnamese", "Tisa trượt các căn phòng để mở đường đi."},
};

TEST(Text, RendersALabelInEveryLanguage) {
  TextRenderer text(Fonts());
  std::filesystem::create_directories(TISA_TEST_TMP);
  for (auto [language, sample] : kSamples) {
    SCOPED_TRACE(language);
    for (char32_t ch : DecodeUtf8(sample)) EXPECT_TRUE(Fonts().HasGlyph(language, ch)) << Utf8({&ch, 1});
    FontFace own = FontLibrary::FaceForLanguage(language);
    // Stricter than the check above, which accepts a fallback: each sample must be covered by its
    // language's own face.
    for (char32_t ch : DecodeUtf8(sample)) EXPECT_TRUE(Fonts().FaceHasGlyph(own, ch)) << Utf8({&ch, 1});
    TextStyle style = Style(language, 40, 600);
    style.color = SDL_Color{20, 30, 40, 255};
    SurfacePtr surface = text.Render(sample, style);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    // With a wrap width set, the surface takes that full width however long the text is.
    EXPECT_EQ(surface->w, 600);
    TextSize size = text.Measure(sample, style);
    EXPECT_EQ(size.height, surface->h);
    EXPECT_GE(size.lines, 1);
    auto [first, last] = InkColumns(surface.get());
    EXPECT_GE(first, 0);
    EXPECT_GT(last - first, 150);
    // Kept for eyes: build/.../test-tmp/label-<language>.bmp
    SDL_SaveBMP(surface.get(), (std::string(TISA_TEST_TMP) + "/label-" + language + ".bmp").c_str());
  }
}

TEST(Text, MissingGlyphsFallBackToAnotherFace) {
  EXPECT_FALSE(Fonts().FaceHasGlyph(FontFace::Korean, U'猫'));
  EXPECT_TRUE(Fonts().HasGlyph("English", U'猫'));
  // The fallback reaches the Japanese face, while a face that has the glyph itself is kept, as the
  // next line shows.
  EXPECT_EQ(Fonts().FaceFor(FontFace::Korean, U'猫'), FontFace::Japanese);
  EXPECT_EQ(Fonts().FaceFor(FontFace::ChineseS, U'a'), FontFace::ChineseS);
  EXPECT_FALSE(Fonts().HasGlyph("English", U'\U0001F600'));  // no face draws emoji

  TextRenderer text(Fonts());
  // The trailing space is measured too, so the difference from the mixed text is the width of the
  // added character alone.
  int plain = text.Measure("cat ", Style("English")).width;
  int mixed = text.Measure("cat 猫", Style("English")).width;
  EXPECT_GT(mixed - plain, 24);  // the fallback glyph is drawn full width
  SurfacePtr surface = text.Render("cat 猫", Style("English"));
  ASSERT_TRUE(surface);
  // Ink beyond the plain text's width proves that the fallback glyph was drawn and not merely
  // measured.
  EXPECT_GT(InkColumns(surface.get()).second, plain);
}

TEST(Text, WrapsAtSpacesBetweenCjkCharactersAndAtLineBreaks) {
  TextRenderer text(Fonts());
  auto lines = [&](const char* language, const char* s, int wrap) {
    std::vector<std::string> out;
    for (const auto& line : text.Lines(s, Style(language, 20, wrap))) out.push_back(Utf8(line));
    return out;
  };
  // The wrap width comes from the font: two words plus 2 px of slack fit, a third does not. The
  // space at the break is dropped.
  int abc = text.LineWidth(U"aaa bbb", Style("English", 20));
  using V = std::vector<std::string>;
  EXPECT_EQ(lines("English", "aaa bbb ccc", abc + 2), (V{"aaa bbb", "ccc"}));
  EXPECT_EQ(lines("English", "aaa bbb ccc", 0), (V{"aaa bbb ccc"}));
  // A carriage return and line feed make one break, and an empty line between two breaks is kept.
  EXPECT_EQ(lines("English", "one\r\ntwo\n\nthree", 0), (V{"one", "two", "", "three"}));
  EXPECT_EQ(lines("English", "a\tb\x01" "c", 0), (V{"a    bc"}));  // no box for a tab or a control code
  EXPECT_EQ(lines("English", "aaa   aaa", text.LineWidth(U"aaa", Style("English", 20)) + 1), (V{"aaa", "aaa"}));
  // A word wider than the line is cut.
  auto cut = lines("English", "abcdefghijklmnopqrstuvwxyz", 60);
  ASSERT_GT(cut.size(), 2u);
  std::string joined;
  for (const auto& part : cut) joined += part;
  // Joining the pieces restores the word, so cutting neither loses a character nor adds a hyphen.
  EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
  // Japanese breaks between any two characters (each 20 px wide here), but never before a
  // closing mark nor after an opening one: the mark takes the character next to it along.
  EXPECT_EQ(lines("Japanese", "部屋を動かす", 60), (V{"部屋を", "動かす"}));
  // Three characters fill the 60 px, which would leave the full stop to open a line, so it takes す
  // down with it.
  EXPECT_EQ(lines("Japanese", "部屋を動かす。", 60), (V{"部屋を", "動か", "す。"}));
  // The opening bracket would fit as the third character but may not end a line, so it moves down.
  // Then 「いい fills the width, and the closing bracket pulls the last い along.
  EXPECT_EQ(lines("Japanese", "ああ「いい」", 60), (V{"ああ", "「い", "い」"}));
  // Korean keeps its words whole and breaks at spaces.
  int twoWords = text.LineWidth(U"방을 밀어", Style("Korean", 20));
  EXPECT_EQ(lines("Korean", "방을 밀어 길을", twoWords + 2), (V{"방을 밀어", "길을"}));
  for (auto [language, sample] : kSamples) {
    for (const auto& line : text.Lines(sample, Style(language, 24, 200)))
      EXPECT_LE(text.LineWidth(line, Style(language, 24)), 200) << language;
  }
}

TEST(Text, AlignmentColourAndLineSpacing) {
  TextRenderer text(Fonts());
  TextStyle style = Style("English", 32, 300);
  style.color = SDL_Color{200, 100, 50, 128};
  std::pair<int, int> ink[3];
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    style.align = align;
    SurfacePtr s = text.Render("Tisa", style);
    ASSERT_TRUE(s);
    // The enumerator value is the index, so the checks below read 0 as left, 1 as centre and 2 as
    // right.
    ink[static_cast<int>(align)] = InkColumns(s.get());
    if (align == TextAlign::Left) {
      Uint32 maxAlpha = 0;
      const auto* p = static_cast<const Uint32*>(s->pixels);
      for (int i = 0; i < s->pitch / 4 * s->h; ++i) {
        maxAlpha = std::max(maxAlpha, p[i] >> 24);
        // 200, 100 and 50 are C8, 64 and 32 in hex. Clear pixels carry the colour as well, so
        // scaling or blending does not mix in another colour at the edges.
        EXPECT_EQ(p[i] & 0xFFFFFF, 0xC86432u);  // the colour everywhere, also where clear
      }
      // The style's alpha of 128 caps the coverage, so the most solid pixel lies just at or below
      // it.
      EXPECT_GE(maxAlpha, 120u);
      EXPECT_LE(maxAlpha, 128u);
    }
  }
  EXPECT_LT(ink[0].first, 5);
  EXPECT_NEAR((ink[1].first + ink[1].second) / 2, 150, 6);
  EXPECT_GT(ink[2].second, 294);

  TextStyle tight = Style("English", 32);
  TextStyle loose = tight;
  loose.lineSpacing = 2.0f;
  int one = text.Measure("a", tight).height;
  int two = text.Measure("a\nb", tight).height;
  int twoLoose = text.Measure("a\nb", loose).height;
  EXPECT_GT(two, one);
  // two - one is the advance from one line to the next. Spacing 2 doubles that advance and leaves
  // the first line's height alone.
  EXPECT_EQ(twoLoose - one, 2 * (two - one));
  // Empty text gives no surface at all, so callers must check for null before using the result.
  EXPECT_FALSE(text.Render("", tight));
  EXPECT_EQ(text.Measure("", tight).lines, 0);
}

TEST(Text, MissingFontsDrawNothing) {
  media_test::LogCapture log;
  // A missing folder does not stop construction; lookups then find no glyph, widths are 0 and
  // Render returns null.
  FontLibrary none(media_test::kData / "no-fonts-here");
  TextRenderer text(none);
  EXPECT_FALSE(text.Render("Tisa", Style("English")));
  EXPECT_EQ(text.Measure("Tisa", Style("English")).width, 0);
  EXPECT_FALSE(none.HasGlyph("English", U'T'));
  EXPECT_GE(log.Count("font not found"), 1);
}
