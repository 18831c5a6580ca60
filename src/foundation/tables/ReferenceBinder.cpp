/*
 * Fills the reference fields of loaded rows from the string keys stored beside them. The registry
 * gathers rows by type, under their own type and its abstract bases, with lookups by StringId and
 * by group. A binder works out once per row type which key field feeds which reference field, then
 * applies those pairs to each row. All tables must be registered before the first row is bound, or
 * references to later tables would count as missing. Bad pairs and unknown keys are reported and
 * do not stop the work, while duplicate keys and types that contain themselves throw.
 */
#include "foundation/tables/ReferenceBinder.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "foundation/tables/DiagnasticReporter.h"

namespace Orvane::Brel {
namespace {

template <class Map>
void AddUnique(Map& map, const typename Map::key_type& key, typename Map::mapped_type value, std::string_view keyName,
               const ValueType& rowType) {
    if (!map.emplace(key, std::move(value)).second)
        throw std::invalid_argument(fmt::format("duplicate key in {}. {}:{}", rowType.Name(), keyName, key));
}

bool IsList(const ValueType::Field& field) {
    return field.type().kind == ValueKind::List;
}

// Resizes first, because setReference writes into an element that already exists. The order of
// `rows` becomes the order of the list.
void SetReferences(const ValueType& listType, void* list, const ReferenceRegistry::Rows& rows) {
    listType.resize(list, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) listType.element().setReference(listType.at(list, i), rows[i]);
}

}  // namespace

// Climbs the chain of abstract bases, so a row can be found through any of them. Keys therefore
// have to be unique across all tables that share a base, not just within one table. A duplicate
// under one type throws before its bases are reached.
void ReferenceRegistry::AddRange(const ValueType& rowType, const Rows& rows) {
    Register(rowType, rows);
    if (rowType.abstractBase) AddRange(rowType.abstractBase(), rows);
}

void ReferenceRegistry::Register(const ValueType& rowType, const Rows& rows) {
    // Entries are keyed by the address of the type description, so each row type must be described
    // by one and the same object everywhere.
    Entry& entry = _entries[&rowType];
    // All the rows join the source first, so that a table made of it meets the duplicates that refused them.
    entry.source.insert(entry.source.end(), rows.begin(), rows.end());
    // Groups in the order of their first rows, so that of two groups that another table already has, the first is
    // named.
    std::vector<std::string> groupOrder;
    // Groups are collected apart from the entry, so that a group enters the map only once it is
    // complete.
    std::unordered_map<std::string, Rows> groups;
    for (const ITableData* row : rows) {
        AddUnique(entry.stringMap, row->StringId, row, "StringId", rowType);
        AddUnique(entry.idMap, row->Id, row, "Id", rowType);
        if (!rowType.groupId) continue;
        const std::string& groupId = rowType.groupId(*row);
        Rows& group = groups[groupId];
        // operator[] has just made the group if it is still empty, which marks its first row. Rows
        // in groups b, a, b give the order b, a, with two rows in b.
        if (group.empty()) groupOrder.push_back(groupId);
        group.push_back(row);
    }
    // Adding a group that an earlier table already registered under this type throws, so a group
    // cannot be spread over two tables that share a base.
    for (const std::string& groupId : groupOrder)
        AddUnique(entry.groupMap, groupId, std::move(groups[groupId]), "GroupId", rowType);
}

// Answers the rows as registered, including those of a table whose keys were refused. A type
// without any registered rows gives an empty list.
ReferenceRegistry::Rows ReferenceRegistry::All(const ValueType& rowType) const {
    const auto entry = _entries.find(&rowType);
    return entry == _entries.end() ? Rows() : entry->second.source;
}

// Null means either that no rows of the type were registered or that none has this key; callers
// report both alike.
const ITableData* ReferenceRegistry::Find(const ValueType& rowType, const std::string& stringId) const {
    const auto entry = _entries.find(&rowType);
    if (entry == _entries.end()) return nullptr;
    const auto row = entry->second.stringMap.find(stringId);
    return row == entry->second.stringMap.end() ? nullptr : row->second;
}

const ReferenceRegistry::Rows* ReferenceRegistry::FindGroup(const ValueType& rowType,
                                                            const std::string& groupId) const {
    const auto entry = _entries.find(&rowType);
    if (entry == _entries.end()) return nullptr;
    const auto group = entry->second.groupMap.find(groupId);
    return group == entry->second.groupMap.end() ? nullptr : &group->second;
}

// Inspects only the type, so a faulty pair is reported once per table and not once per row. The
// section closes when the constructor ends, which leaves the reporter free for the sections of the
// rows.
ReferenceBinder::ReferenceBinder(const ValueType& rowType, const ReferenceRegistry& registry,
                                 DiagnasticReporter& reporter)
    : _registry(registry), _reporter(reporter) {
    const auto section = reporter.BeginSection(rowType.Name() + " ReferenceBuild] ");
    Traverse(rowType, {}, {});
}

// `path` lists the fields that lead from the row to the object now inspected. `ancestors` is
// passed by value so that each branch has its own chain: two sibling fields may share a class, but
// a class met again inside itself would recurse without end and throws instead.
void ReferenceBinder::Traverse(const ValueType& type, const Path& path, std::vector<const ValueType*> ancestors) {
    if (std::ranges::count(ancestors, &type) > 0) throw std::invalid_argument(type.Name() + " contains itself");
    ancestors.push_back(&type);
    for (const ValueType::Field& field : type.fields) {
        // Looks through wrappers such as a list, so references in the elements of a list of
        // classes are found too.
        const ValueType& unwrapped = field.type().Unwrapped();
        if (unwrapped.kind == ValueKind::Reference) {
            AddPair(type, path, field);
        } else if (unwrapped.kind == ValueKind::Class) {
            Path deeper = path;
            deeper.push_back(&field);
            Traverse(unwrapped, deeper, ancestors);
        }
    }
}

// The key is looked up in the same class as the target: "ItemRef" takes its key from "Item". One
// key can fill one reference or, as a group name, a list; a list of keys needs a list as target.
// Other combinations are reported and make no pair, so binding never meets them.
void ReferenceBinder::AddPair(const ValueType& holder, const Path& path, const ValueType::Field& target) {
    const std::string keyName = Strings::Replace(target.name, "Ref", "");
    const auto key = std::ranges::find(holder.fields, keyName, &ValueType::Field::name);
    if (key == holder.fields.end()) {
        _reporter.Report(fmt::format("not found reference source!. {}", target.name));
    } else if (key->type().Unwrapped().kind != ValueKind::String) {
        _reporter.Report(fmt::format("unknown source type!. source:{} {}. target:{} {}", key->name, key->type().Name(),
                                     target.name, target.type().Name()));
    } else if (IsList(*key) && !IsList(target)) {
        _reporter.Report(fmt::format("unknown reference pair!. source:{} {}, target:{} {}", key->name,
                                     key->type().Unwrapped().Name(), target.name, target.type().Name()));
    } else {
        _pairs.push_back({path, &*key, &target});
    }
}

void ReferenceBinder::Bind(void* row) const {
    for (const Pair& pair : _pairs) BindAlong(pair, 0, row);
}

// Follows the path one field per step and branches at each list. With a path of a list "Drops" and
// a class field "Reward", every element of Drops is entered, then its Reward, and the pair is
// bound there. An empty list binds nothing, and an empty path binds in the row itself.
void ReferenceBinder::BindAlong(const Pair& pair, std::size_t step, void* holder) const {
    if (step < pair.path.size()) {
        const ValueType::Field& field = *pair.path[step];
        void* value = field.In(holder);
        if (!IsList(field)) return BindAlong(pair, step + 1, value);
        for (std::size_t i = 0; i < field.type().size(value); ++i) BindAlong(pair, step + 1, field.type().at(value, i));
        return;
    }

    const void* key = pair.key->In(holder);
    void* target = pair.target->In(holder);
    // The casts rely on AddPair, which accepts only keys whose unwrapped type is a string. A list
    // as key means one row per key, a list only as target means a group, and neither means a
    // single row.
    if (IsList(*pair.key))
        BindDataArray(*static_cast<const std::vector<std::string>*>(key), pair.target->type(), target);
    else if (IsList(*pair.target))
        BindDataGroup(*static_cast<const std::string*>(key), pair.target->type(), target);
    else
        BindData(*static_cast<const std::string*>(key), pair.target->type(), target);
}

void ReferenceBinder::BindData(const std::string& key, const ValueType& type, void* target) const {
    // An empty key means that there is no reference; the target stays as it is and nothing is
    // reported.
    if (key.empty()) return;
    const ITableData* row = _registry.Find(type.referred(), key);
    if (!row) _reporter.Report(fmt::format("not found {}. id:{}", type.Name(), key));
    // Runs for an unknown key as well and then sets null; the report before it already makes the
    // load fail.
    type.setReference(target, row);
}

void ReferenceBinder::BindDataArray(const std::vector<std::string>& keys, const ValueType& type, void* target) const {
    const ValueType& rowType = type.element().referred();
    ReferenceRegistry::Rows rows;
    for (const std::string& key : keys) {
        // A missing row keeps its place as null, so positions in keys and target agree: "a", an
        // unknown "x" and "b" give three entries with null in the middle. Empty keys are looked up
        // like others here.
        rows.push_back(_registry.Find(rowType, key));
        if (!rows.back()) _reporter.Report(fmt::format("not found {} Array item. id:{}", rowType.Name(), key));
    }
    SetReferences(type, target, rows);
}

void ReferenceBinder::BindDataGroup(const std::string& group, const ValueType& type, void* target) const {
    if (group.empty()) return;
    const ValueType& rowType = type.element().referred();
    // A row type without group ids has no groups registered, so any group name asked of it ends in
    // the report below.
    if (const auto* rows = _registry.FindGroup(rowType, group)) return SetReferences(type, target, *rows);
    _reporter.Report(fmt::format("not found {} group. group:{}", rowType.Name(), group));
    if (rowType.groupId) type.reset(target);
}

}  // namespace Orvane::Brel
