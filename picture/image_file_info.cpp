/*
 * Defines the shared picture-file facts and clears them back to zeros.
 */
#include "picture/image_file_info.h"

namespace velmora {

TImageFileInfo ImageFileInfo;

void ResetImageFileInfo() { ImageFileInfo = TImageFileInfo{}; }

}  // namespace velmora
