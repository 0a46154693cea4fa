/*
 * Drives the criteria bar and its two companion panels as an operator would, with keys and clicks,
 * and checks the result in the core: the criteria, the page captions and the rows of the page
 * grids. Each test builds its own Fixture, which holds a core with two spots already in it and a
 * bar shown over that core, so no state passes from one test or data row to the next. Typing into
 * a box changes the criterion; Enter, a click or a choice from the list applies it, and only then
 * are the spots already held sorted into the page again.
 */
#include "../core/lines/corefixture.h"

#include "bandpagepanel.h"
#include "combinationpanel.h"
#include "criteriabar.h"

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
// The bar is built on references into the core of the base class. The base is constructed first
// and destroyed last, so those references hold for the bar's whole life.
struct Fixture : test::CoreFixture
{
    CriteriaBar bar{{core.criteriaEditor(), core.marks(), core.criteria(), core.settings()}};

    // The two spots differ in band, prefix, spotter and comment, so a criterion can pick out one
    // and leave the other: K1ABC on 14025.0 with "CQ", JA1XYZ on 7025.0 with "tnx". The row counts
    // of 1 in the tests below rest on this pair.
    Fixture()
    {
        core.criteria().autotuneoption = -1;
        feed(spotLine("G0TST", "14025.0", "K1ABC", "CQ") + spotLine("DL0TST", "7025.0", "JA1XYZ", "tnx"));
        bar.refresh();
        bar.show();
    }
    // Finds a child by object name and type together; a wrong name or a wrong type gives null, so
    // a renamed box shows up here first.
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
    // Neither text is set by this test or its Fixture: they are the criteria the core starts with,
    // and reach the boxes through refresh().
    void boxesShowTheCriteria()
    {
        Fixture f;
        auto *alerts = f.box<QComboBox>("alertCallBox");
        auto *lookFor = f.box<QComboBox>("lookForBox");
        QVERIFY(alerts && lookFor && f.box<QLineEdit>("dxPrefixBox") && f.box<QLineEdit>("spotterPrefixBox")
                && f.box<QLineEdit>("spotterCallBox") && f.box<QComboBox>("ignoredSpotterBox")
                && f.box<QComboBox>("frequencyBox"));
        QCOMPARE(alerts->currentText(), QStringLiteral("N0CALL"));
        QCOMPARE(lookFor->currentText(), QStringLiteral("CQ"));
    }

    // Typing is in capitals and sets the criterion; Enter applies it and rebuilds the page.
    void typedPrefixAppliedByEnter()
    {
        Fixture f;
        auto *px = f.box<QLineEdit>("dxPrefixBox");
        px->setFocus();
        QTest::keyClicks(px, QStringLiteral("k1"));
        QCOMPARE(px->text(), QStringLiteral("K1"));
        QCOMPARE(f.core.criteria().dxPrefix, QStringLiteral("K1"));
        QCOMPARE(f.core.grids().dxPrefixGrid.rowCount(), 0); // nothing yet: only new spots
        QTest::keyClick(px, Qt::Key_Return);
        // Of the two spots held, only K1ABC begins with K1, so the rebuilt page has one row.
        QCOMPARE(f.core.grids().dxPrefixGrid.rowCount(), 1);
        QCOMPARE(f.core.tabs().tabCaptions[size_t(Page::DXpx)], QStringLiteral("K1"));
    }

