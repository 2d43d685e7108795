#pragma once

#include <vector>

#include "services/sync/qz_sync_object.h"

// Lists inside sync trees: a child tree with element i under the text of i, and no count.
namespace QzSyncUtils {

template <class T>
QzSyncObject SerializeList(const std::vector<T>& list) {
    QzSyncObject tree;
    for (const T& element : list) {
        tree.SetValue(tree.Count(), element);
    }
    return tree;
}

template <class T>
QzSyncObject SerializeArray(const std::vector<T>& array) {
    return SerializeList(array);
}

template <class RecordPointer>
QzSyncObject SerializeSyncObjectList(const std::vector<RecordPointer>& records) {
    QzSyncObject tree;
    for (const RecordPointer& record : records) {
        tree.SetValue(tree.Count(), record->Export());
    }
    return tree;
}

// As many elements as the child under `key` has entries; a missing index gives T's default.
template <class T>
std::vector<T> TryDeserializeList(const QzSyncObject& syncData, const SyncKey& key) {
    const QzSyncObject& child = syncData.Child(key);
    std::vector<T> list;
    for (int i = 0; i < child.Count(); ++i) {
        list.push_back(child.GetValue<T>(i));
    }
    return list;
}

template <class T>
std::vector<T> TryDeserializeArray(const QzSyncObject& syncData, const SyncKey& key) {
    return TryDeserializeList<T>(syncData, key);
}

template <class Tree = QzSyncObject>
std::vector<Tree> TryDeserializeSyncObjectList(const QzSyncObject& syncData, const SyncKey& key) {
    const QzSyncObject& child = syncData.Child(key);
    std::vector<Tree> list;
    for (int i = 0; i < child.Count(); ++i) {
        list.push_back(child.GetSyncObject<Tree>(i));
    }
    return list;
}

} // namespace QzSyncUtils
