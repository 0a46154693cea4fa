/*
 * Builds the tabbed settings window and keeps its controls in step with the settings. The
 * constructor gives the page builders a context with the list of showers; they append functions
 * that copy a setting into its control, and showValues() runs that list before it sets the
 * captions and refreshes the band page. This happens on each show event, and while the window is
 * visible also when an editor reports a relevant change. Mouse presses on a few marked text boxes
 * come to eventFilter(), which asks the editor for a file or clears a mark.
 */
#include "settingsdialog.h"

#include "activation.h"
#include "bandgridpage.h"
#include "app/settingseditor.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "config/windowplace.h"
#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"
#include "criteria/criterionmarks.h"
#include "diag/attention.h"
#include "settingsparts.h"
#include "spot/bands.h"
#include "colourbox.h"
#include "placekeeper.h"
#include "settingspages.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kyv {

namespace {
// Asks for the whole page, so that the dialog opens at its natural size where the screen has room.
class FittingScrollArea : public QScrollArea
{
public:
    FittingScrollArea()
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }
    QSize sizeHint() const override
    {
        const QSize page = widget() ? widget()->sizeHint() : QSize();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The bar's extent is added to the width only, so that a vertical bar does not cover the
        // page's edge and call up a horizontal one. A page of 600 by 400 with a 16 pixel bar asks
        // for 616 by 400.
        return page + QSize(bar, 0);
    }
};
} // namespace

SettingsDialog::SettingsDialog(SettingsParts parts, QWidget *parent)
    : QDialog(parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Settings"));
    // The main window stays usable while this one is open, so settings can change behind the
    // dialog; the follow lambda below catches that.
    setModal(false);
    new PlaceKeeper(*this, m_parts.place);
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("settingsPages"));
    SettingsPageContext context{m_parts, *this, m_showers};
    // On a small screen a page scrolls; elsewhere it opens whole.
    const auto addPage = [this](QWidget *page, const QString &caption) {
        auto *scroll = new FittingScrollArea;
        scroll->setWidget(page);
        m_pages->addTab(scroll, caption);
    };
    addPage(buildSettingsPage(context), QStringLiteral("Settings"));
    addPage(buildColoursPage(context), QStringLiteral("Colours"));
    addPage(buildSoundsPage(context), QStringLiteral("Sounds"));
    // This page gets the parts but not the context, so it adds no shower; the member lets
    // showValues() refresh it directly.
    m_bandPage = new BandGridPage(m_parts);
    addPage(m_bandPage, QStringLiteral("Digital mode"));
    addPage(buildSpotsPage(context), QStringLiteral("Spots"));
    addPage(buildLogPage(context), QStringLiteral("Log"));
    addPage(buildNotifyPage(context), QStringLiteral("Notifications"));
    addPage(buildWsjtxPage(context), QStringLiteral("WSJT-X"));
    addPage(buildRelayPage(context), QStringLiteral("Relay"));
    addPage(buildSpeechPage(context), QStringLiteral("Speech"));
    // The first showing has the colours in front; later the page last chosen stays.
    m_pages->setCurrentIndex(1);
    layout->addWidget(m_pages, 1);

    // The handlers capture nothing and so convert to plain function pointers, which lets the table
    // be static; the dialog and its parts arrive as arguments at the click.
    struct Button
    {
        const char *objectName;
        const char *caption;
        void (*clicked)(SettingsDialog &, SettingsParts &);
    };
    static const Button buttons[] = {
        {"settingsClose", "Close", [](SettingsDialog &d, SettingsParts &) { d.hide(); }},
        {"settingsLoad", "Load",
         [](SettingsDialog &d, SettingsParts &c) {
             QString error;
             if (!c.settingsEditor.loadFromFile(&error))
                 c.attention.error(QStringLiteral("KYV Cluster error"), error, c.settings.errorColour);
             // Reached after success and failure alike, so the dialog comes back to the front
             // either way.
             d.raise();
         }},
        {"settingsSave", "Save",
         [](SettingsDialog &, SettingsParts &c) {
             QString error;
             if (!c.settingsEditor.saveToFile(&error))
                 c.attention.error(QStringLiteral("KYV Cluster error"), error, c.settings.errorColour);
         }},
    };
    auto *bar = new QHBoxLayout;
    bar->addStretch(1);
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption));
        button->setObjectName(QString::fromLatin1(b.objectName));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in a text box could then
        // click Close or Load.
        button->setAutoDefault(false);
        const auto clicked = b.clicked;
        connect(button, &QPushButton::clicked, this, [this, clicked] { clicked(*this, m_parts); });
        bar->addWidget(button);
    }
    layout->addLayout(bar);
    // While open, the dialog follows what the main window changes (a band chosen, a page's sound
    // box ticked), what "Load" read, a file chosen and the captions that carry the callsign.
    const auto follow = [this] {
        // A hidden dialog needs no update, because showEvent() reads the values afresh.
        if (isVisible())
            showValues();
    };
    connect(&m_parts.criteriaEditor, &CriteriaEditor::changed, this, follow);
    connect(&m_parts.settingsEditor, &SettingsEditor::changed, this, [follow](SettingsEditor::Effect effect) {
        if (effect == SettingsEditor::Effect::Criteria || effect == SettingsEditor::Effect::Captions
            || effect == SettingsEditor::Effect::Files)
            follow();
    });
}

