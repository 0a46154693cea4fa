#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace kyv {

// The manual: its contents beside the text, and a find box.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Loads the manual (once per file) and brings the window up.
    void showManual(const QString &path);
    // Finds the next place of text, from the top again after the last; says "not found".
    bool find(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildContents();

    QListWidget *m_contents;
    QTextBrowser *m_text;
    QLineEdit *m_find;
    QLabel *m_found;
    QString m_path;
};

} // namespace kyv
