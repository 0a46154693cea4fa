#include "flowlayout.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace kyv;

namespace {
// A control of a fixed preferred size, as a button is.
class Block : public QWidget
{
public:
    explicit Block(QSize size)
        : m_size(size)
    {
    }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

private:
    QSize m_size;
};
} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Items keep their own width and wrap to the next line where they no longer fit; an item
    // wider than the line is given the line's width.
    void wrapsInsteadOfSqueezing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRect>>("places");
        QTest::addColumn<int>("height");
        const QRect a(0, 0, 100, 20), b(106, 0, 100, 20), c(212, 0, 60, 30);
        QTest::newRow("one line") << 400 << QList<QRect>{a.translated(0, 5), b.translated(0, 5), c} << 30;
        QTest::newRow("exactly fits") << 272 << QList<QRect>{a.translated(0, 5), b.translated(0, 5), c} << 30;
        QTest::newRow("last wraps") << 271 << QList<QRect>{a, b, QRect(0, 26, 60, 30)} << 56;
        QTest::newRow("one a line") << 150 << QList<QRect>{a, QRect(0, 26, 100, 20), QRect(0, 52, 60, 30)} << 82;
        QTest::newRow("narrower than an item")
            << 80 << QList<QRect>{QRect(0, 0, 80, 20), QRect(0, 26, 80, 20), QRect(0, 52, 60, 30)} << 82;
    }

    void wrapsInsteadOfSqueezing()
    {
        QFETCH(int, width);
        QFETCH(QList<QRect>, places);
        QFETCH(int, height);
        QWidget host;
        auto *layout = new FlowLayout(&host, 6);
        QList<Block *> blocks{new Block({100, 20}), new Block({100, 20}), new Block({60, 30})};
        for (Block *block : blocks)
            layout->addWidget(block);
        QCOMPARE(layout->heightForWidth(width), height);
        layout->setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < blocks.size(); ++i)
            QCOMPARE(blocks[i]->geometry(), places[i]);
    }

    // A hidden item takes no room, and a window as narrow as the widest item still shows all.
    void hiddenItemsAndMinimum()
    {
        QWidget host;
        auto *layout = new FlowLayout(&host, 6);
        auto *wide = new Block({150, 20});
        auto *hidden = new Block({100, 20});
        layout->addWidget(new Block({100, 20}));
        layout->addWidget(hidden);
        layout->addWidget(wide);
        hidden->hide();
        QCOMPARE(layout->minimumSize(), QSize(150, 20));
        QCOMPARE(layout->sizeHint(), QSize(256, 20));
        QCOMPARE(layout->heightForWidth(256), 20);
        QCOMPARE(layout->heightForWidth(255), 46);
    }
};

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
