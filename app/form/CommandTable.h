#pragma once

#include "app/common/CommandTarget.h"

#include <span>

// One row of a stage's command map: the command, what it does, and, for menus and the
// tool bar, whether it is enabled and whether it shows a check mark.
template <class Target> struct SCommandRow {
    int nId;
    void (*run)(Target& target, int id);
    bool (*enabled)(const Target& target) = nullptr; // null: always enabled
    bool (*checked)(const Target& target) = nullptr; // null: no check mark
};

// A stage's commands looked up by number, so that what a command does and how its menu
// item shows sit in one row.
template <class Target> class CCommandTable {
public:
    explicit constexpr CCommandTable(std::span<const SCommandRow<Target>> rows) : m_rows(rows) {}

    // True when the table has the command, after it has run.
    bool Run(Target& target, int id) const {
        const SCommandRow<Target>* pRow = Find(id);
        if (!pRow)
            return false;
        pRow->run(target, id);
        return true;
    }

    // True when the table has the command, with its state filled in.
    bool Update(const Target& target, int id, SCommandState& state) const {
        const SCommandRow<Target>* pRow = Find(id);
        if (!pRow)
            return false;
        if (pRow->enabled)
            state.bEnabled = pRow->enabled(target);
        if (pRow->checked)
            state.checked = pRow->checked(target);
        return true;
    }

private:
    const SCommandRow<Target>* Find(int id) const {
        for (const SCommandRow<Target>& row : m_rows) {
            if (row.nId == id)
                return &row;
        }
        return nullptr;
    }

    std::span<const SCommandRow<Target>> m_rows;
};
