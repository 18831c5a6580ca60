/*
 * Converts between zip bytes and entry lists through libzip, without touching the disk. Reading
 * opens an archive over the caller's bytes and copies out one entry at a time; writing adds every
 * entry first, and only closing the archive produces the bytes, which are then read back from the
 * output source. Owning handles release libzip objects when a step throws.
 */
#include "foundation/tables/ZipArchive.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

namespace Orvane::Brel {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using Source = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;
using Archive = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using File = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;

/// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t FixedDosDate = (1 << 5) | 1;

[[noreturn]] void Fail(std::string_view subject, std::string_view reason) {
    throw std::runtime_error(fmt::format("zip {}: {}", subject, reason));
}

// Copies nothing, so `bytes` must outlive the source, for an added entry until the archive is
// closed.
Source SourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error));
    // Copied first, because zip_error_fini may free the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) Fail("archive", reason);
    zip_source_keep(source.get());  // The archive has taken over one reference.
    return archive;
}

/// Reads up to the end, where checksums are compared; the size that an entry claims is not trusted.
template <class Stream>
bool ReadAll(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t), std::string& content) {
    std::array<char, 16 * 1024> buffer;
    zip_int64_t count = 0;
    while ((count = read(stream, buffer.data(), buffer.size())) > 0) content.append(buffer.data(), count);
    // Zero marks the end and a negative count an error, after which `content` holds only a part.
    // 40000 bytes take at least three reads, then one that returns 0.
    return count == 0;
}

}  // namespace

std::vector<ZipEntry> ZipArchive::Read(std::string_view bytes, const std::string& password) {
    // The library would take no bytes for a new archive.
    if (bytes.empty()) Fail("archive", "the file is empty");
    const Source source = SourceOver(bytes);
    const Archive archive = Open(source, ZIP_RDONLY);
    // Must precede zip_fopen_index, which uses this password for encrypted entries.
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());

    std::vector<ZipEntry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const char* name = zip_get_name(archive.get(), i, 0);
        if (!name) Fail("archive", zip_strerror(archive.get()));
        if (std::string_view(name).ends_with('/')) continue;
        const File file(zip_fopen_index(archive.get(), i, 0));
        if (!file) Fail(name, zip_strerror(archive.get()));
        if (!ReadAll(file.get(), zip_fread, entries.emplace_back(name).content))
            Fail(name, zip_file_strerror(file.get()));
    }
    return entries;
}

std::string ZipArchive::Write(const std::vector<ZipEntry>& entries) {
    const Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const auto& [name, content] : entries) {
        Source source = SourceOver(content);
        // Without ZIP_FL_OVERWRITE, a name that was already added fails here. The handle still
        // owns the source then and frees it.
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) Fail(name, zip_strerror(archive.get()));
        std::ignore = source.release();  // Now the archive's.
        // Otherwise the entry would carry the current time, and equal entries would give different
        // bytes.
        zip_file_set_dostime(archive.get(), index, 0, FixedDosDate, 0);
    }
    // This reads the added contents and writes the archive into `output`, which outlives it
    // through the reference kept in Open. A failed close leaves the archive to its handle, which
    // discards it.
    if (zip_close(archive.get()) != 0) Fail("archive", zip_strerror(archive.get()));
    std::ignore = archive.release();  // Closing has freed it.

    std::string bytes;
    if (zip_source_open(output.get()) != 0 || !ReadAll(output.get(), zip_source_read, bytes))
        Fail("archive", zip_error_strerror(zip_source_error(output.get())));
    return bytes;
}

}  // namespace Orvane::Brel
