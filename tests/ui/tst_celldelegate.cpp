/*
 * Compares CellDelegate with Qt's own QStyledItemDelegate by painting the same cell through each
 * and looking at the pixels. A Cell is turned by painted() into a one-cell model and a view
 * option, and rendered; ink() then finds the box around the text. The tests compare ground colours
 * and ink boxes, or whole images. The geometry is shared: the cell starts at (10, 5) and is 20
 * high, and both ink() and the sampled points count on that.
 */
#include "celldelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

using namespace kyv;

namespace {

struct Cell
{
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int width = 120;
    // A default QColor is invalid, which painted() takes as no background at all.
    QColor background;
    bool struck = false;
    bool selected = false;
};

// The cell as the delegate paints it, on a white ground.
QImage painted(const QStyledItemDelegate &delegate, const Cell &cell)
{
    QStandardItemModel model(1, 1);
    QStandardItem *item = new QStandardItem(cell.text);
    item->setData(QVariant::fromValue(cell.alignment), Qt::TextAlignmentRole);
    if (cell.background.isValid())
        item->setBackground(cell.background);
    // Only a struck cell carries a font of its own; the others are drawn in the option's font.
    if (cell.struck) {
        QFont font = QApplication::font();
        font.setStrikeOut(true);
        item->setFont(font);
    }
    // The model owns the item from here on.
    model.setItem(0, 0, item);
    // Ten pixels of margin at each side, five above and below: a 120-wide cell gives a 140x30
    // image, so paint that spills over lands on white where it can be seen.
    QImage image(cell.width + 20, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 5, cell.width, 20);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (cell.selected)
        option.state |= QStyle::State_Selected;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.textElideMode = Qt::ElideRight;
    option.showDecorationSelected = true; // as a table view has it
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

// Where the text's ink lies: pixels unlike the cell's own ground.
QRect ink(const QImage &image)
{
    // Two pixels in from the cell's top left corner, where no glyph is expected to reach.
    const QColor ground = image.pixelColor(12, 7);
    QRect box;
    // Scans the cell and not the margins: in a 140-wide image x runs from 10 to 129. The box grows
    // from a null rectangle, so without ink it stays empty.
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < image.width() - 10; ++x)
            if (image.pixelColor(x, y) != ground)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestCellDelegate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The delegate lays texts out once, yet draws each cell where the style's delegate does:
    // same ground, text in the same place, cut short the same way.
    void paintsAsTheStylesDelegate_data()
    {
        QTest::addColumn<QString>("text");
        // The flags travel as a plain int and become Qt::Alignment again when the cell is built.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("struck");
        QTest::addColumn<bool>("selected");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        QTest::newRow("left") << QStringLiteral("DL1ABC") << left << 120 << QColor() << false << false;
        QTest::newRow("right") << QStringLiteral("14025.0") << int(Qt::AlignRight | Qt::AlignVCenter) << 120 << QColor()
                               << false << false;
        QTest::newRow("centred") << QStringLiteral("1038") << int(Qt::AlignCenter) << 120 << QColor() << false << false;
        // The one narrow row: 60 pixels force the text to be cut, so the place of the cut is
        // compared too.
        QTest::newRow("too long") << QStringLiteral("CW 24 dB 22 WPM NCDXF B beacon") << left << 60 << QColor() << false
                                  << false;
        QTest::newRow("coloured") << QStringLiteral("K1ABC") << left << 120 << QColor(255, 200, 120) << false << false;
        QTest::newRow("struck out") << QStringLiteral("K1ABC") << left << 120 << QColor() << true << false;
        QTest::newRow("selected") << QStringLiteral("K1ABC") << left << 120 << QColor() << false << true;
        QTest::newRow("empty, coloured") << QString() << left << 120 << QColor(0, 128, 0) << false << false;
    }
    // Both delegates paint under the same font, palette and style, so these cancel out and no
    // colour or position has to be written down per machine.
    void paintsAsTheStylesDelegate()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, width);
        QFETCH(QColor, background);
        QFETCH(bool, struck);
        QFETCH(bool, selected);
        Cell cell;
        cell.text = text;
        cell.alignment = Qt::Alignment(alignment);
        cell.width = width;
        cell.background = background;
        cell.struck = struck;
        cell.selected = selected;
        CellDelegate ours;
        QStyledItemDelegate styles;
        const QImage mine = painted(ours, cell);
        const QImage reference = painted(styles, cell);
        QCOMPARE(mine.pixelColor(12, 7), reference.pixelColor(12, 7));
        QCOMPARE(mine.pixelColor(5, 2), QColor(Qt::white)); // nothing outside the cell
        // At a width of 120 this is x = 135, inside the right margin, which starts at 130.
        QCOMPARE(mine.pixelColor(cell.width + 15, 15), QColor(Qt::white));
        const QRect a = ink(mine);
        const QRect b = ink(reference);
        QCOMPARE(a.isEmpty(), b.isEmpty());
        // An empty text leaves no edges to compare; the ground was checked above.
        if (b.isEmpty())
            return;
        // Each edge may be off by two pixels: a left edge at 13 against 11 passes, at 14 it fails.
        QVERIFY2(qAbs(a.left() - b.left()) <= 2 && qAbs(a.right() - b.right()) <= 2 && qAbs(a.top() - b.top()) <= 2
                     && qAbs(a.bottom() - b.bottom()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                                .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    }

    // The same text painted twice looks the same: the second comes from what was laid out.
    void repeatedTextPaintsAlike()
    {
        // painted() builds a new model each time, so the delegate is the only thing that can carry
        // a layout from the first painting to the second.
        CellDelegate delegate;
        Cell cell;
        cell.text = QStringLiteral("RW1M");
        QCOMPARE(painted(delegate, cell), painted(delegate, cell));
    }
};

QTEST_MAIN(TestCellDelegate)
#include "tst_celldelegate.moc"
