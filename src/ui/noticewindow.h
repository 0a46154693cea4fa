#pragma once

#include "base/colour.h"

#include <QDialog>

class QLabel;

namespace kyv {

// Errors raised by received text or datagrams: shown without stopping anything. One window; the
// same error again while it is open is counted rather than shown twice.
class NoticeWindow : public QDialog
{
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget *parent = nullptr);

    void showNotice(const QString &caption, const QString &text, Colour colour);
    int repeats() const { return m_count; }
    QString text() const;

private:
    QLabel *m_text;
    QString m_caption;
    QString m_shownText;
    int m_count = 0;
};

} // namespace kyv
