/*
 * Shows a manual in a text browser beside a list of its headings, with a search field above.
 * Loading a manual fills the list, each entry of which remembers the number of its text block;
 * selecting one jumps to that block. The search starts from the text cursor, so jumps and searches
 * share one position.
 */
#include "helpwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kyv {

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("KYV Cluster Help"));
    m_contents = new QListWidget;
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setToolTip(QStringLiteral("Click a heading to go there"));
    m_text = new QTextBrowser;
    m_text->setObjectName(QStringLiteral("HelpText"));
    m_text->setOpenExternalLinks(true);
    m_find = new QLineEdit;
    m_find->setObjectName(QStringLiteral("HelpFind"));
    m_find->setPlaceholderText(QStringLiteral("Find in the manual (Enter: next)"));
    m_find->setClearButtonEnabled(true);
    m_find->setToolTip(QStringLiteral("Type a word and press Enter; Enter again finds the next place"));
    m_found = new QLabel;
    m_found->setObjectName(QStringLiteral("HelpFound"));

    connect(m_contents, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list in buildContents() reports row -1, for which there is no item.
        if (row < 0)
            return;
        const QTextBlock block = m_text->document()->findBlockByNumber(m_contents->item(row)->data(Qt::UserRole).toInt());
        QTextCursor cursor(block);
        // The heading at the top of the view, not merely somewhere in it.
        m_text->moveCursor(QTextCursor::End);
        // Coming from the end of the text, the view scrolls up only until the heading appears,
        // which leaves it at the top edge. Coming from above, it would stop at the bottom.
        m_text->setTextCursor(cursor);
        m_text->ensureCursorVisible();
    });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { find(m_find->text()); });
    // textEdited comes from typing only, and removes a "not found" that belonged to the previous
    // word.
    connect(m_find, &QLineEdit::textEdited, m_found, &QLabel::clear);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_found);
    auto *splitter = new QSplitter;
    splitter->addWidget(m_contents);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 560});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(splitter, 1);
    resize(800, 560);
}

void HelpWindow::showManual(const QString &path)
{
    // Opening the same manual again keeps the reading position and only brings the window forward.
    if (path != m_path) {
        m_path = path;
        m_text->setSource(QUrl::fromLocalFile(path));
        // Must follow setSource(), because it reads the headings from the loaded document.
        buildContents();
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::buildContents()
{
    m_contents->clear();
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Plain paragraphs have level 0 and are skipped along with level 1; level 3 is indented by
        // four spaces under level 2.
        if (level < 2 || level > 3)
            continue;
        auto *item = new QListWidgetItem(QString(level == 3 ? 4 : 0, u' ') + block.text().trimmed());
        item->setData(Qt::UserRole, block.blockNumber());
        m_contents->addItem(item);
    }
}

// Selects the next match and returns whether there was one. A blank text only clears the message,
// and a failed search leaves the cursor in place.
bool HelpWindow::find(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        m_found->clear();
        return false;
    }
    // The search begins after the current selection, which is the previous match, so repeated
    // Enter moves forward.
    QTextCursor at = m_text->document()->find(text, m_text->textCursor());
    // Past the last match it starts once more from the top of the document.
    if (at.isNull())
        at = m_text->document()->find(text, 0);
    if (at.isNull()) {
        m_found->setText(QStringLiteral("not found"));
        return false;
    }
    m_found->clear();
    m_text->setTextCursor(at);
    m_text->ensureCursorVisible();
    return true;
}

} // namespace kyv
