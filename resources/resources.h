#pragma once
// Pictures compiled into the program, looked up by name (letter case ignored).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace velmora {

namespace detail {
struct ResourceEntry {
  const char* name;  // lower case, no extension
  const std::uint8_t* data;
  std::size_t size;
};
extern const ResourceEntry kResources[];  // ends with a null name
}  // namespace detail

// Throws std::runtime_error naming the resource when there is none of that name.
std::span<const std::uint8_t> ResourceBytes(const std::string& name);
bool HasResource(const std::string& name);

}  // namespace velmora
