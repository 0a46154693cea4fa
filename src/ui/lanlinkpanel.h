#pragma once

#include <QWidget>

#include <array>

class QLineEdit;

namespace kyv {

class LinkInterpreter;
class RigControl;
class WsjtxLink;

// The "LanLink status" boxes: one letter per station program, coloured by its state.
class LanLinkPanel : public QWidget
{
    Q_OBJECT
public:
    // The sixth box "H" shows the connection to Hamlib's rigctld; a "W" box, while the WSJT-X
    // link is on, whether WSJT-X or JTDX is heard.
    LanLinkPanel(const LinkInterpreter &link, const RigControl &rig, const WsjtxLink &wsjtx, QWidget *parent = nullptr);

private:
    void showBox(int box);
    void showRig(bool connected);
    void showWsjtx();

    const LinkInterpreter &m_link;
    std::array<QLineEdit *, 5> m_boxes{};
    QLineEdit *m_rig = nullptr;
    const WsjtxLink &m_wsjtx;
    QLineEdit *m_wsjtxBox = nullptr;
};

} // namespace kyv
