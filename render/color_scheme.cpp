#include "render/color_scheme.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "picture/quantize.h"
#include "render/element_screens.h"

namespace velmora {

namespace {

using E = ColorElement;

constexpr TColor kWhite = 0xFFFFFF, kBlack = 0x000000;

// A little headroom, so re-saving the picture or a small edit does not tip a
// colour that only just passes.
constexpr double kComfort = 1.1;

int Red(TColor c) { return static_cast<int>(c & 0xFFu); }
int Green(TColor c) { return static_cast<int>((c >> 8) & 0xFFu); }
int Blue(TColor c) { return static_cast<int>((c >> 16) & 0xFFu); }
TColor Rgb(int r, int g, int b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

struct Hsl {
  double h = 0, s = 0, l = 0;  // hue in turns, 0..1 each
};

Hsl ToHsl(TColor c) {
  const double r = Red(c) / 255.0, g = Green(c) / 255.0, b = Blue(c) / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  Hsl out;
  out.l = (hi + lo) / 2;
  if (d <= 0) return out;
  out.s = d / (1 - std::abs(2 * out.l - 1));
  double h = hi == r ? std::fmod((g - b) / d, 6.0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  if (h < 0) h += 6;
  out.h = h / 6;
  return out;
}

TColor FromHsl(Hsl c) {
  const double ch = (1 - std::abs(2 * c.l - 1)) * c.s;
  const double h = c.h * 6, x = ch * (1 - std::abs(std::fmod(h, 2.0) - 1)), m = c.l - ch / 2;
  double r = 0, g = 0, b = 0;
  if (h < 1)
    r = ch, g = x;
  else if (h < 2)
    r = x, g = ch;
  else if (h < 3)
    g = ch, b = x;
  else if (h < 4)
    g = x, b = ch;
  else if (h < 5)
    r = x, b = ch;
  else
    r = ch, b = x;
  const auto to8 = [&](double v) { return std::clamp(static_cast<int>(std::lround((v + m) * 255)), 0, 255); };
  return Rgb(to8(r), to8(g), to8(b));
}

TColor WithLightness(TColor c, double saturation, double lightness) {
  Hsl h = ToHsl(c);
  h.s = saturation;
  h.l = lightness;
  return FromHsl(h);
}

// a * (1 - t) + b * t per channel.
TColor Mix(TColor a, TColor b, double t) {
  const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x * (1 - t) + y * t)); };
  return Rgb(mix(Red(a), Red(b)), mix(Green(a), Green(b)), mix(Blue(a), Blue(b)));
}

int Chroma(TColor c) { return std::max({Red(c), Green(c), Blue(c)}) - std::min({Red(c), Green(c), Blue(c)}); }

struct Candidate {
  TColor color;
  bool plain;  // black or white: taken only when nothing else passes
};

// The colours tried for one element in one direction (light text over a dark
// ground or the reverse), mildest first: variants of the accent (when the
// element takes it), then near-neutrals of the accent's hue, then plain
// white or black.
std::vector<Candidate> Candidates(TColor accent, bool useAccent, bool light) {
  static constexpr double kLight[] = {0.60, 0.68, 0.76, 0.84, 0.90, 0.95};
  static constexpr double kDark[] = {0.40, 0.32, 0.25, 0.18, 0.12, 0.07};
  static constexpr double kNeutralLight[] = {0.84, 0.90, 0.95, 0.98};
  static constexpr double kNeutralDark[] = {0.18, 0.12, 0.07, 0.03};
  std::vector<Candidate> out;
  if (useAccent) {
    const double s = std::min(ToHsl(accent).s, 0.9);
    if (light == (RelativeLuminance(ColorToPixel(accent)) > 0.18)) out.push_back({accent, false});
    for (const double l : light ? kLight : kDark) out.push_back({WithLightness(accent, s, l), false});
  }
  for (const double l : light ? kNeutralLight : kNeutralDark)
    out.push_back({WithLightness(accent, 0.12, l), false});
  out.push_back({light ? kWhite : kBlack, true});
  return out;
}

// Sets and restores the element colours around the trials.
class SavedColors {
 public:
  SavedColors() {
    for (int i = 0; i < kColorElementCount; ++i) saved_[static_cast<std::size_t>(i)] = GetElementColor(i);
  }
  ~SavedColors() {
    for (int i = 0; i < kColorElementCount; ++i) SetElementColor(i, saved_[static_cast<std::size_t>(i)]);
  }
  SavedColors(const SavedColors&) = delete;
  SavedColors& operator=(const SavedColors&) = delete;

