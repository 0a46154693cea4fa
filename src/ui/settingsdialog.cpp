#include "settingsdialog.h"

#include "activation.h"
#include "bandgridpage.h"
#include "clustercore.h"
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
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kyv {

SettingsDialog::SettingsDialog(ClusterCore &core, QWidget *parent)
    : QDialog(parent)
    , m_core(core)
{
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    setModal(false);
    new PlaceKeeper(*this, core.controls.FormSettings);
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("TabbedNotebook1"));
    SettingsPageContext context{core, *this, m_showers};
    m_pages->addTab(buildSettingsPage(context), QStringLiteral("Settings"));
    m_pages->addTab(buildColoursPage(context), QStringLiteral("Colours"));
    m_pages->addTab(buildSoundsPage(context), QStringLiteral("Sounds"));
    m_bandPage = new BandGridPage(core);
    m_pages->addTab(m_bandPage, QStringLiteral("Digital mode"));
    // The first showing has the colours in front; later the page last chosen stays.
    m_pages->setCurrentIndex(1);
    layout->addWidget(m_pages, 1);

    struct Button
    {
        const char *objectName;
        const char *caption;
        void (*clicked)(SettingsDialog &, ClusterCore &);
    };
    static const Button buttons[] = {
        {"SpeedButton1", "Close", [](SettingsDialog &d, ClusterCore &) { d.hide(); }},
        {"SpeedButton7", "Load",
         [](SettingsDialog &d, ClusterCore &c) {
             QString error;
             if (!c.settingsEditor.Load(&error))
                 c.prompt.showError(QStringLiteral("KYV Cluster error"), error, c.settings.clError);
             d.raise();
         }},
        {"SpeedButton3", "Save",
         [](SettingsDialog &, ClusterCore &c) {
             QString error;
             if (!c.settingsEditor.Save(&error))
                 c.prompt.showError(QStringLiteral("KYV Cluster error"), error, c.settings.clError);
         }},
    };
    auto *bar = new QHBoxLayout;
    bar->addStretch(1);
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption));
        button->setObjectName(QString::fromLatin1(b.objectName));
        button->setAutoDefault(false);
        const auto clicked = b.clicked;
        connect(button, &QPushButton::clicked, this, [this, clicked] { clicked(*this, m_core); });
        bar->addWidget(button);
    }
    layout->addLayout(bar);
    // While open, the dialog follows what the main window changes (a band chosen, a page's sound
    // box ticked), what "Load" read and the captions that carry the callsign.
    const auto follow = [this] {
        if (isVisible())
            showValues();
    };
    connect(&core.criteriaEditor, &CriteriaEditor::changed, this, follow);
    connect(&core.settingsEditor, &SettingsEditor::changed, this, [follow](SettingsEditor::Effect effect) {
        if (effect == SettingsEditor::Effect::Criteria || effect == SettingsEditor::Effect::Captions)
            follow();
    });
}

void SettingsDialog::OpenSettingsPanel()
{
    m_asked = nullptr;
    show();
    raise();
    activateWindow();
}

void SettingsDialog::setdf()
{
    m_pages->setCurrentIndex(0);
    OpenSettingsPanel();
    if (auto *band = findChild<QSpinBox *>(QStringLiteral("SpinEdit2"))) {
        m_asked = band;
        band->setFocus();
        band->selectAll();
    }
}

void SettingsDialog::setUp()
{
    m_pages->setCurrentIndex(0);
    OpenSettingsPanel();
    if (auto *call = findChild<QLineEdit *>(QStringLiteral("Edit6"))) {
        m_asked = call;
        call->setFocus();
        call->selectAll();
    }
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    showValues();
    QDialog::showEvent(event);
}

void SettingsDialog::showValues()
{
    setWindowTitle(m_core.settingsEditor.caption());
    for (const auto &show : std::as_const(m_showers))
        show();
    const QHash<QString, QString> captions = m_core.settingsEditor.shownCaptions();
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        QWidget *control = findChild<QWidget *>(it.key());
        if (auto *check = qobject_cast<QCheckBox *>(control))
            check->setText(it.value());
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            box->setTitle(it.value());
        else if (auto *colour = qobject_cast<ColourBox *>(control))
            colour->setText(it.value());
        else if (auto *soundGroup = findChild<QGroupBox *>(QStringLiteral("Group") + it.key()))
            soundGroup->setTitle(it.value());
    }
    m_bandPage->refresh();
}

void SettingsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (activatedWithoutClick(*this, *event)) {
        // A box the dialog was opened for keeps the focus; any other control gives it up.
        if (QWidget *focus = focusWidget(); focus && focus != m_asked)
            focus->clearFocus();
    }
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return false;
    if (edit->property("acknowledgesMark").toBool()) {
        m_core.marks.setColour(CriterionBox::editcomments, clWindow);
        return false;
    }
    if (edit->property("choosesHostsFile").toBool()) {
        if (m_core.settingsEditor.chooseHostsFile())
            edit->setText(m_core.settings.Hostsini);
        return true;
    }
    const QVariant soundRow = edit->property("soundRow");
    if (soundRow.isValid()) {
        const auto &row = SettingsEditor::sounds()[size_t(soundRow.toInt())];
        if (m_core.settingsEditor.chooseSoundFile(row))
            edit->setText(m_core.settings.SoundFiles[size_t(row.slot)]);
        return true;
    }
    return false;
}

} // namespace kyv
