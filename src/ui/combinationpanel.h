#pragma once

#include <QWidget>

#include <array>

class QCheckBox;

namespace kyv {

class ClusterCore;

// Beside the combination page's grid: the criteria that take part in the combination search,
// captioned with the criteria's texts, and "Rescan".
class CombinationPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CombinationPanel(ClusterCore &core, QWidget *parent = nullptr);

    // Shows the ticks and captions the core holds.
    void refresh();

private:
    ClusterCore &m_core;
    std::array<QCheckBox *, 8> m_boxes{}; // CheckBox8 .. CheckBox15
};

} // namespace kyv
