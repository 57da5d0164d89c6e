/*
 * Looks names up in compiled-in tables: each lookup lower-cases the name and scans linearly up to
 * the entry with a null name, returning the first match. ResourceBytes throws on a missing name,
 * HasResource reports it, and FindPackedPicture returns null.
 */
#include "resources/resources.h"

#include <stdexcept>

#include "base/text_util.h"
#include "resources/packed_pictures.h"

namespace velmora {
namespace {
const detail::ResourceEntry* Find(const std::string& name) {
  const std::string key = LowerAscii(name);
  for (const detail::ResourceEntry* e = detail::kResources; e->name; ++e)
    if (key == e->name) return e;
  return nullptr;
}
}  // namespace

std::span<const std::uint8_t> ResourceBytes(const std::string& name) {
  const detail::ResourceEntry* e = Find(name);
  if (!e) throw std::runtime_error("Resource " + name + " not found");
  return {e->data, e->size};
}

bool HasResource(const std::string& name) { return Find(name) != nullptr; }

const PackedPicture* FindPackedPicture(const std::string& name) {
  const std::string key = LowerAscii(name);
  for (const PackedPicture* e = detail::kPackedPictures; e->name; ++e)
    if (key == e->name) return e;
  return nullptr;
}
}  // namespace velmora
