#include "theme/theme_model.h"

namespace velmora {

void TTheme::LoadFromFile(const std::string&) {}
void TTheme::LoadFromStream(TStream&) {}
void TTheme::ShowLoadError(int) {}
void TTheme::SaveToFile(const std::string&) {}
void TTheme::SaveToStream(TStream&) {}
void TTheme::StoreDocument() {}
void TTheme::TakeMediaItems() {}

}  // namespace velmora
