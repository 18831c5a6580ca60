#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace Orvane::Platform {

/// Preferences kept in preferences.json in the data folder. A burst of changes costs one write.
class FilePreferences final : public IPreferences {
public:
    /// The most that the file may hold: settings, counters and the cached policy documents, which are the bulk of it.
    static constexpr std::size_t FileBytes = 4 << 20;

    explicit FilePreferences(IFiles& files);
    /// Saves what was changed while the engine shut down, or everything when the file has gone.
    ~FilePreferences() override;

    bool HasKey(std::string_view key) const override { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    std::optional<FileContent> Unsaved() const override;
    void Saved() override { _framesUntilSave.reset(); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void NoteChange();
    void CountDown();
    /// Saves at a pause or on quitting: what was changed, or everything when the file has gone.
    void SaveAtRest();
    void Load();
    std::string Content() const;

    IFiles& _files;
    std::filesystem::path _path;
    std::map<std::string, Value, std::less<>> _values;
    /// Set while there are changes that the file lacks.
    std::optional<int> _framesUntilSave;
    std::vector<ScopedConnection> _connections;
};

}  // namespace Orvane::Platform
