/*
 * Converts vectors and dates to and from their sync-tree form, and routes exported entries. Each
 * Add branches on IsImporting(): reading fills the caller's value, while writing ends in Put,
 * which prefers the text writer and otherwise fills the target tree.
 */
#include "services/sync/tree_fields.h"

SyncData_Vector3 SyncData_Vector3::Migrate(const Vector3& pos) {
    SyncData_Vector3 tree;
    tree.SetValue("x", pos.x);
    tree.SetValue("y", pos.y);
    tree.SetValue("z", pos.z);
    return tree;
}

Vector3 SyncData_Vector3::ToVector3() const {
    return {GetFloat("x"), GetFloat("y"), GetFloat("z")};
}

TreeFields TreeFields::Writing(TreeTextWriter& text) {
    // TreeFields keeps its tree by reference, so this empty one is static to outlive the returned
    // object; a plain local would leave it dangling.
    static const QzSyncObject none;
    return {none, nullptr, &text};
}

void TreeFields::Put(SyncKey key, SyncValue value) {
    if (m_text) {
        m_text->Key(key.text);
        m_text->Value(value);
    } else if (m_target) {
        m_target->SetValue(std::move(key), std::move(value));
    }
}

void TreeFields::Add(const SyncKey& key, Vector3& position) {
    if (IsImporting()) {
        position = m_tree.GetSyncObject<SyncData_Vector3>(key).ToVector3();
    } else {
        Put(key, QzSyncObject(SyncData_Vector3::Migrate(position)));
    }
}

void TreeFields::Add(const SyncKey& key, engine::DateTime& date) {
    if (IsImporting()) {
        date = engine::DateTime(m_tree.GetLong(key));
    } else {
        Put(key, date.Ticks());
    }
}

void TreeFields::AddRequired(const SyncKey& key, engine::DateTime& date) {
    if (IsImporting()) {
        date = engine::DateTime(engine::ParseLong(m_tree.GetString(key)));
    } else {
        Add(key, date);
    }
}
