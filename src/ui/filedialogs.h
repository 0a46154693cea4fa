#pragma once

#include <QObject>

class QFileDialog;
class QWidget;

namespace kyv {

class Attention;
struct Ask;

// The desktop's file dialogs for the files the core asks for; the choice goes back when the
// dialog closes.
class FileDialogs : public QObject
{
    Q_OBJECT
public:
    FileDialogs(Attention &attention, QWidget *parent);

private:
    void ask(const Ask &ask);

    Attention &m_attention;
    QWidget *m_parent;
    QFileDialog *m_open = nullptr;
};

} // namespace kyv
