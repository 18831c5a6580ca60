#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/csv/ValueType.h"

namespace Orvane::Brel {

class DiagnasticReporter;

/// The rows of one load by type, for references to look up and abstract tables to be made of.
class ReferenceRegistry {
public:
    using Rows = std::vector<const ITableData*>;

    /// Registers a table under its row type and each abstract base of it. Throws std::invalid_argument for a key or a
    /// group that one of these types already has.
    void AddRange(const ValueType& rowType, const Rows& rows);

    /// Every row registered under `rowType`, in order.
    Rows All(const ValueType& rowType) const;
    /// Null when there is no such row or group.
    const ITableData* Find(const ValueType& rowType, const std::string& stringId) const;
    const Rows* FindGroup(const ValueType& rowType, const std::string& groupId) const;

private:
    struct Entry {
        Rows source;
        std::unordered_map<int, const ITableData*> idMap;
        std::unordered_map<std::string, const ITableData*> stringMap;
        std::unordered_map<std::string, Rows> groupMap;
    };

    void Register(const ValueType& rowType, const Rows& rows);

    std::map<const ValueType*, Entry> _entries;
};

/// Fills the references of one row type. A reference is a member `XRef` that points to rows, beside a key member `X`:
///
///     std::string Item;                const ItemData* ItemRef;                 // the row with that StringId
///     std::vector<std::string> Items;  std::vector<const ItemData*> ItemsRef;   // one row for each key
///     std::string Set;                 std::vector<const ItemData*> SetRef;     // all rows with that GroupId
///
/// Pairs are also found in nested records and in lists of them.
class ReferenceBinder {
public:
    /// Finds the pairs and reports those that are malformed. Throws for nested types that lead back to themselves.
    ReferenceBinder(const ValueType& rowType, const ReferenceRegistry& registry, DiagnasticReporter& reporter);

    bool HasPairs() const { return !_pairs.empty(); }
    /// Reports every key that names no row.
    void Bind(void* row) const;

private:
    using Path = std::vector<const ValueType::Field*>;

    struct Pair {
        Path path;  ///< From the row to the records that hold the pair.
        const ValueType::Field* key;
        const ValueType::Field* target;
    };

    void Traverse(const ValueType& type, const Path& path, std::vector<const ValueType*> ancestors);
    void AddPair(const ValueType& holder, const Path& path, const ValueType::Field& target);
    void BindAlong(const Pair& pair, std::size_t step, void* holder) const;
    void BindData(const std::string& key, const ValueType& type, void* target) const;
    void BindDataArray(const std::vector<std::string>& keys, const ValueType& type, void* target) const;
    void BindDataGroup(const std::string& group, const ValueType& type, void* target) const;

    const ReferenceRegistry& _registry;
    DiagnasticReporter& _reporter;
    std::vector<Pair> _pairs;
};

}  // namespace Orvane::Brel
