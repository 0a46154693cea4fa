#pragma once

#include "criteria/criteria.h"

#include <QWidget>

#include <array>

class QCheckBox;

namespace kyv {

class CriteriaEditor;
struct Criteria;

// Beside the combination page's grid: the criteria that take part in the combination search,
// captioned with the criteria's texts, and "Rescan".
class CombinationPanel : public QWidget
{
    Q_OBJECT
public:
    CombinationPanel(CriteriaEditor &editor, const Criteria &criteria, QWidget *parent = nullptr);

    // Shows the ticks and captions the core holds.
    void refresh();

private:
    CriteriaEditor &m_editor;
    const Criteria &m_criteria;
    std::array<QCheckBox *, comboTickCount> m_boxes{}; // by ComboTick
    QCheckBox *m_needed = nullptr;
};

} // namespace kyv
