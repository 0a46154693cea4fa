#include "../core/lines/corefixture.h"

#include "bandpagepanel.h"
#include "combinationpanel.h"
#include "criteriabar.h"
#include "refreshticker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>

using namespace kyv;
using test::spotLine;

namespace {
struct Fixture : test::CoreFixture
{
    RefreshTicker ticker;
    CriteriaBar bar{core, ticker};

    Fixture()
    {
        core.criteria.autotuneoption = -1;
        feed(spotLine("G0TST", "14025.0", "K1ABC", "CQ") + spotLine("DL0TST", "7025.0", "JA1XYZ", "tnx"));
        bar.refresh();
        bar.show();
    }
    template<typename T>
    T *box(const char *name) const
    {
        return bar.findChild<T *>(QString::fromLatin1(name));
    }
    QColor base(QWidget *w) const { return w->palette().color(QPalette::Base); }
};
} // namespace

class TestCriteriaBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boxesShowTheCriteria()
    {
        Fixture f;
        auto *alerts = f.box<QComboBox>("ComboBoxalertcall");
        auto *lookFor = f.box<QComboBox>("ComboBox1");
        QVERIFY(alerts && lookFor && f.box<QLineEdit>("Edit3") && f.box<QLineEdit>("Edit1")
                && f.box<QLineEdit>("Editspotter_call") && f.box<QComboBox>("ComboBoxignoreDXspotter")
                && f.box<QComboBox>("comboboxfrequency"));
        QCOMPARE(alerts->currentText(), QStringLiteral("N0CALL"));
        QCOMPARE(lookFor->currentText(), QStringLiteral("CQ"));
    }

    // Typing is in capitals and sets the criterion; Enter applies it and rebuilds the page.
    void typedPrefixAppliedByEnter()
    {
        Fixture f;
        auto *px = f.box<QLineEdit>("Edit3");
        px->setFocus();
        QTest::keyClicks(px, QStringLiteral("k1"));
        QCOMPARE(px->text(), QStringLiteral("K1"));
        QCOMPARE(f.core.criteria.DXpx, QStringLiteral("K1"));
        QCOMPARE(f.core.grids.StringGriddxpx.rowCount(), 2); // nothing yet: only new spots
        QTest::keyClick(px, Qt::Key_Return);
        QCOMPARE(f.core.grids.StringGriddxpx.rowCount(), 3);
        QCOMPARE(f.core.tabs.tabbednotebooktabstrings[size_t(Page::DXpx)], QStringLiteral("K1"));
    }

    // A hit's alert call shows at the refresh tick; text the operator's command puts in the box
    // meanwhile is not overwritten by it.
    void hitAlertCallShownAtTheTick()
    {
        Fixture f;
        f.core.criteria.alertCalls.setItems({QStringLiteral("K1ABC"), QStringLiteral("W1AW")});
        f.bar.refresh();
        auto *alerts = f.box<QComboBox>("ComboBoxalertcall");
        const QString before = alerts->currentText();
        f.feed(spotLine("G0TST", "14025.0", "K1ABC", "") + spotLine("G0TST", "14026.0", "W1AW", ""));
        QCOMPARE(alerts->currentText(), before);
        QTRY_COMPARE(alerts->currentText(), QStringLiteral("W1AW"));
        f.feed(spotLine("G0TST", "14027.0", "K1ABC", ""));
        f.core.criteriaEditor.deleteCall(-1);
        QTest::qWait(3 * RefreshTicker::intervalMs);
        QCOMPARE(alerts->currentText(), QString());
    }

    // A choice from the alert-call list is typed text applied at once.
    void listChoiceApplies()
    {
        Fixture f;
        f.core.criteria.alertCalls.setItems({QStringLiteral("JA1XYZ"), QStringLiteral("K1ABC")});
        f.bar.refresh();
        auto *alerts = f.box<QComboBox>("ComboBoxalertcall");
        QCOMPARE(alerts->count(), 2);
        alerts->setFocus();
        QTest::keyClick(alerts, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(alerts->view()->isVisible());
        QTest::keyClick(alerts->view(), Qt::Key_Down);
        QTest::keyClick(alerts->view(), Qt::Key_Return);
        QTRY_COMPARE(f.core.criteria.DXAlertcall, alerts->currentText());
        QCOMPARE(f.core.grids.StringGridalertcall.rowCount(), 3);
    }

    // A hit colours the box; pointing at it sets it back. A frequency that is no number shows
    // the error colour for as long as the box holds it.
    void colours()
    {
        Fixture f;
        f.core.settings.cllookfortext = clLime;
        f.core.settings.clError = clRed;
        auto *lookFor = f.box<QComboBox>("ComboBox1");
        const QColor window = f.base(lookFor->lineEdit());
        f.feed(spotLine("G0TST", "21025.0", "W1AW", "CQ"));
        QCOMPARE(f.base(lookFor->lineEdit()), QColor(Qt::green));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(lookFor, &enter);
        QCOMPARE(f.base(lookFor->lineEdit()), window);

        auto *freq = f.box<QComboBox>("comboboxfrequency");
        freq->setFocus();
        QTest::keyClicks(freq, QStringLiteral("14o74"));
        QCOMPARE(f.base(freq->lineEdit()), QColor(Qt::red));
        QTest::keyClick(freq, Qt::Key_Backspace);
        QTest::keyClick(freq, Qt::Key_Backspace);
        QTest::keyClick(freq, Qt::Key_Backspace);
        QTest::keyClicks(freq, QStringLiteral("074"));
        QCOMPARE(f.base(freq->lineEdit()), window);
        QCOMPARE(f.core.criteria.DXFreqstr, QStringLiteral("14074"));
    }

    void bandPanelChoosesTheWatchedBand()
    {
        Fixture f;
        BandPagePanel panel(f.core, 1);
        panel.refresh();
        panel.show();
        QRadioButton *m20 = nullptr;
        for (QRadioButton *b : panel.findChildren<QRadioButton *>())
            if (b->text() == u"20M")
                m20 = b;
        QVERIFY(m20);
        auto *clear = panel.findChild<QCheckBox *>(QStringLiteral("CheckBox16"));
        QVERIFY(clear);
        clear->click();
        QVERIFY(f.core.criteria.CheckBox16);
        m20->click();
        QCOMPARE(f.core.criteria.DX_Filterfreq1, 14);
        QCOMPARE(f.core.tabs.tabbednotebooktabstrings[size_t(Page::Filtered1)], QStringLiteral("20M"));
        QCOMPARE(f.core.grids.StringGridfiltered1.rowCount(), 3);
    }

    // Ticks follow the core (the pairs exclude each other), captions follow the criteria, and
    // "Rescan" rebuilds the page.
    void combinationPanel()
    {
        Fixture f;
        CombinationPanel panel(f.core);
        panel.show();
        auto *band1 = panel.findChild<QCheckBox *>(QStringLiteral("CheckBox10"));
        auto *band2 = panel.findChild<QCheckBox *>(QStringLiteral("CheckBox11"));
        auto *px = panel.findChild<QCheckBox *>(QStringLiteral("CheckBox13"));
        auto *rescan = panel.findChild<QPushButton *>(QStringLiteral("SpeedButton5"));
        QVERIFY(band1 && band2 && px && rescan);
        QCOMPARE(px->text(), QStringLiteral("DX px"));
        band1->click();
        band2->click();
        QVERIFY(!band1->isChecked());
        QVERIFY(band2->isChecked());
        band2->click();
        f.core.criteriaEditor.textChanged(CriterionBox::Edit3, QStringLiteral("JA"));
        QCOMPARE(px->text(), QStringLiteral("JA"));
        px->click();
        rescan->click();
        QCOMPARE(f.core.grids.StringGridcombo.rowCount(), 3);

        // "Clear all" unticks every box.
        band1->click();
        auto *clearAll = panel.findChild<QPushButton *>(QStringLiteral("SpeedButton4"));
        QVERIFY(clearAll);
        clearAll->click();
        QVERIFY(!band1->isChecked() && !px->isChecked());
        QCOMPARE(f.core.criteria.combination.CheckBox10 || f.core.criteria.combination.CheckBox13, false);
    }
};

QTEST_MAIN(TestCriteriaBar)
#include "tst_criteriabar.moc"
