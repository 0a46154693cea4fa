#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kyv {

struct WindowPlace;

// The about box, which is also the start-up splash: its OK button shows from the second showing on.
class AboutBox : public QDialog
{
    Q_OBJECT
public:

    explicit AboutBox(WindowPlace &place, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    WindowPlace &m_place;
    QLabel *m_version;
    QPushButton *m_ok;
    bool m_firstShowing = true;
};

} // namespace kyv