    // A hit colours the alert-call box and changes neither its text nor the criterion nor page 3's
    // caption; Enter, a click and a double-click then apply what the box holds.
    void alertHitLeavesTheCriterionInForce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Enter") << 0;
        QTest::newRow("click") << 1;
        QTest::newRow("double-click") << 2;
    }
    void alertHitLeavesTheCriterionInForce()
    {
        QFETCH(int, how);
        Fixture f;
        f.core.settings().alertCallBoxColour = clLime;
        // Written straight into the criteria, the list does not go through the bar, hence the
        // refresh() below. W1AW has to be in it for its spot to be a hit while K1ABC is the call
        // in force.
        f.core.criteria().alertCalls.setItems({QStringLiteral("K1ABC"), QStringLiteral("W1AW")});
        f.core.criteriaEditor().textChanged(CriterionBox::AlertCall, QStringLiteral("K1ABC"));
        f.core.criteriaEditor().apply(CriterionBox::AlertCall, QStringLiteral("K1ABC"));
        auto *alerts = f.box<QComboBox>("alertCallBox");
        f.bar.refresh();
        f.feed(spotLine("G0TST", "14026.0", "W1AW", ""));
        QTRY_COMPARE(f.base(alerts->lineEdit()), QColor(Qt::green));
        QCOMPARE(alerts->currentText(), QStringLiteral("K1ABC"));
        QCOMPARE(f.core.tabs().tabCaptions[size_t(Page::AlertCalls)], QStringLiteral("K1ABC"));
        QLineEdit *line = alerts->lineEdit();
        if (how == 0) {
            // The application has a focus widget only while one of its windows is active, so the
            // Enter case must wait for that. The mouse cases send their events to the line itself
            // and need no focus.
            f.bar.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.bar));
            line->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (how == 1)
            QTest::mouseClick(line, Qt::LeftButton);
        else
            QTest::mouseDClick(line, Qt::LeftButton);
        QCOMPARE(f.core.criteria().alertCall, QStringLiteral("K1ABC"));
        QCOMPARE(alerts->currentText(), QStringLiteral("K1ABC"));
        // Applying rebuilds page 3 from All: the K1ABC spot of the fixture, not the W1AW one.
        QCOMPARE(f.core.grids().alertCallGrid.rowCount(), 1);
        QCOMPARE(f.core.grids().alertCallGrid.cell(int(GridColumn::Call), 0), QStringLiteral("K1ABC"));
        // What the operator typed is what a click applies.
        line->selectAll();
        // The selection makes the typed call replace K1ABC rather than add to it, and the small
        // letters come out as capitals.
        QTest::keyClicks(line, QStringLiteral("ja1xyz"));
        QTest::mouseClick(line, Qt::LeftButton);
        QCOMPARE(f.core.criteria().alertCall, QStringLiteral("JA1XYZ"));
    }

    // Typed into a list box and Enter, where the window system delivers the keys (the box the
    // line is the focus proxy of): the criterion applies, an alert call joins the list and hits.
    void typedTextAndEnterApplyInListBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("page");
        // Small letters here, capitals in the next row, but both expect the caption CX2AQ.
        QTest::newRow("Alert calls") << "alertCallBox" << "cx2aq" << int(Page::AlertCalls);
        QTest::newRow("Look for") << "lookForBox" << "CX2AQ" << int(Page::LookFor);
    }
    void typedTextAndEnterApplyInListBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, page);
        Fixture f;
        f.bar.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.bar));
        auto *list = f.box<QComboBox>(box.toLatin1().constData());
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        list->lineEdit()->selectAll();
        // The keys go to whichever widget really took the focus from the click, not to the line by
        // name; otherwise the path through the combo box would go untested.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus == list || focus == list->lineEdit());
        QTest::keyClicks(focus, typed);
        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(f.core.tabs().tabCaptions[size_t(page)], QStringLiteral("CX2AQ"));
        if (page == int(Page::AlertCalls))
            QVERIFY(f.core.criteria().alertCalls.contains(QStringLiteral("CX2AQ")));
        // Fed after Enter, so the criterion must also catch new spots. CX2AQ stands in the call
        // and not in the comment, so the look-for page has to match on the call.
        f.feed(spotLine("LU1XX", "14030.0", "CX2AQ", "cq"));
        QCOMPARE(f.core.grids().gridOfPage(Page(page))->cell(int(GridColumn::Call), 0), QStringLiteral("CX2AQ"));
    }

    // A choice from the alert-call list is typed text applied at once.
    void listChoiceApplies()
    {
        Fixture f;
        f.core.criteria().alertCalls.setItems({QStringLiteral("JA1XYZ"), QStringLiteral("K1ABC")});
        f.bar.refresh();
        auto *alerts = f.box<QComboBox>("alertCallBox");
        QCOMPARE(alerts->count(), 2);
        alerts->setFocus();
        // Alt+Down opens the list of a combo box; the keys after it go to the list's view.
        QTest::keyClick(alerts, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(alerts->view()->isVisible());
        QTest::keyClick(alerts->view(), Qt::Key_Down);
        QTest::keyClick(alerts->view(), Qt::Key_Return);
        // Compared with the box's own text, as either call may be the one chosen. Each has one
        // spot in the fixture, so the page has one row in both cases.
        QTRY_COMPARE(f.core.criteria().alertCall, alerts->currentText());
        QCOMPARE(f.core.grids().alertCallGrid.rowCount(), 1);
    }

    // A hit colours the box; pointing at it sets it back. A frequency that is no number shows
    // the error colour for as long as the box holds it.
    void colours()
    {
        Fixture f;
        f.core.settings().lookForColour = clLime;
        f.core.settings().errorColour = clRed;
        auto *lookFor = f.box<QComboBox>("lookForBox");
        // The uncoloured base, taken before the hit, is the measure for both this box and the
        // frequency box below.
        const QColor window = f.base(lookFor->lineEdit());
        f.feed(spotLine("G0TST", "21025.0", "W1AW", "CQ"));
        QCOMPARE(f.base(lookFor->lineEdit()), QColor(Qt::green));
        // The event is sent directly, so the test does not depend on where the real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(lookFor, &enter);
        QCOMPARE(f.base(lookFor->lineEdit()), window);

        auto *freq = f.box<QComboBox>("frequencyBox");
        freq->setFocus();
        // The third character is a letter. Three backspaces leave "14", and "074" then makes it
        // 14074, a number again, so the error colour must go.
        QTest::keyClicks(freq, QStringLiteral("14o74"));
        QCOMPARE(f.base(freq->lineEdit()), QColor(Qt::red));
        QTest::keyClick(freq, Qt::Key_Backspace);
        QTest::keyClick(freq, Qt::Key_Backspace);
        QTest::keyClick(freq, Qt::Key_Backspace);
        QTest::keyClicks(freq, QStringLiteral("074"));
        QCOMPARE(f.base(freq->lineEdit()), window);
        QCOMPARE(f.core.criteria().watchedFrequency, QStringLiteral("14074"));
    }

    void bandPanelChoosesTheWatchedBand()
    {
        Fixture f;
        BandPagePanel panel(f.core.criteriaEditor(), f.core.criteria(), f.core.settings(), 1);
        panel.refresh();
        panel.show();
        QRadioButton *m20 = nullptr;
        // The button is looked up by its caption; without a match the pointer stays null and the
        // check below stops the test.
        for (QRadioButton *b : panel.findChildren<QRadioButton *>())
            if (b->text() == u"20M")
                m20 = b;
        QVERIFY(m20);
        auto *clear = panel.findChild<QCheckBox *>(QStringLiteral("band1Clear"));
        QVERIFY(clear);
        clear->click();
        QVERIFY(f.core.criteria().filtered1Clear);
        m20->click();
        QCOMPARE(f.core.criteria().watchedBand1Key, 14);
        QCOMPARE(f.core.tabs().tabCaptions[size_t(Page::Filtered1)], QStringLiteral("20M"));
        // The choice fills the page at once, with no Enter or rescan: 14025.0 is on 20M, 7025.0 is
        // not.
        QCOMPARE(f.core.grids().filtered1Grid.rowCount(), 1);
    }

    // Ticks follow the core (the pairs exclude each other), captions follow the criteria, and
    // "Rescan" rebuilds the page.
    void combinationPanel()
    {
        Fixture f;
        CombinationPanel panel(f.core.criteriaEditor(), f.core.criteria());
        panel.show();
        auto *band1 = panel.findChild<QCheckBox *>(QStringLiteral("comboWatchedBand1"));
        auto *band2 = panel.findChild<QCheckBox *>(QStringLiteral("comboWatchedBand2"));
        auto *px = panel.findChild<QCheckBox *>(QStringLiteral("comboDxPrefix"));
        auto *rescan = panel.findChild<QPushButton *>(QStringLiteral("comboRescan"));
        QVERIFY(band1 && band2 && px && rescan);
        QCOMPARE(px->text(), QStringLiteral("DX px"));
        band1->click();
        band2->click();
        QVERIFY(!band1->isChecked());
        QVERIFY(band2->isChecked());
        // Unticks the band again, leaving neither band ticked, so that the rescan goes by the
        // prefix alone.
        band2->click();
        // The panel gets no refresh() here: it must hear of the change from the editor. With an
        // empty prefix the caption was "DX px".
        f.core.criteriaEditor().textChanged(CriterionBox::DxPrefix, QStringLiteral("JA"));
        QCOMPARE(px->text(), QStringLiteral("JA"));
        px->click();
        rescan->click();
        // JA fits JA1XYZ and not K1ABC.
        QCOMPARE(f.core.grids().combinationGrid.rowCount(), 1);

        auto *needed = panel.findChild<QCheckBox *>(QStringLiteral("comboNeeded"));
        QVERIFY(needed);
        needed->click();
        QVERIFY(f.core.criteria().combination.needed);

        // "Clear all" unticks every box.
        band1->click();
        auto *clearAll = panel.findChild<QPushButton *>(QStringLiteral("comboClear"));
        QVERIFY(clearAll);
        clearAll->click();
        QVERIFY(!band1->isChecked() && !px->isChecked() && !needed->isChecked());
        // The ticks could be cleared on the panel alone; this checks that the core's criteria were
        // cleared too.
        QCOMPARE(f.core.criteria().combination.filtered1 || f.core.criteria().combination.dxPrefix, false);
    }
};

// Makes the application object and runs the private slots in turn, with a slot ending in _data
// supplying the rows for the test of the same name. The class has Q_OBJECT in a .cpp, so its
// generated .moc has to be included after it.
QTEST_MAIN(TestCriteriaBar)
#include "tst_criteriabar.moc"