 private:
  std::array<TColor, kColorElementCount> saved_{};
};

class SchemeMaker {
 public:
  SchemeMaker(TScreenStacks& screens, const Bitmap32& portrait, const Bitmap32& landscape)
      : screens_(screens), pictures_{&portrait, &landscape} {}

  ColorScheme Make() {
    std::vector<const Bitmap32*> shown;
    for (int slot = 0; slot < 2; ++slot)
      if (Shown(slot)) shown.push_back(pictures_[slot]);
    const std::vector<std::uint32_t> main = MainColors(shown, 16);
    if (main.empty()) throw std::runtime_error(MissingSchemePictureText());
    const TColor dominant = main.front();
    // The search screen shows the portrait picture; its bar matches it.
    const TColor searchDominant = Shown(0) ? MainColors({pictures_[0]}, 16).front() : dominant;
    TColor accent = main.front();
    for (const std::uint32_t c : main)
      if (Chroma(c) > Chroma(accent)) accent = c;
    accent_ = accent;
    lightText_ = RelativeLuminance(ColorToPixel(dominant)) < 0.18;

    Set(E::Background, dominant);
    Set(E::BackgroundSearch, searchDominant);
    for (const ColorElement e : {E::HistoryBar, E::Line, E::Particle, E::Progressbar}) Set(e, accent);
    Set(E::WalkmanParticle, WithLightness(accent, ToHsl(accent).s, std::max(ToHsl(accent).l, 0.7)));
    Set(E::ProgressbarBuffer, Mix(accent, dominant, 0.5));
    Set(E::ProgressbarBackground, Mix(accent, dominant, 0.8));

    // Bottom-up in the layers, so each is judged over what is decided below.
    // The search text sits on the search bar: when no text colour serves
    // every screen over the portrait's main colour, another main colour of
    // the pictures may make a bar it can be read on.
    Pick text = Choose(E::Text, false, E::TextBackground);
    for (std::size_t k = 0; k < std::min<std::size_t>(main.size(), 6) && text.tier == 5; ++k) {
      const TColor bar = main[k];
      if (bar == searchDominant) continue;
      Set(E::BackgroundSearch, bar);
      const Pick other = Choose(E::Text, false, E::TextBackground);
      if (Better(other, text)) text = other;
    }
    Set(E::Text, text.color);
    Set(E::TextBackground, text.glow);
    Set(E::BackgroundSearch, text.bar);
    Choose(E::HighlightText, true, E::HighlightTextBackground);
    Choose(E::WalkmanHighlight, true, std::nullopt);
    Choose(E::WheelIcon, false, std::nullopt);
    Choose(E::WalkmanModeIcon, true, std::nullopt);
    // Icons no screen draws follow the texts and symbols they stand beside.
    for (const ColorElement e : {E::Icon, E::MultiletterSearch, E::WalkmanIcon})
      Set(e, GetElementColor(E::Text));
    Set(E::HighlightIcon, GetElementColor(E::HighlightText));
    Set(E::WalkmanStateIcon, GetElementColor(E::WalkmanModeIcon));

    ColorScheme scheme;
    for (int i = 0; i < kColorElementCount; ++i)
      scheme.colors[static_cast<std::size_t>(i)] = GetElementColor(i);
    scheme.unmet = HardToRead(Final());
    return scheme;
  }

 private:
  bool Shown(int slot) const { return !GetImageFileName(slot).empty() && !pictures_[slot]->Empty(); }
  static void Set(ColorElement element, TColor c) { SetElementColor(element, c); }

  // The lowest contrast / threshold of element over its screens, with the
  // pictures shown (on) and hidden (off).
  struct Score {
    double on = kMaxContrast, off = kMaxContrast;
    int failing = 0;  // screens where it falls short, pictures shown
  };
  Score Measure(int element) {
    Score score;
    for (const ScreenId id : ScreensOfElement(element)) {
      TScreenStack& screen = screens_[id];
      const int slot = screen.Layout().backgroundSlot;
      for (const bool images : {true, false}) {
        double& worst = images ? score.on : score.off;
        if (!images && !Shown(slot)) {  // the same screen again
          worst = std::min(worst, score.on);
          continue;
        }
        screen.Draw(images, *pictures_[slot]);
        const ScreenView view = ViewOfScreen(screen);
        double here = kMaxContrast;
        for (int i = 0; i < static_cast<int>(view.layers.size()); ++i)
          if (view.layers[static_cast<std::size_t>(i)].element == element)
            here = std::min(here, LayerContrast(view, i) / ContrastThreshold(element));
        worst = std::min(worst, here);
        if (images && here < 1) ++score.failing;
      }
    }
    return score;
  }

