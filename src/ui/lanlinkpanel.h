#pragma once

#include <QWidget>

#include <array>

class QLineEdit;

namespace kyv {

class LinkInterpreter;
class RigControl;

// The "LanLink status" boxes: one letter per station program, coloured by its state.
class LanLinkPanel : public QWidget
{
    Q_OBJECT
public:
    // The sixth box "H" shows the connection to Hamlib's rigctld.
    LanLinkPanel(const LinkInterpreter &link, const RigControl &rig, QWidget *parent = nullptr);

private:
    void showBox(int box);
    void showRig(bool connected);

    const LinkInterpreter &m_link;
    std::array<QLineEdit *, 5> m_boxes{};
    QLineEdit *m_rig = nullptr;
};

} // namespace kyv
