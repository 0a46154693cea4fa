#pragma once

#include <QGroupBox>

#include <array>

class QLineEdit;

namespace kyv {

class LinkInterpreter;

// The "LanLink status" boxes: one letter per station program, coloured by its state.
class LanLinkPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit LanLinkPanel(const LinkInterpreter &link, QWidget *parent = nullptr);

private:
    void showBox(int box);

    const LinkInterpreter &m_link;
    std::array<QLineEdit *, 5> m_boxes{};
};

} // namespace kyv
