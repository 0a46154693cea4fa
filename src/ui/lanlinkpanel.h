#pragma once

#include <QWidget>

#include <array>

class QLineEdit;

namespace kyv {

class LinkInterpreter;
class RigControl;
class WsjtxLink;
class LocalNode;

// The "LanLink status" boxes: one letter per station program, coloured by its state.
class LanLinkPanel : public QWidget
{
    Q_OBJECT
public:
    // The sixth box "H" shows the connection to Hamlib's rigctld; a "W" box, while the WSJT-X
    // link is on, whether WSJT-X or JTDX is heard.
    // A box with a number, while the local node listens: the clients connected to it.
    LanLinkPanel(const LinkInterpreter &link, const RigControl &rig, const WsjtxLink &wsjtx, const LocalNode &node,
                 QWidget *parent = nullptr);

private:
    void showBox(int box);
    void showRig(bool connected);
    void showWsjtx();
    void showNode();

    const LinkInterpreter &m_link;
    std::array<QLineEdit *, 5> m_boxes{};
    QLineEdit *m_rig = nullptr;
    const WsjtxLink &m_wsjtx;
    QLineEdit *m_wsjtxBox = nullptr;
    const LocalNode &m_node;
    QLineEdit *m_nodeBox = nullptr;
};

} // namespace kyv
