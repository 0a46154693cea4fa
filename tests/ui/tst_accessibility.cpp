#include "windowfixture.h"

#include "../core/lines/nodelines.h"
#include "spotgridview.h"
#include "link/udpsender.h"
#include "app/settingseditor.h"
#include "base/colour.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>

using namespace kyv;
using test::WindowFixture;

namespace {

// What a screen reader lets the operator act on or read; frames and layout boxes it passes by.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// Each shown control of the window without a name, by its class and object name; `seen` counts
// the controls.
QStringList namelessIn(const QWidget &window, int *seen)
{
    QStringList nameless;
    *seen = 0;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || !w->isVisible())
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if (!face || !isControl(face->role()))
            continue;
        ++*seen;
        // On Linux a box is named by the label that names it; without one the reader hears its
        // value ("40m"), never what the box is for.
        const bool box = qobject_cast<const QComboBox *>(w);
        const QString name = face->text(QAccessible::Name).trimmed();
        if (name.isEmpty() || (box && face->relations(QAccessible::Label).isEmpty()))
            nameless << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + QStringLiteral(" in ")
                    + (w->parentWidget() ? w->parentWidget()->objectName() : QString());
    }
    return nameless;
}

// The window shown, started and in front, where the keyboard goes.
bool showActive(WindowFixture &f)
{
    if (!f.showExposed())
        return false;
    f.window.activateWindow();
    return QTest::qWaitForWindowActive(&f.window) && QTest::qWaitFor([&f] { return !f.core.lifecycle().starting(); }, 10000);
}

// The area of the window `widget` is in, by the area's object name.
QString areaOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QStatusBar *>(w))
            return QStringLiteral("statusBar");
        for (const char *name : {"SessionBar", "CriteriaBar", "pageTabs", "alertPanel", "outgoingGroup", "activityPanel", "BandMapDock"}) {
            if (w->objectName() == QLatin1String(name))
                return w->objectName();
        }
    }
    return QStringLiteral("none");
}

// How many pixels of `now` differ from `before` by WCAG's 3:1 for a focus indicator.
int pixelsChangedByThreeToOne(const QImage &before, const QImage &now)
{
    if (before.size() != now.size())
        return 0;
    int changed = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = now.pixel(x, y);
            if (a != b && contrastRatio(QColor(a), QColor(b)) >= 3.0)
                ++changed;
        }
    }
    return changed;
}

