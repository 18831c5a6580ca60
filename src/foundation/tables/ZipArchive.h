#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Brel {

struct ZipEntry {
    std::string name;
    std::string content;
};

/// Whole zip archives in memory. Failures, a damaged entry and a wrong password among them, throw std::runtime_error.
namespace ZipArchive {

/// The files in `bytes`, in the archive's order and without its folders. An empty password is none.
std::vector<ZipEntry> Read(std::string_view bytes, const std::string& password = {});

/// The bytes of an archive of at least one entry. They depend on nothing but the entries.
std::string Write(const std::vector<ZipEntry>& entries);

}  // namespace ZipArchive
}  // namespace Orvane::Brel
