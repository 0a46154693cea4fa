/*
 * Keeps row ids in display order in a treap laid out in parallel arrays that the id itself
 * indexes. A row's place is not stored but counted from subtree sizes. insert and remove cut the
 * tree with split and join it with merge; pull mends sizes and parent links on the way, and the
 * caller then clears the new root's parent, where indexOf's climb ends.
 */
#include "sortedrows.h"

namespace kyv {

namespace {
constexpr SortedRows::Id none = RowStore::noId;
}

// Going right skips the left subtree and the node: with 3 rows on the left, index 5 becomes 1. An
// index out of range, negative too, runs off the tree and gives none.
SortedRows::Id SortedRows::idAt(int index) const
{
    Id node = m_root;
    while (node != none) {
        const int left = sizeOf(m_left[node]);
        if (index == left)
            return node;
        if (index < left) {
            node = m_left[node];
        } else {
            index -= left + 1;
            node = m_right[node];
        }
    }
    return none;
}

int SortedRows::indexOf(Id id) const
{
    if (!holds(id))
        return -1;
    int index = sizeOf(m_left[id]);
    // Only a step up from a right child adds rows, since the parent and its left subtree then come
    // before.
    for (Id node = id; m_parent[node] != none; node = m_parent[node]) {
        const Id parent = m_parent[node];
        if (m_right[parent] == node)
            index += sizeOf(m_left[parent]) + 1;
    }
    return index;
}

// The arrays grow together, so m_in's size speaks for all. insert calls this before split, whose
// references into m_left and m_right a resize would leave dangling.
void SortedRows::grow(Id id)
{
    if (id < m_in.size())
        return;
    const size_t size = size_t(id) + 1;
    m_left.resize(size, none);
    m_right.resize(size, none);
    m_parent.resize(size, none);
    m_size.resize(size, 0);
    m_priority.resize(size, 0);
    m_in.resize(size, false);
}

void SortedRows::pull(Id node)
{
    m_size[node] = 1 + sizeOf(m_left[node]) + sizeOf(m_right[node]);
    if (m_left[node] != none)
        m_parent[m_left[node]] = node;
    if (m_right[node] != none)
        m_parent[m_right[node]] = node;
}

// Rows of a come before rows of b. The root returned may still carry an old parent link.
SortedRows::Id SortedRows::merge(Id a, Id b)
{
    if (a == none)
        return b;
    if (b == none)
        return a;
    if (m_priority[a] > m_priority[b]) {
        m_right[a] = merge(m_right[a], b);
        pull(a);
        return a;
    }
    m_left[b] = merge(a, m_left[b]);
    pull(b);
    return b;
}

void SortedRows::split(Id node, int count, Id &left, Id &right)
{
    if (node == none) {
        left = right = none;
        return;
    }
    if (sizeOf(m_left[node]) < count) {
        // The recursion writes through a reference into this node's own child link. With count 5
        // and 2 rows on the left, 2 more are wanted from the right.
        split(m_right[node], count - sizeOf(m_left[node]) - 1, m_right[node], right);
        left = node;
    } else {
        split(m_left[node], count, left, m_left[node]);
        right = node;
    }
    pull(node);
}

void SortedRows::insert(int index, Id id)
{
    if (holds(id))
        return;
    grow(id);
    // xorshift: priorities only need to look random to keep the tree shallow.
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    // remove leaves an id's old links in the arrays, so they are reset here.
    m_left[id] = m_right[id] = m_parent[id] = none;
    m_size[id] = 1;
    m_priority[id] = m_seed;
    m_in[id] = true;
    Id left = none;
    Id right = none;
    split(m_root, index, left, right);
    m_root = merge(merge(left, id), right);
    m_parent[m_root] = none;
}

void SortedRows::remove(Id id)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    Id left = none;
    Id rest = none;
    Id one = none;
    Id right = none;
    split(m_root, index, left, rest);
    split(rest, 1, one, right);
    m_in[id] = false;
    m_root = merge(left, right);
    if (m_root != none)
        m_parent[m_root] = none;
}

// Takes over the node's links, size and priority, so the tree keeps its shape.
void SortedRows::rename(Id from, Id to)
{
    if (!holds(from) || holds(to) || from == to)
        return;
    grow(to);
    m_left[to] = m_left[from];
    m_right[to] = m_right[from];
    m_parent[to] = m_parent[from];
    m_size[to] = m_size[from];
    m_priority[to] = m_priority[from];
    m_in[to] = true;
    m_in[from] = false;
    if (m_left[to] != none)
        m_parent[m_left[to]] = to;
    if (m_right[to] != none)
        m_parent[m_right[to]] = to;
    const Id parent = m_parent[to];
    if (parent == none)
        m_root = to;
    else if (m_left[parent] == from)
        m_left[parent] = to;
    else
        m_right[parent] = to;
}

std::vector<SortedRows::Id> SortedRows::ids() const
{
    std::vector<Id> out;
    out.reserve(size_t(size()));
    std::vector<Id> path;
    // In-order walk; path holds the nodes whose left subtree is still being read.
    for (Id node = m_root; node != none || !path.empty();) {
        if (node != none) {
            path.push_back(node);
            node = m_left[node];
            continue;
        }
        node = path.back();
        path.pop_back();
        out.push_back(node);
        node = m_right[node];
    }
    return out;
}

void SortedRows::remap(const std::vector<Id> &moved)
{
    std::vector<Id> ordered;
    // ids() is a copy, so assign may clear the tree. Ids without a new one drop out.
    for (Id id : ids()) {
        if (id < moved.size() && moved[id] != none)
            ordered.push_back(moved[id]);
    }
    assign(ordered);
}

void SortedRows::assign(const std::vector<Id> &ordered)
{
    clear();
    for (Id id : ordered)
        insert(size(), id);
}

void SortedRows::clear()
{
    m_left.clear();
    m_right.clear();
    m_parent.clear();
    m_size.clear();
    m_priority.clear();
    m_in.clear();
    m_root = none;
}

} // namespace kyv
