/*
 * Stores one mesh per file as a fixed header followed by the raw mesh bytes, and takes a file back
 * only when its header fits both the key and the data. Read tests the cheap things first (size,
 * magic, versions, key) and hashes the data last. Write fills the same header with the same
 * hashes, so the two have to change together, and kVersion with them when the layout changes.
 */
#include "engine/nav/NavMeshFile.h"

#include <DetourNavMesh.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/Paths.h"

namespace engine::nav_file {

namespace {

constexpr char kMagic[8] = {'C', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kVersion = 1;

// Copied to and from the file as plain memory, so the order and size of the fields are the format:
// 8 + 4 × 4 + 4 × 8 = 56 bytes, each field on its natural alignment with no gaps between.
struct Header {
  char magic[8];
  uint32_t version;
  // Detour's data as this build lays it out: a mesh for another build (other polygon ids)
  // is none for this one, which builds its own.
  uint32_t detourVersion;
  uint32_t polyRefSize;
  int32_t polygons;
  uint64_t keySize;
  uint64_t keyCheck;  // a second hash of the key, other than the name's
  uint64_t dataSize;
  uint64_t dataCheck;
};

// FNV-1a, 64 bits, from its own starting value: two seeds make two unrelated hashes.
uint64_t Hash(const unsigned char* bytes, size_t size, uint64_t seed) {
  uint64_t h = 14695981039346656037ull ^ seed;
  for (size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t NameHash(const NavMeshCache::Bytes& key) { return Hash(key.data(), key.size(), 0); }
uint64_t CheckHash(const unsigned char* bytes, size_t size) { return Hash(bytes, size, 0x9e3779b97f4a7c15ull); }

}  // namespace

std::string NameFor(const NavMeshCache::Bytes& key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(NameHash(key)));
  return name;
}

ReadResult Read(const std::filesystem::path& file, const NavMeshCache::Bytes& key, NavMeshCache::Mesh& mesh,
                std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return ReadResult::Missing;
  std::string bytes;
  if (!ReadTextFile(file.string(), bytes, error)) return ReadResult::Refused;
  auto refuse = [&](const char* why) {
    error = file.string() + ": " + why;
    return ReadResult::Refused;
  };
  Header h;
  if (bytes.size() < sizeof h) return refuse("too short for a navigation mesh");
  std::memcpy(&h, bytes.data(), sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return refuse("not a navigation mesh file");
  if (h.version != kVersion) return refuse("a navigation mesh of another version");
  // Missing instead of Refused, so that NavSystem goes on to build its own mesh without logging a
  // warning.
  if (h.detourVersion != DT_NAVMESH_VERSION || h.polyRefSize != sizeof(dtPolyRef)) return ReadResult::Missing;
  if (h.keySize != key.size() || h.keyCheck != CheckHash(key.data(), key.size()))
    return refuse("built from other sources than these");
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data()) + sizeof h;
  // The file is known to hold a whole header by now, so the subtraction cannot wrap. This test has
  // to stay ahead of CheckHash, which reads dataSize bytes and would run past the end of a
  // shortened file.
  if (h.dataSize != bytes.size() - sizeof h || h.polygons <= 0) return refuse("truncated or damaged");
  if (h.dataCheck != CheckHash(data, h.dataSize)) return refuse("damaged (its data does not match its check)");
  // The caller's mesh is first touched here; after Missing or Refused it is as it was.
  mesh.data.assign(data, data + h.dataSize);
  mesh.polygons = h.polygons;
  return ReadResult::Read;
}

bool Write(const std::filesystem::path& file, const NavMeshCache::Bytes& key, const NavMeshCache::Mesh& mesh,
           std::string& error) {
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.detourVersion = DT_NAVMESH_VERSION;
  h.polyRefSize = sizeof(dtPolyRef);
  h.polygons = mesh.polygons;
  h.keySize = key.size();
  h.keyCheck = CheckHash(key.data(), key.size());
  h.dataSize = mesh.data.size();
  h.dataCheck = CheckHash(mesh.data.data(), mesh.data.size());
  std::string bytes(sizeof h + mesh.data.size(), '\0');
  std::memcpy(bytes.data(), &h, sizeof h);
  if (!mesh.data.empty()) std::memcpy(bytes.data() + sizeof h, mesh.data.data(), mesh.data.size());
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  return WriteTextFileAtomically(file.string(), bytes, error);
}

}  // namespace engine::nav_file