QImage picture(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every control of the main window has the name a screen reader reads out.
    void everyControlOfTheWindowHasAName()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        int seen = 0;
        const QStringList nameless = namelessIn(f.window, &seen);
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u'\n')));
        QVERIFY2(seen > 30, qPrintable(QString::number(seen)));

        // The DX alert panel and the band map, shown as the operator shows them.
        QTest::mouseClick(f.window.findChild<QCheckBox *>(QStringLiteral("DXAlert")), Qt::LeftButton, {}, QPoint(6, 8));
        QTest::keyClick(&f.window, Qt::Key_F6);
        int more = 0;
        const QStringList alsoNameless = namelessIn(f.window, &more);
        QVERIFY2(alsoNameless.isEmpty(), qPrintable(alsoNameless.join(u'\n')));
        QVERIFY2(more > seen, qPrintable(QString::number(more)));
    }

    // Each page of the window as a keyboard user comes to it, Right on the tabs.
    void everyPageHasNamedControls()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        auto *tabs = f.window.findChild<QTabWidget *>(QStringLiteral("pageTabs"));
        QTabBar *bar = tabs->tabBar();
        bar->setFocus();
        for (int page = 0; page < tabs->count(); ++page) {
            QCOMPARE(tabs->currentIndex(), page);
            int seen = 0;
            const QStringList nameless = namelessIn(f.window, &seen);
            QVERIFY2(nameless.isEmpty(), qPrintable(bar->tabText(page) + u'\n' + nameless.join(u'\n')));
            QTest::keyClick(bar, Qt::Key_Right);
        }
    }

    // A screen reader's row of a grid starts with the spot in one sentence; rows that come and
    // rows that leave do not move the row the operator is reading.
    void gridRowsReadAsSentences()
    {
        WindowFixture f;
        f.core.settings().keepRows = 100;
        QVERIFY(f.showExposed());
        QByteArray spots;
        for (int i = 0; i < 60; ++i)
            spots += test::spotLine(QStringLiteral("DL1XX-#"), QStringLiteral("14025.0"), QStringLiteral("K%1ABC").arg(i),
                                    QStringLiteral("CW 15 dB 22 WPM CQ"));
        f.core.intake().takeBytes(spots);
        auto *tabs = f.window.findChild<QTabWidget *>(QStringLiteral("pageTabs"));
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(Page::All)).center());
        auto *view = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        QTRY_VERIFY(view && view->isVisible());
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface *first = table->tableInterface()->cellAt(0, int(GridColumn::DXde));
        QVERIFY(first);
        QCOMPARE(first->text(QAccessible::Name),
                 QStringLiteral("K0ABC, 14025.0, CW 15 dB 22 WPM CQ, heard just now, by DL1XX-#"));
        QCOMPARE(table->tableInterface()->cellAt(0, int(GridColumn::Call))->text(QAccessible::Name), QStringLiteral("K0ABC"));

        // The operator reads row 10; fifty more come and ten old ones leave.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->model()->index(view->currentIndex().row(), int(GridColumn::Call)).data().toString(),
                 QStringLiteral("K10ABC"));
        spots.clear();
        for (int i = 60; i < 110; ++i)
            spots += test::spotLine(QStringLiteral("DL1XX-#"), QStringLiteral("7025.0"), QStringLiteral("K%1ABC").arg(i), {});
        f.core.intake().takeBytes(spots);
        QCOMPARE(view->model()->rowCount(), 100);
        QCOMPARE(view->model()->index(view->currentIndex().row(), int(GridColumn::Call)).data().toString(),
                 QStringLiteral("K10ABC"));
    }

    // The Menu key (as the window system sends it: a menu event to the focused control, placed
    // under the mouse pointer) and Shift+F10 open a grid's menu for the row the keyboard is on.
    void keyboardMenusOpenOnTheKeyboardsRow_data()
    {
        QTest::addColumn<bool>("shiftF10");
        QTest::newRow("Menu key") << false;
        QTest::newRow("Shift+F10") << true;
    }
    void keyboardMenusOpenOnTheKeyboardsRow()
    {
        QFETCH(bool, shiftF10);
        WindowFixture f;
        QVERIFY(showActive(f));
        QByteArray lines;
        for (int i = 0; i < 40; ++i)
            lines += test::spotLine(QStringLiteral("G0TST"), QString::number(14000.0 + i, 'f', 1), QStringLiteral("K%1AB").arg(i), {});
        f.core.intake().takeBytes(lines);
        QTabBar *bar = f.window.findChild<QTabWidget *>(QStringLiteral("pageTabs"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(Page::All)).center());
        auto *view = f.window.findChild<SpotGridView *>(QStringLiteral("allGrid"));
        QTRY_VERIFY(view->isVisible());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, int(GridColumn::Call))).center());
        QTest::keyClick(view, Qt::Key_Down);
        const QString wanted = view->model()->index(1, int(GridColumn::Call)).data().toString();
        // The pointer's place, or the view's middle, is another row.
        QVERIFY(view->indexAt(view->viewport()->rect().center()).row() > 1);
        QString chosen;
        bool rowMenu = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            QWidget *popup = QApplication::activePopupWidget();
            rowMenu = popup->findChild<QAction *>(QStringLiteral("copyToAlertCall"));
            chosen = f.core.grids().chosenCall;
            popup->close();
        });
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus, view);
        if (shiftF10) {
            QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            const QPoint pointer = view->rect().center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, pointer, view->mapToGlobal(pointer));
            QApplication::sendEvent(focus, &menuKey);
        }
        QTRY_VERIFY(rowMenu);
        QCOMPARE(chosen, wanted);
    }

    // Shift+F10 opens the menu of any control that has one: the terminal's, a side list's.
    void shiftF10OpensTheFocusedControlsMenu_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("item");
        QTest::newRow("terminal") << QStringLiteral("terminal") << QString();
        QTest::newRow("Calls spotted") << QStringLiteral("callsSpotted") << QStringLiteral("Savetofile");
    }
    void shiftF10OpensTheFocusedControlsMenu()
    {
        QFETCH(QString, control);
        QFETCH(QString, item);
        WindowFixture f;
        QVERIFY(showActive(f));
        auto *widget = f.window.findChild<QWidget *>(control);
        QVERIFY(widget && widget->isVisible());
        widget->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            QWidget *popup = QApplication::activePopupWidget();
            opened = !popup->actions().isEmpty() && (item.isEmpty() || popup->findChild<QAction *>(item));
            popup->close();
        });
        QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(opened);
    }

    // Spots that arrive never take the focus from where the operator put it, nor move the row of
    // a list being read.
    void arrivingSpotsLeaveTheFocusAlone()
    {
        WindowFixture f;
        QSignalSpy started(&f.core.lifecycle(), &Lifecycle::startedUp);
        QVERIFY(showActive(f));
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
        auto *host = f.window.findChild<QComboBox *>(QStringLiteral("hostBox"));
        QTest::mouseClick(host->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(host->lineEdit()->hasFocus());
        for (int i = 0; i < 5; ++i) {
            f.core.intake().takeBytes(test::spotLine(QStringLiteral("G0TST"), QStringLiteral("14025.0"),
                                                     QStringLiteral("K%1XYZ").arg(i), {}));
            QTest::qWait(400);
            QVERIFY2(host->lineEdit()->hasFocus(), QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
        }

        // Read from the keyboard, a side list keeps its row while new calls come; they show once
        // the focus leaves.
        auto *calls = f.window.findChild<QTableView *>(QStringLiteral("callsSpotted"));
        QTest::mouseClick(calls->viewport(), Qt::LeftButton, {}, calls->visualRect(calls->model()->index(1, 0)).center());
        QTRY_VERIFY(calls->hasFocus());
        const QString reading = calls->currentIndex().data().toString();
        QVERIFY(!reading.isEmpty());
        f.core.intake().takeBytes(test::spotLine(QStringLiteral("G0TST"), QStringLiteral("7025.0"), QStringLiteral("ZZ9ZZZ"), {}));
        QTest::qWait(1500);
        QCOMPARE(calls->currentIndex().data().toString(), reading);
        QTest::mouseClick(host->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(calls->currentIndex().data().toString(), QStringLiteral("ZZ9ZZZ"));
    }

    // Enter on a call of "Calls spotted" does what a click does: the call is looked up in the
    // logger and found on "All".
    void enterOnASpottedCallLooksItUp()
    {
        WindowFixture f;
        QVERIFY(showActive(f));
        f.core.intake().takeBytes(test::spotLine(QStringLiteral("G0TST"), QStringLiteral("14025.0"), QStringLiteral("JA1XYZ"), {})
                                  + test::spotLine(QStringLiteral("G0TST"), QStringLiteral("7025.0"), QStringLiteral("W1AW"), {}));
        auto *calls = f.window.findChild<QTableView *>(QStringLiteral("callsSpotted"));
        QTRY_COMPARE(calls->model()->rowCount(), 2);
        QSignalSpy given(&f.core.sender(), &UdpSender::messageGiven);
        QTest::mouseClick(calls->viewport(), Qt::LeftButton, {}, calls->visualRect(calls->model()->index(0, 0)).center());
        QTest::keyClick(calls, Qt::Key_Down);
        const QString call = calls->currentIndex().data().toString();
        given.clear();
        QTest::keyClick(calls, Qt::Key_Return);
        QCOMPARE(given.size(), 1);
        QVERIFY(given[0][1].toString().contains(call));
    }

    // Ctrl+F6 goes from area to area of the window, passing the hidden ones, and round again;
    // Ctrl+Shift+F6 goes back.
    void ctrlF6GoesFromAreaToArea()
    {
        WindowFixture f;
        QVERIFY(showActive(f));
        const auto areaOfFocus = [] { return areaOf(QApplication::focusWidget()); };
        const auto next = [] {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                            Qt::Key_F6, Qt::ControlModifier);
        };
        for (int i = 0; i < 7 && areaOfFocus() != u"SessionBar"; ++i)
            next();
        QCOMPARE(areaOfFocus(), QStringLiteral("SessionBar"));
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            next();
            visited << areaOfFocus();
        }
        // The DX alert panel and the band map are hidden.
        QCOMPARE(visited, (QStringList{"CriteriaBar", "pageTabs", "outgoingGroup", "activityPanel", "SessionBar"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(areaOfFocus(), QStringLiteral("activityPanel"));
    }

    // Tab goes through the window's areas in reading order, passing each list and grid in one
    // step, and wherever it stops the focus shows: round the whole control (on the tab bar, the
    // tab), pixels that differ from its look without the focus by 3:1, in the built-in colours
    // and in the Dark scheme.
    void tabShowsWhereTheFocusIs_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("darkDesktop");
        QTest::addColumn<int>("page");
        QTest::newRow("built-in, Terminal") << false << false << int(Page::Terminal);
        QTest::newRow("Dark, All") << true << false << int(Page::All);
        QTest::newRow("Dark on a dark desktop, All") << true << true << int(Page::All);
    }
    void tabShowsWhereTheFocusIs()
    {
        QFETCH(bool, dark);
        QFETCH(bool, darkDesktop);
        QFETCH(int, page);
        const QPalette desktop = QApplication::palette();
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        if (darkDesktop) {
            QPalette night;
            for (const auto &[role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
                     {QPalette::Window, QColor(0x2b2b2b)}, {QPalette::WindowText, Qt::white}, {QPalette::Base, QColor(0x1e1e1e)},
                     {QPalette::Text, Qt::white}, {QPalette::Button, QColor(0x353535)}, {QPalette::ButtonText, Qt::white},
                     {QPalette::Highlight, QColor(0x2a82da)}, {QPalette::HighlightedText, Qt::white}})
                night.setColor(role, colour);
            QApplication::setPalette(night);
        }
        WindowFixture f;
        QVERIFY(showActive(f));
        if (dark)
            f.core.settingsEditor().applyScheme(SettingsEditor::Scheme::Dark);
        f.core.settingsEditor().setBandMap(true, QStringLiteral("20"));
        QByteArray lines;
        for (int i = 0; i < 30; ++i)
            lines += test::spotLine(QStringLiteral("G0TST"), QString::number(14000.0 + i, 'f', 1), QStringLiteral("K%1AB").arg(i), {});
        f.core.intake().takeBytes(lines);
        auto *calls = f.window.findChild<QTableView *>(QStringLiteral("callsSpotted"));
        QTRY_COMPARE(calls->model()->rowCount(), 30);
        QTabBar *bar = f.window.findChild<QTabWidget *>(QStringLiteral("pageTabs"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QTRY_COMPARE(bar->currentIndex(), page);
        if (QWidget *clicked = QApplication::focusWidget())
            clicked->clearFocus();
        QHash<QWidget *, QImage> unfocused;
        for (QWidget *w : f.window.findChildren<QWidget *>()) {
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                unfocused.insert(w, picture(*w));
        }

        QStringList areas;
        QSet<QWidget *> stops;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.window, Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (stops.contains(focus))
                break;
            stops.insert(focus);
            // The tab bar's arrows are for the mouse.
            QVERIFY2(focus->parentWidget() != bar, qPrintable(focus->objectName()));
            if (areas.isEmpty() || areas.last() != areaOf(focus))
                areas << areaOf(focus);
            // An editable box shows the ring round its text field and frame.
            QWidget *control = qobject_cast<QComboBox *>(focus->parentWidget()) ? focus->parentWidget() : focus;
            const QRect place = control == bar ? bar->tabRect(bar->currentIndex()) : control->rect();
            const int changed = pixelsChangedByThreeToOne(unfocused.value(control), picture(*control));
            QVERIFY2(changed >= 2 * (place.width() + place.height()),
                     qPrintable(control->objectName() + QStringLiteral(": %1 pixels show the focus").arg(changed)));
        }
        QVERIFY(stops.size() > 20);
        QCOMPARE(areas, (QStringList{"SessionBar", "CriteriaBar", "pageTabs", "outgoingGroup", "activityPanel", "BandMapDock", "statusBar"}));
    }

    // Every page of the settings window, Ctrl+Tab from one to the next.
    void everySettingsPageHasNamedControls()
    {
        WindowFixture f;
        QVERIFY(f.showExposed());
        QTest::mouseClick(f.window.findChild<QPushButton *>(QStringLiteral("settingsButton")), Qt::LeftButton);
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = QApplication::activeWindow()) && dialog != &f.window);
        auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("settingsPages"));
        QVERIFY(pages);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setFocus();
            if (page > 0)
                QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
            QTRY_COMPARE(pages->currentIndex(), (page + 1) % pages->count());
            int seen = 0;
            const QStringList nameless = namelessIn(*dialog, &seen);
            QVERIFY2(nameless.isEmpty(), qPrintable(pages->tabText(pages->currentIndex()) + u'\n' + nameless.join(u'\n')));
            QVERIFY(seen > 0);
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
