#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace kyv {

// Paints a text cell as the style's item delegate does, but lays each text out once: a busy feed
// paints the same calls, bands and spotters again and again, and laying out text was most of
// what a new row cost. The cell that has the focus, and any but a plain text cell of a table,
// is left to the style.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const QStaticText &laidOut(const QString &text, const QFont &font) const;

    // Texts laid out, by font: a grid uses one or two fonts (its own and the struck-out one).
    struct FontTexts
    {
        QFont font;
        QHash<QString, QStaticText> texts;
    };
    mutable std::vector<FontTexts> m_fonts;
};

} // namespace kyv
