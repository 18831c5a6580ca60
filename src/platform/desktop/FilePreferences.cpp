/*
 * Keeps the preferences in memory and writes them as one JSON file through the given IFiles. Reads
 * are answered from the map; a change starts a countdown in _framesUntilSave, which the frame
 * signals run down to Save. That optional is the whole save state: empty means no change waits, a
 * number means a write is owed. Pausing, quitting and destruction save without waiting for it.
 */
#include "platform/desktop/FilePreferences.h"

#include <array>

#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/desktop/DesktopFiles.h"

namespace Orvane::Platform {
namespace {

constexpr int SaveDelayFrames = Time::FrameRate / 2;
constexpr int RetryDelayFrames = Time::FrameRate * 5;

/// The file's sections, in the order of a value's alternatives.
constexpr std::array<std::string_view, 3> Sections{"integers", "floats", "texts"};

}  // namespace

// `files` is held by reference and must outlive this object, whose destructor may still write
// through it.
FilePreferences::FilePreferences(IFiles& files) : _files(files), _path(files.DataFolder() / "preferences.json") {
    Load();
    _connections.push_back(FrameLoop::On(Phase::EndOfFrame).Connect([this] { CountDown(); }));
    _connections.push_back(FrameLoop::On(Phase::Paused).Connect([this] { CountDown(); }));
    _connections.push_back(FrameLoop::OnPause().Connect([this](bool) { SaveAtRest(); }));
    _connections.push_back(FrameLoop::OnQuit().Connect([this] { SaveAtRest(); }));
}

FilePreferences::~FilePreferences() {
    SaveAtRest();
}

void FilePreferences::SaveAtRest() {
    // A data folder removed under the game takes the file with it, though nothing has changed since it was written.
    if (!_framesUntilSave && !_values.empty() && !_files.FileExists(_path)) _framesUntilSave = 0;
    Save();
}

// Null for a missing key and for one stored as another type alike, so GetInt on a float gives the
// fallback and converts nothing.
template <class T>
const T* FilePreferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void FilePreferences::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Variants compare by type before value: int 1 over float 1.0 is a change, while repeating int
    // 1 owes no write.
    if (entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    NoteChange();
}

void FilePreferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) NoteChange();
}

void FilePreferences::DeleteAll() {
    _values.clear();
    NoteChange();
}

// A running countdown is not restarted, since changes that kept coming would then put the write
// off without end.
void FilePreferences::NoteChange() {
    // A paused game may be ended without warning, so what its pause handlers store does not wait.
    if (!_framesUntilSave) _framesUntilSave = FrameLoop::IsPaused() ? 1 : SaveDelayFrames;
}

void FilePreferences::CountDown() {
    if (_framesUntilSave && --*_framesUntilSave <= 0) Save();
}

std::string FilePreferences::Content() const {
    Json file = Json::Object();
    for (const std::string_view section : Sections) file[section] = Json::Object();
    // The alternative's index picks the section: 2.5f, at index 1, goes under "floats". Value,
    // Sections and Load must keep the same order.
    for (const auto& [key, value] : _values)
        file[Sections[value.index()]][key] = std::visit([](const auto& held) { return Json(held); }, value);
    return file.Dump(1);
}

std::optional<FileContent> FilePreferences::Unsaved() const {
    if (!_framesUntilSave) return std::nullopt;
    return FileContent{_path, Content()};
}

void FilePreferences::Save() {
    if (!_framesUntilSave) return;
    try {
        _files.Write(_path, Content());
        // Cleared only after Write has returned, so a FileError leaves the change owed and tried
        // again later.
        _framesUntilSave.reset();
    } catch (const FileError&) {
        Log::Exception();
        _framesUntilSave = RetryDelayFrames;
    }
}

void FilePreferences::Load() {
    LoadOrSetAside(_files, _path, FileBytes, [this](const Json& file) {
        // Filled apart and moved in last, so an exception part way leaves _values as it was.
        decltype(_values) values;
        for (const auto& [key, value] : file.At(Sections[0]).Members()) values[key] = value.AsInt();
        for (const auto& [key, value] : file.At(Sections[1]).Members()) values[key] = value.AsFloat();
        for (const auto& [key, value] : file.At(Sections[2]).Members()) values[key] = value.AsString();
        _values = std::move(values);
    });
}

}  // namespace Orvane::Platform
