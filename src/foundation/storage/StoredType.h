#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/JsonMapping.h"

namespace Orvane::Brel {

/// The base of every record that the game stores. A record has ORVANE_DESCRIBE and a StoredTypeName (JsonMapping.h).
class IDataSource {
public:
    virtual ~IDataSource() = default;

protected:
    IDataSource() = default;
    IDataSource(const IDataSource&) = default;
    IDataSource& operator=(const IDataSource&) = default;
};

/// A record that states which values no play can give has `void Check() const`, which throws ImplausibleValue for
/// one. A file or cloud copy that holds such a value is damaged: it loads like one that does not parse.
template <class T>
concept Checked = requires(const T& value) { value.Check(); };

/// A well-formed record with a value that no play can give.
class ImplausibleValue : public JsonError {
public:
    using JsonError::JsonError;
};

/// Throws ImplausibleValue, naming `member`, unless `min <= value <= max`.
void RequireWithin(std::string_view member, std::int64_t value, std::int64_t min, std::int64_t max);
/// As above; NaN is never within.
void RequireReal(std::string_view member, double value, double min, double max);

/// The type of a storage's value, as a value: it names that type in a save file, writes it and reads it back.
class StoredType {
public:
    template <class T>
    static StoredType Of() {
        static_cast<void>(IsRegistered<T>);
        StoredType type(typeid(T), StoredTypeNameOf<T>());
        type._write = [](const void* value) { return ToJson(*static_cast<const T*>(value), JsonForm::Typed); };
        type._read = [](const Json& json) -> std::shared_ptr<void> {
            auto value = FromJson<std::shared_ptr<T>>(json);
            if constexpr (Checked<T>)
                if (value) value->Check();
            return value;
        };
        if constexpr (std::derived_from<T, IDataSource>)
            type._asSource = [](void* value) -> IDataSource* { return static_cast<T*>(value); };
        return type;
    }

    template <class T>
    bool Is() const {
        return _type == typeid(T);
    }
    bool operator==(const StoredType& other) const { return _type == other._type; }
    /// "Namespace.Type, Module".
    const std::string& Name() const { return _name; }

    /// The plain text of a save file that holds `value`, which is null or of this type.
    std::string Serialize(const void* value) const;
    /// Null for a file that holds no value. Throws JsonError.
    std::shared_ptr<void> Deserialize(std::string_view text) const;

    /// Between a pointer to a value of this type and a pointer to its `T`. Both throw std::bad_cast.
    template <class T>
    std::shared_ptr<T> Restore(const std::shared_ptr<void>& value) const {
        if (!value || Is<T>()) return std::static_pointer_cast<T>(value);
        T* base = _asSource ? dynamic_cast<T*>(_asSource(value.get())) : nullptr;
        return base ? std::shared_ptr<T>(value, base) : throw std::bad_cast();
    }
    template <class T>
    std::shared_ptr<void> Erase(const std::shared_ptr<T>& value) const {
        T* object = value.get();
        if (object && _type != typeid(*object)) throw std::bad_cast();
        if constexpr (std::is_polymorphic_v<T>) return std::dynamic_pointer_cast<void>(value);
        return value;
    }

private:
    StoredType(std::type_index type, std::string name) : _type(type), _name(std::move(name)) {}

    /// Before main, notes each type that the program can store, so that a file of any other is recognised as foreign.
    static bool Register(std::string name);
    template <class T>
    static inline const bool IsRegistered = Register(StoredTypeNameOf<T>());

    std::type_index _type;
    std::string _name;
    Json (*_write)(const void*) = nullptr;
    std::shared_ptr<void> (*_read)(const Json&) = nullptr;
    IDataSource* (*_asSource)(void*) = nullptr;
};

}  // namespace Orvane::Brel
