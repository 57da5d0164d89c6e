#include "picture/image_check.h"

#include <stdexcept>

#include "base/messages.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"

namespace velmora {

std::string FileBaseName(const std::string& path) {
  const auto cut = path.find_last_of("\\:/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

PictureSize BackgroundSize(int index) {
  if (index != 0 && index != 1) throw std::out_of_range("No background slot " + std::to_string(index));
  return index == 0 ? PictureSize{240, 320} : PictureSize{320, 240};
}

bool LoadCheckedImage(int index, TStream& stream, const std::string& fileName, std::string& infoText,
                      Bitmap32& bitmap, bool forImport) {
  infoText.clear();
  const auto [width, height] = BackgroundSize(index);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);

  Bitmap32 picture;
  bool hasTransparency = false;
  if (LoadImageFromStream(picture, stream, hasTransparency) == liUnknown) {
    ShowMessageWithReason(MessageKind::Error,
                          "ERROR. The file format is not supported\r" + FileBaseName(fileName),
                          "ERROR. The file format is not supported: " + FileBaseName(fileName));
    return false;
  }
  if (ImageFileInfo.Width != width || ImageFileInfo.Height != height) {
    const std::string must = "ERROR! Image dimensions must be " + size + " pixels.";
    const std::string real = std::to_string(ImageFileInfo.Width) + "x" + std::to_string(ImageFileInfo.Height);
    if (forImport)
      ShowMessageWithReason(
          MessageKind::Error,
          must + "\rChoose the correct file, please\rThis picture is " + real +
              " pixels: Import and Fit Image ... scales and crops a picture of any size to "
              "fill the screen.",
          must + " The picture is " + real + "; --fit scales and crops it to fill the screen.");
    else
      ShowMessageWithReason(MessageKind::Error, must + "\rChoose the correct file, please",
                            must + " The picture is " + real + ".");
    return false;
  }
  bitmap = std::move(picture);
  infoText = FileBaseName(fileName) + " (" + ImageFormatName(ImageFileInfo.Format) + ", " + size + ", " +
             FileSizeText(ImageFileInfo.FileSize) + " kb)";
  return true;
}

}  // namespace velmora