void SettingsDialog::showSettings()
{
    // Forgets the box of an earlier opening. setdf() and setUp() must therefore set m_asked after
    // calling this, not before.
    m_asked = nullptr;
    show();
    raise();
    activateWindow();
}

void SettingsDialog::setdf()
{
    m_pages->setCurrentIndex(0);
    showSettings();
    if (auto *band = findChild<QSpinBox *>(QStringLiteral("frequencyBandwidth"))) {
        m_asked = band;
        band->setFocus();
        band->selectAll();
    }
}

void SettingsDialog::setUp()
{
    m_pages->setCurrentIndex(0);
    showSettings();
    if (auto *call = findChild<QLineEdit *>(QStringLiteral("myCall"))) {
        m_asked = call;
        call->setFocus();
        call->selectAll();
    }
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    // Comes before the sizing below, since captions and label texts change what sizeHint()
    // returns.
    showValues();
    // Sized once only, so a size the operator chose survives later showings. Without a screen the
    // flag stays false and the next showing tries again.
    if (!m_sized && screen()) {
        // Whole where the screen has room, within it where it has not.
        m_sized = true;
        // An available area of 1366 by 728 leaves room for 1342 by 680. The minimum size hint is
        // applied last and wins over that limit.
        const QSize room = screen()->availableGeometry().size() - QSize(24, 48);
        resize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
    }
    QDialog::showEvent(event);
}

void SettingsDialog::showValues()
{
    setWindowTitle(m_parts.settingsEditor.caption());
    for (const auto &show : std::as_const(m_showers))
        show();
    const QHash<QString, QString> captions = m_parts.settingsEditor.shownCaptions();
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        // The key is an object name. When it belongs to a sound file's text box, or to nothing,
        // none of the three casts fits and the last branch looks for the surrounding group, named
        // with "Group" appended.
        QWidget *control = findChild<QWidget *>(it.key());
        if (auto *check = qobject_cast<QCheckBox *>(control))
            check->setText(it.value());
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            box->setTitle(it.value());
        else if (auto *colour = qobject_cast<ColourBox *>(control))
            colour->setText(it.value());
        else if (auto *soundGroup = findChild<QGroupBox *>(it.key() + QStringLiteral("Group")))
            soundGroup->setTitle(it.value());
    }
    m_bandPage->refresh();
}

void SettingsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A box the dialog was opened for keeps the focus; any other control gives it up.
    if (activatedWithoutClick(*this, *event))
        takeFocusFrom(*this, m_asked);
}

// Page builders install this filter on single text boxes and tell them apart by dynamic
// properties. Returning true swallows the press, so the box never sees it; false lets the box
// place its cursor as usual.
bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return false;
    if (edit->property("acknowledgesMark").toBool()) {
        m_parts.marks.setColour(CriterionBox::CommentWords, clWindow);
        return false;
    }
    if (edit->property("choosesHostsFile").toBool()) {
        m_parts.settingsEditor.chooseHostsFile();
        return true;
    }
    // The validity test matters: a box without the property would give 0 from toInt(), which is
    // also the first sound's index.
    const QVariant soundRow = edit->property("soundRow");
    if (soundRow.isValid()) {
        // The index was counted by buildSoundsPage() while walking the same table, so both must
        // see the same row order.
        const auto &row = SettingsEditor::sounds()[size_t(soundRow.toInt())];
        m_parts.settingsEditor.chooseSoundFile(row);
        return true;
    }
    return false;
}

} // namespace kyv
