/*
 * Paints plain text cells from a cache of laid-out texts and hands other cells to
 * QStyledItemDelegate. For a plain cell, paint fills the background, gets the text from laidOut,
 * shortens it if it is too wide and draws it clipped to the cell. laidOut keeps one table of texts
 * for each font and lays a text out when it is not there yet. The cache is mutable because
 * painting is const, and its size is held down by emptying it at fixed limits.
 */
#include "celldelegate.h"

#include <QApplication>
#include <QPainter>

namespace kyv {

namespace {
// Enough for every distinct text of a day's feed in sight; past it the cache starts again.
constexpr qsizetype maxTexts = 20000;
constexpr size_t maxFonts = 4;
}

// The reference holds until the next call, which may clear or grow the cache, so a caller must not
// keep two results at once.
const QStaticText &CellDelegate::laidOut(const QString &text, const QFont &font) const
{
    auto fontTexts = std::find_if(m_fonts.begin(), m_fonts.end(), [&font](const FontTexts &f) { return f.font == font; });
    if (fontTexts == m_fonts.end()) {
        // A fifth font drops the texts of all four before it.
        if (m_fonts.size() >= maxFonts)
            m_fonts.clear();
        m_fonts.push_back({.font = font, .texts = {}});
        fontTexts = m_fonts.end() - 1;
    }
    auto &texts = fontTexts->texts;
    if (const auto found = texts.constFind(text); found != texts.cend())
        return *found;
    if (texts.size() >= maxTexts)
        texts.clear();
    QStaticText laid(text);
    // Without this, text that looks like markup would be laid out as rich text.
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    return *texts.insert(text, laid);
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const bool plain = !(opt.state & QStyle::State_HasFocus) && opt.icon.isNull()
                       && !(opt.features & QStyleOptionViewItem::HasCheckIndicator) && opt.showDecorationSelected;
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // A disabled cell uses the disabled colours, and an enabled one in a window that is not active
    // the inactive ones.
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = opt.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(opt.rect, opt.palette.brush(group, QPalette::Highlight));
    else if (opt.backgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(opt.rect, opt.backgroundBrush);
    if (opt.text.isEmpty())
        return;

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText *text = &laidOut(opt.text, opt.font);
    if (text->size().width() > textRect.width()) {
        const QString elided = QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, textRect.width());
        // The shortened text is cached as an entry of its own. The pointer is replaced here, as
        // this second call may have discarded the first result.
        text = &laidOut(elided, opt.font);
    }
    const QPoint at = QStyle::alignedRect(opt.direction, opt.displayAlignment, text->size().toSize(), textRect).topLeft();
    painter->save();
    // Intersecting keeps the clip the view has already set, and restore brings it back for the
    // next cell.
    painter->setClipRect(textRect, Qt::IntersectClip);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(at, *text);
    painter->restore();
}

} // namespace kyv
