// velmora-art: draws the pictures the program ships (layer masks and overlays,
// device frames, tool-bar images, icon) and writes them as PNG files.
//
//   velmora-art OUT_DIR [--compose DIR]
//
// --compose also writes the three screens stacked with the default colours,
// to judge the artwork by eye.
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <string>

#include "resources/art/art.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--compose")) {
    std::fprintf(stderr, "usage: velmora-art OUT_DIR [--compose DIR]\n");
    return 2;
  }
  // The exact font files, not whatever the font configuration prefers.
  for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
    if (QFontDatabase::addApplicationFont(QString::fromUtf8(file)) < 0) {
      std::fprintf(stderr, "velmora-art: cannot load %s (package fonts-dejavu-core)\n", file);
      return 1;
    }
  }
  try {
    art::Pictures pics;
    art::DrawPortrait(pics);
    art::DrawLandscape(pics);
    art::DrawSearch(pics);
    art::DrawFrames(pics);
    art::DrawToolBar(pics);
    art::DrawIcons(pics);
    const std::string out = argv[1];
    for (const art::Picture& p : pics.All()) art::WritePng(out + "/" + p.name + ".png", p);
    std::printf("velmora-art: wrote %zu pictures to %s\n", pics.All().size(), out.c_str());
    if (argc == 4) art::ComposeScreens(pics, argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora-art: %s\n", e.what());
    return 1;
  }
  return 0;
}
