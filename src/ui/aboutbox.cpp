/*
 * Lays out a dialog in two columns, picture and name on the left, version, link, hints and OK on
 * the right. The constructor makes the widgets once and leaves the version label empty; each
 * showing then fills in the version and settles whether OK is visible. Moves of the visible window
 * are written straight into the WindowPlace given by reference, so that object must outlive the
 * dialog.
 */
#include "aboutbox.h"

#include "base/version.h"
#include "artwork.h"
#include "config/windowplace.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kyv {

AboutBox::AboutBox(WindowPlace &place, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_place(place)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About KYV Cluster"));

    auto *left = new QVBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(mastPicture(96, 96, false));
    auto *product = new QLabel(QStringLiteral("KYV Cluster"));
    QFont big = product->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    product->setFont(big);
    left->addWidget(icon, 0, Qt::AlignHCenter);
    left->addWidget(product, 0, Qt::AlignHCenter);
    left->addStretch();

    auto *right = new QVBoxLayout;
    auto *release = new QLabel(QStringLiteral(" Incremental release"));
    QFont bold = release->font();
    bold.setBold(true);
    release->setFont(bold);
    m_version = new QLabel;
    m_version->setObjectName(QStringLiteral("Version"));
    // The one argument fills both %1 places, so the address opened and the text shown cannot
    // differ.
    auto *link = new QLabel(QStringLiteral("<a href=\"%1\" style=\"font-weight:bold\">%1</a>")
                                .arg(programHomePage()));
    link->setObjectName(QStringLiteral("Link"));
    link->setTextFormat(Qt::RichText);
    // Naming both flags lets the link be reached and followed from the keyboard too. The label
    // does not open links itself, so it emits linkActivated and the lambda hands the address to
    // the desktop.
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
    auto *hints = new QLabel(QStringLiteral("Left and right click on buttons and text boxes for helpful hints"));
    hints->setWordWrap(true);
    // A word-wrapped label's height depends on its width, so room for two lines is reserved: with
    // a line spacing of 16 pixels that makes 36.
    hints->setMinimumHeight(hints->fontMetrics().lineSpacing() * 2 + 4);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("aboutOk"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    right->addWidget(release);
    right->addWidget(m_version);
    right->addWidget(new QLabel(QStringLiteral("For information about this program")));
    right->addWidget(new QLabel(QStringLiteral("check")));
    right->addWidget(link);
    right->addWidget(hints);
    right->addStretch();
    right->addWidget(m_ok, 0, Qt::AlignRight);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    setMinimumWidth(440);
}

void AboutBox::showEvent(QShowEvent *event)
{
    // The flag is read before it is cleared: the first showing hides OK, the second and later ones
    // show it.
    m_ok->setVisible(!m_firstShowing);
    m_firstShowing = false;
    m_version->setText(QStringLiteral("Version  ") + programVersion());
    QDialog::showEvent(event);
}

void AboutBox::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // Moves that arrive while the dialog is hidden are not recorded, so they cannot overwrite the
    // place where it was last seen.
    if (isVisible()) {
        m_place.left = x();
        m_place.top = y();
    }
}

} // namespace kyv