  struct Pick {
    TColor color = 0, glow = 0, bar = 0;  // bar: the Media_background_search it was tried with
    Score score;
    int tier = 6;  // 6: nothing tried yet
  };

  // How good a trial is, lower first: the pictures as shown decide, hidden
  // pictures (the flat ground) come second, and plain black or white only
  // when nothing milder passes.
  static int Tier(const Score& s, bool plain) {
    if (!plain && s.on >= kComfort && s.off >= 1) return 0;
    if (!plain && s.on >= kComfort) return 1;
    if (!plain && s.on >= 1) return 2;
    if (plain && s.on >= 1 && s.off >= 1) return 3;
    if (plain && s.on >= 1) return 4;
    return 5;
  }

  // Picks element's colour, and its glow's (-1: none) as a lever: the
  // natural direction first, a glow of the ground's hue before a plain one,
  // mild colours before plain black or white.
  Pick Choose(ColorElement element, bool useAccent, std::optional<ColorElement> glow) {
    Pick chosen;
    chosen.bar = GetElementColor(E::BackgroundSearch);
    const TColor dominant = GetElementColor(E::Background);
    for (const bool light : {lightText_, !lightText_}) {
      std::vector<TColor> glows = {0};
      if (glow) glows = {WithLightness(dominant, 0.5, light ? 0.1 : 0.92), light ? kBlack : kWhite};
      for (const TColor g : glows) {
        if (glow) Set(*glow, g);
        for (const Candidate& c : Candidates(accent_, useAccent, light)) {
          Set(element, c.color);
          Pick pick{c.color, g, chosen.bar, Measure(IndexOf(element)), 6};
          pick.tier = Tier(pick.score, c.plain);
          if (Better(pick, chosen)) chosen = pick;
          if (chosen.tier == 0) break;
        }
        if (chosen.tier == 0) break;
      }
      if (chosen.tier == 0) break;
    }
    Set(element, chosen.color);
    if (glow) Set(*glow, chosen.glow);
    return chosen;
  }

  // The first of the best tier wins; among failures, the one readable on the
  // most screens, then the highest score.
  static bool Better(const Pick& a, const Pick& b) {
    if (a.tier != b.tier) return a.tier < b.tier;
    if (a.tier != 5) return false;
    return a.score.failing < b.score.failing ||
           (a.score.failing == b.score.failing && a.score.on > b.score.on);
  }

  // The check as the editor shows it with the pictures on.
  std::vector<ElementReadability> Final() {
    screens_.DrawAll(true, *pictures_[0], *pictures_[1]);
    return MeasureReadability(screens_);
  }

  TScreenStacks& screens_;
  const Bitmap32* pictures_[2];
  TColor accent_ = 0;
  bool lightText_ = true;
};

}  // namespace

bool HasSchemePicture(const Bitmap32& portrait, const Bitmap32& landscape) {
  return (!GetImageFileName(0).empty() && !portrait.Empty()) ||
         (!GetImageFileName(1).empty() && !landscape.Empty());
}

std::string MissingSchemePictureText() {
  return "No background picture to make a scheme from: neither " + ImageElementName(0) + " nor " +
         ImageElementName(1) + " holds one";
}

MessageText SchemeShortfallHeading() {
  return {kReadabilityContext,
          VELMORA_TRANSLATE_NOOP("Readability",
                                 "No colour makes these readable; the scheme keeps the best it found:"),
          {}};
}

std::string SchemeShortfallText(const std::vector<ElementReadability>& unmet,
                                const TextTranslator& translate) {
  std::string text = SchemeShortfallHeading().Translated(translate);
  for (const ElementReadability& r : unmet) text += '\r' + ShortfallText(r, translate);
  return text;
}

ColorScheme SchemeFromBackground(TScreenStacks& screens, const Bitmap32& portrait,
                                 const Bitmap32& landscape) {
  if (!HasSchemePicture(portrait, landscape)) throw std::runtime_error(MissingSchemePictureText());
  SavedColors saved;
  return SchemeMaker(screens, portrait, landscape).Make();
}

}  // namespace velmora
